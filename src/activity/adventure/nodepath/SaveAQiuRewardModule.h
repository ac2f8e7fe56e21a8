// What the start-up registers of the node-path adventure's chest and harvest screens: the
// screens by row name and the component classes of their rows (package "Activity1023_SaveAQiu").
//
//   for (const ui::DialogType& t : activity::SaveAQiuRewardPageTypes()) DialogRegistry::Add(t);
//   activity::RegisterSaveAQiuRewardScreens();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

std::vector<ui::DialogType> SaveAQiuRewardPageTypes();
// The component classes of the screens' rows and pages.
void RegisterSaveAQiuRewardScreens();

}  // namespace activity
