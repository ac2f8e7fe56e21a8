/*
 * Turns changes in the model's stores into map entities. The area-unit and mark systems only queue
 * work inside store events and touch entities in Update, where removals run before additions so
 * that a tile can change hands within one frame. The area entity's tile caches drive the same add
 * and remove paths, which are keyed by tile index and hold at most one entity per tile. The camp
 * system instead keeps a single dirty flag and reconciles its whole set. Constructors may find no
 * agent and leave store pointers null, so later methods test them first.
 */
#include "worldmap/world/AoiUnitsSystem.h"

#include "clan/ClanData.h"
#include "config/SlgDecorationsMap.h"
#include "config/SlgDecorationsMapTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "data/params/WorldmapScreens.h"
#include "data/params/WorldmapWorld.h"
#include "net/messages/slgcamp.pb.h"
#include "net/messages/slgmark.pb.h"
#include "net/messages/slgworld.pb.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgMarkData.h"
#include "worldmap/world/ModelHelper.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TileHelper.h"
#include "worldmap/world/UnitHelper.h"
#include "worldmap/world/hud/HudProcess.h"

namespace worldmap {

namespace detail_AoiUnitsSystem {

// Gives null when no default agent exists. The node belongs to the agent, so callers keep a plain
// pointer and never delete it.
template <class T>
T* AgentNode() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<T>() : nullptr;
}

// Only fills the fields; callers follow it with ModelHelper::Sync once the transform is set too.
void SetModel(Model& model, std::string res, const std::string& layer, EnumAoiDetailLevel level) {
  model.Res = std::move(res);
  model.LayerName = layer;
  model.DisplayLevel = level;
}

// Removes the first pending entry that is that very object.
template <class V>
void RemoveFirstSame(std::vector<V>& pending, const V& info) {
  for (auto it = pending.begin(); it != pending.end(); ++it) {
    if (*it == info) {
      // The erase invalidates the iterator, so the loop has to end here.
      pending.erase(it);
      return;
    }
  }
}

// A system's queues follow a store: additions and updates go to one handler, removals to the
// other; `on` false takes both off again.
template <class Info, auto AddedOrUpdated, auto Removed, class Store, class System>
void Follow(Store* store, System* system, bool on) {
  if (!store) return;
  using Changed = core::CollectionChanged<Info>;
  // The handlers are bound afresh on every call, so Remove must match them by method and object.
  // Shutdown therefore has to name the same two handlers and the same system as Initialize did.
  const auto added = Changed::template Bind<AddedOrUpdated>(system);
  const auto removed = Changed::template Bind<Removed>(system);
  if (on) {
    store->ElementAddedEvent().Add(added);
    store->ElementUpdatedEvent().Add(added);
    store->ElementRemovedEvent().Add(removed);
  } else {
    store->ElementAddedEvent().Remove(added);
    store->ElementUpdatedEvent().Remove(added);
    store->ElementRemovedEvent().Remove(removed);
  }
}

}  // namespace detail_AoiUnitsSystem

// ---- ClanSystem ----

ClanSystem::ClanSystem(ISlgWorld& world) : _world(world), _clanGroup(world.Context().GetGroup<ClanEntity>()) {}

// Returns a copy, which lets Update move it into the entity.
std::string ClanSystem::CurrentUid() const { return _clanData ? _clanData->Uid() : std::string(); }

void ClanSystem::Initialize() {
  _clanData = detail_AoiUnitsSystem::AgentNode<clan::ClanData>();
  ClanEntity* clan = _clanGroup.GetSingleEntity();
  // Reuses a clan entity that is already in the context, so the group keeps a single one.
  if (!clan) clan = _world.Context().CreateEntity<ClanEntity>();
  clan->ClanUid = CurrentUid();
  clan->SetDirty();
}

// Marks the entity dirty even if the uid is unchanged, so that entering the world presents the
// clan as new. Update, in contrast, marks it only on a difference.
void ClanSystem::OnEnterWorld(SlgViewReference*) {
  ClanEntity* clan = _clanGroup.GetSingleEntity();
  if (!clan) return;
  clan->ClanUid = CurrentUid();
  clan->SetDirty();
}

