// The wall screens at start-up: the cell classes for the items of the wall package and the
// dialog classes by their row names.
//
//   home::RegisterWallCells();
//   for (auto& type : home::WallDialogTypes()) registry.Add(type);
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace home {

void RegisterWallCells();
// The wall dialogs: skill selection, skill details, skill view, forge recipe choice, skin
// detail, attribute totals, grade-up notice and the tab strip.
std::vector<ui::DialogType> WallDialogTypes();

}  // namespace home
