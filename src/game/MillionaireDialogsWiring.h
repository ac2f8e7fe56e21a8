// The dice board's dialogs in the start-up: the dice choice, roll animation, event, cell
// information and quality rise join the dialog registry by their row names.
//
//   game::MillionaireDialogsWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct MillionaireDialogsWiring {
  static void Install();
};

}  // namespace game
