// Adds the contest state nodes to a game-agent module, so that the agent creates them when it
// preloads and the server's contest pushes reach them from the first frame.
//
//   contest::RegisterContestModule();               // the game's module, at start-up
//   contest::RegisterContestModule(testModule);     // a test bed's own module
#pragma once

namespace core {
class AgentModule;
}

namespace contest {

void RegisterContestModule();
void RegisterContestModule(core::AgentModule& module);

}  // namespace contest
