// The gear's player-state nodes (equipment, gems, jewelry, pets, halidoms, relics, artifacts and
// artifact contracts) in an agent module: preloaded with the game's module, so each node exists
// and hears its login push before any screen asks for it.
//
//   gear::RegisterGearModule(core::AgentModule::Game());   // once, from the start-up
#pragma once

namespace core {
class AgentModule;
}

namespace gear {

void RegisterGearModule(core::AgentModule& module);

}  // namespace gear
