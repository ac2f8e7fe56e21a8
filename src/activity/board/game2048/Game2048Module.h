// What the start-up registers of the 2048 board: its player-state node in the game's module.
//
//   activity::RegisterGame2048Module();   // once, from the start-up's wiring
#pragma once

namespace core {
class AgentModule;
}

namespace activity {

void RegisterGame2048Module();
void RegisterGame2048Module(core::AgentModule& module);

}  // namespace activity
