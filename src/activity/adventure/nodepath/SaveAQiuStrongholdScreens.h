// The node-path adventure's monster stronghold and its cash gift screen that the start-up
// registers by row name, with the class of the stronghold's attacker markers.
//
//   for (const ui::DialogType& t : activity::SaveAQiuStrongholdScreenTypes()) DialogRegistry::Add(t);
//   activity::RegisterSaveAQiuStrongholdComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

std::vector<ui::DialogType> SaveAQiuStrongholdScreenTypes();
void RegisterSaveAQiuStrongholdComponents();

}  // namespace activity
