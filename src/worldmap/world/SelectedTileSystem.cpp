/*
 * Follows the single selected-tile entity and keeps the detail dialog and the marker in step with
 * it. Update reads two collectors for added and removed selections, then either requests the
 * tile's detail or opens the dialog for plain ground. Requested details come back as events, which
 * OnUnitDetailNotify matches against the current selection before it fills the dialog and places
 * the marker. The dialog coroutines can outlast the system, so they check a shared flag after
 * waiting.
 */
#include "worldmap/world/SelectedTileSystem.h"

#include "core/EventManager.h"
#include "core/GameAgentBase.h"
#include "data/params/WorldmapWorld.h"
#include "net/messages/slgcamp.pb.h"
#include "net/messages/slgworld.pb.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/model/SlgWorldEvents.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/ModelHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TileHelper.h"

namespace worldmap {

namespace detail_SelectedTileSystem {

SlgData* Slg() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<SlgData>() : nullptr;
}

platform::Task<std::shared_ptr<ui::UIDialog>> OpenDetail() {
  co_return co_await ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("SlgTileDetailDialog"), ui::UIDialog::Args{});
}

}  // namespace detail_SelectedTileSystem

SelectedTileSystem::SelectedTileSystem(ISlgWorld& world)
    : _world(world),
      _clanGroup(world.Context().GetGroup<ClanEntity>()),
      _selectedTileGroup(world.Context().GetGroup<SelectedTileEntity>()),
      _selectedTileAdded(
          std::make_unique<replay::Collector<SelectedTileEntity>>(_selectedTileGroup, replay::GroupEventType::Added)),
      _selectedTileRemoved(
          std::make_unique<replay::Collector<SelectedTileEntity>>(_selectedTileGroup, replay::GroupEventType::Removed)) {}

// The flag is cleared first: coroutines still waiting for a dialog hold their own pointer to it
// and stop when they resume, without touching members of the destroyed system. OnExitWorld may
// already have run, which _subscribed allows for.
SelectedTileSystem::~SelectedTileSystem() {
  *_alive = false;
  OnExitWorld();
}

void SelectedTileSystem::OnEnterWorld(SlgViewReference*) {
  // A second entry without an exit must not subscribe again, or an event would be handled twice.
  if (_subscribed) return;
  core::EventManager::Subscribe(
      core::EventHandler<SlgUnitDetailNotifyEvent>::Bind<&SelectedTileSystem::OnUnitDetailNotify>(this));
  core::EventManager::Subscribe(
      core::EventHandler<SlgSearchedUnitNotifyEvent>::Bind<&SelectedTileSystem::OnSearchedNotify>(this));
  _subscribed = true;
}

void SelectedTileSystem::OnExitWorld() {
  if (_subscribed) {
    core::EventManager::UnSubscribe(
        core::EventHandler<SlgUnitDetailNotifyEvent>::Bind<&SelectedTileSystem::OnUnitDetailNotify>(this));
    core::EventManager::UnSubscribe(
        core::EventHandler<SlgSearchedUnitNotifyEvent>::Bind<&SelectedTileSystem::OnSearchedNotify>(this));
    _subscribed = false;
  }
  CloseDialog();
}

bool SelectedTileSystem::NeedRefreshDetailPanel() {
  ClanEntity* clan = _clanGroup.GetSingleEntity();
  return clan && clan->isDirty();
}

void SelectedTileSystem::Update(float) {
  if (_selectedTileRemoved->Count() > 0) {
    _selectedTileRemoved->Clear();
    // When one selection has replaced another since the last Update, the group already holds the
    // new one and the open dialog is kept for reuse.
    if (!_selectedTileGroup.GetSingleEntity()) CloseDialog();
  }
  SelectedTileEntity* selected = _selectedTileGroup.GetSingleEntity();
  if (_selectedTileAdded->Count() > 0) {
    _selectedTileAdded->Clear();
    // A selection added and destroyed between two updates leaves nothing to show.
    if (!selected) return;
    SlgData* slg = detail_SelectedTileSystem::Slg();
    if (slg && slg->CastleStore.FindOwningCastleForTile(selected->TileIndex)) {
      SlgDataHelper::RequestUnitDetailInfo(selected->TileIndex);
    } else {
      OnUnitGround(selected->TileIndex).Forget();
    }
  } else if (selected && NeedRefreshDetailPanel()) {
    // Reached only when no selection was added, so one Update sends at most one request.
    SlgDataHelper::RequestUnitDetailInfo(selected->TileIndex);
  }
}

