// What the start-up registers of the 2048 board: its player-state node in the game's module, its
// screens by row name and the component classes of its package "Activity1027_Space2048".
//
//   activity::RegisterGame2048Module();   // once, from the start-up's wiring
//   for (const ui::DialogType& t : activity::Game2048DialogTypes()) DialogRegistry::Add(t);
//   activity::RegisterGame2048Components();
#pragma once

#include <vector>

#include "ui/UIConfig.h"

namespace core {
class AgentModule;
}

namespace activity {

void RegisterGame2048Module();
void RegisterGame2048Module(core::AgentModule& module);
std::vector<ui::DialogType> Game2048DialogTypes();
void RegisterGame2048Components();

}  // namespace activity
