// Adds the camp state nodes to a game-agent module, so that the agent creates them
// when it preloads and the server's camp pushes reach them from the first frame.
//
//   camp::RegisterCampModule();                 // the game's module, at start-up
//   camp::RegisterCampModule(testModule);       // a test bed's own module
#pragma once

namespace core {
class AgentModule;
}

namespace camp {

void RegisterCampModule();
void RegisterCampModule(core::AgentModule& module);

}  // namespace camp
