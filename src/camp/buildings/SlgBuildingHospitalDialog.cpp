/*
 * Shows the hospital's injured and healing soldiers, lets the player choose how many to cure, and
 * starts, speeds up and collects the cure. The chosen counts live in SlgBuildingHelper, not in the
 * dialog, so the cells, the popup and the buttons all read and write the same selection. Changes
 * made through the popup or the select-all button set a dirty flag, and the next OnUpdate then
 * redraws everything through ShowHospital. The time bar and the instant cure are refreshed on
 * every update because they depend on the clock.
 */
#include "camp/buildings/SlgBuildingHospitalDialog.h"

#include <algorithm>
#include <cmath>

#include "camp/buildings/BeastItem.h"
#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBHospitalData.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingMainItem.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/buildings/SlgSpeedHelper.h"
#include "camp/buildings/TimeEffectDialog.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "config/CampHospitalLevelTable.h"
#include "config/CampSoldierLevelTable.h"
#include "config/CampTable.h"
#include "config/rules/Camp.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/CampBuildings.h"
#include "item/BuyHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/help.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/IntSlider.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace camp {

namespace detail_SlgBuildingHospitalDialog {

// Callers get a reference, so the empty list has to outlive the call; a static one does, where a
// local would dangle.
const std::vector<pbproto::CampSoldier>& NoSoldiers() {
  static const std::vector<pbproto::CampSoldier> none;
  return none;
}

std::int64_t CureFastCooldownSeconds() {
  // Widened before multiplying, so the product is computed in 64 bits: 2 hours give 7200 seconds.
  return static_cast<std::int64_t>(config::ParameterTable::CampHospitalImmediateHealCDHour) * 3600;
}

// The position of a control in the coordinates of an ancestor (the ancestor's own origin is 0, 0).
std::pair<float, float> PositionIn(const platform::GObject* control, const platform::GObject* ancestor) {
  float x = 0;
  float y = 0;
  // Adds each offset on the way up and stops before adding the ancestor's own. A cell at (10, 20)
  // in a list at (30, 100) gives (40, 120). If the ancestor is not in the chain, the sum runs to
  // the root.
  for (const platform::GObject* o = control; o && o != ancestor; o = o->Parent()) {
    x += o->X();
    y += o->Y();
  }
  return {x, y};
}

}  // namespace detail_SlgBuildingHospitalDialog

using namespace detail_SlgBuildingHospitalDialog;
using player::UITextHelper;

// ---- HospitalItem ----

void HospitalItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HospitalItem>(); });
}

// The fields are bound again on each call, but the listeners are added once. Without the flag a
// second call would stack handlers, and one tap on the reduce button would take away two soldiers.
void HospitalItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (wired_) return;
  wired_ = true;
  if (_btnReduce) _btnReduce->OnClick().Add([this](platform::EventContext&) { OnReduce(); });
  if (_click) _click->OnClick().Add([this](platform::EventContext&) { OnClick(); });
}

void HospitalItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnReduce", _btnReduce, "GButton");
  f.Wrap("_soldier", _soldier);
  f.Controller("_reduce", _reduce);
  f.Control("_click", _click, "GGraph");
}

// Fills the cell for either list. An injured cell shows the selected count if there is one and
// otherwise the whole count: with 50 injured it shows 12 when 12 are selected and 50 when none
// are. A cure cell shows what is left: 50 with 20 already cured gives 30.
void HospitalItem::Assign(const pbproto::CampSoldier& entry, bool reduce, std::int64_t reduceNum) {
  _data = entry;
  _isReduce = reduce;
  std::int64_t shown = entry.Count - reduceNum;
  if (reduce) {
    _curNum = SlgBuildingHelper::GetHospitalSelectNum(entry.Lv);
    if (_curNum > 0) shown = _curNum - reduceNum;
  }
  if (_soldier) _soldier->SetInfo(entry.Lv, shown);
  // Cells are reused, so the previous tap action is dropped here. SetAction therefore has to come
  // after Assign; cure cells get no action and ignore taps.
  _onClick = nullptr;
  ShowReduce();
}

void HospitalItem::ShowReduce() {
  // Cure cells keep their page untouched, as they have nothing to reduce.
  if (!_data || !_isReduce) return;
  platform::uitk::SelectPage(_reduce, SlgBuildingHelper::GetHospitalSelectNum(_data->Lv) > 0 ? 1 : 0);
}

