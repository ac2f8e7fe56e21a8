// The node-path adventure's stronghold, buff and line-up screens that the start-up registers
// beside NodePathModule's: the screens by row name and the classes of their rows and buttons.
//
//   for (const ui::DialogType& t : activity::NodePathScreenTypes()) DialogRegistry::Add(t);
//   activity::RegisterNodePathScreenComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace activity {

std::vector<ui::DialogType> NodePathScreenTypes();
void RegisterNodePathScreenComponents();

}  // namespace activity
