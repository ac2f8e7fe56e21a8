// The camp flag screens at start-up: the cell classes for their package items and the
// dialog classes by their row names.
//
//   camp::RegisterFlagCells();
//   for (auto& type : camp::FlagDialogTypes()) registry.Add(type);
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace camp {

void RegisterFlagCells();
// "SlgFlagInfoDialog", "SlgFlagUpgradeDialog", "SlgPlantFlagDialog", "SlgFlagPreviewDialog" and
// "SlgNewFlagDialog".
std::vector<ui::DialogType> FlagDialogTypes();

}  // namespace camp
