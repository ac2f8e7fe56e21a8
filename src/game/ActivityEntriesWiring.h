// The activity entry handler families in the program: the season page handlers and the season
// entry variants join the handler registry with the other entry handlers (InstallActivityRoad);
// here the variants' slots are filled where their providers have landed (the season preview's
// daily award dot).
//
//   game::InstallActivityEntries();   // once, from the start-up
#pragma once

namespace game {

void InstallActivityEntries();

}  // namespace game
