/*
 * Builds a world's systems from a shared list of maker functions and passes the world phases on to
 * them. PlaceWorldSystems fills the list by place, the constructor walks it and makes a system
 * from each filled slot, and Add notes which phases the system takes part in before the base
 * feature receives it. Enter, exit and unload then go through their own lists in the order of
 * adding. Makers have to be placed before a SlgSystems is constructed, since an existing one
 * doesn't look at the list again.
 */
#include "worldmap/world/SlgSystems.h"

#include "worldmap/world/AoiSystem.h"
#include "worldmap/world/AoiUnitsSystem.h"
#include "worldmap/world/CameraSystem.h"
#include "worldmap/world/CastleSystem.h"
#include "worldmap/world/CombatShowSystem.h"
#include "worldmap/world/InputSystem.h"
#include "worldmap/world/ModelSystem.h"
#include "worldmap/world/MovableUnitsSystem.h"
#include "worldmap/world/SelectedTileSystem.h"
#include "worldmap/world/SlgDistrictsRenderer.h"
#include "worldmap/world/SlgLineRenderer.h"
#include "worldmap/world/hud/HudSystem.h"

namespace worldmap {

void SlgSystems::Place(SlgSystemOrder place, SystemMaker make) {
  const auto i = static_cast<std::size_t>(place);
  std::vector<SystemMaker>& order = Order();
  // Grows the list just far enough, leaving empty makers in the gaps: placing CameraSystem (2) in
  // an empty list gives three slots, with 0 and 1 empty.
  if (order.size() <= i) order.resize(i + 1);
  order[i] = std::move(make);
}

namespace detail_SlgSystems {
template <class S>
SlgSystems::SystemMaker Maker() {
  return [](ISlgWorld& world) -> std::shared_ptr<replay::ISystem> { return std::make_shared<S>(world); };
}
}  // namespace detail_SlgSystems

// The order of these calls has no effect, as each maker goes to its enum slot: DestroyTilesSystem
// (19) is placed before CameraSystem (2) but is made after it.
void SlgSystems::PlaceWorldSystems() {
  using detail_SlgSystems::Maker;
  Place(SlgSystemOrder::ClanSystem, Maker<ClanSystem>());
  Place(SlgSystemOrder::InputSystem, Maker<InputSystem>());
  Place(SlgSystemOrder::DecorationSystem, Maker<DecorationSystem>());
  Place(SlgSystemOrder::CastleSystem, Maker<CastleSystem>());
  Place(SlgSystemOrder::OverviewUintSystem, Maker<OverviewUintSystem>());
  Place(SlgSystemOrder::AoiUnitsSystem, Maker<AoiUnitsSystem>());
  Place(SlgSystemOrder::MovableUnitsSystem, Maker<MovableUnitsSystem>());
  Place(SlgSystemOrder::BuildingSystem, Maker<BuildingSystem>());
  Place(SlgSystemOrder::PreviewSkinSystem, Maker<PreviewSkinSystem>());
  Place(SlgSystemOrder::MarkSystem, Maker<MarkSystem>());
  Place(SlgSystemOrder::CombatShowSystem, Maker<CombatShowSystem>());
  Place(SlgSystemOrder::DestroyTilesSystem, Maker<DestroyTilesSystem>());
  Place(SlgSystemOrder::CameraSystem, Maker<CameraSystem>());
  Place(SlgSystemOrder::CameraFollowSystem, Maker<CameraFollowSystem>());
  Place(SlgSystemOrder::AoiSystem, Maker<AoiSystem>());
  Place(SlgSystemOrder::ReportAoiSystem, Maker<ReportAoiSystem>());
  Place(SlgSystemOrder::CastleLandSystem, Maker<CastleLandSystem>());
  Place(SlgSystemOrder::ModelVfxSystem, Maker<ModelVfxSystem>());
  Place(SlgSystemOrder::ModelSystem, Maker<ModelSystem>());
  Place(SlgSystemOrder::TempCampActionSystem, Maker<TempCampActionSystem>());
  Place(SlgSystemOrder::SelectedTileSystem, Maker<SelectedTileSystem>());
  Place(SlgSystemOrder::BackgroundSystem, Maker<BackgroundSystem>());
  Place(SlgSystemOrder::HudSystem, Maker<HudSystem>());
  Place(SlgSystemOrder::RenderDistrictsSystem, Maker<RenderDistrictsSystem>());
  Place(SlgSystemOrder::RenderLineSystem, Maker<RenderLineSystem>());
}

std::vector<SlgSystems::SystemMaker>& SlgSystems::Order() {
  // Created on first use, so Place also works from another file's static initialiser.
  static std::vector<SystemMaker> order;
  return order;
}

SlgSystems::SlgSystems(ISlgWorld& world) {
  for (const SystemMaker& make : Order()) {
    if (make) Add(make(world));
  }
}

// The phase lists hold plain pointers and rely on the base feature to keep the system alive. They
// are filled first because the move empties the pointer. The casts must be dynamic: ISystem is a
// virtual base, from which static_cast can't go down.
replay::Systems& SlgSystems::Add(std::shared_ptr<replay::ISystem> system) {
  if (!system) return *this;
  if (auto* s = dynamic_cast<IEnterWorldSystem*>(system.get())) _enterWorldSystems.push_back(s);
  if (auto* s = dynamic_cast<IExitWorldSystem*>(system.get())) _exitWorldSystems.push_back(s);
  if (auto* s = dynamic_cast<IUnloadSystem*>(system.get())) _unloadSystems.push_back(s);
  return Feature::Add(std::move(system));
}

void SlgSystems::OnEnterWorld(SlgViewReference* viewReference) {
  // Indexing with a fresh size check tolerates a system being added during the call, where
  // iterators could be invalidated.
  for (std::size_t i = 0; i < _enterWorldSystems.size(); ++i) _enterWorldSystems[i]->OnEnterWorld(viewReference);
}

void SlgSystems::OnExitWorld() {
  for (std::size_t i = 0; i < _exitWorldSystems.size(); ++i) _exitWorldSystems[i]->OnExitWorld();
}

void SlgSystems::Unload(bool force) {
  for (std::size_t i = 0; i < _unloadSystems.size(); ++i) _unloadSystems[i]->Unload(force);
}

}  // namespace worldmap
