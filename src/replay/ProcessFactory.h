// The processes of one replay world: one stateless instance per concrete process
// class, made on first request and handed out by class.
//
//   replay::BuffProcess& p = world.ProcessFactory().Get<replay::BuffProcess>();
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "replay/CombatProcesses.h"

namespace replay {

class ICombatWorld;

class ProcessFactory {
 public:
  explicit ProcessFactory(ICombatWorld& world) : _world(&world) {}
  template <class T>
  T& Get() {
    auto& slot = _processes[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>();
    return static_cast<T&>(*slot);
  }
  ICombatWorld& World() const { return *_world; }

 private:
  ICombatWorld* _world;
  std::unordered_map<std::type_index, std::unique_ptr<ProcessBase>> _processes;
};

}  // namespace replay
