// What the start-up registers of the node-path adventure's reward, rare-treasure and shop screens:
// the screens by row name and the component classes of their cells (package
// "Activity1023_SaveAQiu").
//
//   for (const ui::DialogType& t : activity::SaveAQiuRewardScreenTypes()) DialogRegistry::Add(t);
//   activity::RegisterSaveAQiuRewardScreens();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

std::vector<ui::DialogType> SaveAQiuRewardScreenTypes();
void RegisterSaveAQiuRewardScreens();

}  // namespace activity
