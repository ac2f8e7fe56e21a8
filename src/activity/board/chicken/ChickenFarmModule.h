// What the start-up registers of the chicken farm: its screens by row name and the component
// classes of their cells (testdata/ui/Activity1006_Chicken.json).
//
//   for (const ui::DialogType& t : activity::ChickenFarmTypes()) DialogRegistry::Add(t);
//   activity::RegisterChickenComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

std::vector<ui::DialogType> ChickenFarmTypes();
void RegisterChickenComponents();

}  // namespace activity
