// The pet screens' dialog types (for the dialog manager) and the registration of their own
// widgets for their package items; the pet cells are the common package's (RegisterPetCells).
//
//   ui::UIDialogManager::Instance().RegisterAllDialog(gear::PetDialogTypes());
//   gear::RegisterPetScreenWidgets();
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace gear {

std::vector<ui::DialogType> PetDialogTypes();
void RegisterPetScreenWidgets();

}  // namespace gear
