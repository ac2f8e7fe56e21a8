// The game's one agent system, created by the agent's preloading and run every
// frame. It recomputes per-hero facts when the hero-related player-state nodes
// change; until the hero library brings those nodes, its frame step is empty.
//
//   auto* system = agent.GetSystem<core::HomeHeroSystem>();
#pragma once

#include <string_view>

#include "core/GameAgentSystem.h"

namespace core {

class HomeHeroSystem : public GameAgentSystem {
 public:
  std::string_view Name() const override { return "HomeHeroSystem"; }
  void Update() override {}
};

}  // namespace core
