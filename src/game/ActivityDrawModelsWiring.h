// The draw activities' models in the program: the season rules' totem draw count, the season entry
// variants' totem reward dot and change test, the play and combined entries' turntable, card flip
// and digit-slot lottery dots and change tests, the treasure pot entry's change test, and the hub's
// mark of the card-flip node read the draw models.
//
//   game::ActivityDrawModelsWiring::Install();   // once, from the start-up
#pragma once

namespace game {

class ActivityDrawModelsWiring {
 public:
  static void Install();
};

}  // namespace game