void ClanSystem::Update(float) {
  ClanEntity* clan = _clanGroup.GetSingleEntity();
  if (!clan) return;
  std::string uid = CurrentUid();
  // Polls by comparing, since no clan event is subscribed to here. Without the test the entity
  // would be dirty on every frame.
  if (clan->ClanUid != uid) {
    clan->ClanUid = std::move(uid);
    clan->SetDirty();
  }
}

// ---- AoiUnitsSystem ----

AoiUnitsSystem::AoiUnitsSystem(ISlgWorld& world)
    : _world(world), _aoiGroup(world.Context().GetGroup<AoiEntity>()), _slgData(detail_AoiUnitsSystem::AgentNode<SlgData>()) {
  // Stays null without SlgData; Follow, Shutdown and Update then do nothing.
  if (_slgData) _unitsStore = &_slgData->AoiUnitsStore;
}

void AoiUnitsSystem::Initialize() {
  detail_AoiUnitsSystem::Follow<Info, &AoiUnitsSystem::OnUnitsAddedOrUpdated, &AoiUnitsSystem::OnUnitsRemoved>(_unitsStore, this,
                                                                                                               true);
}

void AoiUnitsSystem::Shutdown() {
  if (!_unitsStore) return;
  detail_AoiUnitsSystem::Follow<Info, &AoiUnitsSystem::OnUnitsAddedOrUpdated, &AoiUnitsSystem::OnUnitsRemoved>(_unitsStore, this,
                                                                                                               false);
  // Discards changes that were queued but not yet applied, so a later Initialize starts with empty
  // queues.
  _unitsAddedOrUpdated.clear();
  _unitsRemoved.clear();
}

void AoiUnitsSystem::OnUnitsAddedOrUpdated(const Info& info) {
  // Null is filtered here because Update dereferences queued entries without a test. The queue
  // shares ownership, so the info lives until it is applied.
  if (info) _unitsAddedOrUpdated.push_back(info);
}

void AoiUnitsSystem::OnUnitsRemoved(const Info& info) {
  if (!info) return;
  // Update applies removals first, so an addition of the removed object left in the queue would
  // bring the unit back. Example: A is added on tile 7, A is removed, then B is added there. The
  // queues end as removed [7] and added [B], and Update clears tile 7 before it builds B.
  detail_AoiUnitsSystem::RemoveFirstSame(_unitsAddedOrUpdated, info);
  _unitsRemoved.push_back(info->TileIndex());
}

void AoiUnitsSystem::Update(float) {
  AoiEntity* aoi = _aoiGroup.GetSingleEntity();
  // Returns before the queues are cleared, so changes that arrive while there is no area entity
  // wait for the first frame that has one.
  if (!aoi || !_unitsStore) return;
  AoiTiles& tiles = aoi->Tiles();
  for (std::int32_t tileIndex : tiles.RemovedCache) RemoveUnit(_world, tileIndex);
  // A tile may be in both removal lists; the second RemoveUnit finds no entity and returns.
  for (std::int32_t tileIndex : _unitsRemoved) RemoveUnit(_world, tileIndex);
  _unitsRemoved.clear();
  for (std::int32_t tileIndex : tiles.AddedCache) {
    // The store holds the current info for a tile that has just entered, whatever changes were
    // dropped while it was outside. An empty tile gives null and is skipped.
    if (Info info = _unitsStore->Get(tileIndex)) AddOrUpdateUnit(_world, info);
  }
  for (const Info& info : _unitsAddedOrUpdated) {
    // A tile that entered this frame can also have a queued change. It then passes through
    // AddOrUpdateUnit twice, and the second pass finds the entity made by the first instead of
    // adding another.
    if (tiles.Existing.count(info->TileIndex())) AddOrUpdateUnit(_world, info);
  }
  _unitsAddedOrUpdated.clear();
}

void AoiUnitsSystem::RemoveUnit(ISlgWorld& world, std::int32_t tileIndex) {
  AoiUnitEntity* entity = world.AoiUnitsIndex().GetEntity(tileIndex);
  if (!entity) return;
  // Must come before Destroy, because detaching from the tile still needs the entity.
  TileHelper::RemoveUnitFromTile(world, *entity);
  entity->Destroy();
}