void HospitalItem::OnReduce() {
  // Takes one soldier off the shared selection; the number on this cell changes when it is
  // assigned again.
  if (_data) SlgBuildingHelper::ReduceHospitalSelectNum(_data->Lv, 1);
}

void HospitalItem::OnClick() {
  // Hands over the tapped graph, not the cell, so the dialog places the popup by the graph's
  // position and size.
  if (_onClick && _data) _onClick(*_data, _click);
}

// ---- HospitalPopUp ----

void HospitalPopUp::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<HospitalPopUp>(); });
}

void HospitalPopUp::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The handler uses the slider as its source of truth, so moving it updates the text and the cost
  // but not yet the shared selection.
  if (_slider) _slider->SetChange([this] { OnChange(); });
}

void HospitalPopUp::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_item", _item);
  f.Wrap("_cost", _cost);
  f.Wrap("_slider", _slider);
  f.Control("_barNum", _barNum, "GTextField");
}

void HospitalPopUp::AssignItem(const pbproto::CampSoldier& entry) {
  _data = entry;
  if (_item) _item->SetInfo(entry.Lv, 0);
  // Raised to at least 0, so a level without a selection opens the slider at its lower end.
  const std::int64_t cur = std::max<std::int64_t>(SlgBuildingHelper::GetHospitalSelectNum(entry.Lv), 0);
  // The slider must be set before ShowCost, which reads the chosen number back from it.
  if (_slider) _slider->SetMax(static_cast<std::int32_t>(entry.Count), static_cast<std::int32_t>(cur));
  if (_barNum) _barNum->SetText(std::to_string(cur) + "/" + std::to_string(entry.Count));
  ShowCost();
}

void HospitalPopUp::OnChange() {
  // The slider may report a change before any entry was assigned; there is no count to show then.
  if (!_data) return;
  const std::int32_t value = _slider ? _slider->GetNum() : 0;
  if (_barNum) _barNum->SetText(std::to_string(value) + "/" + std::to_string(_data->Count));
  ShowCost();
}

void HospitalPopUp::ShowCost() {
  if (!_data) return;
  const config::CampSoldierLevel* row = config::CampSoldierLevelTable::Instance().Get(_data->Lv);
  // HealCost holds the item id first and the amount per soldier second, so two values are
  // required. Without them the cost display is left as it was.
  if (!row || row->HealCost.size() < 2 || !_cost) return;
  const std::int32_t value = _slider ? _slider->GetNum() : 0;
  // The popup's cost is the table's, without the cure-cost reduction the screen's total applies.
  const std::int64_t need = core::ServerNumber::HeldProduct(std::int64_t{value}, std::int64_t{row->HealCost[1]});
  // The amount goes in both as the need and as the owned amount, so the popup does not compare it
  // with the player's stock. At 30 per soldier, 12 soldiers show 360.
  _cost->SetItem(row->HealCost[0], need, need, false);
}

void HospitalPopUp::OnHide() {
  // Hiding before the first AssignItem has no level to write to.
  if (!_data) return;
  SlgBuildingHelper::SetHospitalSelectNum(_data->Lv, _slider ? _slider->GetNum() : 0);
  // The selection was changed outside the dialog, so the flag is what makes its next update redraw
  // the cells, the total and the cost.
  SlgBuildingHelper::SetHospitalDirty();
}

// ---- SlgBuildingHospitalDialog ----

void SlgBuildingHospitalDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_injuredList", _injuredList, "GList");
  f.Control("_cureList", _cureList, "GList");
  f.Wrap("_cureTime", _cureTime);
  f.Control("_selectNum", _selectNum, "GTextField");
  f.Control("_cureLeaveNum", _cureLeaveNum, "GTextField");
  f.Control("_helpTime", _helpTime, "GTextField");
  f.Control("_btnAll", _btnAll, "GButton");
  f.Control("_btnCure", _btnCure, "GButton");
  f.Control("_btnCureFast", _btnCureFast, "GButton");
  f.Wrap("_costTotal", _costTotal);
  f.Control("_selectPopUp", _selectPopUp, "HospitalPopUp");
  f.Control("_costTime", _costTime, "UnitSlgCostTime");
  f.Control("_timeBar", _timeBar, "GProgressBar");
  f.Control("_cureFastBar", _cureFastBar, "GProgressBar");
  f.Controller("_noInjured", _noInjured);
  f.Controller("_isAllSelect", _isAllSelect);
  f.Controller("_noCure", _noCure);
  f.Controller("_btnState", _btnState);
  // The base class describes its own fields too; leaving this out would leave the inherited
  // controls unbound.
  SlgUpgradeDialog2::DescribeFields(f);
}

