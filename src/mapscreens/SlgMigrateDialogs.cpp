/*
 * Offers four ways to move the camp and carries out the chosen one. The normal and adventure cells
 * close the list and open the confirm dialog, where a building entity on the map marks the target
 * and is checked before the request goes out. The random and main-castle cells send the request at
 * once with the camera's tile, then wait for SelfCampInfo to change before the list closes and the
 * camera goes to the camp. Cells get their world and dialog through Assign and are stepped by the
 * list's OnUpdate. Pointers to the world are borrowed, so it must outlive the dialogs.
 */
#include "mapscreens/SlgMigrateDialogs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "camp/buildings/CampScreenControls.h"
#include "config/rules/WorldMap2.h"
#include "core/GameAgentBase.h"
#include "core/GameTime.h"
#include "data/params/WorldmapScreens.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/slgcamp.pb.h"
#include "net/messages/slgorder.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TileHelper.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {

namespace detail_SlgMigrateDialogs {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

void Tapped(platform::GObject* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// Returns 0 without a world or camera, which is also a valid index, so the result alone does not
// tell the two cases apart.
std::int32_t CameraTile(worldmap::ISlgWorld* world) {
  worldmap::CameraEntity* camera = world ? world->Camera() : nullptr;
  return camera ? camera->Transform().TileIndex() : 0;
}

void MoveCamera(worldmap::ISlgWorld* world, std::int32_t tileIndex) {
  worldmap::CameraEntity* camera = world ? world->Camera() : nullptr;
  if (camera) worldmap::CameraHelper::SetPosition(*camera, worldmap::TilePosHelper::TileToWorld(tileIndex));
}

// Empty when the model, the camp information or its tile field is absent. The presence test keeps
// an unset field distinct from a camp that really stands on tile 0.
std::optional<std::int32_t> CampTile(const worldmap::SlgData* slg) {
  const auto& camp = slg ? slg->SelfCampInfo.Value() : nullptr;
  if (!camp || !camp->ShouldSerializeTileIndex()) return std::nullopt;
  return camp->TileIndex();
}

std::optional<std::int32_t> TempCampTile(const worldmap::SlgData* slg) {
  const auto& temp = slg ? slg->SelfTempCampInfo.Value() : nullptr;
  if (!temp || !temp->ShouldSerializeTileIndex()) return std::nullopt;
  return temp->TileIndex();
}

// Both ends must be known, otherwise the field is blanked rather than measured from tile 0. A
// camera tile passed as a plain integer counts as known.
void ShowDistance(platform::GTextField* field, std::optional<std::int32_t> from, std::optional<std::int32_t> to) {
  if (!field) return;
  field->SetText(from && to ? player::UITextHelper::GetStr("SlgMigrateNormalDistance", MigrateDistance(*from, *to))
                            : std::string());
}

// The countdown to an end time in the list's formats; an empty text without one.
void ShowCountdown(widget::TimeFieldCountDown* time, std::int64_t endTime) {
  if (!time) return;
  if (endTime >= 1) {
    time->SetBaseFormatEx("");
    time->SetEndTime(endTime, {});
    time->Refresh(true);
  } else if (time->Content()) {
    // The widget may still hold an earlier end time, so the text is cleared directly. The cells'
    // Tick methods step the countdown under the same endTime >= 1 condition, which keeps the old
    // time from being written back.
    time->Content()->SetText("");
  }
}

// Works on its own copies of the arguments because the cells close the list while this is still
// waiting for the dialog to open. Without a world the dialog opens but is not assigned.
platform::Task<void> OpenConfirm(worldmap::ISlgWorld* world, pbproto::SlgMigrateCampType type) {
  auto confirm = co_await ui::UIHelper::OpenDialog<SlgMigrateConfirmDialog>("SlgMigrateConfirmDialog");
  if (confirm && world) confirm->Assign(*world, type);
}

}  // namespace detail_SlgMigrateDialogs

namespace migrate = detail_SlgMigrateDialogs;

// Straight-line distance in tiles, rounded up: offsets 3 and 4 give 5, offsets 1 and 1 give 2
// (from 1.41). The conversion to double comes before the subtraction and squaring, so large
// coordinates cannot overflow an integer.
std::int32_t MigrateDistance(std::int32_t fromTile, std::int32_t toTile) {
  const worldmap::SlgTilePos a = worldmap::TilePosHelper::IndexToTile(fromTile);
  const worldmap::SlgTilePos b = worldmap::TilePosHelper::IndexToTile(toTile);
  const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
  return static_cast<std::int32_t>(std::ceil(std::sqrt(dx * dx + dy * dy)));
}

// ---- cells ----

void MigrateItemBase::ConstructFromResource() {
  // Fields are bound before Wire because Tapped silently skips null buttons; in the reverse order
  // no handler would be attached.
  ui::UIControlBinding::BindFields(this, this);
  if (core::GameAgentBase* agent = migrate::Agent()) _slgData = &agent->Get<worldmap::SlgData>();
  Wire();
}

void MigrateItemNormal::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Wrap("_time", _time);
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Control("_btnUse", _btnUse, "GButton");
  f.Control("_btnGo", _btnGo, "GButton");
  f.Control("_btnCooling", _btnCooling, "GButton");
  f.Control("_distance", _distance, "GTextField");
}

