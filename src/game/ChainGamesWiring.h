// Registers the chain and shooter games: the dialogs of mini-games 8, 44 and 72 by class name and
// the component classes of their package items (the chain panels, heads, segments and labels of
// mini-games 4, 8, 37 and 44, mini-game 37's gates and drops, the heroes, bullets, enemies and towers, and the units of mini-game
// 77).
//
//   game::InstallChainGames();   // once, from the mini-game wiring
#pragma once

namespace game {

void InstallChainGames();

}  // namespace game
