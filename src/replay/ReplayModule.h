// The replay's agent nodes and start-up: the combat records node, and the replay
// of a babel tower challenge's fights.
//
//   replay::RegisterReplayModule(core::AgentModule::Game());
//   replay::InstallReplaySlots();
#pragma once

namespace core {
class AgentModule;
}

namespace replay {

void RegisterReplayModule(core::AgentModule& module);
// The combat scene: its object with the scene reference and the replay world.
void RegisterCombatScene();
// Fills the slots the replay provides to lower libraries (the babel tower's replay).
void InstallReplaySlots();

}  // namespace replay
