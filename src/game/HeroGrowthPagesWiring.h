// The skin screens' slots: the skin rules' new-skin pop-up and transform openers, the skin item
// tip (other item tips go on to the opener installed before), the reward dialog's new-skin check,
// the line-up screen's recommended teams, and the developer's buff inspector by row name.
//
//   game::InstallHeroGrowthPages();   // once, after the growth screens are registered
#pragma once

namespace game {

void InstallHeroGrowthPages();

}  // namespace game
