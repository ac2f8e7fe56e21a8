// The world map's entity-component world: its context with the nine unique
// indexes, its clock, its feature of systems and the lookups of its single
// entities. The driver (SlgWorldDriver) makes, enters, ticks and leaves it.
//
//   worldmap::SlgWorld& world = driver.GetWorld();
//   TileEntity* tile = world.TilesIndex().GetEntity(index);
//   if (CameraEntity* camera = world.Camera()) ...
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/DateTimeOffset.h"
#include "replay/core/Context.h"
#include "replay/core/EntityIndex.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgSystems.h"

namespace core {
struct AssetUnloadEvent;
}

namespace worldmap {

class SlgData;
class ProcessFactory;

// The world's clock: real time, not scaled by the engine.
class SlgWorldTime {
 public:
  SlgWorldTime();
  float Time() const { return _time; }
  const core::DateTimeOffset& RealTime() const { return _realTime; }
  float DeltaTime() const { return _deltaTime; }
  // The delta since the last update (a pause included).
  void Update();
  void Reset();

 private:
  float _time = 0;
  core::DateTimeOffset _realTime;
  float _deltaTime = 0;
  float _lastUpdateTime = 0;
};

// What a world tick changed that the screens over the map follow. The world's systems mark it
// during the tick; the one reader takes it in the frame's late step (the tick's own dirty flags
// are cleared then), so a screen acts once for a change instead of on every tick.
struct SlgWorldMarks {
  // The camera moved or zoomed or the area bounds changed, or there is no camera or area to
  // place by (the HUD system marks it; the world screen's camp arrows follow it).
  bool view = false;
};

class ISlgWorld {
 public:
  virtual ~ISlgWorld() = default;
  virtual SlgWorldTime& Time() = 0;
  virtual replay::Context& Context() = 0;
  virtual replay::EntityIndex<TileEntity, std::int32_t>& TilesIndex() = 0;
  virtual replay::EntityIndex<TinyUintEntity, std::int32_t>& OwnerCampUnitsIndex() = 0;
  virtual replay::EntityIndex<AoiUnitEntity, std::int32_t>& AoiUnitsIndex() = 0;
  virtual replay::EntityIndex<MovableUnitEntity, std::string>& MovableUnitsIndex() = 0;
  virtual replay::EntityIndex<LineEntity, std::string>& LinesIndex() = 0;
  virtual replay::EntityIndex<DecorationEntity, std::int32_t>& DecorationsIndex() = 0;
  virtual replay::EntityIndex<CastleEntity, std::int32_t>& CastlesIndex() = 0;
  virtual replay::EntityIndex<CastleLandEntity, std::int32_t>& CastleLandIndex() = 0;
  virtual replay::EntityIndex<MarkEntity, std::int32_t>& MarksIndex() = 0;
  virtual bool InWorld() const = 0;
  virtual CameraEntity* Camera() = 0;
  virtual AoiEntity* Aoi() = 0;
  virtual ClanEntity* Clan() = 0;
  virtual bool IsBuilding() = 0;
  // One instance of each HUD process class for this world.
  virtual ProcessFactory& Processes() = 0;
  virtual SlgWorldMarks& Marks() = 0;
};

class SlgWorld final : public ISlgWorld {
 public:
  // The world-map tables of the version must be loaded: the systems read them.
  SlgWorld();
  ~SlgWorld() override;
  SlgWorld(const SlgWorld&) = delete;
  SlgWorld& operator=(const SlgWorld&) = delete;

  void Initialize();
  void Shutdown();
  void OnEnterWorld(SlgViewReference* viewReference);
  void OnExitWorld();
  void Update();
  void Cleanup();
  // Disposes of the nine indexes; nothing else.
  void Dispose();

  SlgWorldTime& Time() override { return _time; }
  replay::Context& Context() override { return *_context; }
  SlgSystems& Systems() { return *_systems; }
  replay::EntityIndex<TileEntity, std::int32_t>& TilesIndex() override { return *_tilesIndex; }
  replay::EntityIndex<TinyUintEntity, std::int32_t>& OwnerCampUnitsIndex() override { return *_ownerCampUnitsIndex; }
  replay::EntityIndex<AoiUnitEntity, std::int32_t>& AoiUnitsIndex() override { return *_aoiUnitsIndex; }
  replay::EntityIndex<MovableUnitEntity, std::string>& MovableUnitsIndex() override { return *_movableUnitsIndex; }
  replay::EntityIndex<LineEntity, std::string>& LinesIndex() override { return *_linesIndex; }
  replay::EntityIndex<DecorationEntity, std::int32_t>& DecorationsIndex() override { return *_decorationsIndex; }
  replay::EntityIndex<CastleEntity, std::int32_t>& CastlesIndex() override { return *_castlesIndex; }
  replay::EntityIndex<CastleLandEntity, std::int32_t>& CastleLandIndex() override { return *_castleLandIndex; }
  replay::EntityIndex<MarkEntity, std::int32_t>& MarksIndex() override { return *_marksIndex; }
  bool InWorld() const override { return _inWorld; }
  CameraEntity* Camera() override;
  AoiEntity* Aoi() override;
  ClanEntity* Clan() override;
  bool IsBuilding() override;
  ProcessFactory& Processes() override { return *_processes; }
  SlgWorldMarks& Marks() override { return _marks; }
  SlgData* Model() const { return _slgData; }

 private:
  void OnUnloadEvent(const core::AssetUnloadEvent& e);

  SlgWorldTime _time;
  SlgData* _slgData = nullptr;
  // Declared before the indexes and systems, so it goes after them.
  std::unique_ptr<replay::Context> _context;
  std::unique_ptr<replay::EntityIndex<TileEntity, std::int32_t>> _tilesIndex;
  std::unique_ptr<replay::EntityIndex<TinyUintEntity, std::int32_t>> _ownerCampUnitsIndex;
  std::unique_ptr<replay::EntityIndex<AoiUnitEntity, std::int32_t>> _aoiUnitsIndex;
  std::unique_ptr<replay::EntityIndex<MovableUnitEntity, std::string>> _movableUnitsIndex;
  std::unique_ptr<replay::EntityIndex<LineEntity, std::string>> _linesIndex;
  std::unique_ptr<replay::EntityIndex<DecorationEntity, std::int32_t>> _decorationsIndex;
  std::unique_ptr<replay::EntityIndex<CastleEntity, std::int32_t>> _castlesIndex;
  std::unique_ptr<replay::EntityIndex<CastleLandEntity, std::int32_t>> _castleLandIndex;
  std::unique_ptr<replay::EntityIndex<MarkEntity, std::int32_t>> _marksIndex;
  std::unique_ptr<ProcessFactory> _processes;
  std::unique_ptr<SlgSystems> _systems;
  SlgWorldMarks _marks;
  bool _inWorld = false;
  bool _subscribed = false;
  replay::Group<CameraEntity>* _cameraGroup = nullptr;
  replay::Group<AoiEntity>* _aoiGroup = nullptr;
  replay::Group<BuildingEntity>* _buildingGroup = nullptr;
  replay::Group<ClanEntity>* _clanGroup = nullptr;
};

}  // namespace worldmap
