/*
 * Makes each game's dialog known to DialogRegistry under its class name and binds its package
 * items to their own classes. The name passed to MakeDialogType is the key that lookups use, while
 * the template argument decides which class is opened for it, so the two must be kept in step by
 * hand.
 */
#include "game/ShooterGamesWiring.h"

#include "game/DialogRegistry.h"
#include "minigame/arcade/coincart/MiniGame6Dialog.h"
#include "minigame/arcade/holdout/MiniGame5Dialog.h"
#include "minigame/arcade/numberblocks/MiniGame52Dialog.h"
#include "minigame/shooters/MiniGame37Dialog.h"
#include "minigame/shooters/MiniGame4Dialog.h"
#include "minigame/shooters/MiniGame77Dialog.h"
#include "minigame/shooters/autoshooter/AutoShooterGames.h"
#include "ui/UIDialogManager.h"

namespace game {

void InstallShooterGames() {
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame3Dialog>("MiniGame3Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame12Dialog>("MiniGame12Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame20Dialog>("MiniGame20Dialog"));
  // One call covers the items of games 3, 12 and 20, whose dialogs are added above; the later
  // games with items have a call each.
  minigame::RegisterAutoShooterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame37Dialog>("MiniGame37Dialog"));
  minigame::RegisterMiniGame37DialogItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame4Dialog>("MiniGame4Dialog"));
  minigame::RegisterMiniGame4DialogItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame77Dialog>("MiniGame77Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame52Dialog>("MiniGame52Dialog"));
  minigame::RegisterMiniGame52Items();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame6Dialog>("MiniGame6Dialog"));
  minigame::RegisterMiniGame6Items();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame5Dialog>("MiniGame5Dialog"));
  minigame::RegisterMiniGame5Items();
}

}  // namespace game
