// The card-flip screens in the program: the board, the grand-prize choice and the odds dialog join
// the dialog registry with the component classes of their cells (the card-flip node and its slots
// come with the draw models' wiring).
//
//   game::FlipCardScreensWiring::Install();   // once, from the start-up
#pragma once

namespace game {

class FlipCardScreensWiring {
 public:
  static void Install();
};

}  // namespace game
