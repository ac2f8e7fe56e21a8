#include "worldmap/world/SlgSystems.h"

namespace worldmap {

std::vector<SlgSystems::SystemMaker>& SlgSystems::Order() {
  static std::vector<SystemMaker> order;
  return order;
}

SlgSystems::SlgSystems(ISlgWorld& world) {
  for (const SystemMaker& make : Order()) {
    if (make) Add(make(world));
  }
}

replay::Systems& SlgSystems::Add(std::shared_ptr<replay::ISystem> system) {
  if (!system) return *this;
  if (auto* s = dynamic_cast<IEnterWorldSystem*>(system.get())) _enterWorldSystems.push_back(s);
  if (auto* s = dynamic_cast<IExitWorldSystem*>(system.get())) _exitWorldSystems.push_back(s);
  if (auto* s = dynamic_cast<IUnloadSystem*>(system.get())) _unloadSystems.push_back(s);
  return Feature::Add(std::move(system));
}

void SlgSystems::OnEnterWorld(SlgViewReference* viewReference) {
  for (std::size_t i = 0; i < _enterWorldSystems.size(); ++i) _enterWorldSystems[i]->OnEnterWorld(viewReference);
}

void SlgSystems::OnExitWorld() {
  for (std::size_t i = 0; i < _exitWorldSystems.size(); ++i) _exitWorldSystems[i]->OnExitWorld();
}

void SlgSystems::Unload(bool force) {
  for (std::size_t i = 0; i < _unloadSystems.size(); ++i) _unloadSystems[i]->Unload(force);
}

}  // namespace worldmap