// Assign runs after this, so the handlers read _world and _dialog through this at tap time instead
// of capturing their values now.
void MigrateItemNormal::Wire() {
  migrate::Tapped(_btnHelp, [] { ui::UIHelper::ShowHelp(data::ClientParameterFields::MigrateItemNormalHelpKey); });
  migrate::Tapped(_btnCooling, [] { ui::UIHelper::ShowTipWithKey("SlgMigrateNormalCooling"); });
  migrate::Tapped(_btnGo, [this] {
    // Moves the view to the temporary camp if its tile is known; the list closes either way.
    if (auto temp = migrate::TempCampTile(_slgData)) migrate::MoveCamera(_world, *temp);
    if (_dialog) _dialog->Close();
  });
  migrate::Tapped(_btnUse, [this] {
    // A refused check leaves the list open.
    if (!_slgData || !worldmap::SlgViewHelper::CheckMigrateCoach(*_slgData)) return;
    migrate::OpenConfirm(_world, pbproto::SlgMigrateCampType::SLGMigrateCampNormal).Forget();
    if (_dialog) _dialog->Close();
  });
}

void MigrateItemNormal::Assign(worldmap::ISlgWorld& world, SlgMigrateListDialog& dialog) {
  _world = &world;
  _dialog = &dialog;
  Refresh();
}

void MigrateItemNormal::Refresh() {
  if (!_slgData) return;
  // GetTempCampState returns the state and writes the matching end time into _endTime, so the pair
  // used below comes from one call.
  _tempCampState = _slgData->GetTempCampState(_endTime);
  migrate::ShowCountdown(_time.get(), _endTime);
  const auto camp = migrate::CampTile(_slgData);
  // With a temporary camp being built or done, the distance runs from the main camp to it. In the
  // other states it runs from the camera to the main camp, as measured at this refresh; moving the
  // camera alone does not update it.
  switch (_tempCampState) {
    case worldmap::TempCampState::Building:
    case worldmap::TempCampState::Done:
      platform::uitk::SelectPage(_state, 1);
      migrate::ShowDistance(_distance, camp, migrate::TempCampTile(_slgData));
      break;
    case worldmap::TempCampState::Cooling:
      platform::uitk::SelectPage(_state, 2);
      migrate::ShowDistance(_distance, migrate::CameraTile(_world), camp);
      break;
    default:
      platform::uitk::SelectPage(_state, 0);
      migrate::ShowDistance(_distance, migrate::CameraTile(_world), camp);
      break;
  }
}

