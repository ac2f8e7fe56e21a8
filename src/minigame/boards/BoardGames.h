// The board games of this folder as the start-up registers them: their dialog types by class
// name and the component classes of their package items.
//
//   for (const ui::DialogType& t : minigame::BoardGameDialogTypes()) game::DialogRegistry::Add(t);
//   minigame::RegisterBoardGameItems();
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace minigame {

std::vector<ui::DialogType> BoardGameDialogTypes();
void RegisterBoardGameItems();

}  // namespace minigame
