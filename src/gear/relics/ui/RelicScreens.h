// The relic screens of the gear library and their widgets, for the start-up to register.
#pragma once

#include <vector>

#include "ui/UIDialogManager.h"

namespace gear {

std::vector<ui::DialogType> RelicScreenTypes();
void RegisterRelicScreenWidgets();

}  // namespace gear
