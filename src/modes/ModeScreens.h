// The mode screens' place in the game: their dialog classes for the dialog
// registry (by row name), the component classes of their package items, and
// the slots of the lower libraries they answer (the next-chapter dialog).
//
//   for (const ui::DialogType& type : modes::ModeScreenTypes()) DialogRegistry::Add(type);
//   modes::RegisterModeScreenCells();
//   modes::InstallModeScreens();
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace modes {

std::vector<ui::DialogType> ModeScreenTypes();
void RegisterModeScreenCells();
void InstallModeScreens();

}  // namespace modes