// Finishes the base's loading first and then loads the tables, so that later code, such as the
// popup's cost, can look up rows without waiting.
platform::Task<bool> SlgBuildingHospitalDialog::WaitReady() {
  platform::Task<bool> base = SlgUpgradeDialog2::WaitReady();
  co_await std::move(base);
  co_await data::TableHelper::LoadTable<config::CampSoldierLevelTable, config::CampHospitalLevelTable, config::CampTable>();
  co_return true;
}

void SlgBuildingHospitalDialog::InitComponent() {
  SlgUpgradeDialog2::InitComponent();
  if (_cureTime) _cureTime->SetBaseFormat("");
  // The renderers run when ShowHospital sets the number of items, so they are installed before the
  // first opening.
  if (_injuredList) _injuredList->SetItemRenderer([this](int i, platform::GObject* cell) { RenderInjuredItem(i, cell); });
  if (_cureList) _cureList->SetItemRenderer([this](int i, platform::GObject* cell) { RenderCureItem(i, cell); });
  if (_btnAll) _btnAll->OnClick().Add([this](platform::EventContext&) { OnAll(); });
  if (_btnCure) _btnCure->OnClick().Add([this](platform::EventContext&) { OnCure(); });
  if (_costTime) _costTime->SetAction([this] { OnTimeOpen(); });
  if (_btnCureFast) _btnCureFast->OnClick().Add([this](platform::EventContext&) { OnCureFast(); });
  // The bar's full length is the whole cooldown, because ShowCureFast sets its value to the
  // seconds elapsed since the last use.
  if (_cureFastBar) _cureFastBar->SetMax(static_cast<double>(CureFastCooldownSeconds()));
  // The popup stays hidden until an injured cell is tapped.
  if (_selectPopUp) _selectPopUp->SetVisible(false);
}

// Before OnOpen, or without an agent, there is no data; the empty list lets the display code run
// without its own null checks.
const std::vector<pbproto::CampSoldier>& SlgBuildingHospitalDialog::Injured() const {
  return _hospitalData ? _hospitalData->SoldiersInjured() : NoSoldiers();
}

const std::vector<pbproto::CampSoldier>& SlgBuildingHospitalDialog::Curing() const {
  return _hospitalData ? _hospitalData->SoldiersHealing() : NoSoldiers();
}

void SlgBuildingHospitalDialog::OnOpen() {
  // Its openers (the hospital's HUD, the feed) pass no id: the screen is the hospital's.
  if (SlgBuildingId < 1) SlgBuildingId = data::ClientParameterFields::SlgHospitalId;
  // Runs after the id is settled, so the base opens with the hospital's id as well.
  SlgUpgradeDialog2::OnOpen();
  core::GameAgentBase* agent = ScreenAgent();
  // A borrowed pointer into the agent's data; OnUpdate fetches it again whenever that data or the
  // levels change.
  _hospitalData = agent ? &agent->Get<SlgBHospitalData>() : nullptr;
  // Clears what was chosen on an earlier visit, before the first draw, so each opening starts with
  // nothing selected.
  SlgBuildingHelper::ResetHospitalSelect();
  if (const auto& view = CampServices::Get().viewHospitalFeed) view();
  ShowHospital();
}

void SlgBuildingHospitalDialog::OnUpdate() {
  SlgUpgradeDialog2::OnUpdate();
  core::GameAgentBase* agent = ScreenAgent();
  // Either a change in the hospital data, including the selection, or a change in building levels
  // calls for a full redraw.
  if (agent && (agent->Get<SlgBHospitalData>().IsDirty() || agent->Get<SlgBLevelData>().IsDirty())) {
    _hospitalData = &agent->Get<SlgBHospitalData>();
    ShowHospital();
  }
  if (_selectPopUp) _selectPopUp->Update();
  if (_cureTime) _cureTime->Update();
  // Called even when nothing is dirty: this is also where a cure that has run out is noticed and
  // collected.
  ShowTimeBar();
  ShowCureFast();
}

