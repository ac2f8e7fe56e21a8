// The base of agent systems: plain objects, one per system type, run once per
// frame by the game agent in the order they were created.
//
//   class HomeHeroSystem : public core::GameAgentSystem {
//    public:
//     std::string_view Name() const override { return "HomeHeroSystem"; }
//     void Update() override { ... }
//   };
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Object.h"

namespace core {

class GameAgentBase;

class GameAgentSystem {
 public:
  virtual ~GameAgentSystem() = default;

  // Set when the agent creates the system.
  platform::Ref<GameAgentBase> agent;
  // Not read by the agent: systems run in creation order.
  std::int32_t Order = 0;

  virtual std::string_view Name() const = 0;
  virtual void Update() = 0;
};

}  // namespace core
