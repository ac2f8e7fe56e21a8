// The start-up wiring of the replay's screens: the HUD titles' and the combat screen's
// package items, and the combat screen and its information dialog by their row names.
//
//   game::InstallReplayScreens();   // once, from GameStartup::Install
#pragma once

namespace game {

void InstallReplayScreens();

}  // namespace game
