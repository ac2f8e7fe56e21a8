/*
 * Fills the home base's widgets for talents, building levels, workers, running research and hero
 * slots. Each is given its ids through Assign, or reads them itself in Refresh, then takes levels,
 * costs and permissions from the installed rules and the config tables and writes them to bound
 * controls, most of which are tested for null first. Clicks work out price and holdings afresh
 * instead of relying on what was drawn, then send a request through the rules or open the source
 * of the missing item. No click handler redraws its own widget, so changed numbers appear at the
 * next Show, Assign or Refresh.
 */
#include "camp/base/HomeBuildingWidgets.h"

#include <algorithm>
#include <optional>

#include "camp/base/HomeBuildingRules.h"
#include "camp/base/ItemSpeedDetailDialog.h"
#include "config/BuildingLevelTable.h"
#include "config/BuildingTable.h"
#include "config/BuildingWorkerTable.h"
#include "config/ItemTable.h"
#include "config/TalentTable.h"
#include "config/rules/Camp.h"
#include "config/rules/Home.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "hero/data/HeroWrapInfo.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/HeroScreenServices.h"
#include "hero/ui/UnitRole.h"
#include "item/BuyHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/LongPressGesture.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace camp {

namespace detail_HomeBuildingWidgets {

// The pop-up offers a short level-up cost triggers (PopGiftType).
constexpr std::int32_t HbwPopGiftBuilding = 8;
constexpr std::int32_t HbwPopGiftWood = 9;
// An item id, compared with a cost's item. It is not interchangeable with the pop-up type above
// that has the same number.
constexpr std::int32_t HbwBuildingItem = 9;
constexpr std::int32_t HbwWoodItem = 22;

// Asked anew at each use, so rules installed after a widget was created still reach it.
HomeBuildingRules& HbwRules() { return HomeBuildingRules::Current(); }

// Without an agent the player owns 0, so any positive price counts as unaffordable.
std::int64_t HbwOwned(std::int32_t itemId) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

// Without an agent there is no bonus, and callers go on with the plain table values.
double HbwAddition(pbproto::AdditionType type, std::int32_t id) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, type, id) : 0.0;
}

void HbwOpenSource(std::int32_t itemId) {
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
  }
}

// Searches the talent's rows for the level itself, not by position. Null when there is no such
// row, as for the level after a talent's last.
const config::Talent* HbwTalentAt(std::int32_t talentId, std::int32_t level) {
  for (const config::Talent* row : config::TalentTable::Instance().Get(talentId)) {
    if (row && row->Level == level) return row;
  }
  return nullptr;
}

// The item and amount of a building's next level: its BuildingLevel row must list at least two
// numbers of cost; none at the last level.
struct HbwNextCost {
  std::int32_t itemId = 0;
  std::int64_t amount = 0;
};
std::optional<HbwNextCost> HbwNextLevelCost(std::int32_t buildingId) {
  // The price of a level-up stands in the row of the level being reached. At level 4 the row of
  // level 5 is read, and a Cost of {9, 500} becomes item 9 with 500 less the player's reductions.
  const config::BuildingLevel* next = config::BuildingLevelTable::Instance().Get(buildingId, HbwRules().Level(buildingId) + 1);
  if (!next || next->Cost.size() < 2) return std::nullopt;
  return HbwNextCost{next->Cost[0], HbwRules().UpgradeCost(next->Cost[1], buildingId)};
}

void HbwShowCost(platform::GLoader* icon, platform::GTextField* costNum, std::int32_t itemId, std::int64_t amount) {
  const config::Item* row = config::ItemTable::Instance().Get(itemId);
  // An unknown item leaves the icon and the text as they were.
  if (!row) return;
  if (icon) icon->SetUrl(row->Icon);
  if (costNum) costNum->SetText(player::UITextHelper::GetItemNum(*row, amount));
}

// A held button repeats its action every HoldInterval seconds after the toolkit's hold delay.
std::unique_ptr<platform::LongPressGesture> HbwMakeHolder(platform::GButton* button, std::function<void()> action) {
  if (!button) return nullptr;
  auto holder = std::make_unique<platform::LongPressGesture>(button);
  holder->interval = UIBuildingLevel::HoldInterval;
  // The action outlives this call inside the gesture. The widgets here pass one that captures
  // `this`, so the gesture must not outlast its widget.
  holder->OnAction().Add([action = std::move(action)](platform::EventContext&) { action(); });
  return holder;
}

}  // namespace detail_HomeBuildingWidgets

using namespace detail_HomeBuildingWidgets;

// ---- BuffSimpleItem ----

void BuffSimpleItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_icon", _icon, "GLoader");
}

