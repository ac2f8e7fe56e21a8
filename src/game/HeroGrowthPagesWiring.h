// The skin screens' slots: the skin rules' new-skin pop-up and transform openers, and the
// reward dialog's new-skin check.
//
//   game::InstallHeroGrowthPages();   // once, after the growth screens are registered
#pragma once

namespace game {

void InstallHeroGrowthPages();

}  // namespace game
