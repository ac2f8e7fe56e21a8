// Adds the companion state nodes to a game-agent module, so that the agent creates them
// when it preloads and the server's companion pushes reach them from the first frame.
//
//   companion::RegisterCompanionModule();               // the game's module, at start-up
//   companion::RegisterCompanionModule(testModule);     // a test bed's own module
#pragma once

namespace core {
class AgentModule;
}

namespace companion {

void RegisterCompanionModule();
void RegisterCompanionModule(core::AgentModule& module);

}  // namespace companion
