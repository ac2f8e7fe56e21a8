// The camp's part of the start-up: its state nodes, and what the home screens, the
// feature unlocks and the world map ask of the camp rules.
//
//   game::CampWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct CampWiring {
  static void Install();
};

}  // namespace game