void SelectedTileSystem::PlaceMarker(ISlgWorld& world, SelectedTileEntity& entity, std::int32_t tileIndex) {
  Model& model = entity.Model();
  model.Res = data::ClientParameterFields::SlgSelectedModelRes;
  model.LayerName = data::ClientParameterFields::SlgSelectedLayer;
  model.DisplayLevel = EnumAoiDetailLevel::LowDetail;
  const float selectedScale = data::ClientParameterFields::SlgSelectedScale;
  IOccupant* occupant = TileHelper::GetOccupant(world, tileIndex);
  auto* withModel = dynamic_cast<IModel*>(occupant);
  // The marker takes the occupant's own tile and width, not the selected tile, so it fits a unit
  // larger than one tile. With a selected scale of 2, a unit 3 tiles wide gives 1.5 and an empty
  // tile 0.5.
  if (occupant && withModel) {
    entity.Transform().WorldPos = TilePosHelper::TileToWorld(withModel->Transform().TilePos());
    entity.Transform().Scale = static_cast<float>(occupant->Occupant().Size.x) / selectedScale;
  } else {
    entity.Transform().WorldPos = TilePosHelper::TileToWorld(tileIndex);
    entity.Transform().Scale = 1.0f / selectedScale;
  }
  model.SetDirty();
  entity.Transform().SetDirty();
  ModelHelper::Sync(entity);
}

platform::Task<void> SelectedTileSystem::OnUnitGround(std::int32_t tileIndex) {
  // Copied into the coroutine's own frame, since the member cannot be read once the system is
  // gone.
  std::shared_ptr<bool> alive = _alive;
  auto dialog = co_await detail_SelectedTileSystem::OpenDetail();
  if (!*alive) co_return;
  if (auto* view = dynamic_cast<ISlgTileDetailView*>(dialog.get())) view->Assign(_world);
  // The selection can change while the dialog opens, so it is looked up afresh and the marker is
  // placed only if this tile is still selected.
  SelectedTileEntity* selected = _selectedTileGroup.GetSingleEntity();
  if (selected && selected->TileIndex == tileIndex) PlaceMarker(_world, *selected, tileIndex);
}

void SelectedTileSystem::OnUnitDetailNotify(const SlgUnitDetailNotifyEvent& e) {
  SelectedTileEntity* selected = _selectedTileGroup.GetSingleEntity();
  if (!e.Info || !selected || e.Info->TileIndex() != selected->TileIndex) return;  // late, or for another tile
  // Not awaited: the removal and the marker below go ahead while the dialog may still be opening.
  OpenOrUpdateDialog(e.Info).Forget();
  const std::int32_t tileIndex = e.Info->TileIndex();
  if (dynamic_cast<const pbproto::SlgDetailInvalidNotify*>(e.Info.get())) {
    // The unit on the tile is gone: drop it from the store and the map.
    if (auto* unit = dynamic_cast<AoiUnitEntity*>(TileHelper::GetOccupant(_world, tileIndex))) {
      SlgData* slg = detail_SelectedTileSystem::Slg();
      const auto* info = dynamic_cast<const pbproto::ISlgAoiUnitInfo*>(unit->Unit().Info.get());
      // The store is addressed by the record's own tile index, which can differ from the selected
      // tile when a unit covers several.
      if (slg && info) slg->AoiUnitsStore.Remove(info->TileIndex());
      if (_world.AoiUnitsIndex().GetEntity(unit->TileIndex) == unit) {
        // The unit leaves its tile before it is destroyed, so the tile does not keep listing it.
        TileHelper::RemoveUnitFromTile(_world, *unit);
        unit->Destroy();
      }
    }
  }
  // After a removal the tile is empty: the marker goes on the selected tile at the empty-tile scale.
  PlaceMarker(_world, *selected, tileIndex);
}

// Reuses the dialog while it is open and opens another only when there is none or it has been
// closed. The detail is taken by value so that it stays alive across the wait, after the event
// that carried it is gone.
platform::Task<void> SelectedTileSystem::OpenOrUpdateDialog(std::shared_ptr<const pbproto::ISlgUnitDetailInfo> info) {
  std::shared_ptr<bool> alive = _alive;
  if (!_dialog || _dialog->state == ui::State::Close) {
    auto dialog = co_await detail_SelectedTileSystem::OpenDetail();
    if (!*alive) co_return;
    _dialog = dialog;
  }
  // A failed cast, also from an empty dialog pointer, gives null and skips the assignment.
  if (auto* view = dynamic_cast<ISlgTileDetailView*>(_dialog.get())) view->Assign(_world, info);
}

void SelectedTileSystem::CloseDialog() {
  if (_dialog && _dialog->state != ui::State::Close) ui::UIDialogManager::Instance().Close(_dialog);
  _dialog = nullptr;
}

void SelectedTileSystem::OnSearchedNotify(const SlgSearchedUnitNotifyEvent& e) {
  if (!e.Notify) return;
  CameraHelper::MoveTo(_world.Camera(), e.Notify->TileIndex);
  // The old selection goes before the new one is created, so the group holds one entity. The next
  // Update then finds a removal and an addition together and keeps the dialog.
  if (SelectedTileEntity* old = _selectedTileGroup.GetSingleEntity()) old->Destroy();
  auto* selected = _world.Context().CreateEntity<SelectedTileEntity>();
  selected->TileIndex = e.Notify->TileIndex;
  selected->SetDirty();
}

}  // namespace worldmap
