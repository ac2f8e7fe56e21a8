/*
 * Turns stored movement records into map entities each frame, runs the skin previews and keeps the
 * building preview under the camera. Two of the systems share the movable-unit store of SlgData:
 * PreviewSkinSystem writes its fake team there, while MovableUnitsSystem scans the store, computes
 * positions from the clock and creates, updates or destroys the unit and line entities with the
 * record's id. A record removed from the store reaches its entities through OnUnitRemoved, which
 * works only between Initialize and Shutdown. BuildingSystem does not use the store and works on
 * the single camera and building entities.
 */
#include "worldmap/world/MovableUnitsSystem.h"

#include "config/rules/WorldMap2.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "data/params/WorldmapWorld.h"
#include "net/messages/SlgInfoExtension.h"
#include "net/messages/slgcamp.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/ModelHelper.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TileHelper.h"
#include "worldmap/world/UnitHelper.h"
#include "worldmap/world/hud/HudProcess.h"

namespace worldmap {

namespace detail_MovableUnitsSystem {

SlgData* Slg() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<SlgData>() : nullptr;
}

platform::Vector2 ToVector(const pbproto::SlgWorldPos& p) { return platform::Vector2(p.x, p.y); }

// Inside the bounds, or crossing their edges.
bool Touches(const AoiBounds& bounds, platform::Vector2 a, platform::Vector2 b) {
  return bounds.Contains(a) || bounds.Contains(b) || GeometryHelper::IsLineIntersectingRect(a, b, bounds.Value);
}

}  // namespace detail_MovableUnitsSystem

// ---- MovableUnitsSystem ----

MovableUnitsSystem::MovableUnitsSystem(ISlgWorld& world)
    : _world(world),
      _clanGroup(world.Context().GetGroup<ClanEntity>()),
      _aoiGroup(world.Context().GetGroup<AoiEntity>()),
      _unitGroup(world.Context().GetGroup<MovableUnitEntity>()),
      _lineGroup(world.Context().GetGroup<LineEntity>()),
      _slgData(detail_MovableUnitsSystem::Slg()) {
  _toDestroyList.reserve(32);
  // The pointer refers into SlgData, which owns the store. Without SlgData it stays null, and
  // Initialize, Shutdown and Update then do nothing.
  if (_slgData) _unitsStore = &_slgData->MovableUnitsStore;
}

void MovableUnitsSystem::Initialize() {
  if (_unitsStore) {
    _unitsStore->ElementRemovedEvent().Add(core::CollectionChanged<Info>::Bind<&MovableUnitsSystem::OnUnitRemoved>(this));
  }
}

void MovableUnitsSystem::Shutdown() {
  if (_unitsStore) {
    // Bound to the same method and object as in Initialize, because that pair identifies the
    // handler to take out.
    _unitsStore->ElementRemovedEvent().Remove(core::CollectionChanged<Info>::Bind<&MovableUnitsSystem::OnUnitRemoved>(this));
  }
}

// Clears the map after a record has left the store. For an arrived unit Update has already
// destroyed both entities; RemoveUnit and RemoveLine do nothing for an id their index does not
// hold.
void MovableUnitsSystem::OnUnitRemoved(const Info& info) {
  if (!info) return;
  RemoveUnit(info->Id());
  RemoveLine(info->Id());
}

void MovableUnitsSystem::RemoveUnit(const std::string& id) {
  if (MovableUnitEntity* e = _world.MovableUnitsIndex().GetEntity(id)) e->Destroy();
}

void MovableUnitsSystem::RemoveLine(const std::string& id) {
  if (LineEntity* e = _world.LinesIndex().GetEntity(id)) e->Destroy();
}