// Keeps one entity per tile: the same kind of unit is updated in place, another kind is torn down
// and rebuilt, and an empty tile gets a new entity. Callers check that the tile is in the area;
// this method does not.
void AoiUnitsSystem::AddOrUpdateUnit(ISlgWorld& world, const std::shared_ptr<pbproto::ISlgAoiUnitInfo>& info) {
  if (!info) return;
  const std::int32_t tileIndex = info->TileIndex();
  if (AoiUnitEntity* entity = world.AoiUnitsIndex().GetEntity(tileIndex)) {
    if (UnitHelper::IsSameType(entity->Unit().Info.get(), info.get())) {
      // SetInfo reports whether the unit needs marking, so an update that it turns down leaves the
      // component undirtied.
      if (entity->Unit().SetInfo(info)) entity->Unit().SetDirty();
      // Runs whatever SetInfo returned, so the model resource follows the info each time; a
      // missing resource becomes an empty name.
      ModelHelper::SetRes(entity->Model(), info->GetModelRes().value_or(std::string()));
      return;
    }
    // Another kind on the tile (a monster replaced by a resource field).
    TileHelper::RemoveUnitFromTile(world, *entity);
    entity->Destroy();
  }
  auto* entity = world.Context().CreateEntity<AoiUnitEntity>();
  entity->Init(tileIndex);
  const pbproto::SlgTileSize size = info->Size();
  // Records the area covered by the unit, which can be larger than the one tile that keys the
  // entity.
  entity->Occupant().Update(tileIndex, SlgTilePos{size.x, size.y});
  entity->Hud().Process = UnitHelper::GetHudProcess(world, info->GetHudProcess());
  entity->Unit().SetInfo(info);
  entity->Transform().WorldPos = TilePosHelper::TileToWorld(tileIndex);
  detail_AoiUnitsSystem::SetModel(entity->Model(), info->GetModelRes().value_or(std::string()),
                                  data::ClientParameterFields::SlgAoiUnitLayer, EnumAoiDetailLevel::FullDetail);
  ModelHelper::Sync(*entity);
  entity->SetDirty();
  // Joins the tile last, when occupant, unit, transform and model are filled in. RemoveUnit and
  // the change of kind above undo this step before destroying.
  TileHelper::AddUnitToTile(world, *entity);
}

// ---- MarkSystem ----

MarkSystem::MarkSystem(ISlgWorld& world) : _world(world) {
  if (auto* marks = detail_AoiUnitsSystem::AgentNode<SlgMarkData>()) _store = &marks->ClanMarkList;
}

void MarkSystem::Initialize() {
  detail_AoiUnitsSystem::Follow<Info, &MarkSystem::OnDataAddedOrUpdated, &MarkSystem::OnDataRemoved>(_store, this, true);
}

void MarkSystem::Shutdown() {
  if (!_store) return;
  detail_AoiUnitsSystem::Follow<Info, &MarkSystem::OnDataAddedOrUpdated, &MarkSystem::OnDataRemoved>(_store, this, false);
  _dataAddedOrUpdated.clear();
  _dataRemoved.clear();
}

void MarkSystem::OnDataAddedOrUpdated(const Info& info) {
  if (info) _dataAddedOrUpdated.push_back(info);
}

void MarkSystem::OnDataRemoved(const Info& info) {
  if (!info) return;
  // Same reason as in AoiUnitsSystem: removals are applied first, so a pending addition of this
  // object has to be withdrawn.
  detail_AoiUnitsSystem::RemoveFirstSame(_dataAddedOrUpdated, info);
  _dataRemoved.push_back(info->TileIndex);
}

// Applies the lists in the same order as AoiUnitsSystem::Update, and likewise leaves the queues
// untouched while there is no area.
void MarkSystem::Update(float) {
  AoiEntity* aoi = _world.Aoi();
  if (!aoi || !_store) return;
  AoiTiles& tiles = aoi->Tiles();
  for (std::int32_t tileIndex : tiles.RemovedCache) RemoveUnit(_world, tileIndex);
  for (std::int32_t tileIndex : _dataRemoved) RemoveUnit(_world, tileIndex);
  _dataRemoved.clear();
  for (std::int32_t tileIndex : tiles.AddedCache) {
    if (Info info = _store->Get(tileIndex)) AddOrUpdateUnit(_world, info);
  }
  for (const Info& info : _dataAddedOrUpdated) {
    if (tiles.Existing.count(info->TileIndex)) AddOrUpdateUnit(_world, info);
  }
  _dataAddedOrUpdated.clear();
}

