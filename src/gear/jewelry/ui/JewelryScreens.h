// The jewelry screens' dialog types (for the dialog manager) and the registration of their
// widgets for their package items; the cells are the gear cells of the common package
// (RegisterGearCells).
//
//   ui::UIDialogManager::Instance().RegisterAllDialog(gear::JewelryDialogTypes());
//   gear::RegisterJewelryScreenWidgets();
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace gear {

std::vector<ui::DialogType> JewelryDialogTypes();
void RegisterJewelryScreenWidgets();

}  // namespace gear