void MovableUnitsSystem::Update(float) {
  AoiEntity* aoi = _aoiGroup.GetSingleEntity();
  if (!aoi || !_unitsStore) return;
  // Zoomed out this far, the entities go but the records stay in the store, so the first Update
  // back at a closer level rebuilds them from the clock. Arrivals wait as well, since the scan
  // below is not reached.
  if (static_cast<std::int32_t>(aoi->DetailLevel().Value) > 3) {
    DestroyAll();
    return;
  }
  ClanEntity* clan = _clanGroup.GetSingleEntity();
  // Read once per frame and passed to the lines: a clan change can alter the alignment of a line
  // whose own record did not change.
  const bool clanChanged = clan && clan->isDirty();
  const std::int64_t nowMs = core::GameTime::UnixTimeMilliseconds();
  const std::int64_t nowSec = nowMs / 1000;
  const AoiBounds& bounds = aoi->Bounds();
  for (const auto& [id, info] : *_unitsStore) {
    // Compared in fractional seconds: with a start time of 100, a clock of 99999 ms gives 99.999
    // and the unit is skipped, while 100000 ms lets it through.
    if (static_cast<double>(nowMs) / 1000.0 < info->MoveStartTime()) continue;
    pbproto::SlgWorldPos start, target;
    const platform::Vector2 pos =
        detail_MovableUnitsSystem::ToVector(pbproto::SlgInfoExtension::CalculatePos(*info, nowMs, start, target));
    const platform::Vector2 end = detail_MovableUnitsSystem::ToVector(target);
    const float dx = pos.x - end.x, dy = pos.y - end.y;
    // The squared distance is held against 1e-10, so arrival means within 0.00001 world units of
    // the target, with no square root and no exact float comparison.
    if (dx * dx + dy * dy < 1e-10f) {
      if (id != CoachId::CoachPreviewSkin) {
        _toRemoveList.push_back(id);
        RemoveUnit(id);
        RemoveLine(id);
        continue;
      }
      // The preview team wanders on: a new target from where it arrived.
      float duration = 0;
      const SlgTilePos next =
          UnitHelper::RandomPreviewSkinCoachTargetPos(TilePosHelper::IndexToTile(info->TargetTileIndex()), duration);
      // The old target becomes the new start, so it has to be copied before the next line
      // overwrites it.
      info->SetStartTileIndex(info->TargetTileIndex());
      info->SetTargetTileIndex(TilePosHelper::TileToIndex(next));
      // Whole seconds, rounded down, so the start is not later than the clock just read and the
      // next scan does not skip the team. At 12700 ms with a duration of 7.9 the march runs from
      // 12 to 19.
      info->SetMoveStartTime(static_cast<std::uint32_t>(nowSec));
      info->SetMoveEndTime(static_cast<std::uint32_t>(nowSec) + static_cast<std::uint32_t>(duration));
    }
    if (bounds.Contains(pos)) {
      AddOrUpdateUnit(info, pos);
      AddOrUpdateLine(info, pos, end, clanChanged);
    } else {
      RemoveUnit(id);
      // The unit is known to be outside here, so the line stays only if the target is inside or
      // the remaining route crosses the area.
      if (!detail_MovableUnitsSystem::Touches(bounds, pos, end)) {
        RemoveLine(id);
      } else {
        AddOrUpdateLine(info, pos, end, clanChanged);
      }
    }
  }
  // Removed after the scan: the store is not changed while it is walked.
  std::vector<std::string> arrived = std::move(_toRemoveList);
  _toRemoveList.clear();
  // A removal can call OnUnitRemoved while this loop runs; the ids sit in a local list, apart from
  // the member that the scan fills.
  for (const std::string& id : arrived) _unitsStore->Remove(id);
  arrived.clear();
  // Hands the emptied buffer back, so that its capacity serves the next frame.
  _toRemoveList = std::move(arrived);
}

