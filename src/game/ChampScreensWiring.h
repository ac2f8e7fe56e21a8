// The championship screens in the start-up: the betting screen, the bet-amount dialog, the
// settled-bet dialog, the new-pairing pop-up and the bet history (with its row classes) by their
// row names; the chat's opener of the bet-amount dialog (social::ChatViewHelper::guessDialog) and
// the chat panel's season (contest::ChatList::seasonActivityId); the reward row class and the
// world-map season rewards' row view (mapscreens::WorldScreenServices.assignRankAward); the
// promotional pop-up; the rank screen; the knock-out schedule and its cell classes.
//
//   game::ChampScreensWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct ChampScreensWiring {
  static constexpr const char* kRankAwardRowUrl = "ui://ChampAward/Unit_RankAwardItem";
  static void Install();
};

}  // namespace game
