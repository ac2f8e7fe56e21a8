// The start-up wiring of the babel tower: the computer heroes the hero lookup and the
// team screens ask for, and the main screen's tower entry reading the tower node.
//
//   game::InstallBabelTower();   // once, from GameStartup::Install
#pragma once

namespace game {

void InstallBabelTower();

}  // namespace game