void MigrateItemNormal::Tick() {
  if (!_slgData || !_world) return;
  // The fresh end time goes into a local, since passing _endTime would overwrite the value it is
  // compared with. Comparing it as well as the state catches a new countdown that starts within
  // the same state.
  std::int64_t endTime = 0;
  if (_slgData->GetTempCampState(endTime) != _tempCampState || endTime != _endTime) Refresh();
  if (_endTime >= 1 && _time) _time->Update();
}

void MigrateItemRandom::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnUse", _btnUse, "GButton");
  f.Control("_times", _times, "GTextField");
}

void MigrateItemRandom::Wire() {
  migrate::Tapped(_btnUse, [this] { OnClickUse(); });
}

void MigrateItemRandom::Assign(worldmap::ISlgWorld& world, SlgMigrateListDialog& dialog) {
  _world = &world;
  _dialog = &dialog;
  const std::int32_t daily = config::ParameterTable::SlgMigrateCampRandomDailyTimes;
  const std::int32_t used = _slgData ? _slgData->PlayerInfo.RandomMigrateCampTimes.Value() : 0;
  // The used count is pushed and may sit at the int's ends: what is left is figured in 64 bits and
  // never shown below none.
  const std::int64_t left = std::max<std::int64_t>(0, std::int64_t{daily} - used);
  // With a daily limit of 3, one use shows 2/3 and five uses show 0/3.
  if (_times) _times->SetText(std::to_string(left) + "/" + std::to_string(daily));
}

void MigrateItemRandom::OnClickUse() {
  if (!_slgData || !_world || !worldmap::SlgViewHelper::CheckMigrateWithoutNormal(*_slgData)) return;
  // The count is read again at the tap because it can change after Assign wrote the label.
  if (_slgData->PlayerInfo.RandomMigrateCampTimes.Value() >= config::ParameterTable::SlgMigrateCampRandomDailyTimes) {
    ui::UIHelper::ShowTipWithKey("SlgMigrateRandomNoMoreTimes");
    return;
  }
  // Bound before the request is sent, so the resulting change cannot slip by unobserved. The
  // handler reacts to a change of SelfCampInfo whatever caused it.
  _binder.Bind(&_slgData->SelfCampInfo, core::Observer::Bind<&MigrateItemRandom::OnCampInfo>(this));
  worldmap::SlgDataHelper::Migrate(migrate::CameraTile(_world), pbproto::SlgMigrateCampType::SLGMigrateCampRandom);
}

void MigrateItemRandom::OnCampInfo() {
  // Unbinding first makes this a one-time reaction; later camp updates must not close the list or
  // move the camera again.
  _binder.Clear();
  if (_dialog) _dialog->OnCampMoved();
}

void MigrateItemAdventure::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnUse", _btnUse, "GButton");
  f.Wrap("_cost", _cost);
}

void MigrateItemAdventure::Wire() {
  migrate::Tapped(_btnUse, [this] { OnClickUse(); });
}

void MigrateItemAdventure::Assign(worldmap::ISlgWorld& world, SlgMigrateListDialog& dialog) {
  _world = &world;
  _dialog = &dialog;
  const config::ItemEntity cost = worldmap::SlgDataHelper::GetAdventureMigrateCost();
  core::GameAgentBase* agent = migrate::Agent();
  // Without an agent the held amount is shown as 0.
  if (_cost) _cost->SetItem(cost.id, cost.count, agent ? item::ItemHelper::GetMoneyNum(*agent, cost.id) : 0, false);
}

