/*
 * Builds the map's entity context, then the indexes, HUD processes and systems on top of it, and
 * drives them through their life. Initialize comes first, OnEnterWorld and OnExitWorld bracket the
 * time in the world, Update and Cleanup make up one tick, and Shutdown undoes Initialize. Update
 * measures the delta that Cleanup then reuses, and the context's dirty flags are cleared at the
 * end of Cleanup. Asset unload events are passed to the systems only while the world is entered.
 */
#include "worldmap/world/SlgWorld.h"

#include "core/AssetUnloadEvent.h"
#include "core/EventManager.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "platform/engine/Time.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/ModelHelper.h"
#include "worldmap/world/hud/HudProcess.h"

namespace worldmap {

// ---- SlgWorldTime ----

SlgWorldTime::SlgWorldTime() : _lastUpdateTime(platform::Time::RealtimeSinceStartup()) {}

// The delta is the real time since the previous call or Reset, so a second call within a tick
// would leave Cleanup a delta near zero. With the last update at 10.0 s and now at 10.5 s, the
// delta is 0.5 and _time grows from 2.0 to 2.5.
void SlgWorldTime::Update() {
  const float now = platform::Time::RealtimeSinceStartup();
  _deltaTime = now - _lastUpdateTime;
  _lastUpdateTime = now;
  _time += _deltaTime;
  _realTime = core::GameTime::Now();
}

// _realTime is left alone and keeps its old value until the next Update.
void SlgWorldTime::Reset() {
  _time = 0;
  _deltaTime = 0;
  _lastUpdateTime = platform::Time::RealtimeSinceStartup();
}

// ---- SlgWorld ----

SlgWorld::SlgWorld() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // With no default agent this stays null, so callers of Model() must allow for that.
  _slgData = agent ? &agent->Get<SlgData>() : nullptr;
  _context = std::make_unique<replay::Context>([](replay::Entity&) { return std::make_unique<replay::UnsafeAERC>(); });
  replay::Context& c = *_context;
  _tilesIndex = std::make_unique<replay::EntityIndex<TileEntity, std::int32_t>>(c.GetGroup<TileEntity>(),
                                                                                [](TileEntity& e) { return e.TileIndex; });
  _ownerCampUnitsIndex = std::make_unique<replay::EntityIndex<TinyUintEntity, std::int32_t>>(
      c.GetGroup<TinyUintEntity>(), [](TinyUintEntity& e) { return e.TileIndex; });
  _aoiUnitsIndex = std::make_unique<replay::EntityIndex<AoiUnitEntity, std::int32_t>>(
      c.GetGroup<AoiUnitEntity>(), [](AoiUnitEntity& e) { return e.TileIndex; });
  _movableUnitsIndex = std::make_unique<replay::EntityIndex<MovableUnitEntity, std::string>>(
      c.GetGroup<MovableUnitEntity>(), [](MovableUnitEntity& e) { return e.Id; });
  _linesIndex = std::make_unique<replay::EntityIndex<LineEntity, std::string>>(c.GetGroup<LineEntity>(),
                                                                               [](LineEntity& e) { return e.Id; });
  _decorationsIndex = std::make_unique<replay::EntityIndex<DecorationEntity, std::int32_t>>(
      c.GetGroup<DecorationEntity>(), [](DecorationEntity& e) { return e.TileIndex; });
  // Castles and their lands are keyed by castle id. The key type is the same as for the tile
  // indexes, so the compiler will not catch a tile index passed here.
  _castlesIndex = std::make_unique<replay::EntityIndex<CastleEntity, std::int32_t>>(c.GetGroup<CastleEntity>(),
                                                                                    [](CastleEntity& e) { return e.CastleId(); });
  _castleLandIndex = std::make_unique<replay::EntityIndex<CastleLandEntity, std::int32_t>>(
      c.GetGroup<CastleLandEntity>(), [](CastleLandEntity& e) { return e.CastleID; });
  _marksIndex = std::make_unique<replay::EntityIndex<MarkEntity, std::int32_t>>(c.GetGroup<MarkEntity>(),
                                                                                [](MarkEntity& e) { return e.TileIndex; });
  _processes = std::make_unique<ProcessFactory>(this);
  // Made last because the systems receive this world by reference: the context, indexes and
  // processes they can reach through it exist by now.
  _systems = std::make_unique<SlgSystems>(*this);
}

