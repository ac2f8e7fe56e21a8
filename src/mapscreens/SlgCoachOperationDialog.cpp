/*
 * Drives the sheet on which a player picks a coach team for a target on the world map, sees its
 * heroes, strength, travel time and cost, and sends it out. Assign stores the order and its
 * target, then selects a team through SetCoachModel, which binds Refresh to that team so that its
 * changes redraw the sheet. The cost comes from the server: SetCoachCost requests it, the answer
 * lands in the shared `CoachBehaviorCost` of SlgData, and OnUpdate notices it by a dirty flag.
 * Confirm runs the checks, may wait for an answer box, and lets SendOrder pass the order to
 * SlgViewHelper.
 */
#include "mapscreens/SlgCoachOperationDialog.h"
#include "mapscreens/ListRows.h"

#include <algorithm>
#include <cmath>

#include "camp/buildings/CampScreenControls.h"
#include "config/SlgCastle.h"
#include "config/SlgUnitMonster.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgUnitResource.h"
#include "config/SlgUnitResourceTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/HomeHousekeeper.h"
#include "data/params/ModesLineup.h"
#include "data/params/WorldmapScreens.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/BuyHelper.h"
#include "item/SystemJumpHelper.h"
#include "mapscreens/SlgSoldierListDialog.h"
#include "net/ServerTime.h"
#include "net/messages/SlgDetailExt.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/engine/Debug.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GSlider.h"
#include "player/UITextHelper.h"
#include "ui/ListRows.h"
#include "ui/TextFields.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"
#include "worldmap/model/SlgAssembleData.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {

namespace detail_SlgCoachOperationDialog {

// The key under which SetLine finds the preview line again and RemoveLine destroys it. Sharing one
// id keeps the sheet to a single line.
constexpr const char* kPreviewLineId = "CoachOperationPreviewLine";

// May be null when no default agent exists, so callers test it first.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// A missing controller or an unknown page name leaves the present page as it is.
void SelectNamed(platform::Controller* c, const char* page) {
  if (c && c->PageIndex(page) >= 0) c->SetSelectedPage(page);
}

using ui::SetText;

// A null button is skipped, so a layout without it still gets its other handlers.
void OnTap(platform::GButton* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// Null when the version, its table or the row is missing. MonsterTagOf then falls back to the
// message.
const config::SlgUnitMonster* MonsterRow(std::int32_t unitId) {
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  return version && version->SlgUnitMonsterTable() ? version->SlgUnitMonsterTable()->Get(unitId) : nullptr;
}

const config::SlgUnitResource* ResourceRow(std::int32_t unitId) {
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  return version && version->SlgUnitResourceTable() ? version->SlgUnitResourceTable()->Get(unitId) : nullptr;
}

// The table's tag wins over the one carried by the message, which serves only when the table has
// no row for the unit.
std::int32_t MonsterTagOf(const pbproto::SlgMonsterDetailNotify& monster) {
  const config::SlgUnitMonster* row = MonsterRow(monster.UnitId);
  return row ? row->Tag : monster.UnitMonsterTag();
}

// A rally monster with no rewards left today is fought at the exhausted behaviour.
pbproto::CoachBehaviorCostType AssembleMonsterBehaviour(std::int32_t tag) {
  core::GameAgentBase* agent = Agent();
  // Without an agent the count is 0, the same as a used-up day. One try left gives behaviour 2,
  // none gives 3.
  const std::int32_t left = agent ? agent->Get<worldmap::SlgData>().GetAssembleMonsterDailyChallengeRemindTimesByTag(tag) : 0;
  return static_cast<pbproto::CoachBehaviorCostType>(left < 1 ? 3 : 2);
}

// Chooses the cost behaviour of a rally by what it attacks. Castle, Camp and TempCamp give the
// same 8, 12 and 13 as GetCoachBehaviour gives for a direct attack, so the two places must change
// together. `monsterTag` matters for the Monster case alone.
pbproto::CoachBehaviorCostType ByRallyTarget(pbproto::SlgMobilizeDefenderType type, std::int32_t monsterTag) {
  switch (type) {
    case pbproto::SlgMobilizeDefenderType::Camp:
      return static_cast<pbproto::CoachBehaviorCostType>(12);
    case pbproto::SlgMobilizeDefenderType::Castle:
      return static_cast<pbproto::CoachBehaviorCostType>(8);
    case pbproto::SlgMobilizeDefenderType::TempCamp:
      return static_cast<pbproto::CoachBehaviorCostType>(13);
    case pbproto::SlgMobilizeDefenderType::Monster:
      return AssembleMonsterBehaviour(monsterTag);
  }
  // Reached by a type outside the cases above, for example a value this client does not list.
  return static_cast<pbproto::CoachBehaviorCostType>(0);
}

// A team in one of these two states can take a new order. Refresh uses this to choose between the
// order page with cost and line and a plain status page.
bool IsFreeState(pbproto::SlgCoachState state) {
  return state == pbproto::SlgCoachState::SlgCoachStateIdle || state == pbproto::SlgCoachState::SlgCoachStateStationed;
}

// Maps a state to the page name of `_coachState`. Null means that the state has no page of its
// own, and Refresh then leaves the controller alone.
const char* StatePage(pbproto::SlgCoachState state) {
  switch (state) {
    case pbproto::SlgCoachState::SlgCoachStateMoving:
      return "Moving";
    case pbproto::SlgCoachState::SlgCoachStateCollecting:
      return "Collecting";
    case pbproto::SlgCoachState::SlgCoachStateBatting:
      return "Batting";
    case pbproto::SlgCoachState::SlgCoachStateWaitingAssemble:
      return "WaitingAssemble";
    case pbproto::SlgCoachState::SlgCoachStateWaitingBattle:
      return "WaitingBattle";
    case pbproto::SlgCoachState::SlgCoachStateReturning:
      return "Returning";
    case pbproto::SlgCoachState::SlgCoachStateAssist:
      return "Assistant";
    default:
      return nullptr;
  }
}

// Turns a tile into the world point where a line ends, on a map of diamond-shaped tiles: x follows
// the difference of the tile coordinates and y their sum. Tile (3, 1) lies 2 * 1.3125 = 2.625 to
// the side of the world centre and 4 * 0.875 + 0.875 = 4.375 along y. The last 0.875 is half of
// the 1.75 that a step of (1, 1) adds to y.
platform::Vector2 LinePoint(std::int32_t tileIndex) {
  const worldmap::SlgTilePos tile = worldmap::TilePosHelper::IndexToTile(tileIndex);
  const platform::Vector2 centre = worldmap::TilePosHelper::WorldCenter();
  const float tx = static_cast<float>(tile.x);
  const float ty = static_cast<float>(tile.y);
  return platform::Vector2((tx - ty) * 1.3125f + centre.x, (tx + ty) * 0.875f + centre.y + 0.875f);
}

}  // namespace detail_SlgCoachOperationDialog

namespace opsheet = detail_SlgCoachOperationDialog;

// ---- UnitCoachCost ----

void UnitCoachCost::DescribeFields(ui::BindFieldList& f) {
  f.Control("_ownedValue", _ownedValue, "GTextField");
  f.Control("_deltaValue", _deltaValue, "GTextField");
}

// Shared end of the overloads that work out the price on the client. The cost arrives already
// multiplied by the number of times.
void UnitCoachCost::Show(const worldmap::SlgCoachModel& model, double cost) {
  opsheet::SetText(_ownedValue, player::UITextHelper::GetMoney(model.Stamina()));
  opsheet::SetText(_deltaValue, "-" + player::UITextHelper::GetMoney(cost, false));
}

// Uses the server's price for one time. The product is held at the ends of the 64-bit range
// instead of overflowing; a price of 10 for 5 sweeps is simply 50.
void UnitCoachCost::Assign(worldmap::SlgCoachModel& model, const pbproto::SlgCoachBehaviorCostNotify& cost, std::int32_t times) {
  opsheet::SetText(_ownedValue, player::UITextHelper::GetMoney(model.Stamina()));
  opsheet::SetText(_deltaValue,
                   "-" + player::UITextHelper::GetMoney(core::ServerNumber::HeldProduct<std::int64_t>(cost.Stamina(), times)));
}

void UnitCoachCost::Assign(worldmap::SlgCoachModel& model, std::int32_t times) {
  Show(model, worldmap::SlgDataHelper::GetCoachStaminaCost() * times);
}

// The price for one attack depends on whether the resource is protected, so the caller must pass
// its present state.
void UnitCoachCost::AssignAttackRes(worldmap::SlgCoachModel& model, std::int32_t times, bool isProtected) {
  Show(model, worldmap::SlgDataHelper::GetAttackResCost(isProtected) * times);
}

// The price for one time depends on the monster's tag.
void UnitCoachCost::AssignAssembleMonster(worldmap::SlgCoachModel& model, std::int32_t times, std::int32_t tag) {
  Show(model, worldmap::SlgDataHelper::GetAssembleMonsterCost(tag) * times);
}

// ---- UnitCoachItem ----

SlgCoachOperationDialog::UnitCoachItem::~UnitCoachItem() { _binder.Clear(); }

void SlgCoachOperationDialog::UnitCoachItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_coachIcon", _coachIcon, "GLoader");
  f.Controller("_lock", _lock);
  f.Control("_name", _name, "GTextField");
}

