/*
 * Runs the beast camp screen with its tips, and the supply dialog that refills the teams' stamina.
 * On the camp screen a click on an unlocked car passes its camp id through a callback to the
 * dialog, which shows the tip. The supply dialog copies the teams from SlgBCoachData into infos,
 * draws one UnitBeastCar for each, and draws again when that data is marked dirty. Free supplies
 * and costs are worked out from the barracks' level row and the counters in the same coach data.
 */
#include "camp/buildings/SlgSupplyDialog.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "camp/base/SlgBuildingCoachDialog.h"
#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBCoachData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "config/CampBarrackLevelTable.h"
#include "config/CampLevelAttrTable.h"
#include "config/CampTable.h"
#include "config/SystemTipID.h"
#include "config/rules/Camp2.h"
#include "data/TableHelper.h"
#include "data/params/CampBuildings.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "modes/lineup/GroupTabs.h"
#include "net/TimeHelper.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/ListRows.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgDataHelper.h"

namespace camp {

namespace detail_SlgSupplyDialog {

// The row follows the building's current level, so it is looked up at each use. It is null for a
// level without a row, and the callers check for that.
const config::CampBarrackLevel* BarrackRow() {
  return config::CampBarrackLevelTable::Instance().Get(
      SlgBuildingHelper::GetCampLevel(data::ClientParameterFields::SlgBeastCampId));
}

// Null when no screen agent is present. The object belongs to the agent, so callers ask for it
// each time and do not store it.
SlgBCoachData* CoachData() {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? &agent->Get<SlgBCoachData>() : nullptr;
}

// Free supplies of the barracks' level left today.
std::int32_t FreeLeft() {
  // With 5 free supplies and 2 used, 3 are left. A missing row or missing coach data counts as 0
  // in the subtraction. UnitBeastCar::Assign takes anything below 1 as none left.
  const config::CampBarrackLevel* row = BarrackRow();
  const SlgBCoachData* coach = CoachData();
  // In 64 bits, held at the int's ends: the server's count may lie at either end.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{row ? row->CoachFreeFixCount : 0} - (coach ? coach->coachFixCount : 0),
                               std::numeric_limits<std::int32_t>::lowest(), std::numeric_limits<std::int32_t>::max()));
}

std::string CampName(std::int32_t campId) {
  const config::Camp* row = config::CampTable::Instance().Get(campId);
  return row ? row->Name : std::string();
}

}  // namespace detail_SlgSupplyDialog

using namespace detail_SlgSupplyDialog;

// ---- BeastCampListItem and BeastCampList ----

void BeastCampListItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_carIcon", _carIcon, "GLoader");
  f.Control("_carName", _carName, "GTextField");
  f.Controller("_lock", _lock);
}

void BeastCampListItem::InitComponent() {
  // Added once per wrapper. Assign changes only the id and the action, so a cell used again does
  // not gather handlers.
  if (Content()) Content()->OnClick().Add([this](platform::EventContext&) { OnClickCar(); });
}

void BeastCampListItem::Assign(std::int32_t slgBuildingId, std::function<void(std::int32_t)> action) {
  _slgBuildingId = slgBuildingId;
  _action = std::move(action);
  core::GameAgentBase* agent = ScreenAgent();
  // Page 0 is unlocked and page 1 locked; without an agent the car counts as locked.
  platform::uitk::SelectPage(_lock, agent && SlgBuildingHelper::IsUnlock(*agent, slgBuildingId) ? 0 : 1);
  if (_carName) _carName->SetText(CampName(slgBuildingId));
}

void BeastCampListItem::OnClickCar() {
  core::GameAgentBase* agent = ScreenAgent();
  // The lock is asked for again at the click, because it may have changed since the cell was
  // drawn.
  if (agent && SlgBuildingHelper::IsUnlock(*agent, _slgBuildingId)) {
    if (_action) _action(_slgBuildingId);
    return;
  }
  ui::UIHelper::ShowTipWithKey(config::SystemTipID::BuildingUnlockTip);
}

void BeastCampList::Assign() {
  // Emptied first, since Assign runs each time the dialog is shown and the ids would otherwise
  // double.
  _coachPlans.clear();
  for (const auto& [campId, plan] : data::ClientParameterFields::CoachPlansByCampId) _coachPlans.push_back(campId);
  // The parameter is a hash map: the cars go by camp id.
  std::sort(_coachPlans.begin(), _coachPlans.end());
  platform::GList* list = Content();
  if (!list) return;
  // The ids and the renderer are in place before the count is set, so the cells can be drawn from
  // them.
  list->SetItemRenderer([this](int index, platform::GObject* item) { RenderCoachPlan(index, item); });
  ui::ListRows::SetNumItems(list, cells_, static_cast<int>(_coachPlans.size()));
  list->ClearSelection();
}

