// What the building board adds to the game agent at start-up.
//
//   activity::RegisterBuildingBoardNodes(core::AgentModule::Game());
#pragma once

namespace core {
class AgentModule;
}

namespace activity {

void RegisterBuildingBoardNodes(core::AgentModule& module);

}  // namespace activity