// List cells are reused for other teams, so the old model is unbound before the new one is bound.
// Without that, a change in the former team would still redraw this cell. A null model unbinds and
// leaves the cell as it was last drawn.
void SlgCoachOperationDialog::UnitCoachItem::Assign(std::shared_ptr<worldmap::SlgCoachModel> model) {
  if (_model) _binder.Unbind(_model.get());
  _model = std::move(model);
  if (_model) _binder.Bind(_model.get(), core::Observer::Bind<&UnitCoachItem::Refresh>(this));
  Refresh();
}

// Runs from Assign and again on a change of the bound model. Page 0 of `_lock` is an unlocked team
// and page 1 a locked one. A state without an icon clears the picture, so a reused cell does not
// keep the former one.
void SlgCoachOperationDialog::UnitCoachItem::Refresh() {
  if (!_model) return;
  platform::uitk::SelectPage(_lock, _model->IsUnLock() ? 0 : 1);
  if (_coachIcon) _coachIcon->SetUrl(worldmap::SlgViewHelper::GetCoachStateIcon(_model->State()).value_or(std::string()));
  opsheet::SetText(_name, std::to_string(_model->Index));
}

// Only lets the model bring its state up to date. Drawing is left to the Refresh bound in Assign.
void SlgCoachOperationDialog::UnitCoachItem::Update() {
  if (_model) _model->UpdateState();
}

// Dropping the model as well as the binding turns a later Update or Refresh into a no-op. A new
// Assign brings the cell back to use.
void SlgCoachOperationDialog::UnitCoachItem::Dispose() {
  _binder.Clear();
  _model = nullptr;
}

// ---- SlgCoachOperationDialog ----

