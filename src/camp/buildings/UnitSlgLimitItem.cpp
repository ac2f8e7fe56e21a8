/*
 * Fills and drives the upgrade widgets of the camp buildings: attribute, condition and cost lists,
 * the duration cell and the limit widget that joins them. An Assign call copies the data for a
 * building and level into members, then sets the item count, and the list renderers read those
 * members back cell by cell. UnitSlgLimitItem::Assign reads the level, derives the state from it
 * and passes both on to its parts; OnUpdate later refreshes the bar and countdown and reads the
 * state again when the end time passes. Clicks send requests or open dialogs, and their results
 * show at the next Assign.
 */
#include "camp/buildings/UnitSlgLimitItem.h"

#include <cmath>

#include "camp/base/SLBDialog.h"
#include "camp/base/TimeViewHelper.h"
#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "config/CampLevelTable.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/CampBuildings.h"
#include "item/BuyHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/help.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgData.h"

namespace camp {

namespace {

// A null component, a missing child and a child of another type all give nullptr, so callers test
// the result before they set a text.
platform::GTextField* LimitText(platform::GComponent* com, const char* name) {
  return com ? dynamic_cast<platform::GTextField*>(com->GetChild(name)) : nullptr;
}

core::GameAgentBase* LimitAgent() { return core::GameAgentBase::Default(); }

// Without an agent the bonus is 0, which leaves a time as configured.
double LimitAddition(pbproto::AdditionType type) {
  core::GameAgentBase* agent = LimitAgent();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, type, 0) : 0.0;
}

// Without an agent nothing counts as owned, so any cost above 0 shows as short.
std::int64_t LimitOwned(std::int32_t itemId) {
  core::GameAgentBase* agent = LimitAgent();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

// The seconds an upgrade of the camp's next level takes, after the bonus and the city's efficiency.
std::int32_t UpgradeSeconds(std::int32_t costSec) {
  // The bonus is subtracted before the efficiency is applied: a cost of 3600 with a bonus of 600
  // passes 3000 on. A bonus that does not fit an int32 counts as 0, and the difference is held at
  // the ends of the int range instead of wrapping.
  const auto bonus = core::ServerNumber::Or<std::int32_t>(LimitAddition(pbproto::AdditionType::AdditionCampUpgradeCostTime), 0,
                                                          "upgrade time addition");
  return SlgBuildingHelper::GetBuildingAfterEffectCostTime(core::ServerNumber::HeldDifference(costSec, bonus));
}

}  // namespace

void FillAttrCell(platform::GObject* cell, const std::vector<SlgBuildingUpgradeAttr>& attrs, int index) {
  // The sign is tested before the cast, because a negative index would turn into a huge unsigned
  // one. An index outside the rows leaves the cell as it is.
  if (index < 0 || static_cast<std::size_t>(index) >= attrs.size()) return;
  auto* com = dynamic_cast<platform::GComponent*>(cell);
  const SlgBuildingUpgradeAttr& row = attrs[static_cast<std::size_t>(index)];
  if (auto* t = LimitText(com, "title")) t->SetText(row.Name);
  if (auto* t = LimitText(com, "cur")) t->SetText(row.Before);
  if (auto* t = LimitText(com, "next")) t->SetText(row.After);
}

// ---- attribute lists ----

void SlgAttrList::InitComponent() {
  // The renderer keeps a raw pointer to this wrapper and reads _attrs when a cell is drawn, so the
  // wrapper has to live as long as the list draws cells.
  if (Content()) Content()->SetItemRenderer([this](int i, platform::GObject* cell) { FillAttrCell(cell, _attrs, i); });
}

void SlgAttrList::Assign(std::int32_t slgBuildingId, std::int32_t level, bool needScore, bool needCur, bool needAdd) {
  _slgBuildingId = slgBuildingId;
  _curLevel = level;
  // The rows are replaced before the item count is set, since setting the count can render cells,
  // and these read _attrs.
  _attrs = SlgBuildingViewHelper::GetAttrList(slgBuildingId, level, needScore, needCur, needAdd);
  if (Content()) Content()->SetNumItems(static_cast<int>(_attrs.size()));
}

void SlgHeroAttrList::InitComponent() {
  if (Content()) Content()->SetItemRenderer([this](int i, platform::GObject* cell) { FillAttrCell(cell, _attrs, i); });
}

void SlgHeroAttrList::Assign(std::int32_t slgBuildingId, std::int32_t level) {
  _slgBuildingId = slgBuildingId;
  _curLevel = level;
  _attrs = SlgBuildingViewHelper::GetHeroAttrList(slgBuildingId, level, true);
  if (Content()) Content()->SetNumItems(static_cast<int>(_attrs.size()));
}

// ---- SlgHeroAttrComp ----

void SlgHeroAttrComp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_heroAttrList", _heroAttrList, "GList");
  f.Control("_activeBtn", _activeBtn, "GButton");
  f.Controller("_activeState", _activeState);
  f.Control("_activeVFX", _activeVFX, "GLoader3D");
}

