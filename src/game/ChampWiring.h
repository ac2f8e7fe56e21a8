// The championship in the start-up: its four state nodes in the game's module.
//
//   game::ChampWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct ChampWiring {
  static void Install();
};

}  // namespace game
