// The rank and building screens in the start-up: their dialogs under their row names, the
// component classes of their packages, and what they read of the quests, temples, pets and
// the research screen; also the tower strip's ranking and the rank entry's temple.
//
//   game::RankBuildingWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct RankBuildingWiring {
  static void Install();
};

}  // namespace game
