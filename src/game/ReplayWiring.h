// The start-up wiring of the fight replay: its node, its audio, the babel tower's replay and
// the developer console's test fights.
//
//   game::InstallReplay();   // once, from GameStartup::Install
#pragma once

namespace game {

void InstallReplay();

}  // namespace game
