// Registers the arcade games: their dialogs by class name and the classes of their package
// items.
//
//   game::InstallArcadeGames();   // once, from the start-up
#pragma once

namespace game {

void InstallArcadeGames();

}  // namespace game
