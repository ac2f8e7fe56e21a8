/*
 * Gathers the board games' dialog types and item classes in two lists, so that start-up needs no
 * knowledge of the single games. A new game needs an entry in the first list, and one in the
 * second when it has item classes of its own.
 */
#include "minigame/boards/BoardGames.h"

#include "minigame/boards/BagLikeDialog.h"
#include "minigame/boards/MiniGame54Dialog.h"
#include "minigame/boards/MiniGame55Dialog.h"
#include "minigame/boards/MiniGame62Dialog.h"
#include "minigame/boards/MiniGame63Dialog.h"
#include "minigame/boards/MiniGame78Dialog.h"
#include "minigame/boards/MiniGame7Dialog.h"
#include "minigame/boards/TubeDialogs.h"

namespace minigame {

std::vector<ui::DialogType> BoardGameDialogTypes() {
  return {ui::MakeDialogType<MiniGame7Dialog>("MiniGame7Dialog"),   ui::MakeDialogType<MiniGame78Dialog>("MiniGame78Dialog"),
          ui::MakeDialogType<BagLikeDialog>("BagLikeDialog"),       ui::MakeDialogType<MiniGame54Dialog>("MiniGame54Dialog"),
          ui::MakeDialogType<MiniGame55Dialog>("MiniGame55Dialog"), ui::MakeDialogType<MiniGame57Dialog>("MiniGame57Dialog"),
          ui::MakeDialogType<MiniGame59Dialog>("MiniGame59Dialog"), ui::MakeDialogType<MiniGame60Dialog>("MiniGame60Dialog"),
          ui::MakeDialogType<MiniGame61Dialog>("MiniGame61Dialog"), ui::MakeDialogType<MiniGame62Dialog>("MiniGame62Dialog"),
          ui::MakeDialogType<MiniGame63Dialog>("MiniGame63Dialog")};
}

// Must run before a game's component is built: MiniGame54Dialog, for one, finds its cells by a
// cast to MiniGame54Grid, and a cell built as another class gives null.
void RegisterBoardGameItems() {
  EliminateElement::RegisterItem();
  BagLikeHelper::RegisterItems();
  MiniGame54Grid::RegisterItem();
  MiniGame55Grid::RegisterItem();
  MiniGame59Bottom::RegisterItems();
  MiniGame63Dialog::RegisterItems();
}

}  // namespace minigame