SlgCoachOperationDialog::SlgCoachOperationDialog() {
  // The two data pointers are set only when there is an agent, which is why the methods below test
  // them before use.
  if (core::GameAgentBase* agent = opsheet::Agent()) {
    _slgData = &agent->Get<worldmap::SlgData>();
    _heroPlanData = &agent->Get<hero::HeroPlanData>();
  }
}

// Confirm may still be waiting for an answer box when the sheet is destroyed. It holds its own
// reference to the `alive_` flag, and the false written here tells it not to touch the sheet
// again.
SlgCoachOperationDialog::~SlgCoachOperationDialog() {
  *alive_ = false;
  _binder.Clear();
}

void SlgCoachOperationDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_warring", _warring);
  f.Controller("_state", _state);
  f.Controller("_coachState", _coachState);
  f.Controller("_costState", _costState);
  f.Control("_coachList", _coachList, "GList");
  f.Control("_heroList", _heroList, "GList");
  f.Control("_soldiers", _soldiers, "GTextField");
  f.Control("_selfValue", _selfValue, "GTextField");
  f.Control("_targetValue", _targetValue, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Control("_stateTips", _stateTips, "GTextField");
  f.Control("_sweepTimes", _sweepTimes, "GTextField");
  f.Control("_slider", _slider, "GSlider");
  f.Control("_btnMinus", _btnMinus, "GButton");
  f.Control("_btnAdd", _btnAdd, "GButton");
  f.Wrap("_coachCost", _coachCost);
  f.Wrap("_itemCost", _itemCost);
  f.Control("_btnBack", _btnBack, "GButton");
  f.Control("_btnSoldiers", _btnSoldiers, "GButton");
  f.Control("_btnHeroGroup", _btnHeroGroup, "GButton");
  f.Control("_btnReplenish", _btnReplenish, "GButton");
  f.Control("_btnConfirm", _btnConfirm, "GButton");
  UIDialog::DescribeFields(f);
}

// Adds no wait of its own: the sheet is ready when the base dialog is.
platform::Task<bool> SlgCoachOperationDialog::WaitReady() {
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  co_return ready;
}

void SlgCoachOperationDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_coachList) {
    _coachList->SetItemRenderer([this](int i, platform::GObject* item) { OnCoachItemRender(i, item); });
    _coachList->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The row number travels in an untyped event value. The pointer form of any_cast yields null
      // for another type instead of throwing, so such an event is ignored.
      if (const int* index = std::any_cast<int>(&ctx.data)) OnCoachItemClick(*index);
    });
  }
  if (_heroList) _heroList->SetItemRenderer([this](int i, platform::GObject* cell) { OnHeroItemRender(i, cell); });
  if (_slider) _slider->OnChanged().Add([this](platform::EventContext&) { OnSliderChange(); });
  opsheet::OnTap(_btnAdd, [this] { OnAddClick(); });
  opsheet::OnTap(_btnMinus, [this] { OnMinusClick(); });
  opsheet::OnTap(_btnBack, [this] { Close(); });
  opsheet::OnTap(_btnSoldiers, [this] { OnClickSoldiers(); });
  opsheet::OnTap(_btnHeroGroup, [this] { OnClickHeroGroup(); });
  opsheet::OnTap(_btnReplenish, [this] { OnClickReplenish(); });
  opsheet::OnTap(_btnConfirm, [this] { OnClickConfirm(); });
}

void SlgCoachOperationDialog::OnOpen() {
  // Page 2 stands until RefreshCost picks page 0 for stamina or 1 for an item. A controller with
  // another number of pages has no such waiting page and keeps its own.
  if (_costState && _costState->PageCount() == 3) _costState->SetSelectedIndex(2);
  // The stored cost is shared through SlgData and may belong to an earlier target. Clearing it
  // makes SetCoachCost ask again and keeps CheckCoachWithTips from passing an order until the
  // answer is there.
  if (_slgData) _slgData->CoachBehaviorCost = nullptr;
}

// The preview line is an entity of the world and not a part of the dialog, so it has to be removed
// here or it would stay on the map. The cells give up their models for the same reason: the teams
// live on in SlgData.
void SlgCoachOperationDialog::OnClose() {
  _binder.Clear();
  ListRows::DropGone(coachCells_);
  for (auto& [cell, item] : coachCells_) item->Dispose();
  RemoveLine();
}

// Stores the operation, target and cost question before it selects a team, because SetCoachModel
// at the end calls Refresh, which reads them. `world` is kept as a plain pointer and must
// therefore outlive its use by the sheet.
void SlgCoachOperationDialog::Assign(worldmap::ISlgWorld& world, worldmap::SlgCoachOperationType type,
                                     const std::shared_ptr<const pbproto::ISlgCoachOperationInfo>& info,
                                     const pbproto::CoachCostParam& costParam) {
  _world = &world;
  _operationType = type;
  _info = info;
  _costType = costParam.Type;
  _destIndex = costParam.DestTileIndex;
  // Set before the slider moves, so that a change event for the value 1 finds the count unchanged
  // and does nothing.
  _attackTimes = 1;
  if (_slider) {
    _slider->SetMax(data::ClientParameterFields::SlgMaxSweepTimes);
    _slider->SetValue(1);
  }
  // The enum's number is used directly as the page index, so the order of the pages must match the
  // enum.
  platform::uitk::SelectPage(_state, static_cast<int>(type));
  if (_coachList) _coachList->SetNumItems(worldmap::SlgCoachStore::CoachCount);
  const std::int32_t destination = _info ? _info->DestinationTileIndex() : 0;
  const int typeValue = static_cast<int>(type);
  // Needs both an operation value from 4 to 7 and a castle standing on the target tile. The result
  // decides whether CheckCoachWithTips asks for the item and whether GetCoachBehaviour answers 8.
  _isAttackCastle = typeValue >= 4 && typeValue <= 7 && _slgData && _slgData->CastleStore.GetByTile(destination) != nullptr;
  std::shared_ptr<worldmap::SlgCoachModel> team = _slgData ? _slgData->CoachStore.GetNearestIdleCoach(destination) : nullptr;
  // With no idle team, team 1 is shown even if it is busy. Refresh then shows its state instead of
  // the order page.
  if (!team && _slgData) team = _slgData->CoachStore.GetElement(1);
  // Teams count from 1 and rows from 0: team 3 is row 2.
  if (team && _coachList) _coachList->SetSelectedIndex(team->Index - 1);
  SetCoachModel(std::move(team));
}

