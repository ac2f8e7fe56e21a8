/*
 * Enters the arcade mini-game dialogs in DialogRegistry, each under a string name, and registers
 * the item classes of those that have some. A dialog takes one or two steps here: the Add line,
 * then its item registration. The dialogs don't depend on one another, so only the pairing of
 * these two lines matters, not the place in the list. Both steps belong to the start-up, ahead of
 * the first time a dialog opens.
 */
#include "game/ArcadeGamesWiring.h"

#include "game/DialogRegistry.h"
#include "minigame/arcade/beeline/MiniGame34Dialog.h"
#include "minigame/arcade/blockhop/MiniGame2Dialog.h"
#include "minigame/arcade/bricks/MiniGame41Dialog.h"
#include "minigame/arcade/bridgetap/MiniGame53Dialog.h"
#include "minigame/arcade/cannonduel/MiniGame30Dialog.h"
#include "minigame/arcade/cardduel/MiniGame19Dialog.h"
#include "minigame/arcade/droplike/DropLikeDialog.h"
#include "minigame/arcade/eaters/MiniGame18Dialog.h"
#include "minigame/arcade/eaters/MiniGame26Dialog.h"
#include "minigame/arcade/gaterunner/MiniGame29Dialog.h"
#include "minigame/arcade/gestures/JumpKnifeDialog.h"
#include "minigame/arcade/gestures/MiniGame11Dialog.h"
#include "minigame/arcade/kitchen/MiniGame38Dialog.h"
#include "minigame/arcade/knifetrap/MiniGame58Dialog.h"
#include "minigame/arcade/knives/MiniGame32Dialog.h"
#include "minigame/arcade/pathdefence/MiniGame23Dialog.h"
#include "minigame/arcade/ricochet/MiniGame69Dialog.h"
#include "minigame/arcade/ringbounce/MiniGame33Dialog.h"
#include "minigame/arcade/roaddefence/MiniGame40Dialog.h"
#include "minigame/arcade/scorerunner/MiniGame21Dialog.h"
#include "minigame/arcade/snake/MiniGame68Dialog.h"
#include "minigame/arcade/stonebreaker/MiniGame79Dialog.h"
#include "minigame/arcade/throwing/MiniGame25Dialog.h"
#include "minigame/arcade/tunnel/MiniGame70Dialog.h"
#include "minigame/arcade/typingrace/MiniGame73Dialog.h"
#include "minigame/arcade/weightrunner/MiniGame22Dialog.h"
#include "minigame/arcade/woodcut/MiniGame35Dialog.h"
#include "ui/UIDialogManager.h"

namespace game {

// To add a game, include its header, add its Add line and, if it has item classes, call their
// registration right after it. Folders are named by subject but most namespaces by number:
// MiniGame53Dialog comes from the bridgetap folder and lives in mg53.
void InstallArcadeGames() {
  // The class and the name are given separately, so the compiler doesn't notice when they
  // disagree: a misspelt name still builds, but the dialog is then registered under that wrong
  // name. This class sits directly in `minigame`, without a namespace of its own.
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame2Dialog>("MiniGame2Dialog"));
  // Item registration is a separate call that Add knows nothing about; leaving it out still
  // compiles and still registers the dialog, just without its item classes.
  minigame::MiniGame2Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg68::MiniGame68Dialog>("MiniGame68Dialog"));
  // Here the items are registered by a free function of the namespace, as for games 38, 19 and 79;
  // the other dialogs with items use a static RegisterItems. A search for one form misses the
  // other.
  minigame::mg68::RegisterMiniGame68Items();
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg38::MiniGame38Dialog>("MiniGame38Dialog"));
  minigame::mg38::RegisterMiniGame38Items();
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg19::MiniGame19Dialog>("MiniGame19Dialog"));
  minigame::mg19::RegisterMiniGame19Items();
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg79::MiniGame79Dialog>("MiniGame79Dialog"));
  minigame::mg79::RegisterMiniGame79Items();
  // This dialog and the next two have no item step; the line after each is already the next game.
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg73::MiniGame73Dialog>("MiniGame73Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg33::MiniGame33Dialog>("MiniGame33Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg34::MiniGame34Dialog>("MiniGame34Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg32::MiniGame32Dialog>("MiniGame32Dialog"));
  minigame::mg32::MiniGame32Dialog::RegisterItems();
  // Games 26 and 18 share the `eaters` namespace, yet each has its own RegisterItems, so neither
  // call covers the other.
  DialogRegistry::Add(ui::MakeDialogType<minigame::eaters::MiniGame26Dialog>("MiniGame26Dialog"));
  minigame::eaters::MiniGame26Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::eaters::MiniGame18Dialog>("MiniGame18Dialog"));
  minigame::eaters::MiniGame18Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg41::MiniGame41Dialog>("MiniGame41Dialog"));
  minigame::mg41::MiniGame41Dialog::RegisterItems();
  // Registered by a word name instead of a number, as JumpKnifeDialog is further down; code that
  // builds names from a game number won't reach these two.
  DialogRegistry::Add(ui::MakeDialogType<minigame::droplike::DropLikeDialog>("DropLikeDialog"));
  minigame::droplike::DropLikeDialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg29::MiniGame29Dialog>("MiniGame29Dialog"));
  minigame::mg29::MiniGame29Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg25::MiniGame25Dialog>("MiniGame25Dialog"));
  minigame::mg25::MiniGame25Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg21::MiniGame21Dialog>("MiniGame21Dialog"));
  minigame::mg21::MiniGame21Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg22::MiniGame22Dialog>("MiniGame22Dialog"));
  minigame::mg22::MiniGame22Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg69::MiniGame69Dialog>("MiniGame69Dialog"));
  minigame::mg69::MiniGame69Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg30::MiniGame30Dialog>("MiniGame30Dialog"));
  minigame::mg30::MiniGame30Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg40::MiniGame40Dialog>("MiniGame40Dialog"));
  minigame::mg40::MiniGame40Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg23::MiniGame23Dialog>("MiniGame23Dialog"));
  minigame::mg23::MiniGame23Dialog::RegisterItems();
  // From here to the end the dialogs are registered without an item step.
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg70::MiniGame70Dialog>("MiniGame70Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg58::MiniGame58Dialog>("MiniGame58Dialog"));
  // Two dialogs come from the `gestures` namespace, one named by number and one by word; each
  // needs its own entry.
  DialogRegistry::Add(ui::MakeDialogType<minigame::gestures::MiniGame11Dialog>("MiniGame11Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::gestures::JumpKnifeDialog>("JumpKnifeDialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg35::MiniGame35Dialog>("MiniGame35Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::mg53::MiniGame53Dialog>("MiniGame53Dialog"));
}

}  // namespace game