// Checks the price against the current balance but takes nothing: the request is sent later by the
// confirm dialog. With too little of the item, its source dialog opens and the list stays up, so
// the player can come back to it.
void MigrateItemAdventure::OnClickUse() {
  if (!_slgData || !worldmap::SlgViewHelper::CheckMigrateWithoutNormal(*_slgData)) return;
  const config::ItemEntity cost = worldmap::SlgDataHelper::GetAdventureMigrateCost();
  core::GameAgentBase* agent = migrate::Agent();
  if (!agent) return;
  if (item::ItemHelper::GetMoneyNum(*agent, cost.id) < cost.count) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, cost.id, 0).Forget();
    return;
  }
  migrate::OpenConfirm(_world, pbproto::SlgMigrateCampType::SLGMigrateCampHighLevel).Forget();
  if (_dialog) _dialog->Close();
}

void MigrateItemWithMainCastle::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnUse", _btnUse, "GButton");
  f.Wrap("_time", _time);
  f.Controller("_cd", _cd);
}

void MigrateItemWithMainCastle::Wire() {
  migrate::Tapped(_btnUse, [this] { OnClickUse(); });
}

void MigrateItemWithMainCastle::Assign(worldmap::ISlgWorld& world, SlgMigrateListDialog& dialog) {
  _world = &world;
  _dialog = &dialog;
  Refresh();
}

void MigrateItemWithMainCastle::Refresh() {
  if (!_slgData) return;
  _tempWithMainCastleState = static_cast<MigratemWithMainCastleState>(_slgData->GetTempMigrateCampState(_endTime));
  // The state's numeric value is used directly as the page index, so the enum order and the
  // controller's pages must stay in step. OnClickUse relies on this too when it treats page 1 as
  // blocked.
  platform::uitk::SelectPage(_cd, static_cast<int>(_tempWithMainCastleState));
  migrate::ShowCountdown(_time.get(), _endTime);
}

void MigrateItemWithMainCastle::Tick() {
  if (!_slgData || !_world) return;
  std::int64_t endTime = 0;
  const auto state = static_cast<MigratemWithMainCastleState>(_slgData->GetTempMigrateCampState(endTime));
  if (state != _tempWithMainCastleState || endTime != _endTime) Refresh();
  if (_endTime >= 1 && _time) _time->Update();
}

void MigrateItemWithMainCastle::OnClickUse() {
  // Page 1 makes the tap do nothing, without a tip. A layout without the _cd controller skips this
  // test.
  if (!_slgData || !_world || (_cd && _cd->SelectedIndex() == 1)) return;
  _binder.Bind(&_slgData->SelfCampInfo, core::Observer::Bind<&MigrateItemWithMainCastle::OnCampInfo>(this));
  worldmap::SlgDataHelper::Migrate(migrate::CameraTile(_world), pbproto::SlgMigrateCampType::SLGMigrateCampWithMainCastle);
}

void MigrateItemWithMainCastle::OnCampInfo() {
  _binder.Clear();
  if (_dialog) _dialog->OnCampMoved();
}

// ---- SlgMigrateListDialog ----

