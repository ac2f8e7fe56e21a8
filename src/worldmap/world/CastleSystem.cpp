/*
 * Turns rows of the castles table into castle and land entities, and removes them as the area of
 * interest moves. Dirty bounds make both systems walk the whole table, and the world's indexes,
 * keyed by castle id, tell them what already exists. Store events are just queued and are handled
 * in the next Update, after the walk. There the two differ: CastleSystem marks an existing entity
 * as changed, while CastleLandSystem decides again whether the land should exist, because
 * protection can start or end while the view stands still.
 */
#include "worldmap/world/CastleSystem.h"

#include "config/SlgCastlesMap.h"
#include "config/SlgCastlesMapTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "data/params/WorldmapWorld.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/ModelHelper.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TileHelper.h"
#include "worldmap/world/UnitHelper.h"

namespace worldmap {

namespace detail_CastleSystem {

SlgCastlesStore* Castles() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<SlgData>().CastleStore : nullptr;
}

// Looked up on each call, so a version or table that arrives later is picked up. Null covers no
// version, no table and a table not yet loaded; the table walks then return and leave existing
// entities as they are.
const config::SlgCastlesMapTable* CastlesTable() {
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgCastlesMapTable* table = version ? version->SlgCastlesMapTable() : nullptr;
  return table && table->IsLoaded() ? table : nullptr;
}

// Lets table lists be shorter than expected: a missing entry reads as zero, so an Offset holding
// one number shifts x and leaves y alone.
template <class T>
T At(const std::vector<T>& list, std::size_t i) {
  return i < list.size() ? list[i] : T{};
}

// This index is the castle's base tile: it gives the world position, the occupied tile and the
// store lookup in RefreshLands.
std::int32_t AnchorIndex(const config::SlgCastlesMap& row) {
  return TilePosHelper::TileToIndex(SlgTilePos{At(row.TilePos, 0), At(row.TilePos, 1)});
}

// The offset is added after the conversion to world units. It shifts the drawn model alone; the
// occupied tiles still follow the anchor index.
platform::Vector2 ModelPos(const config::SlgCastlesMap& row, platform::Vector2 tileCentre) {
  return platform::Vector2(tileCentre.x + At(row.Offset, 0), tileCentre.y + At(row.Offset, 1));
}

}  // namespace detail_CastleSystem

// ---- CastleSystem ----

CastleSystem::CastleSystem(ISlgWorld& world)
    : _world(world), _aoiGroup(world.Context().GetGroup<AoiEntity>()), _castlesStore(detail_CastleSystem::Castles()) {}

void CastleSystem::Initialize() {
  using Changed = core::CollectionChanged<std::shared_ptr<SlgCastleModel>>;
  if (_castlesStore) _castlesStore->ElementUpdatedEvent().Add(Changed::Bind<&CastleSystem::OnCastleUpdated>(this));
}

void CastleSystem::Shutdown() {
  using Changed = core::CollectionChanged<std::shared_ptr<SlgCastleModel>>;
  // Removal needs a delegate bound to the same method and object as the one added in Initialize.
  if (_castlesStore) _castlesStore->ElementUpdatedEvent().Remove(Changed::Bind<&CastleSystem::OnCastleUpdated>(this));
  // Drops models still waiting, so they are not applied after a later Initialize.
  _updatedCastles.clear();
}

void CastleSystem::OnCastleUpdated(const std::shared_ptr<SlgCastleModel>& model) {
  // Entities are left alone until Update, outside the store's own event. The shared pointer keeps
  // the model alive until then.
  if (model) _updatedCastles.push_back(model);
}

void CastleSystem::Update(float) {
  AoiEntity* aoi = _aoiGroup.GetSingleEntity();
  // The walk comes before the queue, so a castle that enters the area in this frame already has an
  // entity to mark.
  if (aoi && aoi->Bounds().isDirty()) UpdateCastles(*aoi);
  for (const auto& model : _updatedCastles) {
    // A castle outside the area has no entity and its update is dropped; nothing is lost, because
    // TryAddCastle reads the model from the store when the castle comes into view. A model queued
    // twice is simply marked twice.
    if (CastleEntity* castle = _world.CastlesIndex().GetEntity(model->CastleId)) castle->Unit().SetDirty();
  }
  _updatedCastles.clear();
}

