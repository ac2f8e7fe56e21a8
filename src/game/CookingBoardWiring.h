// The cooking board in the start-up: its page and result dialogs join the dialog registry with
// the component classes of their cells.
//
//   game::CookingBoardWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct CookingBoardWiring {
  static void Install();
};

}  // namespace game
