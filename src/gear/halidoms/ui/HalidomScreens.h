// The halidom screens' dialog types (for the dialog manager) and the registration of their
// widgets for their package items.
//
//   ui::UIDialogManager::Instance().RegisterAllDialog(gear::HalidomDialogTypes());
//   gear::RegisterHalidomScreenWidgets();
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace gear {

std::vector<ui::DialogType> HalidomDialogTypes();
void RegisterHalidomScreenWidgets();

}  // namespace gear
