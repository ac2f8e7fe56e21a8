// What the start-up registers of the draw activities: their player-state nodes and their
// screens by row name, and the component classes of their cells.
//
//   activity::RegisterDrawNodes(module);
//   for (const ui::DialogType& t : activity::DrawPageTypes()) DialogRegistry::Add(t);
//   activity::RegisterDrawComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace core {
class AgentModule;
}

namespace activity {

void RegisterDrawNodes(core::AgentModule& module);
std::vector<ui::DialogType> DrawPageTypes();
void RegisterDrawComponents();

}  // namespace activity
