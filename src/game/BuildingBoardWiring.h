// Start-up wiring of the building board: its node, and what the season entry reads of it.
//
//   game::BuildingBoardWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct BuildingBoardWiring {
  static void Install();
};

}  // namespace game
