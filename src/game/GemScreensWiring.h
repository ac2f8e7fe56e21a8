// The gem screens in the program: their dialog classes under their row names, their widget
// classes, the grade-up outcome (a success opens the stage step's result, a failure the failure
// notice) and the item tips' gem detail for gem items.
//
//   game::InstallGemScreens();   // once, from the gear wiring
#pragma once

namespace game {

void InstallGemScreens();

}  // namespace game
