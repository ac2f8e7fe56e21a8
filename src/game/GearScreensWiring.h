// The jewelry, pet and halidom screens in the program: their dialog classes under their row
// names (the hero screens' jewelry tip and slot exchange, the pet and halidom entries and the
// pet rules open them by name), their widgets, and the item tips' jewelry preview for jewelry
// items.
//
//   game::InstallGearScreens();   // once, from the start-up
#pragma once

namespace game {

void InstallGearScreens();

}  // namespace game
