// The start-up wiring of the battle-experience scene: its component loads the
// dialog framework, the common package and the battle tables, then opens the
// battle experience screen.
//
//   game::InstallBattleExperience();   // once, from GameStartup::Install
#pragma once

namespace game {

void InstallBattleExperience();

}  // namespace game