void SlgMigrateListDialog::RegisterItems() {
  // Registration has to come before the list's layout is created. A cell built earlier would be a
  // plain component, and the dynamic casts in Assign and OnUpdate would pass over it.
  platform::UIObjectFactory::SetPackageItemExtension(MigrateItemNormal::Url,
                                                     [] { return std::make_shared<MigrateItemNormal>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MigrateItemRandom::Url,
                                                     [] { return std::make_shared<MigrateItemRandom>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MigrateItemAdventure::Url,
                                                     [] { return std::make_shared<MigrateItemAdventure>(); });
  platform::UIObjectFactory::SetPackageItemExtension(MigrateItemWithMainCastle::Url,
                                                     [] { return std::make_shared<MigrateItemWithMainCastle>(); });
}

SlgMigrateListDialog::SlgMigrateListDialog() {
  if (core::GameAgentBase* agent = migrate::Agent()) _slgData = &agent->Get<worldmap::SlgData>();
}

void SlgMigrateListDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Control("_btnClose", _btnClose, "GButton");
  f.Control("_moneyRes", _moneyRes);
  UIDialog::DescribeFields(f);
}

void SlgMigrateListDialog::InitComponent() {
  UIDialog::InitComponent();
  migrate::Tapped(_btnHelp, [] { ui::UIHelper::ShowHelp(data::ClientParameterFields::MigrateDialogHelpKey); });
  migrate::Tapped(_btnClose, [this] { Close(); });
  // Shows the item that the adventure move costs, so its id comes from the same call the adventure
  // cell uses.
  if (_moneyRes) {
    _moneyRes->SetData(worldmap::SlgDataHelper::GetAdventureMigrateCost().id);
    _moneyRes->SetClick();
  }
}

void SlgMigrateListDialog::Assign(worldmap::ISlgWorld& world) {
  world_ = &world;
  if (!_list) return;
  // The cells are children of the list made from its layout, not rendered rows. A child that is
  // not a migrate item is skipped.
  for (int i = 0; i < _list->NumChildren(); ++i) {
    if (auto* cell = dynamic_cast<ISlgMigrateItem*>(_list->GetChildAt(i))) cell->Assign(world, *this);
  }
}

void SlgMigrateListDialog::OnUpdate() {
  if (_moneyRes) _moneyRes->Update();
  // Cells are not stepped until Assign has supplied the world.
  if (!_list || !world_) return;
  for (int i = 0; i < _list->NumChildren(); ++i) {
    if (auto* cell = dynamic_cast<MigrateItemBase*>(_list->GetChildAt(i))) cell->Tick();
  }
}

// Reached from the random and main-castle cells once SelfCampInfo has changed, so CampTile reads
// the updated position. Members are still used after Close, so the object has to survive that
// call.
void SlgMigrateListDialog::OnCampMoved() {
  Close();
  if (auto camp = migrate::CampTile(_slgData)) migrate::MoveCamera(world_, *camp);
}

// ---- SlgMigrateConfirmDialog ----

SlgMigrateConfirmDialog::SlgMigrateConfirmDialog() {
  if (core::GameAgentBase* agent = migrate::Agent()) _slgData = &agent->Get<worldmap::SlgData>();
}

void SlgMigrateConfirmDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnConfirm", _btnConfirm, "GButton");
  f.Control("_btnCancel", _btnCancel, "GButton");
  f.Control("_distance", _distance, "GTextField");
  UIDialog::DescribeFields(f);
}

void SlgMigrateConfirmDialog::InitComponent() {
  UIDialog::InitComponent();
  migrate::Tapped(_btnConfirm, [this] { OnClickConfirm(); });
  migrate::Tapped(_btnCancel, [this] { Close(); });
}

// Looked up on each use instead of kept as a pointer, so an entity destroyed elsewhere shows up as
// null and does not dangle.
worldmap::BuildingEntity* SlgMigrateConfirmDialog::Building() const {
  return _world ? _world->Context().GetGroup<worldmap::BuildingEntity>().GetSingleEntity() : nullptr;
}

void SlgMigrateConfirmDialog::Assign(worldmap::ISlgWorld& world, pbproto::SlgMigrateCampType type) {
  _world = &world;
  _type = type;
  // No tile has index -1, so the first OnUpdate writes the distance even when the building stands
  // on tile 0. Type and world are set before the early return below, so a reused building works
  // with the new kind of move.
  shownTile_ = -1;
  if (Building()) return;  // a second placement reuses the one there is
  auto* building = world.Context().CreateEntity<worldmap::BuildingEntity>();
  if (worldmap::CameraEntity* camera = world.Camera()) {
    building->Transform().WorldPos = camera->Transform().WorldPos;
    // The building system moves the footprint only when the centre tile changes: a camera already
    // on a tile's centre would leave it empty, and an empty footprint passes every check.
    const auto& size = config::ParameterTable::SlgTempCampUnitSize;
    // Missing size entries count as 1: a configured {2, 3} gives 2 by 3, {2} gives 2 by 1, and an
    // empty list a single tile.
    building->Occupant().Update(camera->Transform().TileIndex(),
                                worldmap::SlgTilePos{size.size() > 0 ? size[0] : 1, size.size() > 1 ? size[1] : 1});
  }
  building->Model().Res = data::ClientParameterFields::SlgBuildingModelRes;
  building->Model().LayerName = data::ClientParameterFields::SlgBuildingLayer;
  building->Model().DisplayLevel = worldmap::EnumAoiDetailLevel::LowDetail;
  building->SetDirty();
}