SlgWorld::~SlgWorld() {
  if (_subscribed)
    core::EventManager::UnSubscribe(core::EventHandler<core::AssetUnloadEvent>::Bind<&SlgWorld::OnUnloadEvent>(this));
  // The systems and indexes hold groups of the context: they go first.
  _systems.reset();
  Dispose();
}

void SlgWorld::Initialize() {
  ModelHelper::SetFactory();
  _time.Reset();
  _systems->Initialize();
  // Subscribe stands left of the || so that it runs even when _subscribed is already true; a false
  // result from a repeated call then does not lose the flag the destructor goes by.
  _subscribed = core::EventManager::Subscribe(core::EventHandler<core::AssetUnloadEvent>::Bind<&SlgWorld::OnUnloadEvent>(this)) ||
                _subscribed;
}

void SlgWorld::Shutdown() {
  core::EventManager::UnSubscribe(core::EventHandler<core::AssetUnloadEvent>::Bind<&SlgWorld::OnUnloadEvent>(this));
  _subscribed = false;
  // The systems shut down while the context still holds its entities; only then is it reset.
  _systems->Shutdown();
  _context->Reset();
  ModelHelper::UnsetFactory();
}

void SlgWorld::OnEnterWorld(SlgViewReference* viewReference) {
  _inWorld = true;
  _systems->OnEnterWorld(viewReference);
}

void SlgWorld::OnExitWorld() {
  // Lowered before the systems leave, so they see InWorld() as false during their exit, just as
  // they see it true during OnEnterWorld.
  _inWorld = false;
  _systems->OnExitWorld();
}

void SlgWorld::Update() {
  _time.Update();
  _systems->Update(_time.DeltaTime());
}

void SlgWorld::Cleanup() {
  _systems->Cleanup(_time.DeltaTime());
  _context->ClearDirty();
}

void SlgWorld::Dispose() {
  if (_tilesIndex) _tilesIndex->Dispose();
  if (_ownerCampUnitsIndex) _ownerCampUnitsIndex->Dispose();
  if (_aoiUnitsIndex) _aoiUnitsIndex->Dispose();
  if (_movableUnitsIndex) _movableUnitsIndex->Dispose();
  if (_linesIndex) _linesIndex->Dispose();
  if (_decorationsIndex) _decorationsIndex->Dispose();
  if (_castlesIndex) _castlesIndex->Dispose();
  if (_castleLandIndex) _castleLandIndex->Dispose();
  if (_marksIndex) _marksIndex->Dispose();
}

void SlgWorld::OnUnloadEvent(const core::AssetUnloadEvent& e) {
  if (_inWorld) _systems->Unload(e.force);
}

CameraEntity* SlgWorld::Camera() {
  // The group is looked up once and kept, but the entity is asked for on each call, so a camera
  // that was destroyed and made again is found.
  if (!_cameraGroup) _cameraGroup = &_context->GetGroup<CameraEntity>();
  return _cameraGroup->GetSingleEntity();
}

AoiEntity* SlgWorld::Aoi() {
  if (!_aoiGroup) _aoiGroup = &_context->GetGroup<AoiEntity>();
  return _aoiGroup->GetSingleEntity();
}

ClanEntity* SlgWorld::Clan() {
  if (!_clanGroup) _clanGroup = &_context->GetGroup<ClanEntity>();
  return _clanGroup->GetSingleEntity();
}

bool SlgWorld::IsBuilding() {
  if (!_buildingGroup) _buildingGroup = &_context->GetGroup<BuildingEntity>();
  return _buildingGroup->Count() > 0;
}

}  // namespace worldmap
