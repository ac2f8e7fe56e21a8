// The season shop pages as the dialog framework and the package registry know them: the page
// classes by row name and the goods cell of the SeasonPages package.
//
//   for (const ui::DialogType& t : activity::SeasonPageTypes()) DialogRegistry::Add(t);
//   activity::RegisterSeasonPageComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

// The package of the season shop pages and their cells.
inline constexpr const char* kSeasonPagesPackage = "SeasonPages";

std::vector<ui::DialogType> SeasonPageTypes();
void RegisterSeasonPageComponents();

}  // namespace activity
