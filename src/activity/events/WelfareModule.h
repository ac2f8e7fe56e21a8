// What the start-up registers of the timed events: their player-state nodes, the welfare
// screen's pages and the other event screens by row name, and the component classes of their
// cells (testdata/ui/Bonus.json).
//
//   activity::RegisterWelfareNodes(module);
//   for (const ui::DialogType& t : activity::WelfarePageTypes()) DialogRegistry::Add(t);
//   activity::RegisterWelfareComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace core {
class AgentModule;
}

namespace activity {

void RegisterWelfareNodes(core::AgentModule& module);
std::vector<ui::DialogType> WelfarePageTypes();
void RegisterWelfareComponents();

}  // namespace activity
