// The ordered systems of one battle, built once from the world in the fixed
// running order of the battle's kind and driven from the battle scene's
// phases: start, every frame, every fixed step, end of frame, destruction.
// A system joins each phase list whose interface it implements. At the end of
// every frame the pause flag is copied from the world, so a pause asked for
// during frame N stops the systems from frame N + 1.
//
//   battle::BattleSystems systems(world);
//   systems.OnStart();
//   systems.OnUpdate(dt);          // per frame
//   systems.OnFixedUpdate(0.02f);  // per fixed step
//   systems.OnLateUpdate(dt);      // end of frame
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/core/BattleSystemRegistry.h"
#include "core/SystemManager.h"

namespace battle {

class BattleWorld;

class BattleSystems : public core::SystemManager {
 public:
  // Adds the systems of the running order that `registry` can make.
  explicit BattleSystems(BattleWorld& world, const BattleSystemRegistry& registry = BattleSystemRegistry::Installed());

  // The running order for this world (the class names of every system it
  // should have, whether made or not): the snake systems for a snake battle,
  // the HUD system only with NewHudEnable.
  static std::vector<std::string> RunningOrder(const BattleWorld& world);

  // Constructs T with the world and appends it; a T that is not a system is skipped.
  template <class T>
  T* Add(std::string name) {
    auto system = std::make_shared<T>(*world_);
    T* raw = system.get();
    if constexpr (std::is_base_of_v<core::ISystem, T>) {
      Append(std::move(name), std::move(system));
      return raw;
    } else {
      return nullptr;
    }
  }

  // Runs the late systems unless paused, then takes the pause state for the
  // next frame from the world and clears the auto-battle flag of the frame.
  void OnLateUpdate(float deltaTime) override;

  // The names of the systems made, in running order.
  const std::vector<std::string>& Names() const { return names_; }
  BattleWorld& World() const { return *world_; }

 private:
  void Append(std::string name, std::shared_ptr<core::ISystem> system);

  BattleWorld* world_;
  std::vector<std::string> names_;
};

}  // namespace battle
