// The hero growth screens in the program: their cells and dialog classes, and the bag the hero
// rules count material cards and costs from (the item node's records).
//
//   game::InstallHeroGrowth();   // once, from the start-up's dialog registration
#pragma once

namespace game {

void InstallHeroGrowth();

}  // namespace game