// Moves the unit's entity, or creates it when the index has none. A unit that left the area was
// destroyed, so on its return it goes through the creation path again.
void MovableUnitsSystem::AddOrUpdateUnit(const Info& info, platform::Vector2 worldPos) {
  if (MovableUnitEntity* entity = _world.MovableUnitsIndex().GetEntity(info->Id())) {
    const platform::Vector2 old = entity->Transform().WorldPos;
    entity->Transform().WorldPos = worldPos;
    // Facing follows the x step since the last update, which is why the old position is read
    // before it is overwritten: from 4.0 to 3.5 gives -0.5.
    entity->Transform().Facing = UnitHelper::GetFacing(worldPos.x - old.x);
    ModelHelper::Sync(*entity);
    entity->Transform().SetDirty();
    // The transform is marked on each call, but the model only when SetInfo returns true, so a
    // unit that merely moves does not have its model resource set again.
    if (entity->Unit().SetInfo(info)) {
      entity->Unit().SetDirty();
      entity->Model().Res = info->GetModelRes().value_or(std::string());
      entity->Model().SetDirty();
    }
    return;
  }
  auto* entity = _world.Context().CreateEntity<MovableUnitEntity>();
  entity->Init(info->Id());
  entity->Unit().SetInfo(info);
  entity->Hud().Process =
      info->Id() == CoachId::CoachPreviewSkin ? nullptr : UnitHelper::GetHudProcess(_world, info->GetHudProcess());
  entity->Transform().WorldPos = worldPos;
  entity->Model().Res = info->GetModelRes().value_or(std::string());
  entity->Model().LayerName = data::ClientParameterFields::SlgMovableUnitLayer;
  entity->Model().DisplayLevel = EnumAoiDetailLevel::FullDetail;
  ModelHelper::Sync(*entity);
  entity->SetDirty();
}

// The start is the unit's current position, not the tile where the march began, so the line
// shortens as the unit advances.
void MovableUnitsSystem::AddOrUpdateLine(const Info& info, platform::Vector2 start, platform::Vector2 end, bool refreshFaction) {
  if (LineEntity* line = _world.LinesIndex().GetEntity(info->Id())) {
    const bool changed = line->Unit().SetInfo(info);
    if (changed) line->Unit().SetDirty();
    line->Line().Start = start;
    line->Line().End = end;
    line->Line().SetDirty();
    // The alignment is looked up from the player and clan ids, so it is refreshed only when the
    // record or the clan entity changed. Without SlgData the earlier value stays.
    if ((refreshFaction || changed) && _slgData) {
      line->Alignment().Value = _slgData->GetAlignment(info->PlayerUid(), info->ClanUid());
    }
    return;
  }
  auto* line = _world.Context().CreateEntity<LineEntity>();
  line->Init(info->Id());
  line->Alignment().Value = _slgData ? _slgData->GetAlignment(info->PlayerUid(), info->ClanUid()) : EnumAlignment::Neutral;
  line->Line().Start = start;
  line->Unit().SetInfo(info);
  line->Line().End = end;
  line->SetDirty();
}

void MovableUnitsSystem::DestroyAll() {
  if (_unitGroup.Count() > 0) {
    // The loop walks a copy, so it does not depend on the group's own collection staying unchanged
    // while its entities are destroyed.
    _toDestroyList.assign(_unitGroup.GetEntities().begin(), _unitGroup.GetEntities().end());
    for (replay::IEntity* e : _toDestroyList) e->Destroy();
    _toDestroyList.clear();
  }
  if (_lineGroup.Count() > 0) {
    _toDestroyList.assign(_lineGroup.GetEntities().begin(), _lineGroup.GetEntities().end());
    for (replay::IEntity* e : _toDestroyList) e->Destroy();
    _toDestroyList.clear();
  }
}

// ---- PreviewSkinSystem ----

PreviewSkinSystem::PreviewSkinSystem(ISlgWorld& world) : _world(world), _slgData(detail_MovableUnitsSystem::Slg()) {}

void PreviewSkinSystem::Initialize() {
  if (!_slgData) return;
  _slgData->PreviewCampSkinId.Subscribe(core::Observer::Bind<&PreviewSkinSystem::OnSkinChange>(this));
  _slgData->PreviewCoachSkinId.Subscribe(core::Observer::Bind<&PreviewSkinSystem::OnSkinChange>(this));
  // Makes the first Update apply skin ids that were set before the subscription.
  _dirty = true;
}

void PreviewSkinSystem::Shutdown() {
  if (!_slgData) return;
  _slgData->PreviewCampSkinId.UnSubscribe(core::Observer::Bind<&PreviewSkinSystem::OnSkinChange>(this));
  _slgData->PreviewCoachSkinId.UnSubscribe(core::Observer::Bind<&PreviewSkinSystem::OnSkinChange>(this));
}