// The former team is unbound first, otherwise its changes would go on redrawing a sheet that shows
// another team. With a null model Refresh returns at once and the old texts stay.
void SlgCoachOperationDialog::SetCoachModel(std::shared_ptr<worldmap::SlgCoachModel> model) {
  if (_coachModel) _binder.Unbind(_coachModel.get());
  _coachModel = std::move(model);
  if (_coachModel) _binder.Bind(_coachModel.get(), core::Observer::Bind<&SlgCoachOperationDialog::Refresh>(this));
  Refresh();
}

void SlgCoachOperationDialog::OnUpdate() {
  ListRows::UpdateEach(coachCells_);
  // RequestCost returns no answer to its caller. This flag is how the server's cost reaches the
  // open sheet.
  if (_slgData && _slgData->IsDirty(worldmap::SlgData::SlgDataDirty::CoachCost)) RefreshCost();
  // A changed hero plan redraws the hero list alone; the other figures wait for the team's own
  // change.
  if (_heroPlanData && _heroPlanData->IsDirty()) RefreshHeroes();
}

// Redraws the sheet for the selected team, after a selection and after a change of the bound
// model. The operation decides what the two value fields mean, and the team's state decides
// whether an order can be prepared at all.
void SlgCoachOperationDialog::Refresh() {
  if (!_coachModel) return;
  worldmap::SlgCoachModel& team = *_coachModel;
  opsheet::SetText(_soldiers, std::to_string(team.GetSoldiersCount()) + "/" + std::to_string(team.SoldierLimit()));
  RefreshHeroes();
  switch (_operationType) {
    case worldmap::SlgCoachOperationType::Conquer:
      ShowTargetPower();
      break;
    case worldmap::SlgCoachOperationType::Sweep:
      ShowTargetPower();
      // The chosen count is kept when the player changes to another team.
      SetSweepTimes(_attackTimes);
      break;
    case worldmap::SlgCoachOperationType::Collect:
      ShowLoad();
      break;
    default:
      // Both figures describe the selected team here: its destruction value and its power. Nothing
      // in this case is read from the target.
      opsheet::SetText(_selfValue, player::UITextHelper::GetFight(team.GetDestructionValue()));
      opsheet::SetText(_targetValue, player::UITextHelper::GetFight(team.Power()));
      break;
  }
  const pbproto::SlgCoachState state = team.State();
  // Time, cost and preview line make sense for a team that can leave now. The return keeps the
  // status page and RemoveLine below for busy teams.
  if (opsheet::IsFreeState(state)) {
    platform::uitk::SelectPage(_coachState, 0);
    SetDuration();
    SetCoachCost();
    if (_info) SetLine(team.TileIndex(), _info->DestinationTileIndex());
    return;
  }
  if (const char* page = opsheet::StatePage(state)) opsheet::SelectNamed(_coachState, page);
  // A moving team also shows the tile it is on, and this text follows it as the model reports
  // changes.
  if (state == pbproto::SlgCoachState::SlgCoachStateMoving) {
    opsheet::SetText(_stateTips, worldmap::SlgViewHelper::FormatPos(team.TileIndex()));
  }
  RemoveLine();
}

// Fills `_heroes` before it sets the row count, because OnHeroItemRender reads its rows from
// there. A uid that HeroData does not know is left out: three uids with one unknown give two
// cells. Without an agent or a team the list becomes empty.
void SlgCoachOperationDialog::RefreshHeroes() {
  _heroes.clear();
  core::GameAgentBase* agent = opsheet::Agent();
  if (agent && _coachModel) {
    const auto& heroData = agent->Get<hero::HeroData>();
    for (const std::string& uid : _coachModel->GetHeroes().value_or(std::vector<std::string>{})) {
      if (const pbproto::HeroInfo* info = heroData.Find(uid)) _heroes.push_back(*info);
    }
  }
  if (_heroList) _heroList->SetNumItems(static_cast<int>(_heroes.size()));
}

// Page 1 of `_warring` warns that the team is weaker than the target. Equal power does not count
// as weaker: 500 against 500 gives page 0. A target without power details also gives page 0 and
// leaves the target's text untouched.
void SlgCoachOperationDialog::ShowTargetPower() {
  if (!_coachModel) return;
  const std::int64_t own = _coachModel->Power();
  opsheet::SetText(_selfValue, player::UITextHelper::GetFight(own));
  if (const auto* power = dynamic_cast<const pbproto::ISlgHasPowerDetailInfo*>(_info.get())) {
    const std::int64_t target = power->GetPower();
    opsheet::SetText(_targetValue, player::UITextHelper::GetFight(target));
    platform::uitk::SelectPage(_warring, own < target ? 1 : 0);
  } else {
    platform::uitk::SelectPage(_warring, 0);
  }
}