void SlgHeroAttrComp::InitComponent() {
  if (_heroAttrList) {
    _heroAttrList->SetItemRenderer([this](int i, platform::GObject* cell) { FillAttrCell(cell, _attrs, i); });
  }
  if (_activeBtn) _activeBtn->OnClick().Add([this](platform::EventContext&) { ClickActive(); });
}

void SlgHeroAttrComp::Assign(std::int32_t slgBuildingId, std::int32_t level) {
  _slgBuildingId = slgBuildingId;
  _curLevel = level;
  _attrs = SlgBuildingViewHelper::GetHeroAttrList(slgBuildingId, level, true);
  if (_heroAttrList) _heroAttrList->SetNumItems(static_cast<int>(_attrs.size()));
  // The rows and the button state have different sources: the rows come from the view helper, the
  // state from the camp's record.
  RefreshState();
}

void SlgHeroAttrComp::RefreshState() {
  core::GameAgentBase* agent = LimitAgent();
  const pbproto::CampInfo* info = agent ? SlgBuildingHelper::GetCampInfo(*agent, _slgBuildingId) : nullptr;
  // Without an agent or a record for this camp the panel keeps the page it has.
  if (!info) return;
  platform::uitk::SelectPage(_activeState, info->OpenCampAttr > 0 ? 1 : 0);
}

// Marks the panel as gone for a callback that ClickActive left in the level data. That callback
// holds a weak pointer, so it does not keep the flag alive either.
SlgHeroAttrComp::~SlgHeroAttrComp() { *alive_ = false; }

void SlgHeroAttrComp::ClickActive() {
  if (core::GameAgentBase* agent = LimitAgent()) {
    std::weak_ptr<bool> alive = alive_;
    // Stored before the request goes out, so that the answer finds it. There is one slot: a later
    // click, from this panel or another, replaces the callback. It tests the flag first, since it
    // may run after the panel is destroyed.
    agent->Get<SlgBLevelData>().ActiveVfxOn = [this, alive] {
      if (auto a = alive.lock(); a && *a) PlayVfx();
    };
  }
  SlgBuildingHelper::ReqActive(_slgBuildingId);
}

void SlgHeroAttrComp::PlayVfx() {
  if (!_activeVFX) return;
  _activeVFX->SetVisible(true);
  // The url is copied before the loader is cleared, as it could not be read back afterwards.
  // Clearing it and setting it again is what starts the effect over.
  const std::string url = _activeVFX->Url();
  _activeVFX->SetUrl({});
  _activeVFX->SetUrl(url);
}

void SlgHeroAttrComp::Update() {
  UIObjectWrap::Update();
  core::GameAgentBase* agent = LimitAgent();
  // Polls the level data's dirty mark and refreshes the button state alone; the attribute rows
  // change with the next Assign.
  if (agent && agent->Get<SlgBLevelData>().IsDirty()) RefreshState();
}

// ---- conditions and costs ----

void UnitSlgConditionItem::Register(const std::string& url) {
  // Has the factory build this class for the given url. It must run before a component of that url
  // is created, or the casts to this class in the renderers find another type.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitSlgConditionItem>(); });
}

void UnitSlgConditionItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitSlgConditionItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_title", _title, "GTextField");
}

void UnitSlgConditionItem::Assign(bool isOK, const std::string& desc) {
  // Page 1 is a condition met, page 0 one still open. The cost cells use their pages the other way
  // round.
  platform::uitk::SelectPage(_state, isOK ? 1 : 0);
  if (_title) _title->SetText(desc);
}

void SlgConditionList::InitComponent() {
  if (!Content()) return;
  Content()->SetItemRenderer([this](int i, platform::GObject* cell) {
    // The limits are a flat list of pairs, camp id then needed level. Cell 1 reads entries 2 and
    // 3, so {10301, 5, 10302, 3} gives it camp 10302 at level 3. A last id without a level is
    // skipped.
    const std::size_t at = static_cast<std::size_t>(i) * 2;
    auto* item = dynamic_cast<UnitSlgConditionItem*>(cell);
    if (i < 0 || at + 1 >= _levelUpLimit.size()) return;
    const std::int32_t campId = _levelUpLimit[at];
    const std::int32_t need = _levelUpLimit[at + 1];
    const bool met = SlgBuildingHelper::GetCampLevel(campId) >= need;
    const std::string text =
        player::UITextHelper::GetStr("SlgWarCollegeUnlockText", SlgBuildingHelper::GetBuildingName(campId), need);
    if (item) item->Assign(met, text);
  });
}

void SlgConditionList::Assign(std::int32_t slgBuildingId, std::int32_t curLevel) {
  // Conditions are looked up by the level to be reached, hence the + 1, while the cost lookup in
  // SlgCostList takes the current level. No list means no conditions and an empty control.
  const std::vector<std::int32_t>* list = SlgBuildingViewHelper::GetUpLevelConditionList(slgBuildingId, curLevel + 1);
  _levelUpLimit = list ? *list : std::vector<std::int32_t>{};
  if (!Content()) return;
  Content()->SetNumItems(static_cast<int>(_levelUpLimit.size() / 2));
  // Resized after the count is set, so that the height follows the new number of rows.
  Content()->ResizeToFit();
}

void SlgCostList::InitComponent() {
  if (!Content()) return;
  Content()->SetItemRenderer([this](int i, platform::GObject* cell) {
    // The same layout of pairs as in the conditions: item id, then amount. Amounts stay 64-bit;
    // the id is narrowed to look up the item.
    const std::size_t at = static_cast<std::size_t>(i) * 2;
    if (i < 0 || at + 1 >= _levelUpCost.size()) return;
    const auto itemId = static_cast<std::int32_t>(_levelUpCost[at]);
    const std::int64_t count = _levelUpCost[at + 1];
    const config::Item* row = config::ItemTable::Instance().Get(itemId);
    // An item missing from the table gets an empty icon, but its amount is still shown.
    const std::string icon = row ? row->Icon : std::string();
    const std::string text = player::UITextHelper::GetMoney(count);
    auto* com = dynamic_cast<platform::GComponent*>(cell);
    if (!com) return;
    // A button cell carries its icon and title itself; another cell in its "icon" and "title" children.
    if (auto* button = dynamic_cast<platform::GButton*>(com)) {
      button->SetIcon(icon);
      button->SetTitle(text);
    }
    // Runs for button cells too. A cell without these children is left alone, since the cast of a
    // null or different child gives null.
    if (auto* loader = dynamic_cast<platform::GLoader*>(com->GetChild("icon"))) loader->SetUrl(icon);
    if (auto* title = LimitText(com, "title")) title->SetText(text);
    // Page 1 marks a cost the player cannot pay. Owning exactly the amount is enough: 100 of 100
    // selects page 0.
    platform::uitk::SelectPage(com->GetController("state"), LimitOwned(itemId) < count ? 1 : 0);
  });
}

