// Adds the mini-game progress node to an agent module, preloaded so that the progress pushed
// right after a login reaches it.
//
//   minigame::RegisterMiniGameModule(core::AgentModule::Game());   // once, from the start-up
#pragma once

namespace core {
class AgentModule;
}

namespace minigame {

void RegisterMiniGameModule(core::AgentModule& module);

}  // namespace minigame