void BeastCampList::RenderCoachPlan(int index, platform::GObject* item) {
  // The sign is tested before the cast, which would turn -1 into a huge number.
  if (!item || index < 0 || static_cast<std::size_t>(index) >= _coachPlans.size()) return;
  CellWrapper(cells_, item).Assign(_coachPlans[static_cast<std::size_t>(index)], _show);
}

// ---- SlgBeastCampTip ----

void SlgBeastCampTip::Register(const std::string& url) {
  // Has to run before the component is created from this url, as the factory picks the class at
  // creation.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgBeastCampTip>(); });
}

void SlgBeastCampTip::ConstructFromResource() {
  // The component is both the source of the controls and the owner of the fields, so it binds
  // itself to itself.
  ui::UIControlBinding::BindFields(this, this);
  if (_attrList) _attrList->SetItemRenderer([this](int index, platform::GObject* item) { RenderAttr(index, item); });
}

void SlgBeastCampTip::DescribeFields(ui::BindFieldList& f) { f.Control("_attrList", _attrList, "GList"); }

// Marks the last entry whose level the barracks have reached. With entries {1, 5, 10} and level 7
// the index is 1; at level 0 nothing matches and it stays -1. The loop does not stop early and the
// last match wins, so the entries need to be in rising order.
void SlgBeastCampTip::Assign() {
  const std::int32_t level = SlgBuildingHelper::GetCampLevel(data::ClientParameterFields::SlgBeastCampId);
  const auto& levels = data::ClientParameterFields::BeastCampEagleTipId;
  _selectIndex = -1;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] <= level) _selectIndex = static_cast<std::int32_t>(i);
  }
  if (!_attrList) return;
  // Set after _selectIndex is known, because RenderAttr compares each row with it.
  _attrList->SetNumItems(static_cast<int>(levels.size()));
  if (_selectIndex >= 0) _attrList->ScrollToView(_selectIndex);
}

void SlgBeastCampTip::RenderAttr(int index, platform::GObject* item) {
  const auto& levels = data::ClientParameterFields::BeastCampEagleTipId;
  auto* row = dynamic_cast<platform::GComponent*>(item);
  if (!row || index < 0 || static_cast<std::size_t>(index) >= levels.size()) return;
  platform::uitk::SelectPage(row->GetController("select"), index == _selectIndex ? 1 : 0);
  const config::CampBarrackLevel* level = config::CampBarrackLevelTable::Instance().Get(levels[static_cast<std::size_t>(index)]);
  // A missing row writes an empty text, so a reused cell does not keep the text of another level.
  if (auto* text = dynamic_cast<platform::GTextField*>(row->GetChild("text"))) text->SetText(level ? level->Desc : std::string());
}

// ---- SlgBuildingBeastCampDialog ----

void SlgBuildingBeastCampDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_beastCampList", _beastCampList);
  f.Control("_beastTip", _beastTip);
  f.Control("_beastCampTip", _beastCampTip, "SlgBeastCampTip");
  SlgUpgradeDialog2::DescribeFields(f);
}

platform::Task<bool> SlgBuildingBeastCampDialog::WaitReady() {
  // The base's tables (the attribute rows read the camp levels too), then the barracks levels.
  platform::Task<bool> base = SlgUpgradeDialog2::WaitReady();
  co_await std::move(base);
  co_await data::TableHelper::LoadTable<config::CampLevelAttrTable, config::CampBarrackLevelTable>();
  co_return true;
}

void SlgBuildingBeastCampDialog::InitComponent() {
  SlgUpgradeDialog2::InitComponent();
  // The callback is filled before Init hands it to the list, since an empty one would make clicks
  // on cars do nothing.
  _showBeastTip = [this](std::int32_t campId) { ShowBeastTip(campId); };
  if (_beastCampList) _beastCampList->Init(_showBeastTip);
  if (_beastTip) _beastTip->SetVisible(false);
  if (_beastCampTip) _beastCampTip->SetVisible(false);
  if (_mainItem) _mainItem->SetInfoAction([this] { ShowMainCityTip(); });
}

