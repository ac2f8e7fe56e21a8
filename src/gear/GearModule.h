// Start-up of the gear state: lists the gear nodes (equipment, gems, jewelry, pets, halidoms,
// relics, artifacts and artifact contracts) in an agent module, so that the agent creates them
// when it preloads and their message handlers are attached before the first login's pushes.
//
//   gear::RegisterGearModule();              // the game's module
//   gear::RegisterGearModule(testModule);    // a test bed's own module
#pragma once

namespace core {
class AgentModule;
}

namespace gear {

void RegisterGearModule();
void RegisterGearModule(core::AgentModule& module);

}  // namespace gear
