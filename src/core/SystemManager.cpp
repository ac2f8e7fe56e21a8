#include "core/SystemManager.h"

namespace core {

SystemManager& SystemManager::Add(std::shared_ptr<ISystem> system) {
  if (!system) return *this;
  ISystem* s = system.get();
  allSystems_.push_back(std::move(system));
  if (auto* u = dynamic_cast<IUpdateSystem*>(s)) updateSystems_.push_back(u);
  if (auto* f = dynamic_cast<IFixedUpdateSystem*>(s)) fixedUpdateSystems_.push_back(f);
  if (auto* l = dynamic_cast<ILateUpdateSystem*>(s)) lateUpdateSystems_.push_back(l);
  return *this;
}

// Every pass walks its list by index and reads the length afresh before each
// step, so a system added during a pass runs later in that same pass.

void SystemManager::OnStart() {
  for (std::size_t i = 0; i < allSystems_.size(); ++i) {
    if (auto* s = dynamic_cast<IStartSystem*>(allSystems_[i].get())) s->OnStart();
  }
}

void SystemManager::OnDestory() {
  for (std::size_t i = 0; i < allSystems_.size(); ++i) {
    if (auto* s = dynamic_cast<IDestorySystem*>(allSystems_[i].get())) s->OnDestroy();
  }
}

void SystemManager::OnUpdate(float deltaTime) {
  if (paused_) return;
  for (std::size_t i = 0; i < updateSystems_.size(); ++i) updateSystems_[i]->OnUpdate(deltaTime);
}

void SystemManager::OnFixedUpdate(float fixedDeltaTime) {
  if (paused_) return;
  for (std::size_t i = 0; i < fixedUpdateSystems_.size(); ++i) fixedUpdateSystems_[i]->OnFixedUpdate(fixedDeltaTime);
}

void SystemManager::OnLateUpdate(float deltaTime) {
  if (paused_) return;
  for (std::size_t i = 0; i < lateUpdateSystems_.size(); ++i) lateUpdateSystems_[i]->OnLateUpdate(deltaTime);
}

}  // namespace core
