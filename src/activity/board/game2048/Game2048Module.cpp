#include "activity/board/game2048/Game2048Module.h"

#include "activity/board/game2048/Carrot2048Data.h"
#include "core/AgentModule.h"

namespace activity {

void RegisterGame2048Module() { RegisterGame2048Module(core::AgentModule::Game()); }

void RegisterGame2048Module(core::AgentModule& module) { module.AddNode<Carrot2048Data>(); }

}  // namespace activity