void MarkSystem::RemoveUnit(ISlgWorld& world, std::int32_t tileIndex) {
  // Marks are never attached to a tile by this system, so destroying the entity is enough.
  if (MarkEntity* entity = world.MarksIndex().GetEntity(tileIndex)) entity->Destroy();
}

void MarkSystem::AddOrUpdateUnit(ISlgWorld& world, const std::shared_ptr<pbproto::SlgMarkInfo>& markInfo) {
  if (!markInfo) return;
  if (MarkEntity* entity = world.MarksIndex().GetEntity(markInfo->TileIndex)) {
    // No check of kind is needed: every mark has the same info type, and its model comes from a
    // client parameter, so only the info can change.
    if (entity->Mark().SetInfo(markInfo)) entity->Mark().SetDirty();
    return;
  }
  auto* entity = world.Context().CreateEntity<MarkEntity>();
  entity->Init(markInfo->TileIndex);
  entity->Mark().SetInfo(markInfo);
  entity->Transform().WorldPos = TilePosHelper::TileToWorld(markInfo->TileIndex);
  entity->Hud().Process = world.Processes().Get<MarkHudProcess>();
  detail_AoiUnitsSystem::SetModel(entity->Model(), data::ClientParameterFields::SlgMarkModelRes,
                                  data::ClientParameterFields::SlgMarkLayer, EnumAoiDetailLevel::FullDetail);
  ModelHelper::Sync(*entity);
  entity->SetDirty();
}

// ---- DecorationSystem ----

DecorationSystem::DecorationSystem(ISlgWorld& world) : _world(world), _aoiGroup(world.Context().GetGroup<AoiEntity>()) {}

void DecorationSystem::Update(float) {
  AoiEntity* aoi = _aoiGroup.GetSingleEntity();
  if (!aoi) return;
  // Removal needs no table row, so decorations leave with their tiles even while no version is
  // loaded.
  for (std::int32_t tileIndex : aoi->Tiles().RemovedCache) TryRemoveDecoration(tileIndex);
  for (std::int32_t tileIndex : aoi->Tiles().AddedCache) TryAddDecoration(tileIndex);
}

void DecorationSystem::TryAddDecoration(std::int32_t tileIndex) {
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgDecorationsMapTable* table = version ? version->SlgDecorationsMapTable() : nullptr;
  const config::SlgDecorationsMap* row = table ? table->Get(tileIndex) : nullptr;
  // A tile without a row has no decoration. The index test prevents a second entity on a tile that
  // already has one.
  if (!row || _world.DecorationsIndex().GetEntity(tileIndex)) return;
  auto* entity = _world.Context().CreateEntity<DecorationEntity>();
  entity->Init(tileIndex);
  entity->Transform().WorldPos = TilePosHelper::TileToWorld(tileIndex);
  detail_AoiUnitsSystem::SetModel(entity->Model(), row->Res, data::ClientParameterFields::SlgDecorationLayer,
                                  EnumAoiDetailLevel::MidDetail);
  ModelHelper::Sync(*entity);
  entity->SetDirty();
}

void DecorationSystem::TryRemoveDecoration(std::int32_t tileIndex) {
  if (DecorationEntity* entity = _world.DecorationsIndex().GetEntity(tileIndex)) entity->Destroy();
}

// ---- OverviewUintSystem ----

OverviewUintSystem::OverviewUintSystem(ISlgWorld& world)
    : _world(world),
      _aoiGroup(world.Context().GetGroup<AoiEntity>()),
      _unitGroup(world.Context().GetGroup<TinyUintEntity>()),
      _slgData(detail_AoiUnitsSystem::AgentNode<SlgData>()) {
  if (_slgData) _unitsStore = &_slgData->OwnerCampUnitsStore;
}

void OverviewUintSystem::Initialize() {
  // Observes the store as a whole. Each notification just sets the flag, so many changes in one
  // frame cost one rebuild.
  if (_unitsStore) _unitsStore->Subscribe(core::Observer::Bind<&OverviewUintSystem::OnDataChange>(this));
}

