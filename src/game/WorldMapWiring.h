// The world map's part of the start-up: its module, and what the home screens
// ask of it.
//
//   game::WorldMapWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct WorldMapWiring {
  static void Install();
};

}  // namespace game
