// The glacier screens' package items (the board's cell, walker and gift label, the event
// dialogs' list items and icon frame, the info screen's panels) and the dialog classes by row
// name. The items are registered once at start-up, before the packages build objects.
//
//   contest::RegisterGlacierScreens();
//   for (const ui::DialogType& type : contest::GlacierDialogTypes()) game::DialogRegistry::Add(type);
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace contest {

void RegisterGlacierScreens();
std::vector<ui::DialogType> GlacierDialogTypes();

}  // namespace contest
