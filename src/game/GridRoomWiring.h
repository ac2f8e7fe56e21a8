// Fills the slots the grid room mode and the turret games provide: the dialogs of mini-games 9
// and 64 (with its start queue) and their package items, and the battle settings' view of the grid room (its game id, level and
// the final battle's heroes).
//
//   game::InstallGridRoom();   // once, from the start-up
#pragma once

namespace game {

void InstallGridRoom();

}  // namespace game
