// The jewelry screens in the program: their dialog classes under their row names (the hero
// screens' jewelry tip and slot exchange open them by name) and the item tips' jewelry preview
// for jewelry items.
//
//   game::InstallGearScreens();   // once, from the start-up
#pragma once

namespace game {

void InstallGearScreens();

}  // namespace game
