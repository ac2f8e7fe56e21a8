// The gem screens' dialog types (for the dialog manager) and the registration of their widgets
// for their package items.
//
//   ui::UIDialogManager::Instance().RegisterAllDialog(gear::GemDialogTypes());
//   gear::RegisterGemScreenWidgets();
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace gear {

std::vector<ui::DialogType> GemDialogTypes();
void RegisterGemScreenWidgets();

}  // namespace gear