// One tile inside is enough, so a large castle stays while its edge is in view. A row without
// tiles is never visible.
bool CastleSystem::IsVisible(const AoiEntity& aoi, const config::SlgCastlesMap& config) {
  for (const config::SlgTile& tile : config.Tiles()) {
    if (aoi.Bounds().Contains(TilePosHelper::TileToWorld(tile))) return true;
  }
  return false;
}

void CastleSystem::UpdateCastles(AoiEntity& aoi) {
  const config::SlgCastlesMapTable* table = detail_CastleSystem::CastlesTable();
  if (!table) return;
  for (const config::SlgCastlesMap& row : table->RawData()) {
    const std::int32_t tileIndex = detail_CastleSystem::AnchorIndex(row);
    const platform::Vector2 worldPos = TilePosHelper::TileToWorld(tileIndex);
    if (IsVisible(aoi, row)) {
      TryAddCastle(_world, row, tileIndex, worldPos);
    } else {
      TryRemoveCastle(_world, row.Id);
    }
  }
}

void CastleSystem::TryAddCastle(ISlgWorld& world, const config::SlgCastlesMap& config, std::int32_t tileIndex,
                                platform::Vector2 worldPos) {
  // Castles already shown are left untouched, which makes repeated walks harmless. Later model
  // changes reach them through the queue in Update.
  if (world.CastlesIndex().GetEntity(config.Id)) return;
  // May be null without a store or a matching element; the castle is still created from its row,
  // with an empty Vfx.
  std::shared_ptr<SlgCastleModel> model = _castlesStore ? _castlesStore->GetElement(config.Id) : nullptr;
  auto* castle = world.Context().CreateEntity<CastleEntity>();
  // The row's id keys the entity, with or without a model in the store.
  castle->Init(config.Id);
  castle->Unit().SetInfo(model);
  castle->Occupant().Update(
      tileIndex, SlgTilePos{detail_CastleSystem::At(config.Size, 0), detail_CastleSystem::At(config.Size, 1)},
      SlgTilePos{detail_CastleSystem::At(config.ExtendSize, 0), detail_CastleSystem::At(config.ExtendSize, 1)});
  castle->Hud().Process = UnitHelper::GetHudProcess(world, pbproto::SlgHudProcess::Castle);
  castle->Transform().WorldPos = detail_CastleSystem::ModelPos(config, worldPos);
  castle->Model().Res = config.Res;
  castle->Model().Vfx = model ? model->GetCurrentModelVfx() : std::string();
  castle->Model().LayerName = data::ClientParameterFields::SlgCastleLayer;
  castle->Model().DisplayLevel = EnumAoiDetailLevel::LowDetail;
  ModelHelper::Sync(*castle);
  castle->SetDirty();
  // Entered on the tiles after the occupant data is filled in; TryRemoveCastle undoes this.
  TileHelper::AddUnitToTile(world, *castle);
}

void CastleSystem::TryRemoveCastle(ISlgWorld& world, std::int32_t castleId) {
  CastleEntity* castle = world.CastlesIndex().GetEntity(castleId);
  if (!castle) return;
  // Taken off the tiles while the entity is still alive; destroying it first would hand TileHelper
  // a dead entity.
  TileHelper::RemoveUnitFromTile(world, *castle);
  castle->Destroy();
}

// ---- CastleLandSystem ----

CastleLandSystem::CastleLandSystem(ISlgWorld& world)
    : _world(world), _castlesStore(detail_CastleSystem::Castles()), _aoiGroup(world.Context().GetGroup<AoiEntity>()) {}

void CastleLandSystem::Initialize() {
  using Changed = core::CollectionChanged<std::shared_ptr<SlgCastleModel>>;
  if (_castlesStore) _castlesStore->ElementUpdatedEvent().Add(Changed::Bind<&CastleLandSystem::OnCastleUpdated>(this));
}

void CastleLandSystem::Shutdown() {
  using Changed = core::CollectionChanged<std::shared_ptr<SlgCastleModel>>;
  if (_castlesStore) {
    _castlesStore->ElementUpdatedEvent().Remove(Changed::Bind<&CastleLandSystem::OnCastleUpdated>(this));
  }
  _updatedCastles.clear();
}

