// The home screens' start-up: the home tab handlers join the registry's class table, and
// the dialog classes (the main screen, the home tab bar, the reward dialog) are listed for
// the dialog manager.
//
//   home::RegisterHomeModule();
//   for (auto& type : home::HomeDialogTypes()) game::DialogRegistry::Add(type);
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace home {

void RegisterHomeModule();
std::vector<ui::DialogType> HomeDialogTypes();

}  // namespace home
