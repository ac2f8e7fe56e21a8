/*
 * Sorts every added system by its runtime type into one list per phase, then runs a phase by
 * walking that list.
 */
#include "replay/core/Systems.h"

namespace replay {

Systems& Systems::Add(std::shared_ptr<ISystem> system) {
  if (!system) return *this;
  ISystem* s = system.get();
  // The casts are independent, so one object can land in several lists; ISystem is a virtual base,
  // which rules out static_cast.
  if (auto* i = dynamic_cast<IInitializeSystem*>(s)) _initializeSystems.push_back(i);
  if (auto* i = dynamic_cast<IShutdownSystem*>(s)) _shutdownSystems.push_back(i);
  if (auto* i = dynamic_cast<IUpdateSystem*>(s)) _updateSystems.push_back(i);
  if (auto* i = dynamic_cast<ICleanupSystem*>(s)) _cleanupSystems.push_back(i);
  // Keeps the raw pointers in the phase lists valid.
  _owned.push_back(std::move(system));
  return *this;
}

// Each pass reads the length again before every step: a system added meanwhile runs too.
void Systems::Initialize() {
  // By index, since an Add during the pass may reallocate the vector and invalidate iterators.
  for (std::size_t i = 0; i < _initializeSystems.size(); ++i) _initializeSystems[i]->Initialize();
}

void Systems::Update(float deltaTime) {
  for (std::size_t i = 0; i < _updateSystems.size(); ++i) _updateSystems[i]->Update(deltaTime);
}

void Systems::Cleanup(float deltaTime) {
  for (std::size_t i = 0; i < _cleanupSystems.size(); ++i) _cleanupSystems[i]->Cleanup(deltaTime);
}

void Systems::Shutdown() {
  for (std::size_t i = 0; i < _shutdownSystems.size(); ++i) _shutdownSystems[i]->Shutdown();
}

}  // namespace replay
