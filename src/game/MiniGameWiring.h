// Fills the slots the mini-game framework provides: its progress node on the agent, the
// "mini_game" events and the level choice the line-up screens and quests call, and the
// tutorial-game entry of the login (the advertised game at level index 0).
//
//   game::InstallMiniGame();   // once, from the start-up
#pragma once

namespace game {

void InstallMiniGame();

}  // namespace game