void SlgCostList::Assign(std::int32_t slgBuildingId, std::int32_t curLevel) {
  _levelUpCost = SlgBuildingViewHelper::GetNextLvUpCostAttr(slgBuildingId, curLevel);
  if (Content()) Content()->SetNumItems(static_cast<int>(_levelUpCost.size() / 2));
}

void UnitSlgInfoItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitSlgInfoItem>(); });
}

void UnitSlgInfoItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void UnitSlgInfoItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_num", _num, "GTextField");
}

void UnitSlgInfoItem::SetTextInfo(const std::string& title, const std::string& num) {
  if (_title) _title->SetText(title);
  if (_num) _num->SetText(num);
}

// ---- UnitSlgCostTime ----

void UnitSlgCostTime::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitSlgCostTime>(); });
}

void UnitSlgCostTime::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_detailBtn) _detailBtn->OnClick().Add([this](platform::EventContext&) { ClickDetail(); });
}

void UnitSlgCostTime::DescribeFields(ui::BindFieldList& f) {
  f.Control("_time", _time, "GTextField");
  f.Control("_helpTime", _helpTime, "GTextField");
  f.Control("_detailBtn", _detailBtn, "GButton");
  f.Controller("_state", _state);
}

void UnitSlgCostTime::SetTime(std::int64_t time, bool needAddition) {
  // A time outside the int32 range counts as 0.
  auto t = core::ServerNumber::Or<std::int32_t>(time, 0, "upgrade seconds");
  // With needAddition these are the same steps as in UpgradeSeconds, which the progress bar uses.
  // Keep the two alike, or the shown duration and the bar would disagree.
  if (needAddition) {
    t = core::ServerNumber::HeldDifference(
        t, core::ServerNumber::Or<std::int32_t>(LimitAddition(pbproto::AdditionType::AdditionCampUpgradeCostTime), 0,
                                                "upgrade time addition"));
  }
  // Widened to 64 bits so that the multiplication by the ticks per second is not done in 32 bits.
  const std::int64_t seconds = SlgBuildingHelper::GetBuildingAfterEffectCostTime(t);
  if (_time) _time->SetText(TimeViewHelper::GetTimeTextSec(seconds * TimeViewHelper::TicksPerSecond));
}

// Takes the seconds as final: neither the upgrade bonus nor the city's efficiency is applied.
void UnitSlgCostTime::SetTimeTrain(std::int64_t time) {
  if (_time) _time->SetText(TimeViewHelper::GetTimeTextSec(time * TimeViewHelper::TicksPerSecond));
}

void UnitSlgCostTime::SetTimeHospital(std::int64_t milliseconds) {
  double rate = SlgBuildingHelper::HospitalCureRate();
  // Written as "not above 0" so that a NaN takes this branch as well; a test for "0 or below"
  // would let it through.
  if (!(rate > 0)) {
    // A cure rate of 0 or below would divide by zero: the base rate applies.
    core::Log::Error("[UnitSlgCostTime] HospitalCureRate " + std::to_string(rate) + " is not above 0; 1 is used");
    rate = 1;
  }
  // A higher rate shortens the cure: 90000 ms at a rate of 1.5 give 60000 ms, shown as one minute.
  // Fractions of a millisecond are dropped, and a result outside the 64-bit range counts as 0.
  const auto ms =
      core::ServerNumber::Or<std::int64_t>(std::floor(static_cast<double>(milliseconds) / rate), 0, "cure milliseconds");
  if (_time) {
    // Dividing the ticks per second by 1000 gives the ticks per millisecond. The product is held
    // at the end of the range instead of overflowing.
    _time->SetText(
        TimeViewHelper::GetTimeTextSec(core::ServerNumber::HeldProduct<std::int64_t>(ms, TimeViewHelper::TicksPerSecond / 1000)));
  }
}

void UnitSlgCostTime::SetHelpTime(std::int32_t times) {
  if (_helpTime) _helpTime->SetText(std::to_string(times));
}

// Writes to the same field as SetHelpTime, so the later of the two calls is what shows.
void UnitSlgCostTime::SetHelpTimeStr(const std::string& str) {
  if (_helpTime) _helpTime->SetText(str);
}

