// The draw activities in the program: their reveal and odds dialogs join the dialog registry with
// the component classes of their cells (their nodes join the agent with the season nodes).
//
//   game::ActivityDrawsWiring::Install();   // once, from the start-up
#pragma once

namespace game {

class ActivityDrawsWiring {
 public:
  static void Install();
};

}  // namespace game
