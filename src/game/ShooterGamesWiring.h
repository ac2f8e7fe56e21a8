// Registers the auto-shooter games 3, 12 and 20 and the other shooter and small arcade games
// built after them: their dialogs by class name and the classes of their package items.
//
//   game::InstallShooterGames();   // once, from the start-up
#pragma once

namespace game {

void InstallShooterGames();

}  // namespace game
