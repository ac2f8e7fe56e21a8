// The championship screens in the start-up: the betting screen, the bet-amount dialog and the
// settled-bet dialog by their row names, and the chat's opener of the bet-amount dialog
// (social::ChatViewHelper::guessDialog).
//
//   game::ChampScreensWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct ChampScreensWiring {
  static void Install();
};

}  // namespace game
