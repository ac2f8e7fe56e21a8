/*
 * Puts the contest state nodes on an agent module. Each registration without an argument hands the
 * game's module to its overload, which does the adding, so a test's module gets the same nodes as
 * the game's. The four registrations are independent: calling one adds none of the others' nodes.
 */
#include "contest/ContestModule.h"

#include "contest/arena/ArenaData.h"
#include "contest/champ/ChampData.h"
#include "contest/glacier/GlacierData.h"
#include "contest/mining/LodeData.h"
#include "core/AgentModule.h"

namespace contest {

void RegisterContestModule() { RegisterContestModule(core::AgentModule::Game()); }

void RegisterContestModule(core::AgentModule& module) { module.AddNode<ArenaData>(); }

void RegisterChampModule() { RegisterChampModule(core::AgentModule::Game()); }

void RegisterChampModule(core::AgentModule& module) {
  module.AddNode<ChampData>().AddNode<ChampPlayerData>().AddNode<ChampHotData>().AddNode<ChampBetData>();
}

void RegisterLodeModule() { RegisterLodeModule(core::AgentModule::Game()); }

void RegisterLodeModule(core::AgentModule& module) { module.AddNode<LodeData>(); }
void RegisterGlacierModule() { RegisterGlacierModule(core::AgentModule::Game()); }

void RegisterGlacierModule(core::AgentModule& module) { module.AddNode<GlacierData>(); }

}  // namespace contest
