// The modes' place in the game: the data nodes they add to the game agent, and
// the slots of the libraries below them that the modes answer (the hero rules'
// race bonuses and mode line-ups, the unlocks' chapter progress, the battle's
// end requests, revive checks, start data and mode state).
//
//   modes::RegisterModesModule();      // the nodes, at start-up
//   modes::InstallModeSlots();         // the lower libraries' slots
#pragma once

namespace core {
class AgentModule;
}

namespace modes {

void RegisterModesModule();
void RegisterModesModule(core::AgentModule& module);
void InstallModeSlots();

}  // namespace modes
