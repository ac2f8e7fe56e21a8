// Fills the slots the grid room mode and the shooter games provide: the dialogs of mini-games 1,
// 9 and 64 (with its start queue) and their package items, the grid room's screens, scene and
// opening (game 65), and the battle settings' view of the grid room (its game id, level and the
// final battle's heroes).
//
//   game::InstallGridRoom();   // once, from the start-up
#pragma once

namespace game {

void InstallGridRoom();

}  // namespace game
