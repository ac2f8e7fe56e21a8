// The season frame in the program: its nodes join the game agent, its notice the dialog
// registry, and the lower libraries' season slots (the feature entries' season id and added
// seasons, the entry buttons' season end times, the home screens' season change flag, the hero
// test's stage, season and line-up) are answered by the season hub.
//
//   game::InstallActivity();   // once, from the start-up
#pragma once

namespace game {

void InstallActivity();

}  // namespace game
