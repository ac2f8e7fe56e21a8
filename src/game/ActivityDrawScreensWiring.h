// The turntable and totem screens in the program: their dialogs open by row name and their cells
// are made as their classes.
//
//   game::ActivityDrawScreensWiring::Install();   // once, from the start-up
#pragma once

namespace game {

class ActivityDrawScreensWiring {
 public:
  static void Install();
};

}  // namespace game
