// The companions' part of the start-up: their state nodes, the feature entries' red dots and
// change marks that the home screens read of the companions and the trade road, and the
// activity season and quests the travel board and the trade road read.
//
//   game::CompanionWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct CompanionWiring {
  static void Install();
};

}  // namespace game
