// The activity road in the program: the activity entry handler classes join the handler
// registry (ActBaseSysFunc for activity rows without a class, ActEnterSysFunc for the season
// entry of the main screen), and the activity pages (tab bar, hub, quest and rank pages) join
// the dialog registry with the component classes of their cells.
//
//   game::InstallActivityRoad();   // once, from the start-up
#pragma once

namespace game {

void InstallActivityRoad();

}  // namespace game
