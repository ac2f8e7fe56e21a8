// Adds the season frame's nodes to an agent module: the seasons and their counters, the shown
// activity page, and the small activity nodes, all preloaded so that the pushes after a login
// reach them.
//
//   activity::RegisterActivityModule(core::AgentModule::Game());   // once, from the start-up
#pragma once

namespace core {
class AgentModule;
}

namespace activity {

void RegisterActivityModule(core::AgentModule& module);

}  // namespace activity
