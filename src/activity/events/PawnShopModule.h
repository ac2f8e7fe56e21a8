// What the start-up registers of the pawn shop, the gift chain, the new-year red packets and the
// celebration box: their player-state nodes, their screens by row name and the component classes
// of their cells.
//
//   activity::RegisterPawnShopNodes(core::AgentModule::Game());
//   for (const ui::DialogType& t : activity::PawnShopDialogTypes()) DialogRegistry::Add(t);
//   activity::RegisterPawnShopComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace core {
class AgentModule;
}

namespace activity {

void RegisterPawnShopNodes(core::AgentModule& module);
std::vector<ui::DialogType> PawnShopDialogTypes();
void RegisterPawnShopComponents();

}  // namespace activity