void SlgBuildingHospitalDialog::ShowHospital() {
  if (_injuredList) _injuredList->SetNumItems(static_cast<int>(Injured().size()));
  if (_cureList) _cureList->SetNumItems(static_cast<int>(Curing().size()));
  if (_selectNum) _selectNum->SetText(UITextHelper::GetMoney(SlgBuildingHelper::GetHospitalSelectTotalNum()));
  // Kept in a member because OnCure later checks the player's stock against this same item and
  // amount, so the price checked is the price shown.
  _healItem = SlgBuildingHelper::GetHealItem();
  core::GameAgentBase* agent = ScreenAgent();
  if (_costTotal && agent) {
    _costTotal->SetItem(_healItem.first, _healItem.second, item::BuyHelper::GetMoneyNum(*agent, _healItem.first), false);
  }
  // This total is in milliseconds, while the start and end times of the running cure are compared
  // with unix seconds.
  if (_costTime) _costTime->SetTimeHospital(SlgBuildingHelper::GetHealTotalMilliseconds());
  if (_cureLeaveNum)
    _cureLeaveNum->SetText(UITextHelper::GetMoney(static_cast<std::int64_t>(SlgBuildingHelper::HospitalCurLeaveNum())));
  ShowTimeBar();
  ShowStates();
  if (_helpTime) {
    // The hook is optional; when it is not set, the text shows 0 helps used.
    const auto& helped = CampServices::Get().helpedTimes;
    _helpTime->SetText(UITextHelper::GetStr("LastHelpedTimes", helped ? helped(pbproto::HelpType::HelpHospital) : 0,
                                            SlgBuildingHelper::GetTreatHelpedTimes()));
  }
  ShowCureFast();
}

void SlgBuildingHospitalDialog::ShowTimeBar() {
  const std::int64_t start = SlgBuildingHelper::GetHospitalStartTime();
  const std::int64_t end = SlgBuildingHelper::GetHospitalEndTime();
  // A start or end below 1 means that no cure is running. The bar is set to 0 of 1, so it reads
  // empty and keeps a nonzero maximum.
  if (start < 1 || end < 1) {
    if (_timeBar) {
      _timeBar->SetMax(1);
      _timeBar->SetValue(0);
    }
    return;
  }
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  // The comparison is strict, so in the very second of the end the cure still counts as running.
  if (end < now && !Curing().empty()) {
    // A finished cure is collected once; the shown list empties until the next push.
    SlgBuildingHelper::HospitalGet();
    // Emptying the list makes the condition above false, so the following updates do not collect
    // the same cure again.
    if (_hospitalData) _hospitalData->ClearHealing();
    return;
  }
  const std::int64_t s = SlgBuildingHelper::GetHospitalSpeedUpSecond();
  if (_timeBar) {
    // Sped-up seconds are added to both the total and the elapsed time. With start 1000, end 1600,
    // 120 seconds sped up and now 1300, the bar shows 420 of 720, and it is full exactly when now
    // reaches the end.
    _timeBar->SetMax(static_cast<double>(end + s - start));
    _timeBar->SetValue(static_cast<double>(s + now - start));
  }
  if (_cureLeaveNum)
    _cureLeaveNum->SetText(UITextHelper::GetMoney(static_cast<std::int64_t>(SlgBuildingHelper::HospitalCurLeaveNum())));
  // Draws the cells again so that the remaining count per level falls while the cure runs.
  if (_cureList) _cureList->SetNumItems(static_cast<int>(Curing().size()));
  if (_mainItem) _mainItem->Assign(SlgBuildingId, SlgBuildingHelper::GetCampLevel(SlgBuildingId));
}