// Shows how much the team can bring home, the smaller of what is left and what it can carry. With
// a capacity of 1000, 400 collected and a burden of 500, 600 are left and 500 are shown. A
// collected count above the capacity gives 0 and not a negative load.
void SlgCoachOperationDialog::ShowLoad() {
  const auto* resource = dynamic_cast<const pbproto::SlgResourceDetailNotify*>(_info.get());
  if (!resource || !_coachModel) return;
  const config::SlgUnitResource* row = opsheet::ResourceRow(resource->UnitId);
  if (!row) return;
  // The second entry is the one used. A row with fewer entries counts as 0, so the load shown is
  // 0.
  const std::int64_t capacity = row->Capacity.size() >= 2 ? row->Capacity[1] : 0;
  // The collected count is the server's: what is left is held at the ends of the range.
  const std::int64_t left = std::max<std::int64_t>(core::ServerNumber::HeldDifference(capacity, resource->CollectedNum), 0);
  opsheet::SetText(_selfValue, worldmap::SlgViewHelper::FormatBurden(static_cast<double>(std::min(left, _coachModel->Burden()))));
  // The message gives the speed per second; the field shows it per minute.
  opsheet::SetText(_targetValue, worldmap::SlgViewHelper::FormatCollectSpeed(resource->SpeedSecond * 60));
}

void SlgCoachOperationDialog::SetSweepTimes(std::int32_t times) {
  opsheet::SetText(_sweepTimes, std::to_string(times) + "/" + std::to_string(data::ClientParameterFields::SlgMaxSweepTimes));
}

// The travel time depends on the kind of task as well as on the target, so it is worked out again
// whenever Refresh runs for a free team.
void SlgCoachOperationDialog::SetDuration() {
  if (!_coachModel) return;
  const double seconds = _coachModel->GetArriveDuration(GetCoachTaskType(), _info ? _info->DestinationTileIndex() : 0);
  opsheet::SetText(_time, worldmap::SlgViewHelper::FormatDuration(seconds));
}

// The cost belongs to the target and behaviour given to Assign and not to a team, so once it has
// arrived a change of team reuses it. Until then a Refresh of a free team sends the question
// again.
void SlgCoachOperationDialog::SetCoachCost() {
  if (_slgData && _slgData->CoachBehaviorCost) {
    RefreshCost();
    return;
  }
  worldmap::SlgDataHelper::RequestCost(_costType, _destIndex);
}

// Draws the stored cost and does nothing before it has arrived. An item cost takes precedence over
// stamina, and just its first entry is shown, not multiplied by the sweep count. The stamina cost
// is multiplied, which is why the sweep controls call this after a change.
void SlgCoachOperationDialog::RefreshCost() {
  if (!_slgData || !_slgData->CoachBehaviorCost || !_coachModel) return;
  const pbproto::SlgCoachBehaviorCostNotify& cost = *_slgData->CoachBehaviorCost;
  if (!cost.Item.empty()) {
    platform::uitk::SelectPage(_costState, 1);
    const pbproto::SlgItemInfo& first = cost.Item.front();
    core::GameAgentBase* agent = opsheet::Agent();
    if (_itemCost)
      _itemCost->SetItem(first.ItemId, first.Num, agent ? item::BuyHelper::GetMoneyNum(*agent, first.ItemId) : 0, false);
    return;
  }
  platform::uitk::SelectPage(_costState, 0);
  if (_coachCost) _coachCost->Assign(*_coachModel, cost, _attackTimes);
}

// ---- Sweep count ----

void SlgCoachOperationDialog::OnSliderChange() {
  if (!_slider) return;
  // Cuts the fraction off, so a slider at 2.7 means two sweeps.
  const auto value = static_cast<std::int32_t>(_slider->Value());
  // Stops here while the slider moves within one whole step, and also when OnAddClick or
  // OnMinusClick moved it, since they change the count first.
  if (value == _attackTimes) return;
  _attackTimes = value;
  SetSweepTimes(_attackTimes);
  RefreshCost();
}

void SlgCoachOperationDialog::OnAddClick() {
  if (_attackTimes >= data::ClientParameterFields::SlgMaxSweepTimes) return;
  // Raised before the slider is moved. In the other order OnSliderChange would see a new value and
  // do the same work a second time.
  ++_attackTimes;
  if (_slider) _slider->SetValue(_attackTimes);
  SetSweepTimes(_attackTimes);
  RefreshCost();
}

void SlgCoachOperationDialog::OnMinusClick() {
  // One sweep is the least an order can have, matching the start value in Assign.
  if (_attackTimes <= 1) return;
  --_attackTimes;
  if (_slider) _slider->SetValue(_attackTimes);
  SetSweepTimes(_attackTimes);
  RefreshCost();
}

// ---- Preview line ----

void SlgCoachOperationDialog::SetLine(std::int32_t startTile, std::int32_t endTile) {
  if (!_world) return;
  worldmap::LineEntity* line = _world->LinesIndex().GetEntity(opsheet::kPreviewLineId);
  if (!line) {
    line = _world->Context().CreateEntity<worldmap::LineEntity>();
    // The id must be set on a new line, as the lookup above and RemoveLine find it by that id.
    line->Init(opsheet::kPreviewLineId);
    line->Alignment().Value = worldmap::EnumAlignment::Self;
    line->SetDirty();
  }
  line->Line().Start = opsheet::LinePoint(startTile);
  line->Line().End = opsheet::LinePoint(endTile);
  // Marked after both ends are written, so the change is announced with the complete line.
  line->Line().SetDirty();
}

// May be called repeatedly: Refresh calls it for a busy team and OnClose once more, and a line
// that does not exist is passed over.
void SlgCoachOperationDialog::RemoveLine() {
  if (!_world) return;
  if (worldmap::LineEntity* line = _world->LinesIndex().GetEntity(opsheet::kPreviewLineId)) line->Destroy();
}