// Chooses page 0 for an unlearned talent, 1 below the highest level and 2 at it. With a highest
// level of 5, level 3 gives page 1 and level 5 page 2; `showState` makes level 0 skip page 0 and
// give page 1.
void BuffSimpleItem::Assign(std::int32_t talentId, bool showState) {
  const std::int32_t level = HbwRules().TalentLevel(talentId);
  const std::int32_t maxLevel = config::TalentTable::Instance().MaxLevel(talentId);
  if (!showState && level < 1) {
    platform::uitk::SelectPage(_state, 0);
  } else {
    platform::uitk::SelectPage(_state, level < maxLevel ? 1 : 2);
  }
  // Level 0 borrows the icon of the level 1 row.
  if (const config::Talent* row = HbwTalentAt(talentId, std::max(level, 1)); row && _icon) _icon->SetUrl(row->Icon);
}

// ---- UIBuildingLevel ----

UIBuildingLevel::UIBuildingLevel() = default;
UIBuildingLevel::~UIBuildingLevel() = default;

void UIBuildingLevel::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num", _num, "GTextField");
  f.Control("_tip", _tip, "GTextField");
  f.Control("_getBtn", _getBtn, "GButton");
  f.Controller("_state", _state);
  f.Controller("_enough", _enough);
  f.Control("_icon", _icon, "GLoader");
  f.Control("_costNum", _costNum, "GTextField");
}

void UIBuildingLevel::InitComponent() {
  if (_getBtn) _getBtn->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
  // A held button repeats the full click, so each repeat checks conditions and price again.
  _holder = HbwMakeHolder(_getBtn, [this] { ClickGet(); });
}

void UIBuildingLevel::Assign(std::int32_t id, std::function<void()> upgradeFunc) {
  _buildingId = id;
  _upgradeFunc = std::move(upgradeFunc);
  Show();
}

// Answers two questions on two controllers: `_state` tells whether the prerequisites are met,
// `_enough` whether the player can pay. At the last level there is no cost, and the icon and the
// cost text keep their contents.
void UIBuildingLevel::Show() {
  if (_num) _num->SetText(std::to_string(HbwRules().Level(_buildingId)));
  const std::optional<HbwNextCost> cost = HbwNextLevelCost(_buildingId);
  if (cost) HbwShowCost(_icon, _costNum, cost->itemId, cost->amount);
  std::string condText;
  const bool ok = HbwRules().CanLevelUpSum(_buildingId, condText);
  if (!ok && _tip) _tip->SetText(condText);
  platform::uitk::SelectPage(_state, ok ? 0 : 1);
  // Owning exactly the price is enough: for 500, 499 gives page 1 and 500 gives page 0. While the
  // next level's conditions are unmet the page is left alone.
  if (cost && HbwRules().CanLevelUp(_buildingId))
    platform::uitk::SelectPage(_enough, HbwOwned(cost->itemId) < cost->amount ? 1 : 0);
}

// The checks run in order, and the first that fails decides the response: no next level does
// nothing, an unmet condition shows its tip, and a shortage opens the item's source. Only a click
// that passes them all reaches the request.
void UIBuildingLevel::ClickGet() {
  const std::optional<HbwNextCost> cost = HbwNextLevelCost(_buildingId);
  if (!cost) return;
  if (!HbwRules().CanLevelUp(_buildingId)) {
    HbwRules().ShowLevelUpCondTip(_buildingId);
    return;
  }
  if (HbwOwned(cost->itemId) < cost->amount) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // Only these two items also trigger a pop-up offer; a shortage of another item goes straight
    // to its source.
    if (agent && cost->itemId == HbwBuildingItem) hero::HeroScreenServices::TriggerPop(*agent, HbwPopGiftBuilding, 0);
    if (agent && cost->itemId == HbwWoodItem) hero::HeroScreenServices::TriggerPop(*agent, HbwPopGiftWood, 0);
    HbwOpenSource(cost->itemId);
    return;
  }
  // The owner's callback runs before the request, so it sees the building as it was before the
  // upgrade. It may be empty.
  if (_upgradeFunc) _upgradeFunc();
  HbwRules().ReqUpgrade(_buildingId);
}

// ---- UIBuildingWork ----

UIBuildingWork::UIBuildingWork() = default;
UIBuildingWork::~UIBuildingWork() = default;

namespace detail_HomeBuildingWidgets {
// The next worker's price after the player's reductions; none without its BuildingWorker row.
std::optional<std::int64_t> HbwNextWorkerCost(std::int32_t buildingId) {
  // The row is chosen by the worker count alone, so with 3 workers row 4 sets the price; the
  // building matters only for the count and the reductions.
  const config::BuildingWorker* row = config::BuildingWorkerTable::Instance().Get(HbwRules().WorkerNum(buildingId) + 1);
  if (!row) return std::nullopt;
  return HbwRules().WorkerCost(row->CostNum, buildingId);
}
}  // namespace detail_HomeBuildingWidgets

