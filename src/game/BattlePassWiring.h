// The battle passes and the season in the program: the pass and season nodes answer the lower
// libraries' pass slots (red dots, the thousand-draw guide, the feature entries' pass dots, the
// season framework's pass records), and the season framework and the buildings answer the pass
// and season rules' own slots.
//
//   game::InstallBattlePass();   // once, from the start-up
#pragma once

namespace game {

void InstallBattlePass();

}  // namespace game
