/*
 * Puts the dialogs of mini-games 8, 44 and 72 into DialogRegistry under string names and calls the
 * item registration of each game beside its dialog. The shared chain items and mini-game 37's
 * items are registered first.
 */
#include "game/ChainGamesWiring.h"

#include "game/DialogRegistry.h"
#include "minigame/chain/MiniGame37Chain.h"
#include "minigame/chain/SnakeMovePanel.h"
#include "minigame/shooters/MiniGame44Dialog.h"
#include "minigame/shooters/MiniGame72Dialog.h"
#include "minigame/shooters/MiniGame77Units.h"
#include "minigame/shooters/MiniGame8Dialog.h"
#include "ui/UIDialogManager.h"

namespace game {

void InstallChainGames() {
  minigame::RegisterChainItems();
  minigame::RegisterMiniGame37Items();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame8Dialog>("MiniGame8Dialog"));
  minigame::RegisterMiniGame8Items();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame44Dialog>("MiniGame44Dialog"));
  minigame::RegisterMiniGame44Items();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame72Dialog>("MiniGame72Dialog"));
  minigame::RegisterMiniGame72Items();
  // Like mini-game 37, this one adds item classes here but no dialog.
  minigame::RegisterMiniGame77Items();
}

}  // namespace game
