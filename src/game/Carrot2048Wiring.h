// The 2048 board in the start-up: its state node in the game's module, its screens (the carrot
// book and the score board) by row name with its package's component classes, and the board entry's
// question whether a new game waits (ActivityServices.combined.boardHasNewGame, asked by the
// board-game entries from 22:00 on).
//
//   game::Carrot2048Wiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct Carrot2048Wiring {
  static void Install();
};

}  // namespace game
