// The game's one agent system, created by the agent's preloading and run every
// frame. It recomputes per-hero facts when the hero-related player-state nodes
// change. The hero library, above this one, installs the frame step at start-up;
// until then the step is empty.
//
//   core::HomeHeroSystem::SetStep([](core::HomeHeroSystem& system) { ... });   // at start-up
//   auto* system = agent.GetSystem<core::HomeHeroSystem>();
#pragma once

#include <functional>
#include <string_view>

#include "core/GameAgentSystem.h"

namespace core {

class HomeHeroSystem : public GameAgentSystem {
 public:
  using Step = std::function<void(HomeHeroSystem&)>;

  std::string_view Name() const override { return "HomeHeroSystem"; }
  void Update() override {
    if (StepSlot()) StepSlot()(*this);
  }

  // Installs the frame step of every HomeHeroSystem; an empty step restores the empty one.
  static void SetStep(Step step) { StepSlot() = std::move(step); }

 private:
  static Step& StepSlot() {
    static Step step;
    return step;
  }
};

}  // namespace core
