// The draw activities' models in the program: the season rules' totem draw count and the season
// entry variants' totem reward dot and change test read the totem collection's node.
//
//   game::ActivityDrawModelsWiring::Install();   // once, from the start-up
#pragma once

namespace game {

class ActivityDrawModelsWiring {
 public:
  static void Install();
};

}  // namespace game