void UIBuildingWork::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num1", _num1, "GTextField");
  f.Control("_num2", _num2, "GTextField");
  f.Control("_getBtn", _getBtn, "GButton");
  f.Control("_icon", _icon, "GLoader");
  f.Control("_costNum", _costNum, "GTextField");
  f.Controller("_enough", _enough);
}

void UIBuildingWork::InitComponent() {
  if (_getBtn) _getBtn->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
  _holder = HbwMakeHolder(_getBtn, [this] { ClickGet(); });
}

void UIBuildingWork::Assign(std::int32_t id) {
  _buildingId = id;
  Show();
}

void UIBuildingWork::Show() {
  if (_num1) _num1->SetText(std::to_string(HbwRules().WorkerNum(_buildingId)));
  const config::BuildingLevel* level = config::BuildingLevelTable::Instance().Get(_buildingId, HbwRules().Level(_buildingId));
  // The second number is the worker limit of the current level, for example "/10". Without a row
  // for that level the old text stays.
  if (level && _num2) _num2->SetText("/" + std::to_string(level->Worker));
  const std::optional<std::int64_t> cost = HbwNextWorkerCost(_buildingId);
  // After the last worker row there is no price, so the cost and the `_enough` page stay as they
  // were.
  if (!cost) return;
  // Workers of all buildings are paid with this one item, unlike level-ups, whose item comes from
  // the level's row.
  const std::int32_t itemId = config::ParameterTable::BuildingWorkerDefineItemId;
  platform::uitk::SelectPage(_enough, HbwOwned(itemId) < *cost ? 1 : 0);
  HbwShowCost(_icon, _costNum, itemId, *cost);
}

void UIBuildingWork::ClickGet() {
  const std::optional<std::int64_t> cost = HbwNextWorkerCost(_buildingId);
  if (!cost) return;
  const std::int32_t itemId = config::ParameterTable::BuildingWorkerDefineItemId;
  // Mirrors the comparison in `Show`: a button drawn on page 0 buys one worker, and one drawn on
  // page 1 leads to the item's source, unless holdings changed in between.
  if (HbwOwned(itemId) >= *cost) {
    HbwRules().ReqBuyWorker(_buildingId, 1);
  } else {
    HbwOpenSource(itemId);
  }
}

// ---- UIBuildingWorkingItem ----

void UIBuildingWorkingItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_time", _timeField, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_click", _click, "GButton");
  f.Controller("_state", _state);
}

void UIBuildingWorkingItem::InitComponent() {
  if (_click) _click->OnClick().Add([this](platform::EventContext&) { OnClick(); });
  if (_timeField) {
    _time = std::make_shared<widget::TimeFieldCountDown>(_timeField);
    _time->SetBaseFormat("");
  }
}

void UIBuildingWorkingItem::Refresh() {
  HomeBuildingRules& rules = HbwRules();
  // Without a running research nothing is touched, and the earlier talent and end time stay in the
  // fields.
  if (rules.ResearchState() != 1) return;
  _talentId = rules.InResearchTalentId();
  _researchUnixTime = rules.InResearchTalentTime(_talentId);
  if (const config::Talent* next = HbwTalentAt(_talentId, rules.TalentLevel(_talentId) + 1)) {
    // The factor 60 brings CostTime to the unit of the unix times it is combined with in
    // `UpdateTime`: a CostTime of 10 gives 600.
    _durationTime = core::ServerNumber::HeldProduct(next->CostTime, 60);
  }
  const double helpMax =
      config::ParameterTable::TechHelpedTimes + HbwAddition(pbproto::AdditionType::AdditionBuildTechBeHelpMax, 0);
  // Page 1 means that no more help can be asked for, and `OnClick` then opens the speed-up dialog
  // instead. With a base of 5 helps and a bonus of 2, the seventh help received switches to it.
  _stateIndex = (rules.TechHelpedTime() >= helpMax || rules.HadHelped()) ? 1 : 0;
  platform::uitk::SelectPage(_state, _stateIndex);
  if (_bar) _bar->SetMax(_durationTime);
}

void UIBuildingWorkingItem::Update() {
  ui::UIObjectWrap<platform::GComponent>::Update();
  if (_researchUnixTime < 1) return;
  // The end second itself is still drawn, so the bar can reach its maximum. After it, -1 stops
  // further updates until `Refresh` finds a running research.
  if (net::ServerTimeHelper::unixTime() > _researchUnixTime) {
    _researchUnixTime = -1;
    return;
  }
  UpdateTime();
}

