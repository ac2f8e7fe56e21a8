// The hero growth screens in the program: their cells and dialog classes.
//
//   game::InstallHeroGrowth();   // once, from the start-up's dialog registration
#pragma once

namespace game {

void InstallHeroGrowth();

}  // namespace game
