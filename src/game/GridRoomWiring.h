// Fills the slots the grid room mode and the turret games provide: mini-game 9's dialog and
// its package items, and the battle settings' view of the grid room (its game id, level and
// the final battle's heroes).
//
//   game::InstallGridRoom();   // once, from the start-up
#pragma once

namespace game {

void InstallGridRoom();

}  // namespace game