void SlgBuildingHospitalDialog::ShowStates() {
  const std::int64_t selected = SlgBuildingHelper::GetHospitalSelectTotalNum();
  // The page switches as soon as anything is selected; it does not require every soldier to be
  // chosen.
  platform::uitk::SelectPage(_isAllSelect, selected > 0 ? 1 : 0);
  platform::uitk::SelectPage(_noInjured, Injured().empty() ? 1 : 0);
  // The empty page needs both no healing soldiers and no selection, so choosing soldiers already
  // leaves it.
  platform::uitk::SelectPage(_noCure, !Curing().empty() ? 0 : (selected < 1 ? 1 : 0));
  const std::int64_t start = SlgBuildingHelper::GetHospitalStartTime();
  const std::int64_t end = SlgBuildingHelper::GetHospitalEndTime();
  const bool running = start > 0 && end > 0;
  if (running) {
    if (_cureTime) _cureTime->SetEndTime(end, {});
  } else {
    // Healing soldiers without a running time have nothing left to wait for and are collected.
    if (!Curing().empty()) SlgBuildingHelper::HospitalGet();
    if (_cureTime) _cureTime->SetEndTime(0, {});
  }
  // Picks the face of the cure button: 0 to cure a selection, 1 to ask for help, 2 for a running
  // cure that cannot get help, 3 when idle. A selection wins over a running cure, in the same
  // order in which OnCure decides what a tap does.
  int page = 3;
  if (selected > 0) {
    page = 0;
  } else if (running) {
    page = SlgBuildingHelper::CanHospitalHelp() ? 1 : 2;
  }
  platform::uitk::SelectPage(_btnState, page);
}

// Adds the cooldown to the last use: 1700000000 with a 2 hour cooldown gives 1700007200. With no
// agent or no stored use the last use counts as 0, so the result lies far in the past and the cure
// is ready.
std::int64_t SlgBuildingHospitalDialog::CureFastReadyAt() const {
  core::GameAgentBase* agent = ScreenAgent();
  const std::int64_t lastUse = agent ? core::ServerNumber::Or<std::int64_t>(
                                           agent->Get<player::PlayerValueData>().GetValue(
                                               pbproto::PlayerValueType::PlayerValueCampHospitalImmediateHealLastUseTime, 0),
                                           0, "fast cure last use")
                                     : 0;
  return core::ServerNumber::HeldSum<std::int64_t>(lastUse, CureFastCooldownSeconds());
}

void SlgBuildingHospitalDialog::ShowCureFast() {
  core::GameAgentBase* agent = ScreenAgent();
  const double addition =
      agent ? player::AdditionHelper::GetAdditionValue(*agent, pbproto::AdditionType::AdditionCampHospitalImmediateHeal, 0) : 0.0;
  // The instant cure has to be granted by an addition; without one the button disappears and the
  // bar is emptied.
  if (addition <= 0) {
    if (_btnCureFast) _btnCureFast->SetVisible(false);
    if (_cureFastBar) _cureFastBar->SetValue(0);
    return;
  }
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  const std::int64_t readyAt = CureFastReadyAt();
  if (_btnCureFast) {
    _btnCureFast->SetVisible(true);
    // Uses the same limit as OnCureFast: at the exact second of readyAt the button is no longer
    // gray and the tap cures.
    _btnCureFast->SetGrayed(now < readyAt);
  }
  // Taking the cooldown off again gives the last use, so the value is the time since then: half an
  // hour into a 2 hour cooldown it is 1800 of 7200.
  if (_cureFastBar) _cureFastBar->SetValue(static_cast<double>(now - (readyAt - CureFastCooldownSeconds())));
}

// Works as a toggle on the total: with nothing selected it selects all, and with even one soldier
// selected it clears the selection.
void SlgBuildingHospitalDialog::OnAll() {
  if (SlgBuildingHelper::GetHospitalSelectTotalNum() < 1) {
    SlgBuildingHelper::HospitalSelectAll();
  } else {
    SlgBuildingHelper::ResetHospitalSelect();
  }
  SlgBuildingHelper::SetHospitalDirty();
}

void SlgBuildingHospitalDialog::OnCure() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  // Without a selection the button serves the running cure instead: help is requested while it can
  // be, and otherwise the speed-up dialog opens.
  if (SlgBuildingHelper::GetHospitalSelectTotalNum() < 1) {
    if (SlgBuildingHelper::CanHospitalHelp()) {
      SlgBuildingHelper::RequestSlgHelp(*agent, pbproto::HelpRequestType::HelpRequestHelped, SlgBuildingHelper::GetHospitalId(),
                                        pbproto::HelpType::HelpHospital, "");
      return;
    }
    const std::int32_t id = data::ClientParameterFields::SlgHospitalId;
    // The lambda captures nothing and takes the id as a parameter. A parameter is copied into the
    // coroutine's frame, whereas captures would die with the temporary lambda while the dialog is
    // still opening.
    [](std::int32_t hospitalId) -> platform::Task<> {
      auto dialog = co_await ui::UIHelper::OpenDialog<SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
      if (dialog) dialog->Assign(hospitalId, SpeedUpType::Hospital);
    }(id)
                                       .Forget();
    return;
  }
  // Having exactly the needed amount is enough.
  if (item::BuyHelper::GetMoneyNum(*agent, _healItem.first) >= _healItem.second) {
    ui::UIHelper::ShowTipWithKey("HospitalFastTip");
    // The cure is requested while the selection still stands, and the selection is cleared
    // afterwards; the reverse order would leave nothing chosen at the time of the request.
    SlgBuildingHelper::HospitalCure();
    SlgBuildingHelper::ResetHospitalSelect();
    return;
  }
  // With too little of the item, its source dialog opens and the selection is kept, so the player
  // can come back and cure.
  item::SystemJumpHelper::OpenItemSourceDialog(*agent, _healItem.first, _healItem.second).Forget();
}

