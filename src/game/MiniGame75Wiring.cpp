/*
 * Makes mini-game 75's two dialogs available by name, then leaves the classes of its package items
 * to the game's own registration function.
 */
#include "game/MiniGame75Wiring.h"

#include "game/DialogRegistry.h"
#include "minigame/mg75/MiniGame75ChooseDialog.h"
#include "minigame/mg75/MiniGame75Dialog.h"
#include "ui/UIDialogManager.h"

namespace game {

void InstallMiniGame75() {
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame75Dialog>("MiniGame75Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame75ChooseDialog>("MiniGame75ChooseDialog"));
  minigame::RegisterMiniGame75Items();
}

}  // namespace game
