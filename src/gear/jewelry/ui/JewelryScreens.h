// The jewelry screens' dialog types (for the dialog manager); their cells are the gear cells
// of the common package (RegisterGearCells).
//
//   ui::UIDialogManager::Instance().RegisterAllDialog(gear::JewelryDialogTypes());
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace gear {

std::vector<ui::DialogType> JewelryDialogTypes();

}  // namespace gear