// ---- Cells ----

void SlgCoachOperationDialog::OnCoachItemClick(int index) {
  if (!_slgData || index < 0) return;
  const std::int32_t teamIndex = index + 1;
  // A tap on the team already shown would only bind and redraw it again.
  if (_coachModel && _coachModel->Index == teamIndex) return;
  std::shared_ptr<worldmap::SlgCoachModel> team = _slgData->CoachStore.GetElement(teamIndex);
  if (team && team->IsUnLock()) {
    SetCoachModel(std::move(team));
    return;
  }
  // The list has already moved its mark to the tapped row. As a locked or missing team is refused,
  // the mark goes back to the team still shown: with team 2 selected and a tap on locked team 4,
  // row 1 is marked again.
  if (_coachList) _coachList->SetSelectedIndex(_coachModel ? _coachModel->Index - 1 : 0);
  ui::UIHelper::ShowTipWithKey("SlgCoachUnlock");
}

void SlgCoachOperationDialog::OnCoachItemRender(int index, platform::GObject* item) {
  if (!item || !_slgData) return;
  // The wrapper is kept in `coachCells_` under its list item, which lets OnUpdate and OnClose
  // reach the cells later.
  camp::CellWrapper(coachCells_, item).Assign(_slgData->CoachStore.GetElement(index + 1));
}

void SlgCoachOperationDialog::OnHeroItemRender(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _heroes.size()) return;
  if (auto* role = dynamic_cast<hero::IUnitRole*>(cell)) {
    // The cell receives its own copy of the hero, so RefreshHeroes can clear `_heroes` without
    // taking the data away from it.
    role->SetInfo(hero::HeroWrapInfo(std::make_shared<const pbproto::HeroInfo>(_heroes[static_cast<std::size_t>(index)])));
  }
}

// ---- Buttons ----

void SlgCoachOperationDialog::OnClickSoldiers() {
  if (!_coachModel) return;
  auto model = _coachModel;
  // The team is passed as a parameter and not captured. The lambda object is gone once this
  // statement ends, while parameters are stored in the coroutine and survive the wait for the
  // dialog. The shared pointer also keeps the team alive if the sheet closes meanwhile.
  [](std::shared_ptr<worldmap::SlgCoachModel> team) -> platform::Task<void> {
    auto dialog = co_await ui::UIHelper::OpenDialog<SlgSoldierListDialog>("SlgSoldierListDialog");
    if (dialog) dialog->Assign(*team);
  }(std::move(model))
                                                           .Forget();
}

void SlgCoachOperationDialog::OnClickHeroGroup() {
  // Without a selected team the first group is opened.
  worldmap::SlgViewHelper::OpenCoachGroup(_coachModel ? _coachModel->Index : 1);
}

void SlgCoachOperationDialog::OnClickReplenish() {
  if (!_coachModel) return;
  if (core::GameAgentBase* agent = opsheet::Agent()) {
    // An empty hero plan is filled before the soldiers are requested, so the request concerns a
    // team that has heroes where possible.
    hero::HeroPlanHelper::FillHeroesIfEmpty(*agent, _coachModel->GetPlanDefine(), data::ClientParameterFields::SlgGroupMenu);
  }
  worldmap::SlgViewHelper::Replenish(_coachModel->CampId());
}

// ---- Confirm ----

void SlgCoachOperationDialog::OnClickConfirm() { Confirm().Forget(); }

// Refuses an order against a unit that is invincible now, and shows a tip. For a rally the unit
// lies inside the assemble info, otherwise the info itself is the unit. Whatever cannot be looked
// up lets the order go on.
bool SlgCoachOperationDialog::CheckInvincible() const {
  const pbproto::ISlgUnitDetailInfo* unit = nullptr;
  if (const auto* assemble = dynamic_cast<const worldmap::SlgAssembleInfo*>(_info.get())) {
    unit = assemble->DetailInfo.get();
  } else {
    unit = dynamic_cast<const pbproto::ISlgUnitDetailInfo*>(_info.get());
  }
  if (!unit || !_slgData) return true;
  // The state is taken from the store of units in view and not from the details the sheet was
  // opened with. If no unit is stored there, the cast of the null pointer gives null and the
  // target counts as not invincible.
  const auto aoi = _slgData->AoiUnitsStore.Get(unit->CenterTitleIndex());
  const auto* protectable = dynamic_cast<const pbproto::ISlgInvincibleUnitInfo*>(aoi.get());
  if (protectable && protectable->IsInvincible()) {
    ui::UIHelper::ShowTipWithKey("SlgUnitInvincible");
    return false;
  }
  return true;
}

// Tests what the order needs in a fixed order, namely the item for a castle, a known cost, stamina
// and soldiers, and stops at the first lack. A missing item opens its sources and missing stamina
// the supply dialog, so the player can mend it at once. Stamina 50 against a cost of 10 for 6
// sweeps is refused, as 60 is needed; for 5 sweeps it is just enough.
bool SlgCoachOperationDialog::CheckCoachWithTips() const {
  if (!_coachModel || !_slgData) return false;
  const auto& cost = _slgData->CoachBehaviorCost;
  core::GameAgentBase* agent = opsheet::Agent();
  // An item cost matters here only when a castle is attacked. For other targets the check goes
  // straight on to stamina.
  if (cost && _isAttackCastle && !cost->Item.empty()) {
    const pbproto::SlgItemInfo& first = cost->Item.front();
    if (agent && item::BuyHelper::GetMoneyNum(*agent, first.ItemId) < first.Num) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, first.ItemId, 0).Forget();
      return false;
    }
  }
  // Before the first cost answer there is nothing to compare the stamina with: nothing is sent.
  if (!cost) return false;
  // The cost per sweep is the server's: the whole cost is held at the ends of the range.
  if (_coachModel->Stamina() < core::ServerNumber::HeldProduct<std::int64_t>(cost->Stamina(), _attackTimes)) {
    ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("SlgSupplyDialog"), ui::UIDialog::Args{}).Forget();
    return false;
  }
  if (_coachModel->GetSoldiersCount() <= 0) {
    ui::UIHelper::ShowTipWithKey("SlgCoachNotEnoughSoldiers");
    return false;
  }
  return true;
}

