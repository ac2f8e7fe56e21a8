// The war college in the start-up: its screens by their row names (the building screen, the
// research overview, the skill tree, the research confirmation and result, the one-click research
// and its result), their cells for the package items, the views the home research asks of them
// (BuffSelectServices.openStudySuccess and openOneKeyStudy), and the home research rules the war-college screens read in their
// home mode (WarCollegeServices).
//
//   game::WarCollegeWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct WarCollegeWiring {
  static void Install();
};

}  // namespace game