void UnitSlgCostTime::SetState(std::int32_t state) { platform::uitk::SelectPage(_state, state); }

void UnitSlgCostTime::ClickDetail() {
  // An action set by the host replaces the standard dialog entirely.
  if (_actionInfo) {
    _actionInfo();
    return;
  }
  ui::UIConfig config = ui::UIHelper::GetConfig("TimeEffectDialog");
  // Without a configured dialog the click does nothing.
  if (config.DialogName.empty()) return;
  const std::int32_t need = needTime;
  // The config and the seconds are passed as parameters, not captured: parameters are copied into
  // the coroutine's frame, while captures would die with the temporary lambda at the first
  // suspension. The component itself is not used after the wait, so it may be gone by then.
  [](ui::UIConfig config, std::int32_t need) -> platform::Task<> {
    std::shared_ptr<ui::UIDialog> dialog = co_await ui::UIDialogManager::Instance().Open(std::move(config), {});
    // A dialog that failed to open is null, and the cast then gives null as well, so nothing is
    // assigned.
    if (auto* effect = dynamic_cast<ITimeEffectDialog*>(dialog.get())) effect->Assign(need, TimeEffectDialogState::Normal, 0);
  }(std::move(config), need)
                                                    .Forget();
}

// ---- UnitSlgLimitItem ----

void UnitSlgLimitItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitSlgLimitItem>(); });
}

void UnitSlgLimitItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_beaster", _beaster);
  // The child "_time" binds to _timeField, because _time is the countdown built around it. The two
  // list controls are likewise kept apart from their wrappers.
  f.Control("_time", _timeField, "GTextField");
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_costTime", _costTime, "UnitSlgCostTime");
  f.Control("_costList", _costListControl, "GList");
  f.Control("_conditionList", _conditionListControl, "GList");
  f.Control("_btnGoto", _btnGoto, "GButton");
  f.Control("_btnUpgrade", _btnUpgrade, "GButton");
  f.Control("_btnSpeedUp", _btnSpeedUp, "GButton");
  f.Control("_btnComplete", _btnComplete, "GButton");
  f.Control("_btnAssist", _btnAssist, "GButton");
  f.Control("_btnWaitSet", _btnWaitSet, "GButton");
  f.Control("_btnWaitCancel", _btnWaitCancel, "GButton");
}

void UnitSlgLimitItem::ConstructFromResource() {
  // Has to come first: the countdown, the list wrappers and the click hooks below all use the
  // pointers it fills.
  ui::UIControlBinding::BindFields(this, this);
  if (_timeField) {
    _time = std::make_shared<widget::TimeFieldCountDown>(_timeField);
    _time->SetBaseFormat("");
  }
  if (_costListControl) _costList = ui::UIObjectWrap<platform::GList>::Create<SlgCostList>(_costListControl);
  if (_conditionListControl) {
    _conditionList = ui::UIObjectWrap<platform::GList>::Create<SlgConditionList>(_conditionListControl);
  }
  // Skips a button that the layout lacks, so one widget class can serve layouts with fewer
  // buttons.
  auto hook = [](platform::GButton* b, std::function<void()> f) {
    if (b) b->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
  };
  hook(_btnGoto, [this] { ClickGoto(); });
  hook(_btnUpgrade, [this] { ClickUpgrade(); });
  hook(_btnSpeedUp, [this] { ClickSpeedUp(); });
  hook(_btnComplete, [this] { ClickComplete(); });
  hook(_btnAssist, [this] { ClickAssist(); });
  hook(_btnWaitSet, [this] { ClickWaitSet(); });
  hook(_btnWaitCancel, [this] { ClickWaitCancel(); });
}

