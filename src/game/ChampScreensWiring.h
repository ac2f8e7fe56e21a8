// The championship screens in the start-up: the betting screen, the bet-amount dialog and the
// settled-bet dialog by their row names, and the chat's opener of the bet-amount dialog
// (social::ChatViewHelper::guessDialog); the reward row class and the world-map season rewards'
// row view (mapscreens::WorldScreenServices.assignRankAward); the promotional pop-up; the
// knock-out schedule and its cell classes.
//
//   game::ChampScreensWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct ChampScreensWiring {
  static constexpr const char* kRankAwardRowUrl = "ui://ChampAward/Unit_RankAwardItem";
  static void Install();
};

}  // namespace game
