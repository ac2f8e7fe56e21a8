/*
 * Connects three mini-games and the grid room mode to the parts of the client that reach them
 * indirectly. Dialogs go into the registry under their names, package items get their classes, and
 * game 65 gets its own two openings. The battle settings receive functions that read
 * EvilMainHelper's static state, so they need no link to the mode itself.
 */
#include "game/GridRoomWiring.h"

#include "game/DialogRegistry.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/gridroom/EvilMainHelper.h"
#include "minigame/gridroom/EvilScreens.h"
#include "minigame/merge/MiniGame1Dialog.h"
#include "minigame/turrets/MiniGame64Dialog.h"
#include "minigame/turrets/MiniGame9Dialog.h"
#include "modes/ModeServices.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {

void InstallGridRoom() {
  using minigame::EvilMainHelper;
  // The string is the key by which the dialog is later opened, so it must match the name used by
  // callers and by the dialog's row.
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame1Dialog>("MiniGame1Dialog"));
  minigame::MiniGame1Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame9Dialog>("MiniGame9Dialog"));
  minigame::MiniGame9Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame64Dialog>("MiniGame64Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame64StartDialog>("MiniGame64StartDialog"));
  minigame::MiniGame64Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::EvilMainDialog>("EvilMainDialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::EvilGroupDialog>("EvilGroupDialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::EvilMatchDialog>("EvilMatchDialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::EvilDialog>("EvilDialog"));
  // One call covers the package items of the grid room screens, unlike the games above, which
  // register their own.
  minigame::EvilScreens::RegisterItems();
  minigame::EvilScreens::RegisterScene();
  // Game 65 is the grid room mode: the entrance opens its main screen, the launch by id at login
  // its matchmaking in test mode.
  minigame::MiniGameHelper::ModeOpenings[65] = {[] { minigame::EvilScreens::OpenFromEntrance().Forget(); },
                                                [] { minigame::EvilScreens::OpenTestMatch(); }};

  // The grid room's battle setting (type 9) reads the mode's state through these.
  modes::ModeServices& m = modes::ModeServices::Get();
  // The functions read the statics when called, not now. If GameId becomes 65 after installation,
  // the next call returns 65.
  m.evilGameId = [] { return EvilMainHelper::GameId; };
  m.evilCurLevel = [] { return EvilMainHelper::CurLevel; };
  // This hands out the address of the live list, not a copy, so later changes to the line-up show
  // through it.
  m.evilHeroInfos = [] { return &EvilMainHelper::heroInfos; };
  // The slot returns nothing, so the opening task is detached and the caller does not wait for the
  // dialog.
  m.openEvilMainDialog = [] { ui::UIHelper::OpenDialog<minigame::EvilMainDialog>("EvilMainDialog").Forget(); };
}

}  // namespace game
