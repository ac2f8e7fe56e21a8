// The world map's tool screens' part of the start-up: castle repair, attack warnings, unit search,
// map marks and camp migration open by their row names (the world map's commands reach them
// through their views), the migration cells are built as their classes, and the warnings screen
// marks the event feed's warning notices read.
//
//   game::MapToolsWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct MapToolsWiring {
  static void Install();
};

}  // namespace game
