// The world's display objects. ModelSystem makes and drops each model
// entity's main object and effect by its Model component and the detail level
// (shown while the level is at most its DisplayLevel), reusing an object while
// its resource string is unchanged. ModelVfxSystem picks the state effect of
// castles, camps and temporary camps every frame; TempCampActionSystem plays a
// temporary camp's "building" or "idle"; BackgroundSystem draws the endless
// ground, detailed when zoomed in and the overview one from Overview on.
//
//   world.Systems().Add(std::make_shared<worldmap::ModelSystem>(world));
#pragma once

#include <memory>

#include "replay/core/Collector.h"
#include "replay/core/Systems.h"
#include "worldmap/world/SlgSystems.h"

namespace platform {
class Camera;
}

namespace view {
class BackgroundMapComp;
}

namespace worldmap {

class IModel;
class ISlgWorld;

class ModelSystem final : public replay::IUpdateSystem, public IEnterWorldSystem, public IExitWorldSystem {
 public:
  explicit ModelSystem(ISlgWorld& world);
  ~ModelSystem() override;
  void OnEnterWorld(SlgViewReference* viewReference) override;
  void OnExitWorld() override;
  void Update(float deltaTime) override;

  void CheckToLoadOrUnload(IModel& entity);

 private:
  void Load(IModel& entity);
  void LoadVfx(IModel& entity);

  ISlgWorld& _world;
  replay::Group<IModel>& _modelGroup;
  std::unique_ptr<replay::Collector<IModel>> _modelsAddedOrUpdated;
};

class ModelVfxSystem final : public replay::IUpdateSystem {
 public:
  explicit ModelVfxSystem(ISlgWorld& world);
  void Update(float deltaTime) override;

 private:
  ISlgWorld& _world;
};

class TempCampActionSystem final : public replay::IUpdateSystem {
 public:
  explicit TempCampActionSystem(ISlgWorld& world);
  void Update(float deltaTime) override;

 private:
  ISlgWorld& _world;
};

class BackgroundSystem final : public replay::IInitializeSystem,
                               public replay::IUpdateSystem,
                               public replay::IShutdownSystem,
                               public IEnterWorldSystem,
                               public IExitWorldSystem {
 public:
  explicit BackgroundSystem(ISlgWorld& world);
  ~BackgroundSystem() override;
  void Initialize() override;
  void Update(float deltaTime) override;
  void Shutdown() override;
  void OnEnterWorld(SlgViewReference* viewReference) override;
  void OnExitWorld() override;

  const view::BackgroundMapComp* DetailMap() const { return _detailMap.get(); }
  const view::BackgroundMapComp* OverviewMap() const { return _overviewMap.get(); }

 private:
  void DetachFromCamera();

  ISlgWorld& _world;
  platform::Camera* _camera = nullptr;
  std::unique_ptr<view::BackgroundMapComp> _detailMap;
  std::unique_ptr<view::BackgroundMapComp> _overviewMap;
};

}  // namespace worldmap
