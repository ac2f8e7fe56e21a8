// The home screens beside the base: the world tab, the event feed and the cross-server group
// list, with the component classes of their package items.
//
//   for (const ui::DialogType& type : home::RegisterHomeUiScreens()) game::DialogRegistry::Add(type);
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace home {

std::vector<ui::DialogType> RegisterHomeUiScreens();

}  // namespace home