void CastleLandSystem::OnCastleUpdated(const std::shared_ptr<SlgCastleModel>& model) {
  if (model) _updatedCastles.push_back(model);
}

void CastleLandSystem::Update(float) {
  AoiEntity* aoi = _aoiGroup.GetSingleEntity();
  if (!aoi) {
    // With no area nothing can be judged visible, so waiting updates are dropped instead of piling
    // up frame after frame.
    _updatedCastles.clear();
    return;
  }
  if (aoi->Bounds().isDirty()) RefreshLands();
  const config::SlgCastlesMapTable* table = detail_CastleSystem::CastlesTable();
  for (const auto& model : _updatedCastles) {
    const config::SlgCastlesMap* row = table ? table->Get(model->CastleId) : nullptr;
    // Handles protection changes between walks: a model that begins protecting gets its land, one
    // that stops loses it. A missing table or row also ends in removal.
    if (row && IsVisible(*aoi, *row, model.get())) {
      TryAddLandRes(_world, *row, TilePosHelper::TileToWorld(detail_CastleSystem::AnchorIndex(*row)));
    } else {
      TryRemoveLand(_world, model->CastleId);
    }
  }
  _updatedCastles.clear();
}

bool CastleLandSystem::IsVisible(const AoiEntity& aoi, const config::SlgCastlesMap& config, const SlgCastleModel* model) {
  // The cheap tests run first, and a null model counts as not protecting, so the footprint is
  // checked just for castles that could have land.
  return model && model->IsProtecting() && CastleSystem::IsVisible(aoi, config);
}

void CastleLandSystem::RefreshLands() {
  AoiEntity* aoi = _aoiGroup.GetSingleEntity();
  const config::SlgCastlesMapTable* table = detail_CastleSystem::CastlesTable();
  if (!aoi || !table) return;
  for (const config::SlgCastlesMap& row : table->RawData()) {
    const std::int32_t tileIndex = detail_CastleSystem::AnchorIndex(row);
    // Found by anchor tile here, whereas TryAddCastle asks the store by castle id.
    std::shared_ptr<SlgCastleModel> model = _castlesStore ? _castlesStore->GetByTile(tileIndex) : nullptr;
    if (IsVisible(*aoi, row, model.get())) {
      TryAddLandRes(_world, row, TilePosHelper::TileToWorld(tileIndex));
    } else {
      TryRemoveLand(_world, row.Id);
    }
  }
}

void CastleLandSystem::TryAddLandRes(ISlgWorld& world, const config::SlgCastlesMap& config, platform::Vector2 worldPos) {
  if (world.CastleLandIndex().GetEntity(config.Id)) return;
  auto* land = world.Context().CreateEntity<CastleLandEntity>();
  // The key under which CastleLandIndex finds this land again, for the duplicate check above and
  // for TryRemoveLand.
  land->CastleID = config.Id;
  land->TileIndex = detail_CastleSystem::AnchorIndex(config);
  land->Transform().WorldPos = detail_CastleSystem::ModelPos(config, worldPos);
  const std::int32_t width = detail_CastleSystem::At(config.Size, 0);
  // Scales by land size over castle width: a LandSize of 5 on a width of 2 gives 2.5 times the
  // client scale, and the casts keep that half. A width of 0, also the result of an empty Size,
  // uses the client scale as it is and avoids dividing by zero.
  land->Transform().Scale = width != 0 ? static_cast<float>(config.LandSize()) / static_cast<float>(width) *
                                             data::ClientParameterFields::SlgCastleLandScale
                                       : data::ClientParameterFields::SlgCastleLandScale;
  land->Model().Res = data::ClientParameterFields::SlgCastleLandRes;
  land->Model().LayerName = data::ClientParameterFields::SlgSelectedLayer;
  land->Model().DisplayLevel = EnumAoiDetailLevel::LowDetail;
  ModelHelper::Sync(*land);
  land->SetDirty();
}

void CastleLandSystem::TryRemoveLand(ISlgWorld& world, std::int32_t castleId) {
  // No tile clean-up is needed, since TryAddLandRes never enters the land on a tile.
  if (CastleLandEntity* land = world.CastleLandIndex().GetEntity(castleId)) land->Destroy();
}

}  // namespace worldmap
