// The world map's feature of systems: the core phases plus three world phases
// (enter, exit, asset unload), every phase in the order the systems were
// added. The world's systems are added in their fixed order by the features
// that own them, as they land: ClanSystem, InputSystem, CameraSystem,
// CameraFollowSystem, AoiSystem, ReportAoiSystem, DecorationSystem,
// CastleSystem, OverviewUintSystem, AoiUnitsSystem, MovableUnitsSystem,
// BuildingSystem, PreviewSkinSystem, MarkSystem, CombatShowSystem,
// CastleLandSystem, ModelVfxSystem, ModelSystem, TempCampActionSystem,
// DestroyTilesSystem, SelectedTileSystem, BackgroundSystem, HudSystem,
// RenderDistrictsSystem, RenderLineSystem.
//
//   class HudSystem : public replay::IUpdateSystem, public worldmap::IEnterWorldSystem { ... };
//   systems.Add(std::make_shared<HudSystem>(world));
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "replay/core/Systems.h"

namespace worldmap {

class ISlgWorld;
class SlgViewReference;

// The view exists and the world is being entered: take the scene objects from it.
class IEnterWorldSystem : public virtual replay::ISystem {
 public:
  virtual void OnEnterWorld(SlgViewReference* viewReference) = 0;
};
// The world is being left: drop what was taken from the view.
class IExitWorldSystem : public virtual replay::ISystem {
 public:
  virtual void OnExitWorld() = 0;
};
// Unused assets are about to be unloaded.
class IUnloadSystem : public virtual replay::ISystem {
 public:
  virtual void Unload(bool force) = 0;
};

// The fixed places of the world's systems, in the order they run.
enum class SlgSystemOrder : int {
  ClanSystem,
  InputSystem,
  CameraSystem,
  CameraFollowSystem,
  AoiSystem,
  ReportAoiSystem,
  DecorationSystem,
  CastleSystem,
  OverviewUintSystem,
  AoiUnitsSystem,
  MovableUnitsSystem,
  BuildingSystem,
  PreviewSkinSystem,
  MarkSystem,
  CombatShowSystem,
  CastleLandSystem,
  ModelVfxSystem,
  ModelSystem,
  TempCampActionSystem,
  DestroyTilesSystem,
  SelectedTileSystem,
  BackgroundSystem,
  HudSystem,
  RenderDistrictsSystem,
  RenderLineSystem,
  Count
};

class SlgSystems : public replay::Feature {
 public:
  // Makes the world's systems in their order, each with the world.
  using SystemMaker = std::function<std::shared_ptr<replay::ISystem>(ISlgWorld& world)>;
  static std::vector<SystemMaker>& Order();
  // Puts the maker of a system at its place (replacing what was there); worlds made later get it.
  static void Place(SlgSystemOrder place, SystemMaker make);
  // Places the systems of this library that have landed (idempotent).
  static void PlaceWorldSystems();

  explicit SlgSystems(ISlgWorld& world);

  replay::Systems& Add(std::shared_ptr<replay::ISystem> system) override;
  void OnEnterWorld(SlgViewReference* viewReference);
  void OnExitWorld();
  void Unload(bool force);

 private:
  std::vector<IEnterWorldSystem*> _enterWorldSystems;
  std::vector<IExitWorldSystem*> _exitWorldSystems;
  std::vector<IUnloadSystem*> _unloadSystems;
};

}  // namespace worldmap