// Asks the player before an order that would end the invincibility of the own camp; true means go
// on. Operation values 0 to 3 and rallies against monsters pass without a question, as does a camp
// that is not invincible.
platform::Task<bool> SlgCoachOperationDialog::CheckBrokenInvincible() const {
  if (!_slgData || !_slgData->IsSelfCampInvincible()) co_return true;
  const int type = static_cast<int>(_operationType);
  if (type >= 0 && type <= 3) co_return true;
  if (const auto* assemble = dynamic_cast<const worldmap::SlgAssembleInfo*>(_info.get())) {
    if (assemble->TargetType == pbproto::SlgMobilizeDefenderType::Monster) co_return true;
  }
  if (const auto* join = dynamic_cast<const worldmap::SlgJoinAssembleInfo*>(_info.get())) {
    if (join->IsMonster()) co_return true;
  }
  // Shared by the two button callbacks and this coroutine, so it lives until the last of them lets
  // go of it.
  auto answer = std::make_shared<platform::CompletionSource<bool>>();
  ui::UIHelper::ShowMsgDialog(
      player::UITextHelper::GetStr("SlgBrokenInvincibleTitle"), player::UITextHelper::GetStr("SlgBrokenInvincibleContent"),
      [answer] { answer->TrySetResult(true); }, [answer] { answer->TrySetResult(false); })
      .Forget();
  platform::Task<bool> wait = answer->GetTask();
  // The sheet may be gone when this resumes, so nothing after it reads a member; the result comes
  // from a local.
  const bool ok = co_await std::move(wait);
  co_return ok;
}

// Runs the checks that need no wait first, so the question about invincibility appears only for an
// order that could otherwise leave.
platform::Task<void> SlgCoachOperationDialog::Confirm() {
  if (!_info) co_return;
  // A copy of the flag's pointer, taken while the sheet surely exists. After the wait it is the
  // one thing that can be read before it is known whether the sheet is still there.
  const std::shared_ptr<bool> alive = alive_;
  // Read before the wait, so the order goes to the tile that was shown when the player confirmed.
  const std::int32_t destination = _info->DestinationTileIndex();
  if (!CheckInvincible()) co_return;
  if (!CheckCoachWithTips()) co_return;
  platform::Task<bool> broken = CheckBrokenInvincible();
  const bool go = co_await std::move(broken);
  // The box may have outlived the sheet, or the shown team may have changed meanwhile.
  if (!go || !*alive || !_coachModel) co_return;
  // Takes the team shown after the wait, and holds it so that it stays alive throughout SendOrder
  // even if the sheet selects another.
  std::shared_ptr<worldmap::SlgCoachModel> team = _coachModel;
  SendOrder(destination, *team);
}

void SlgCoachOperationDialog::SendOrder(std::int32_t destination, worldmap::SlgCoachModel& team) {
  using Type = worldmap::SlgCoachOperationType;
  switch (_operationType) {
    case Type::Conquer:
      worldmap::SlgViewHelper::Attack(destination, team);
      break;
    case Type::Sweep:
      // The sweep count belongs to this order alone; the other operations send the team once.
      worldmap::SlgViewHelper::Sweep(dynamic_cast<const pbproto::SlgMonsterDetailNotify*>(_info.get()), team, _attackTimes);
      break;
    case Type::Collect:
      worldmap::SlgViewHelper::Collect(destination, team);
      break;
    case Type::Stationed:
      worldmap::SlgViewHelper::Stationed(destination, team);
      break;
    case Type::Attack:
      // The peace rule is tested for Attack and not for Conquer, although both end in the same
      // call.
      if (_slgData && _slgData->ModData.IsPeace()) {
        ui::UIHelper::ShowTipWithKey("PeaceModTip");
        return;
      }
      worldmap::SlgViewHelper::Attack(destination, team);
      break;
    case Type::Assemble:
      if (const auto* assemble = dynamic_cast<const worldmap::SlgAssembleInfo*>(_info.get())) {
        // The info is shared and const, so the chosen team is written into a copy. An info of
        // another type sends nothing.
        worldmap::SlgAssembleInfo launch = *assemble;
        launch.CoachId = team.Index;
        worldmap::SlgViewHelper::Assemble(team, launch);
      }
      break;
    case Type::JoinAssemble:
      if (const auto* join = dynamic_cast<const worldmap::SlgJoinAssembleInfo*>(_info.get())) {
        // The rally is named by its TeamID, and the destination comes from the join info itself.
        worldmap::SlgViewHelper::JoinAssemble(join->TeamID, team.Index, team, join->DestinationTileIndex());
      }
      break;
    case Type::Assistant:
      worldmap::SlgViewHelper::Assistant(destination, team);
      break;
  }
}

// ---- Questions ----