void UIBuildingWorkingItem::UpdateTime() {
  if (_researchUnixTime < 1) return;
  // The value is the time already spent, derived from the end: with a duration of 600, an end at
  // 1000 and the clock at 700, it is 700 + 600 - 1000 = 300, half of the bar.
  if (_bar) _bar->TweenValue(static_cast<double>(net::ServerTimeHelper::unixTime() + _durationTime - _researchUnixTime), BarStep);
  if (_time) {
    _time->SetEndTime(_researchUnixTime, {});
    _time->Refresh(true);
  }
}

void UIBuildingWorkingItem::OnClick() {
  // The end is read from the rules again, as the stored one may be out of date. Without a research
  // it is -1, which the clock has long passed, so the click does nothing.
  const std::int64_t end = HbwRules().InResearchEndTime();
  if (net::ServerTimeHelper::unixTime() >= end) return;
  if (_stateIndex == 1) {
    const std::int32_t talentId = _talentId;
    // The id is passed as a parameter because the coroutine keeps parameters in its own frame. A
    // capture would live in the temporary lambda, which is gone by the time the dialog opens. For
    // the same reason `this` is not used, so the widget may disappear meanwhile.
    [](std::int32_t id) -> platform::Task<> {
      auto dialog = co_await ui::UIHelper::OpenDialog<ItemSpeedDetailDialog>("ItemSpeedDetailDialog");
      if (dialog) dialog->Assign(id);
    }(talentId)
                               .Forget();
    return;
  }
  // The tip appears at the click and does not wait for an answer to the request.
  ui::UIHelper::ShowTipWithKey("HelpSpeedTip");
  HbwRules().ReqTalentHelped(_talentId);
}

// ---- UnitBuildingRole ----

void UnitBuildingRole::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitBuildingRole>(); });
}

// The object is both the component that is searched for controls and the owner of the fields they
// are bound to.
void UnitBuildingRole::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitBuildingRole::DescribeFields(ui::BindFieldList& f) {
  f.Control("_role", _role, "UnitRole");
  f.Control("_num", _num, "GTextField");
  f.Control("_level", _level, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_select", _select);
  f.Controller("_vipTip", _vipTip);
}

void UnitBuildingRole::Assign(std::int32_t index, std::int32_t buildingId, const std::string& heroUid) {
  _index = index;
  _buildingId = buildingId;
  _heroUid = heroUid;
  HomeBuildingRules& rules = HbwRules();
  const bool unlock = rules.UnlockBySlot(buildingId, index);
  const config::Building* row = config::BuildingTable::Instance().Get(buildingId);
  if (_level) {
    if (row && index >= 0 && static_cast<std::size_t>(index) < row->Slots.size()) {
      // The slot's level requirement less the player's bonus, never below 0: a requirement of 10
      // shows 7 with a bonus of 3, and 0 with a bonus of 12. An unknown building or an index
      // outside its slots clears the text.
      const double need = std::max(
          0.0, row->Slots[static_cast<std::size_t>(index)] - HbwAddition(pbproto::AdditionType::AdditionBuildSlot, buildingId));
      _level->SetText(player::UITextHelper::GetStr("LevelText", need));
    } else {
      _level->SetText("");
    }
  }
  // Page 0 is a locked slot, 1 an open empty one and 2 an occupied one. The lock comes first, so a
  // locked slot shows page 0 even when a hero is given.
  platform::uitk::SelectPage(_state, !unlock ? 0 : (_heroUid.empty() ? 1 : 2));
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!_heroUid.empty() && agent && _role) {
    if (pbproto::HeroInfo* hero = hero::HomeHeroHelper::GetHeroInfo(*agent, _heroUid)) {
      // The role gets its own copy of the hero record, so it neither owns the agent's record nor
      // follows later changes to it.
      _role->SetInfo(hero::HeroWrapInfo(std::make_shared<pbproto::HeroInfo>(*hero)));
    }
  }
  if (!_heroUid.empty() && _num) {
    // The rate is a fraction, so 0.125 is shown as "12.50%".
    _num->SetText(core::CompositeFormat::Format("{0:0.00}%", rules.CalcHeroAddRate(_heroUid) * 100));
  }
  // The tip marks only the first locked slot, and only while the player has no extra-slot bonus.
  // With a bonus the page is not touched.
  if (HbwAddition(pbproto::AdditionType::AdditionBuildSlotExtra, 0) <= 0) {
    platform::uitk::SelectPage(_vipTip, rules.FirstLockSlot(buildingId, index) == index ? 1 : 0);
  }
}

void UnitBuildingRole::IsSelect(bool isSelect) { platform::uitk::SelectPage(_select, isSelect ? 1 : 0); }

}  // namespace camp
