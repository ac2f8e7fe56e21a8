// What the start-up registers of the team adventure: its screens by row name and the component
// classes of their rows (the package "BambooSword").
//
//   for (const ui::DialogType& t : activity::TeamAdventurePageTypes()) DialogRegistry::Add(t);
//   activity::RegisterTeamAdventureComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

std::vector<ui::DialogType> TeamAdventurePageTypes();
void RegisterTeamAdventureComponents();

}  // namespace activity