void UnitSlgLimitItem::Assign(std::int32_t id) {
  slgBuildingId = id;
  core::GameAgentBase* agent = LimitAgent();
  // The id and level are set before the state is read, because GetCurBuildingState uses both, and
  // ShowCostTime and ShowProgressBar then depend on the id, level and state.
  curLevel = SlgBuildingHelper::GetCampLevel(id);
  curState = GetCurBuildingState();
  SetState(curState);
  ShowCostTime();
  ShowProgressBar();
  if (_costList) _costList->Assign(id, curLevel);
  if (_conditionList) _conditionList->Assign(id, curLevel);
  const std::vector<std::int32_t>* limit = SlgBuildingViewHelper::GetUpLevelConditionList(id, curLevel + 1);
  // Copies of their own for the click handlers; the list wrappers hold theirs for drawing.
  _levelUpLimit = limit ? *limit : std::vector<std::int32_t>{};
  _levelUpCost = SlgBuildingViewHelper::GetNextLvUpCostAttr(id, curLevel);
  // An end time below 1 means there is nothing to wait for, and OnUpdate then leaves the widget
  // alone.
  refreshEndTime = agent ? SlgBuildingHelper::GetLevelUpEndTime(*agent, id) : 0;
}

void UnitSlgLimitItem::SetState(std::int32_t state) { platform::uitk::SelectPage(_state, state); }

void UnitSlgLimitItem::SetBeaster(bool isBeaster) { platform::uitk::SelectPage(_beaster, isBeaster ? 1 : 0); }

void UnitSlgLimitItem::SetEndTime(std::int64_t time) {
  if (!_time) return;
  _time->SetEndTime(time, {});
  // Updated at once, so that the text does not wait for the next step.
  _time->Update();
}

void UnitSlgLimitItem::SetBarPercent(double value, double max) {
  if (!_bar) return;
  // The maximum goes first, so that the value is set against the new range.
  _bar->SetMax(max);
  _bar->SetValue(value);
}

void UnitSlgLimitItem::ShowCostTime() {
  const config::CampLevel* row = config::CampLevelTable::Instance().Get(slgBuildingId, curLevel + 1);
  // Without a row for the next level the duration keeps what it showed before.
  if (!row || !_costTime) return;
  // The configured seconds before any bonus: the detail dialog shows the base time and works out
  // the reduced one itself.
  _costTime->needTime = row->UpgradeCostSec;
  _costTime->SetTime(row->UpgradeCostSec, true);
}

void UnitSlgLimitItem::ShowProgressBar() {
  // States 2 and 3 are a running upgrade and 4 a finished one. In the other states the bar and the
  // countdown stay untouched.
  if (curState == 2 || curState == 3) {
    const config::CampLevel* row = config::CampLevelTable::Instance().Get(slgBuildingId, curLevel + 1);
    if (!row) return;
    core::GameAgentBase* agent = LimitAgent();
    const std::int64_t total = UpgradeSeconds(row->UpgradeCostSec);
    const std::int64_t end = agent ? SlgBuildingHelper::GetLevelUpEndTime(*agent, slgBuildingId) : 0;
    // A total of 0 or below has nothing left to run: a full bar.
    const double value =
        total > 0 ? 1.0 - static_cast<double>(end - net::ServerTimeHelper::unixTime()) / static_cast<double>(total) : 1.0;
    // The value is the share already done. With a total of 100 seconds and 25 left it is 1 - 25 /
    // 100 = 0.75.
    SetBarPercent(value, 1);
    SetEndTime(end);
    SetSpeedBtn(end);
  } else if (curState == 4) {
    SetBarPercent(1, 1);
    SetEndTime(refreshEndTime);
  }
}

void UnitSlgLimitItem::SetSpeedBtn(std::int64_t endTime) {
  if (!_btnSpeedUp) return;
  // If the free time is longer than the time left, the button offers the free finish. With 300
  // free seconds, 300 left still shows the normal name and 299 the free one. ClickSpeedUp makes
  // the same comparison, and the two must agree, or the button would do something other than it
  // says.
  const auto free = core::ServerNumber::Or<std::int64_t>(LimitAddition(pbproto::AdditionType::AdditionSlgCampFinishFreeTime), 0,
                                                         "free finish addition");
  _btnSpeedUp->SetTitle(player::UITextHelper::GetStr(
      free <= endTime - net::ServerTimeHelper::unixTime() ? "SlgSpeedUpBtnName" : "SlgFreeSpeedUpBtnName"));
}

