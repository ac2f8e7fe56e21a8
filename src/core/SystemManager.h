// Runs the ordered logic systems of one scene mode (the battle, the idle
// battle, mini-games). The mode adds its systems once, in running order, and
// drives the manager from its own engine phases; pausing stops the three
// updates and nothing else. Exceptions from a system are not caught: they end
// the pass and reach the mode's caller.
//
//   core::SystemManager systems;
//   systems.Add(std::make_shared<SpawnSystem>()).Add(std::make_shared<MoveSystem>());
//   systems.OnStart();
//   systems.OnUpdate(platform::Time::DeltaTime());   // from the mode's Update
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "core/ISystem.h"

namespace core {

class SystemManager {
 public:
  SystemManager() = default;
  virtual ~SystemManager() = default;
  SystemManager(const SystemManager&) = delete;
  SystemManager& operator=(const SystemManager&) = delete;

  // Appends the system to every list whose phase it implements; a missing
  // system is ignored. Returns the manager for chained calls.
  SystemManager& Add(std::shared_ptr<ISystem> system);

  void OnStart();
  // Named as the modes call it.
  void OnDestory();
  void OnUpdate(float deltaTime);
  void OnFixedUpdate(float fixedDeltaTime);
  virtual void OnLateUpdate(float deltaTime);

  void SetPause(bool pause) { paused_ = pause; }
  bool IsPaused() const { return paused_; }

  // OnDestroy then OnStart on every system that is a T, in order of adding.
  template <class T>
  void RestartSystem() {
    static_assert(std::is_base_of_v<IStartSystem, T> && std::is_base_of_v<IDestorySystem, T>,
                  "a restarted system has a start and a destroy step");
    for (std::size_t i = 0; i < allSystems_.size(); ++i) {
      if (auto* system = dynamic_cast<T*>(allSystems_[i].get())) {
        static_cast<IDestorySystem*>(system)->OnDestroy();
        static_cast<IStartSystem*>(system)->OnStart();
      }
    }
  }

  std::size_t Count() const { return allSystems_.size(); }

 private:
  std::vector<std::shared_ptr<ISystem>> allSystems_;
  std::vector<IUpdateSystem*> updateSystems_;
  std::vector<IFixedUpdateSystem*> fixedUpdateSystems_;
  std::vector<ILateUpdateSystem*> lateUpdateSystems_;
  bool paused_ = false;
};

}  // namespace core
