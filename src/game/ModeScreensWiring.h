// The start-up wiring of the mode screens: their dialog classes by row name,
// the component classes of their package items, the next-chapter dialog slot,
// and the main screen's chapter entry (the home panels' section slots).
//
//   game::InstallModeScreens();     // once, from GameStartup::Install, after the road of one battle
#pragma once

namespace game {

void InstallModeScreens();

}  // namespace game