void SlgBuildingBeastCampDialog::OnShow() {
  // Set before the base's OnShow, so that the base already finds the beast camp as its building.
  SlgBuildingId = data::ClientParameterFields::SlgBeastCampId;
  SlgUpgradeDialog2::OnShow();
  if (_beastCampList) _beastCampList->Assign();
}

void SlgBuildingBeastCampDialog::ShowMainCityTip() {
  if (!_beastCampTip) return;
  // Filled at each opening and before it becomes visible, so the marked row matches the current
  // level.
  _beastCampTip->Assign();
  _beastCampTip->SetVisible(true);
}

void SlgBuildingBeastCampDialog::ShowBeastTip(std::int32_t campId) {
  if (!_beastTip) return;
  // A control of another class is left as it is.
  if (auto* coach = dynamic_cast<SlgBuildingCoachTips*>(_beastTip)) coach->Assign(campId);
  _beastTip->SetVisible(true);
}

// ---- UnitBeastCar ----

void UnitBeastCar::DescribeFields(ui::BindFieldList& f) {
  f.Control("_bar", _bar);
  f.Control("_name", _name, "GTextField");
  f.Control("_addText", _addText, "GTextField");
  f.Control("_limit", _limit, "GTextField");
  f.Control("_getBtn", _getBtn, "GButton");
  f.Control("_btnDetail", _btnDetail, "GButton");
  f.Controller("_state", _state);
  f.Control("_costText", _costText, "GTextField");
  f.Control("_item", _item, "GLoader");
}

void UnitBeastCar::InitComponent() {
  // The handler reads beastId at the click, so a row used again asks for the team it shows now.
  if (_getBtn) _getBtn->OnClick().Add([this](platform::EventContext&) { OnGetClicked(); });
}

// Shows one team's stamina and chooses the button page. Stamina 30 of 120 gives the text 30/120
// and a bar fill of 0.25. The fill is also kept in barFill, whatever class the bar control has.
void UnitBeastCar::Assign(const pbproto::CampCoachInfo& camp) {
  beastId = camp.CampId;
  if (_name) _name->SetText(CampName(camp.CampId));
  if (_limit) _limit->SetText(std::to_string(camp.Stamina) + "/" + std::to_string(camp.StaminaLimit));
  // A team without a limit reads full, as its page says (no division by zero).
  barFill = camp.StaminaLimit > 0 ? static_cast<float>(camp.Stamina) / static_cast<float>(camp.StaminaLimit) : 1.0f;
  if (auto* tab = dynamic_cast<modes::GroupTab*>(_bar)) {
    tab->SetSlider(barFill);
    tab->SetNum(std::to_string(camp.Stamina));
  }
  const config::CampBarrackLevel* row = BarrackRow();
  // Without a barracks row only the plus sign is shown.
  if (_addText) _addText->SetText(row ? "+" + std::to_string(row->FixStamina) : std::string("+"));
  // Page 2 is a team at full power, page 0 a free supply, and page 1 a supply that costs items.
  // Full power is tested first, so a full team does not offer a free supply even when some are
  // left.
  int page = 1;
  if (camp.IsMaxPower()) {
    page = 2;
  } else if (FreeLeft() >= 1) {
    page = 0;
  }
  isFreeNow = page == 0;
  platform::uitk::SelectPage(_state, page);
  ShowCost();
}

// The price depends on how many paid supplies were already used, and the last entry holds for all
// later ones. With costs {1, 2, 5}, 0 uses show 1, 1 use shows 2, and 2 or more show 5.
void UnitBeastCar::ShowCost() {
  if (!_costText) return;
  const auto& costs = config::ParameterTable::CampCoachStaminaRecoverCostItem;
  // An empty cost list shows no cost.
  if (costs.empty()) {
    _costText->SetText("");
    return;
  }
  const SlgBCoachData* coach = CoachData();
  // Missing coach data counts as no use yet, which shows the first price.
  const std::int64_t index = coach ? coach->useItemTimes : 0;
  const std::int64_t last = static_cast<std::int64_t>(costs.size()) - 1;
  // A negative count also ends at the last entry, so the index never leaves the list.
  const std::int32_t cost = index >= 0 && index < last ? costs[static_cast<std::size_t>(index)] : costs.back();
  _costText->SetText(std::to_string(cost));
}

// Sends the same request for a free and a paid supply and changes nothing on the screen itself.
void UnitBeastCar::OnGetClicked() { worldmap::SlgDataHelper::ReqFixBeastCar(beastId); }

// ---- SlgSupplyDialog ----

void SlgSupplyDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_infoBtn", _infoBtn, "GButton");
  f.Control("_btnDetail", _btnDetail, "GButton");
  f.Wrap("_time", _time);
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_freeTimes", _freeTimes, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_beastTips", _beastTips);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgSupplyDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampBarrackLevelTable>();
  co_return true;
}

void SlgSupplyDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_time) _time->SetBaseFormat("");
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_infoBtn) {
    _infoBtn->OnClick().Add([](platform::EventContext&) {
      // The agent is fetched at the click and the handler captures nothing of the dialog.
      if (core::GameAgentBase* agent = ScreenAgent()) {
        item::SystemJumpHelper::OpenItemSourceDialog(*agent, kCoachStaminaCanItem, 0).Forget();
      }
    });
  }
  if (_btnDetail) _btnDetail->OnClick().Add([](platform::EventContext&) { ui::UIHelper::ShowTipWithKey("SlgSupplyFreshTips"); });
  // Set once here; Show later changes only the data and the count.
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* item) { OnBeastCarRender(index, item); });
}

void SlgSupplyDialog::OnShow() {
  UIDialog::OnShow();
  Show();
}

void SlgSupplyDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (_time) _time->Update();
  const SlgBCoachData* coach = CoachData();
  // The data is polled every frame, and a change redraws the whole dialog, including the owned
  // items and the free count.
  if (coach && coach->IsDirty()) Show();
}

void SlgSupplyDialog::Show() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  // The end time is asked for again at each Show, so a redraw after the day's change counts toward
  // the next one.
  if (_time) _time->SetEndTime(net::TimeHelper::BJZeroTimeNextDay(), {});
  const std::int64_t owned = item::ItemHelper::GetItemNumByID(*agent, kCoachStaminaCanItem);
  if (auto* cell = dynamic_cast<item::IItemCell*>(_item)) cell->SetInfo(item::ItemWrapInfo(kCoachStaminaCanItem, owned));
  if (_name) _name->SetText(item::ItemHelper::GetItemName(kCoachStaminaCanItem).value_or(""));
  if (_num) _num->SetText(std::to_string(owned));
  const config::CampBarrackLevel* row = BarrackRow();
  const std::int32_t free = row ? row->CoachFreeFixCount : 0;
  // What is left stands before the level's full allowance: 2 used of 5 reads 3/5.
  if (_freeTimes) _freeTimes->SetText(std::to_string(FreeLeft()) + "/" + std::to_string(free));
  // The teams are copied, so the renderer's indexes refer to this sorted list and not to the live
  // data.
  infos.clear();
  for (const pbproto::CampCoachInfo& info : agent->Get<SlgBCoachData>().Infos) {
    const config::Camp* camp = config::CampTable::Instance().Get(info.CampId);
    // A team whose camp has no row, or a row of another type, is left out.
    if (camp && camp->Type == pbproto::CampType::CampCoach) infos.push_back(info);
  }
  // Sorted by camp id so that the teams keep their places between redraws, whatever order the data
  // has.
  std::sort(infos.begin(), infos.end(),
            [](const pbproto::CampCoachInfo& a, const pbproto::CampCoachInfo& b) { return a.CampId < b.CampId; });
  ui::ListRows::SetNumItems(_list, cars_, static_cast<int>(infos.size()));
}

void SlgSupplyDialog::OnBeastCarRender(int index, platform::GObject* item) {
  if (!item || index < 0 || static_cast<std::size_t>(index) >= infos.size()) return;
  UnitBeastCar& car = CellWrapper(cars_, item);
  car.Assign(infos[static_cast<std::size_t>(index)]);
  if (car._btnDetail) {
    // The id is captured by value, because infos may be rebuilt before the button is clicked.
    const std::int32_t id = infos[static_cast<std::size_t>(index)].CampId;
    // Cleared before adding, since this runs at every redraw: old handlers would pile up and open
    // the tips of teams the row showed earlier. The refill button needs no such step, as its
    // handler is added once in InitComponent.
    car._btnDetail->OnClick().Clear();
    car._btnDetail->OnClick().Add([this, id](platform::EventContext&) { ShowBeastTips(id); });
  }
}

void SlgSupplyDialog::ShowBeastTips(std::int32_t id) {
  if (!_beastTips) return;
  // Filled before it is shown; a control of another class becomes visible with its content
  // unchanged.
  if (auto* coach = dynamic_cast<SlgBuildingCoachTips*>(_beastTips)) coach->Assign(id);
  _beastTips->SetVisible(true);
}

}  // namespace camp