// The first match wins. 5 is the highest level, 4 a finished upgrade, 3 a running one with help
// asked for or received, 2 a running one without. 0 means conditions are open or there is no
// agent, 7 that the camp waits in the queue, 6 that it could join it, and 1 that the upgrade can
// start. The numbers are the page indexes of the "_state" controller, so their order is bound to
// the layout.
std::int32_t UnitSlgLimitItem::GetCurBuildingState() const {
  core::GameAgentBase* agent = LimitAgent();
  if (!agent) return 0;
  if (SlgBuildingHelper::IsBuildingMaxLevel(slgBuildingId)) return 5;
  const bool upgrading = SlgBuildingHelper::InLevelUpState(*agent, slgBuildingId);
  const bool met = SlgBuildingViewHelper::CheckUpLevelCondition(slgBuildingId, curLevel + 1);
  // Tested before the running state, so a camp for which both hold counts as finished.
  if (SlgBuildingHelper::InLevelUpFinish(*agent, slgBuildingId)) return 4;
  if (upgrading) {
    const auto& isInHelp = CampServices::Get().isInHelp;
    // The help service is a function that may be unset; help then counts as not asked for.
    const bool asked = isInHelp && isInHelp(pbproto::HelpType::HelpCampUpgrade, slgBuildingId);
    // The choice applies to the whole "or": either reason alone gives 3.
    return asked || SlgBuildingHelper::HadHelped(*agent) ? 3 : 2;
  }
  // Comes before the queue test, so a camp with open conditions shows 0 even if it waits in the
  // queue.
  if (!met) return 0;
  const bool waits = SlgBuildingHelper::IsInWaitQueue(slgBuildingId);
  // A full upgrade queue leads to 6 only if the wait queue is unlocked; otherwise the state is 1.
  // A camp already waiting gives 7 whether the queue is full or not.
  if ((SlgBuildingHelper::IsUnlockQueueFull() && SlgBuildingHelper::UnlockWaitQueue()) || waits) return waits ? 7 : 6;
  return 1;
}

void UnitSlgLimitItem::Update() { OnUpdate(platform::Time::DeltaTime()); }

void UnitSlgLimitItem::OnUpdate(float deltaTime) {
  // Frame times add up to one second before any work is done: with steps of 0.25 the fourth frame
  // passes. While no end time is set the sum keeps growing, so the first frame after an Assign
  // that sets one refreshes at once.
  countDownTime += deltaTime;
  if (countDownTime < 1) return;
  if (refreshEndTime < 1) return;
  if (net::ServerTimeHelper::unixTime() >= refreshEndTime) {
    curState = GetCurBuildingState();
    SetState(curState);
    // Stops the work from the next frame on, until Assign sets a new end time. This pass still
    // goes on to update the countdown and the bar for the new state.
    refreshEndTime = 0;
  }
  SetEndTime(refreshEndTime);
  ShowProgressBar();
  countDownTime = 0;
}

bool UnitSlgLimitItem::CheckCosts() const {
  // Walks the pairs of item id and amount and stops at the first item that is short. An empty list
  // passes.
  for (std::size_t i = 0; i + 1 < _levelUpCost.size(); i += 2) {
    const auto itemId = static_cast<std::int32_t>(_levelUpCost[i]);
    if (LimitOwned(itemId) < _levelUpCost[i + 1]) {
      if (core::GameAgentBase* agent = LimitAgent()) {
        // Passes the full amount needed, not the missing part: with 80 of 100 owned it is 100.
        item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, _levelUpCost[i + 1]).Forget();
      }
      return false;
    }
  }
  return true;
}