void OverviewUintSystem::Shutdown() {
  if (_unitsStore) _unitsStore->UnSubscribe(core::Observer::Bind<&OverviewUintSystem::OnDataChange>(this));
}

void OverviewUintSystem::Update(float) {
  AoiEntity* aoi = _aoiGroup.GetSingleEntity();
  if (!aoi) return;
  if (!aoi->DetailLevel().isDirty() && !_dataDirty) return;
  // Cleared at the low levels too. Nothing is lost, because reaching level 4 dirties DetailLevel,
  // and CreateAll then reads the store as it stands.
  _dataDirty = false;
  // The numeric level decides: 4 shows the camps, 3 removes them.
  if (static_cast<std::int32_t>(aoi->DetailLevel().Value) > 3) {
    CreateAll();
  } else {
    DestroyAll();
  }
}

// Reconciles rather than rebuilds: entities whose tile has left the store go, and the others are
// updated in place, so repeated calls make no duplicates.
void OverviewUintSystem::CreateAll() {
  if (!_unitsStore) return;
  for (TinyUintEntity* e : _unitGroup.GetEntities()) {
    // Collected first and destroyed in a second loop, so the group is not altered while it is
    // being walked.
    if (!_unitsStore->Contains(e->TileIndex)) _toDestroy.push_back(e);
  }
  for (TinyUintEntity* e : _toDestroy) e->Destroy();
  _toDestroy.clear();
  for (const auto& [tileIndex, info] : *_unitsStore) AddOrUpdate(info);
  // _slgData is set here, because _unitsStore is only ever taken from it. The player's own camp is
  // applied last, after any store entry on the same tile; a null one is ignored.
  AddOrUpdate(_slgData->SelfCampInfo.Value());
}

void OverviewUintSystem::DestroyAll() {
  if (_unitGroup.Count() == 0) return;
  // Works on a copy, since destroying entities takes them out of the group.
  _toDestroy.assign(_unitGroup.GetEntities().begin(), _unitGroup.GetEntities().end());
  for (TinyUintEntity* e : _toDestroy) e->Destroy();
  _toDestroy.clear();
}

// Follows the same scheme as AoiUnitsSystem::AddOrUpdateUnit, but has no tile to join or leave and
// does not refresh the model resource on an update in place.
void OverviewUintSystem::AddOrUpdate(const std::shared_ptr<const pbproto::IOverviewUnitInfo>& info) {
  if (!info) return;
  const std::int32_t tileIndex = info->TileIndex();
  if (TinyUintEntity* entity = _world.OwnerCampUnitsIndex().GetEntity(tileIndex)) {
    if (UnitHelper::IsSameType(entity->Unit().Info.get(), info.get())) {
      if (entity->Unit().SetInfo(info)) entity->Unit().SetDirty();
      return;
    }
    entity->Destroy();
  }
  auto* entity = _world.Context().CreateEntity<TinyUintEntity>();
  entity->Init(tileIndex);
  entity->Hud().Process = UnitHelper::GetHudProcess(_world, info->GetHudProcess());
  entity->Unit().SetInfo(info);
  entity->Transform().WorldPos = TilePosHelper::TileToWorld(tileIndex);
  detail_AoiUnitsSystem::SetModel(entity->Model(), info->GetModelRes().value_or(std::string()),
                                  data::ClientParameterFields::SlgAoiUnitLayer, EnumAoiDetailLevel::FullDetail);
  ModelHelper::Sync(*entity);
  entity->SetDirty();
}

// ---- DestroyTilesSystem ----

DestroyTilesSystem::DestroyTilesSystem(ISlgWorld& world)
    : _world(world), _tilesGroup(world.Context().GetGroup(TileMatcher::Empty())) {}

void DestroyTilesSystem::Update(float) {
  if (_tilesGroup.Count() == 0) return;
  // Copied before destroying, for the group shrinks as its tiles go. The member vector keeps its
  // capacity between frames.
  _toDestroy.assign(_tilesGroup.GetEntities().begin(), _tilesGroup.GetEntities().end());
  for (TileEntity* tile : _toDestroy) tile->Destroy();
  _toDestroy.clear();
}

}  // namespace worldmap
