// The activity pages and widgets of the season frame as the dialog framework and the package
// registry know them: the dialog classes by row name, and the component classes of the
// ActivityCommon package's cells (hub button, quest row, rank row, reward tier).
//
//   for (const ui::DialogType& t : activity::ActivityPageTypes()) DialogRegistry::Add(t);
//   activity::RegisterPageComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

std::vector<ui::DialogType> ActivityPageTypes();
void RegisterPageComponents();

}  // namespace activity