pbproto::SlgCoachTaskType SlgCoachOperationDialog::GetCoachTaskType() const {
  using Task = pbproto::SlgCoachTaskType;
  // Most operations settle the task by themselves. Attack leaves the switch, and its task follows
  // from the type of the target's details below.
  switch (_operationType) {
    case worldmap::SlgCoachOperationType::Conquer:
    case worldmap::SlgCoachOperationType::Sweep:
      return Task::CoachTaskTypeAttackMonster;
    case worldmap::SlgCoachOperationType::Collect:
      return Task::CoachTaskTypeGoCollect;
    case worldmap::SlgCoachOperationType::Stationed:
      return Task::CoachTaskTypeMigrateStronghold;
    case worldmap::SlgCoachOperationType::Assemble:
      return Task::CoachTaskTypeMobilizeCombatCamp;
    case worldmap::SlgCoachOperationType::JoinAssemble:
      return Task::CoachTaskTypeMobilizeJoin;
    case worldmap::SlgCoachOperationType::Assistant:
      return Task::CoachTaskTypeAssist;
    case worldmap::SlgCoachOperationType::Attack:
      break;
  }
  const pbproto::ISlgCoachOperationInfo* info = _info.get();
  if (dynamic_cast<const pbproto::SlgCampDetailNotify*>(info)) return Task::CoachTaskTypeAttackCamp;
  if (dynamic_cast<const pbproto::SlgResourceDetailNotify*>(info)) return Task::CoachTaskTypeAttackResource;
  if (dynamic_cast<const pbproto::SlgStrongholdDetailNotify*>(info)) return Task::CoachTaskTypeAttackStronghold;
  if (dynamic_cast<const pbproto::SlgCastleUnitDetailNotify*>(info)) return Task::CoachTaskTypeAttackCastle;
  if (dynamic_cast<const pbproto::SlgTempCampDetailNotify*>(info)) return Task::CoachTaskTypeAttackTempCamp;
  // An attack on a target of another type, or without info, has no task.
  return static_cast<Task>(0);
}

// Finds the behaviour under which the server prices the order. The tests run from special to
// general and the first match wins, so their order is part of the result. The numeric tasks
// compared here are the values GetCoachTaskType returns.
pbproto::CoachBehaviorCostType SlgCoachOperationDialog::GetCoachBehaviour() const {
  using Cost = pbproto::CoachBehaviorCostType;
  const auto task = static_cast<int>(GetCoachTaskType());
  const pbproto::ISlgCoachOperationInfo* info = _info.get();
  // A monster with one of the two special tags is settled here. Another tag falls through to the
  // tests below.
  if (task == 3) {
    if (const auto* monster = dynamic_cast<const pbproto::SlgMonsterDetailNotify*>(info)) {
      const std::int32_t tag = opsheet::MonsterTagOf(*monster);
      if (tag == data::ClientParameterFields::MonsterTagRhino) return static_cast<Cost>(1);
      if (tag == data::ClientParameterFields::MonsterTagSnake) return static_cast<Cost>(4);
    }
  }
  // Stands before the rally tests, so a target tile with a castle gives 8 whether it is attacked
  // directly or by a rally.
  if (_isAttackCastle) return static_cast<Cost>(8);
  if (task == 14) {
    if (const auto* resource = dynamic_cast<const pbproto::SlgResourceDetailNotify*>(info)) {
      // A protected resource has its own behaviour: 10 instead of 9.
      return static_cast<Cost>(resource->IsProtecting ? 10 : 9);
    }
  }
  if (const auto* assemble = dynamic_cast<const worldmap::SlgAssembleInfo*>(info)) {
    const auto* monster = dynamic_cast<const pbproto::SlgMonsterDetailNotify*>(assemble->DetailInfo.get());
    // Tag 0 is passed when the rally's target is not a monster; ByRallyTarget does not look at it
    // then.
    return opsheet::ByRallyTarget(assemble->TargetType, monster ? opsheet::MonsterTagOf(*monster) : 0);
  }
  if (const auto* join = dynamic_cast<const worldmap::SlgJoinAssembleInfo*>(info)) {
    return opsheet::ByRallyTarget(join->TargetType, join->MonsterTag());
  }
  if (task == 20) return static_cast<Cost>(dynamic_cast<const pbproto::SlgCastleUnitDetailNotify*>(info) ? 7 : 6);
  if (_operationType == worldmap::SlgCoachOperationType::Collect) return static_cast<Cost>(5);
  if (task == 2) return static_cast<Cost>(14);
  if (task == 4 && dynamic_cast<const pbproto::SlgCampDetailNotify*>(info)) return static_cast<Cost>(12);
  if (task == 19 && dynamic_cast<const pbproto::SlgTempCampDetailNotify*>(info)) return static_cast<Cost>(13);
  if (task == 15) return static_cast<Cost>(11);
  // No behaviour fits: logged, and no behaviour (0) rather than ending the client.
  platform::Debug::LogError("[SlgCoachOperationDialog] 无法找到对应的出征行为类型");
  return static_cast<Cost>(0);
}

// Adds the bonus for an occupied resource before it applies the team's efficiency, so the bonus is
// scaled too. A base of 10 with a bonus of 5 and an efficiency of 1.2 gives 18; unoccupied it
// gives 12.
double SlgCoachOperationDialog::GetCollectSpeed(const config::SlgUnitResource& config, bool occupied) const {
  double speed = config.CollectSpeed;
  if (occupied) speed += config.CollectSpeedAdd;
  const double efficient = _coachModel ? _coachModel->CollectEfficient() : 0.0;
  // An efficiency of 0 or less, or no team, leaves the speed unscaled instead of turning it into
  // 0.
  if (efficient > 0) speed *= efficient;
  return speed;
}

}  // namespace mapscreens