std::int32_t SlgMigrateConfirmDialog::Distance(std::int32_t tileIndex) const {
  // Without the own camp's information the distance counts from tile 0.
  return MigrateDistance(migrate::CampTile(_slgData).value_or(0), tileIndex);
}

void SlgMigrateConfirmDialog::OnUpdate() {
  worldmap::BuildingEntity* building = Building();
  if (!building) return;
  const std::int32_t tile = building->Transform().TileIndex();
  // The text is rebuilt just when the building reaches another tile, not on every frame.
  if (tile == shownTile_) return;
  shownTile_ = tile;
  const std::int32_t distance = Distance(tile);
  // The normal move has a maximum, so it reads like 12/30; the other types show the bare distance,
  // such as 12.
  const std::string arg =
      _type == pbproto::SlgMigrateCampType::SLGMigrateCampNormal
          ? std::to_string(distance) + "/" + std::to_string(config::ParameterTable::SlgMigrateCampNormalMaxDistance)
          : std::to_string(distance);
  if (_distance) _distance->SetText(player::UITextHelper::GetStr("SlgMigrateConfirmDistance", arg));
}

// Each failed check returns with the dialog still open, so the player can move the building and
// try again. The distance limit applies to the normal move alone, and a distance equal to the
// maximum is accepted.
void SlgMigrateConfirmDialog::OnClickConfirm() {
  worldmap::BuildingEntity* building = Building();
  if (!building || !_world) return;
  const std::int32_t tile = building->Transform().TileIndex();
  if (_type == pbproto::SlgMigrateCampType::SLGMigrateCampNormal &&
      Distance(tile) > config::ParameterTable::SlgMigrateCampNormalMaxDistance) {
    ui::UIHelper::ShowTipWithKey("SlgMigrateCampDistanceOverMax");
    return;
  }
  const std::vector<std::int32_t>& footprint = building->Occupant().Tiles;
  // With no tiles both loops below would find nothing to reject, so an empty footprint has to stop
  // here.
  if (footprint.empty()) return;
  for (const std::int32_t t : footprint) {
    worldmap::TileEntity* entity = worldmap::TileHelper::GetTile(*_world, t);
    // A tile without an entity counts as free of units, but IsGround can still reject it.
    if ((entity && !entity->Units().List.empty()) || worldmap::SlgViewHelper::IsGround(t)) {
      ui::UIHelper::ShowTipWithKey("SlgMigrateCampTileOccupied");
      return;
    }
  }
  // A separate pass after the occupancy check, so a footprint that is both occupied and partly off
  // the map gives the occupied tip.
  for (const std::int32_t t : footprint) {
    if (!worldmap::CameraHelper::InMapBounds(t)) {
      ui::UIHelper::ShowTipWithKey("SlgMigrateCampOutsideMapBounds");
      return;
    }
  }
  // The request carries the building's own tile, not the footprint. It was copied earlier, and
  // footprint refers into the entity that OnClose destroys, so neither the entity nor that
  // reference may be used after Close.
  worldmap::SlgDataHelper::Migrate(tile, _type);
  Close();
}

// The building serves only to choose a place, so it goes whether the move was confirmed or
// cancelled. Left behind, it would be picked up by the next Assign at its old position.
void SlgMigrateConfirmDialog::OnClose() {
  if (worldmap::BuildingEntity* building = Building()) building->Destroy();
}

}  // namespace mapscreens
