// The equipment screens in the program: their dialog classes under their row names (the hero
// screens open "EquipDetailDialog" and "EquipExchangeDialog" by name), their widget classes,
// the item tips' equipment bubble, and the battle units' jump to the hero growth screen.
//
//   game::InstallEquipScreens();   // once, from the gear wiring
#pragma once

namespace game {

void InstallEquipScreens();

}  // namespace game