void SlgBuildingHospitalDialog::OnCureFast() {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  const std::int64_t readyAt = CureFastReadyAt();
  if (now >= readyAt) {
    SlgBuildingHelper::CureFast();
    return;
  }
  const std::int64_t left = readyAt - now;
  // The remaining time is split into whole hours and the minutes beyond them: 5000 seconds give 1
  // hour and 23 minutes. Seconds are dropped, so the last minute reads 0 and 0.
  const double hours = std::floor(static_cast<double>(left) / 3600.0);
  const std::int64_t minutes = (left / 60) % 60;
  ui::UIHelper::ShowTip(UITextHelper::GetStr("CampHospitalImmediateHealCD", hours, minutes)).Forget();
}

void SlgBuildingHospitalDialog::OnTimeOpen() {
  // Read before the dialog starts to open, so it gets the time for the selection as it was at the
  // tap. As in OnCure, the value travels as a parameter to outlive the lambda.
  const std::int64_t time = SlgBuildingHelper::GetHealTotalMilliseconds();
  [](std::int64_t ms) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<TimeEffectDialog>("TimeEffectDialog");
    if (dialog) dialog->AssignByHospital(ms);
  }(time)
                             .Forget();
}

void SlgBuildingHospitalDialog::OnInjuredItem(const pbproto::CampSoldier& data, platform::GObject* cell) {
  if (!_selectPopUp) return;
  // The entry is filled in before the popup is shown, so it never appears with the previous
  // level's numbers.
  _selectPopUp->AssignItem(data);
  _selectPopUp->SetVisible(true);
  // Without a cell to point at, the popup stays where it last was.
  if (!cell || !Content) return;
  auto [x, y] = PositionIn(cell, Content.get());
  x += cell->Width() / 2;
  y += cell->Height() / 2;
  // Placed at the middle of the tapped control, with x limited to 260: a middle at 140 stays
  // there, one at 300 moves to 260.
  _selectPopUp->SetXY(std::min(x, 260.0f), y);
}

void SlgBuildingHospitalDialog::RenderInjuredItem(int index, platform::GObject* cell) {
  auto* item = dynamic_cast<HospitalItem*>(cell);
  const auto& list = Injured();
  // The list can differ from the one the cells were counted for, so the index is checked against
  // the current size.
  if (!item || index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
  item->Assign(list[static_cast<std::size_t>(index)], true, 0);
  // Has to follow Assign, which clears the action.
  item->SetAction([this](const pbproto::CampSoldier& data, platform::GObject* tapped) { OnInjuredItem(data, tapped); });
}

void SlgBuildingHospitalDialog::RenderCureItem(int index, platform::GObject* cell) {
  auto* item = dynamic_cast<HospitalItem*>(cell);
  const auto& list = Curing();
  if (!item || index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
  std::int64_t cured = SlgBuildingHelper::HospitalCureNum();
  // The cured total is used up level by level in list order, so the levels before this one take
  // their share first. With counts 10, 20, 30 and 25 cured, the first cell shows 0, the second 20
  // - 15 = 5 and the third all 30.
  for (int i = 0; i < index; ++i) cured = core::ServerNumber::HeldDifference(cured, list[static_cast<std::size_t>(i)].Count);
  const pbproto::CampSoldier& entry = list[static_cast<std::size_t>(index)];
  // Limited to the range from 0 to the level's count, so a level not yet reached loses nothing and
  // a finished one does not drop below 0.
  item->Assign(entry, false, std::min(entry.Count, std::max<std::int64_t>(cured, 0)));
}

}  // namespace camp
