// The start-up fills of the battle screens' slots whose providers live above the
// battle screens: the wall skin of a wall skill for the damage statistics.
//
//   game::InstallBattleScreensMore();     // once, from GameStartup::Install, after the battle road
#pragma once

namespace game {

void InstallBattleScreensMore();

}  // namespace game