void UnitSlgLimitItem::ClickGoto() {
  for (std::size_t i = 0; i + 1 < _levelUpLimit.size(); i += 2) {
    // Looks for the first condition still open and leads to that camp. If all are met, the click
    // does nothing.
    if (SlgBuildingHelper::GetCampLevel(_levelUpLimit[i]) >= _levelUpLimit[i + 1]) continue;
    auto base = std::dynamic_pointer_cast<SLBDialog>(ui::UIDialogManager::Instance().GetDialog("SLBDialog"));
    // Without a visible camp screen there is nothing to point in, so the host's action is not run
    // either.
    if (!base || base->state != ui::State::Visible) return;
    if (_actionInfo) _actionInfo();
    base->PointToID(_levelUpLimit[i]);
    return;
  }
}

void UnitSlgLimitItem::ClickUpgrade() {
  // Owned amounts are read at the click, since they may have changed after the cost cells were
  // drawn.
  if (!CheckCosts()) return;
  const std::int32_t id = slgBuildingId;
  core::GameAgentBase* agent = LimitAgent();
  // For this one camp, going on from level 5 while the own camp still has its first protection
  // needs a confirmation. Declining does nothing.
  if (id == data::ClientParameterFields::SlgBeastCampId && agent && agent->Get<worldmap::SlgData>().IsSelfCampFirstInvincible() &&
      curLevel == 5) {
    ui::UIHelper::ShowMsgDialog(
        player::UITextHelper::GetStr("CampFirstInvincibleTitle"), player::UITextHelper::GetStr("CampFirstInvincibleContent"),
        [id] { CampDialogs::Open("SlgUpgradeDialog", id).Forget(); }, [] {})
        .Forget();
    return;
  }
  CampDialogs::Open("SlgUpgradeDialog", id).Forget();
}

void UnitSlgLimitItem::ClickSpeedUp() {
  core::GameAgentBase* agent = LimitAgent();
  const std::int64_t end = agent ? SlgBuildingHelper::GetLevelUpEndTime(*agent, slgBuildingId) : 0;
  const auto free = core::ServerNumber::Or<std::int64_t>(LimitAddition(pbproto::AdditionType::AdditionSlgCampFinishFreeTime), 0,
                                                         "free finish addition");
  // The time left is worked out again at the click. Inside the free time the request goes out with
  // an empty item list and no dialog opens; otherwise the player picks speed-up items.
  if (free > end - net::ServerTimeHelper::unixTime()) {
    const std::vector<pbproto::AccelerateItem> none;
    SlgBuildingHelper::ReqLevelUpSpeeedUpList(slgBuildingId, &none);
    return;
  }
  const std::int32_t id = slgBuildingId;
  // As in ClickDetail, the id is a parameter so that it survives the wait for the dialog.
  [](std::int32_t id) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
    if (dialog) dialog->Assign(id, SpeedUpType::Building);
  }(id)
                             .Forget();
}

void UnitSlgLimitItem::ClickAssist() {
  if (core::GameAgentBase* agent = LimitAgent()) {
    SlgBuildingHelper::RequestSlgHelp(*agent, pbproto::HelpRequestType::HelpRequestHelped, slgBuildingId,
                                      pbproto::HelpType::HelpCampUpgrade, std::string());
  }
}

void UnitSlgLimitItem::ClickComplete() { SlgBuildingHelper::ReqLevelUpComplete(slgBuildingId); }

void UnitSlgLimitItem::ClickWaitSet() {
  // Joining the wait queue needs the costs in hand, just like a direct upgrade.
  if (!CheckCosts()) return;
  const std::int32_t id = slgBuildingId;
  ui::UIHelper::ShowMsgDialog(
      player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("WaitQueueAddTip"),
      [id] {
        // Both calls run after the player confirms, so declining leaves the queue as it was.
        SlgBuildingHelper::CheckWait(true);
        SlgBuildingHelper::ReqInWait(id);
      },
      [] {})
      .Forget();
}

void UnitSlgLimitItem::ClickWaitCancel() {
  // Leaving the queue needs no cost check. The id is copied for the same reason as in
  // ClickUpgrade.
  const std::int32_t id = slgBuildingId;
  ui::UIHelper::ShowMsgDialog(
      player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("WaitQueueCancelTip"),
      [id] { SlgBuildingHelper::ReqWaitCancel(id); }, [] {})
      .Forget();
}

}  // namespace camp
