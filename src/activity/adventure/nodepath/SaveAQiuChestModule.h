// What the start-up registers of the node-path adventure's chest and harvest screens: the
// screens by row name and the component classes of their rows (package "Activity1023_SaveAQiu").
//
//   for (const ui::DialogType& t : activity::SaveAQiuChestPageTypes()) DialogRegistry::Add(t);
//   activity::RegisterSaveAQiuChestScreens();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

std::vector<ui::DialogType> SaveAQiuChestPageTypes();
// The component classes of the screens' rows and pages.
void RegisterSaveAQiuChestScreens();

}  // namespace activity