// One flag serves both skins, so a change of either runs both checks: a new camp skin also
// restarts a previewed team at the tile the camera then reports.
void PreviewSkinSystem::Update(float) {
  if (!_dirty || !_slgData) return;
  const auto& camp = _slgData->SelfCampInfo.Value();
  if (!camp) return;  // tried again next frame
  CheckCampSkin(camp->TileIndex());
  CheckCoachSkin();
  _dirty = false;
}

void PreviewSkinSystem::CheckCampSkin(std::int32_t campTileIndex) {
  _slgData->AoiUnitsStore.Update(campTileIndex);
  // An id of 0 still refreshes the camp above, but leaves the view where it is.
  if (_slgData->PreviewCampSkinId.Value() > 0) CameraHelper::MoveTo(_world.Camera(), campTileIndex);
}

void PreviewSkinSystem::CheckCoachSkin() {
  const std::int32_t skinId = _slgData->PreviewCoachSkinId.Value();
  if (skinId < 1) {
    DestroyPreviewCoach();
  } else {
    CreatePreviewCoach(skinId);
  }
}

void PreviewSkinSystem::CreatePreviewCoach(std::int32_t skinId) {
  CameraEntity* camera = _world.Camera();
  if (!camera) return;
  const std::int32_t startTile = camera->Transform().TileIndex();
  float duration = 0;
  const SlgTilePos target = UnitHelper::RandomPreviewSkinCoachTargetPos(TilePosHelper::IndexToTile(startTile), duration);
  auto coach = std::make_shared<pbproto::SlgCoachInfoNotify>();
  // The fixed id keeps a single preview record in the store, replaced on each call.
  // MovableUnitsSystem::Update also compares against it to send the team on instead of removing it
  // on arrival.
  coach->Id = CoachId::CoachPreviewSkin;
  coach->SkinId = skinId;
  coach->PlayerUid = _slgData->GetSelfPlayerUid();
  coach->CoachType = pbproto::SlgCoachType::SlgCoachNormal;
  const auto now = static_cast<std::uint32_t>(core::GameTime::UnixTimeSeconds());
  coach->MoveStartTime = now;
  coach->MoveEndTime = now + static_cast<std::uint32_t>(duration);
  coach->StartTileIndex = startTile;
  coach->TargetTileIndex = TilePosHelper::TileToIndex(target);
  _slgData->MovableUnitsStore.AddOrUpdate(coach->Id, coach);
  CameraHelper::Follow(camera, coach);
}

// Taking the record out is enough: MovableUnitsSystem is told of the removal and destroys the unit
// and its line.
void PreviewSkinSystem::DestroyPreviewCoach() { _slgData->MovableUnitsStore.Remove(CoachId::CoachPreviewSkin); }

// ---- BuildingSystem ----

BuildingSystem::BuildingSystem(ISlgWorld& world)
    : _world(world),
      _buildingGroup(world.Context().GetGroup<BuildingEntity>()),
      _cameraGroup(world.Context().GetGroup<CameraEntity>()) {
  const auto& size = config::ParameterTable::SlgTempCampUnitSize;
  _size = SlgTilePos{size.size() > 0 ? size[0] : 1, size.size() > 1 ? size[1] : 1};
}

void BuildingSystem::Update(float /*deltaTime*/) {
  CameraEntity* camera = _cameraGroup.GetSingleEntity();
  BuildingEntity* building = _buildingGroup.GetSingleEntity();
  if (!camera || !building) return;
  const std::int32_t tileIndex = camera->Transform().TileIndex();
  const platform::Vector2 centre = TilePosHelper::TileToWorld(tileIndex);
  const platform::Vector2 at = building->Transform().WorldPos;
  const float dx = centre.x - at.x, dy = centre.y - at.y;
  if (dx * dx + dy * dy < 1e-10f) return;
  building->Transform().WorldPos = centre;
  building->Transform().SetDirty();
  // The footprint has to move along with the position, because SlgBuildingTempCampCtrl reads its
  // tiles to choose the markers.
  building->Occupant().Update(tileIndex, _size);
  ModelHelper::Sync(*building);
}

void BuildingSystem::OnExitWorld() {
  if (BuildingEntity* building = _buildingGroup.GetSingleEntity()) building->Destroy();
}

}  // namespace worldmap
