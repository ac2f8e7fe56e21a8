// The idle rewards in the program: the reward screen, the quick claim and the rate notice join
// the dialog registry with their cells; the main screen's chest, its tap and its per-frame
// notice check, and the battle's and the skip's passed sections are filled from them.
//
//   game::IdleRewardsWiring::Install();   // once, from the start-up
#pragma once

namespace game {

class IdleRewardsWiring {
 public:
  static void Install();
};

}  // namespace game
