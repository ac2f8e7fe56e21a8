// What the start-up registers of the node-path adventure: its screens by row name and the
// component classes of their rows (the package "Activity1023_SaveAQiu").
//
//   for (const ui::DialogType& t : activity::NodePathPageTypes()) DialogRegistry::Add(t);
//   activity::RegisterNodePathComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

std::vector<ui::DialogType> NodePathPageTypes();
void RegisterNodePathComponents();

}  // namespace activity
