// Start-up registration of the hero list, detail, level, equipment and break screens: the
// component classes of their package items and the dialog types, and the detail tab bar's
// refresh hook. The start-up adds the returned types to the dialog registry.
//
//   for (auto& type : hero::RegisterHeroListScreens()) game::DialogRegistry::Add(type);
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace hero {

std::vector<ui::DialogType> RegisterHeroListScreens();

}  // namespace hero
