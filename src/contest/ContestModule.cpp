#include "contest/ContestModule.h"

#include "contest/arena/ArenaData.h"
#include "core/AgentModule.h"

namespace contest {

void RegisterContestModule() { RegisterContestModule(core::AgentModule::Game()); }

void RegisterContestModule(core::AgentModule& module) { module.AddNode<ArenaData>(); }

}  // namespace contest
