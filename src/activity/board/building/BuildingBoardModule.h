// What the building board adds at start-up: its data node on the game agent, its screens by row
// name and the component classes of its package (testdata/ui/Activity1017_ChoiSanDau.json).
//
//   activity::RegisterBuildingBoardNodes(core::AgentModule::Game());
//   for (const ui::DialogType& t : activity::BuildingBoardTypes()) DialogRegistry::Add(t);
//   activity::RegisterBuildingBoardComponents();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace core {
class AgentModule;
}

namespace activity {

void RegisterBuildingBoardNodes(core::AgentModule& module);
std::vector<ui::DialogType> BuildingBoardTypes();
void RegisterBuildingBoardComponents();

}  // namespace activity
