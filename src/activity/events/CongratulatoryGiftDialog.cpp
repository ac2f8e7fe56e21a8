/*
 * Shows a season's pay days as a row of reward cells and sends the claim or make-up request when
 * one is tapped. Assgin looks up the season row and then paints every part; later, OnUpdate
 * repaints the parts that follow RechargeData whenever it is dirty. The list renderer and the
 * separate final-day cell both go through FillDay, which takes rewards and button state from
 * RechargeHelper. The new-year skin paints when it opens rather than when it is shown, and has its
 * own rule for the make-up hint.
 */
#include "activity/events/CongratulatoryGiftDialog.h"

#include <algorithm>

#include "activity/ActivityTemplateHelper.h"
#include "activity/events/EventCellParts.h"
#include "activity/events/RechargeData.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivityTotalPayTable.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/ItemUIHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_CongratulatoryGiftDialog {

// A reward cell: its loader "item" shows the item with its tip; page 1 of "state" the claimed mark.
void ShowReward(platform::GComponent* cell, std::int32_t id, std::int32_t num) {
  if (!cell) return;
  // A missing child or one of another type gives null, and the cell then keeps what it shows.
  if (auto* loader = dynamic_cast<platform::GLoader*>(cell->GetChild("item"))) {
    item::ItemUIHelper::SetGLoaderInfo(loader, item::ItemWrapInfo(id, num), true, true);
  }
}

void MarkClaimed(platform::GComponent* cell, bool claimed) {
  // Page 0 is selected as well as page 1, so a cell that showed a claimed day loses the mark when
  // it is filled for another one.
  if (cell) platform::uitk::SelectPage(cell->GetController("state"), claimed ? 1 : 0);
}

}  // namespace detail_CongratulatoryGiftDialog

// ---- the day cell ----

void CongratulatoryGiftItem::Register(const std::string& url) {
  // Must run before any cell of this url is created: RenderDay casts to this class and skips
  // objects of another type.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<CongratulatoryGiftItem>(); });
}

void CongratulatoryGiftItem::ConstructFromResource() {
  // Binding comes first because _click is null until then. The handler is added here, once for
  // each cell, since the refresh methods run many times and would add it again.
  ui::UIControlBinding::BindFields(this, this);
  if (_click) _click->OnClick().Add([this](platform::EventContext&) { OnGetClick(); });
}

void CongratulatoryGiftItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item1", _item1, "GComponent");
  f.Control("_item2", _item2, "GComponent");
  f.Control("_item3", _item3, "GComponent");
  f.Control("_title", _title, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_finally", _finally);
  f.Control("_click", _click);
}

void CongratulatoryGiftItem::SetRechargeItem(const std::vector<std::int32_t>& list) {
  using detail_CongratulatoryGiftDialog::ShowReward;
  // The list is flat pairs of id and count: 1,5,2,6 puts 5 of item 1 in the first cell and 6 of
  // item 2 in the second. The third needs six numbers. A shorter list leaves the later cells
  // untouched.
  if (list.size() >= 2) ShowReward(_item1, list[0], list[1]);
  if (list.size() >= 4) ShowReward(_item2, list[2], list[3]);
  if (_item3 && list.size() > 5) ShowReward(_item3, list[4], list[5]);
}

void CongratulatoryGiftItem::RefreshButtonInfo() {
  // btnState is used directly as the page index, so the controller's pages must follow the order
  // of the RechargeHelper states.
  platform::uitk::SelectPage(_state, btnState);
  // The tap area shows in just the two states that OnGetClick acts on.
  if (_click) _click->SetVisible(btnState == RechargeHelper::kClaimable || btnState == RechargeHelper::kMakeUp);
  // Read back from the controller after the page is selected, so without a controller no reward is
  // marked as claimed.
  const bool claimed = _state && _state->SelectedIndex() == RechargeHelper::kClaimed;
  for (platform::GComponent* cell : {_item1, _item2, _item3}) detail_CongratulatoryGiftDialog::MarkClaimed(cell, claimed);
}

void CongratulatoryGiftItem::RefreshTextInfo(std::int32_t nowDay) {
  if (_title) _title->SetText(player::UITextHelper::GetStr("DayIndex", static_cast<std::int64_t>(nowDay)));
}

void CongratulatoryGiftItem::SetFinallyBtn() {
  // Index 1 exists only if the controller has a second page.
  if (_finally && _finally->PageCount() > 1) _finally->SetSelectedIndex(1);
}

void CongratulatoryGiftItem::OnGetClick() {
  const RechargeData* data = RechargeHelper::Data();
  if (!data) return;
  // The state set by the last FillDay picks the request. Neither call passes the cell's day, only
  // the activity and its turn; in other states a tap does nothing.
  if (btnState == RechargeHelper::kMakeUp) {
    RechargeHelper::RequestResign(data->activityID, data->turn);
  } else if (btnState == RechargeHelper::kClaimable) {
    RechargeHelper::RequestRecharge(data->activityID, data->turn);
  }
}

// ---- the page ----

platform::Task<bool> AliceCongratulatoryGiftDialog::WaitReady() {
  // Needs the season id that OnCreate reads from the arguments, so OnCreate has to run first.
  platform::Task<> tables = detail_EventCellParts::LoadSeasonTables(_seasonId);
  co_await std::move(tables);
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void AliceCongratulatoryGiftDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  actParam = ActParam::Parse(args);
  _seasonId = actParam.seasonID;
}

void AliceCongratulatoryGiftDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_btnClose", _btnClose, "GButton");
  f.Wrap("_btnCharge", _btnCharge);
  f.Control("_time", _time, "GTextField");
  f.Control("_chargeText", _chargeText, "GTextField");
  f.Control("_contentDesc", _contentDesc, "GTextField");
  f.Control("_rechargeText", _rechargeText, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_text", _text);
  f.Wrap("_txtTime", _txtTime);
  f.Control("_finalDay", _finalDay, "CongratulatoryGiftItem");
  UIDialog::DescribeFields(f);
}

void AliceCongratulatoryGiftDialog::InitComponent() {
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderDay(index, cell); });
  if (_txtTime) _txtTime->SetBaseFormat(config::ClientParameterTable::FormatTimeDayHourMinute);
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
  // The charge button is a wrapper, so the click is attached to the component it holds, which may
  // be null.
  if (_btnCharge && _btnCharge->Content())
    _btnCharge->Content()->OnClick().Add([this](platform::EventContext&) { OnBtnCharge(); });
}

void AliceCongratulatoryGiftDialog::OnShow() {
  UIDialog::OnShow();
  Assgin();
}

void AliceCongratulatoryGiftDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  // Nothing is repainted until the recharge data changes. The countdown and the recharge tip are
  // left out below because they are built from season values, not from this data.
  if (!agent || !agent->Get<RechargeData>().IsDirty()) return;
  RefreshDayShow();
  RefreshListShow();
  RefreshSignInShow();
  RefreshTextShow();
}

void AliceCongratulatoryGiftDialog::Assgin() {
  // Must come first: the reward lists and the number of days are both read from this row.
  table = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  RefreshDayShow();
  RefreshCountDownTime();
  RefreshListShow();
  RefreshSignInShow();
  RefreshTextShow();
  RefreshRechargeShow();
}

void AliceCongratulatoryGiftDialog::RefreshDayShow() {
  const RechargeData* data = RechargeHelper::Data();
  if (_time && data) _time->SetText(player::UITextHelper::GetStr("TexDay", static_cast<std::int64_t>(data->chargeDay)));
}

void AliceCongratulatoryGiftDialog::RefreshCountDownTime() {
  const std::int64_t end = ActivityTemplateHelper::GetEndTime(_seasonId);
  if (!_txtTime) return;
  // From 86399 seconds, 23:59:59, the countdown switches from the day format set in InitComponent
  // to hours, minutes and seconds.
  if (end - net::ServerTimeHelper::unixTime() <= 86399)
    _txtTime->SetBaseFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond);
  // The empty callback means that this page adds no action of its own for the end of the
  // countdown.
  _txtTime->SetEndTime(end, {});
}

void AliceCongratulatoryGiftDialog::FillDay(CongratulatoryGiftItem& cell, std::int32_t day, bool final) {
  // Days count from 1 and reward lists from 0, so day 3 reads list 2.
  cell.SetRechargeItem(RechargeHelper::GetRewardList(table, day - 1));
  // The state has to be stored before RefreshButtonInfo, which takes the page, the tap area and
  // the claimed marks from it.
  cell.btnState = RechargeHelper::GetButtonState(day, _seasonId);
  cell.RefreshButtonInfo();
  cell.RefreshTextInfo(day);
  if (final) cell.SetFinallyBtn();
}

void AliceCongratulatoryGiftDialog::RefreshListShow() {
  const std::int32_t days = RechargeHelper::GetPayDayCount(table);
  // The last day goes to the separate final cell if the screen has one: 7 days then give 6 list
  // cells and day 7 apart, otherwise all 7 are in the list. The lower bound keeps 0 days from
  // asking for -1 cells.
  if (_list) _list->SetNumItems(std::max(days - (_finalDay ? 1 : 0), 0));
  if (_finalDay && days > 0) FillDay(*_finalDay, days, true);
}

void AliceCongratulatoryGiftDialog::RenderDay(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<CongratulatoryGiftItem*>(obj);
  if (!cell || index < 0) return;
  // The last list cell gets the final look only when there is no separate final-day cell, so just
  // one cell carries it.
  const bool lastInList = _list && _list->NumItems() == index + 1 && !_finalDay;
  FillDay(*cell, index + 1, lastInList);
}

void AliceCongratulatoryGiftDialog::RefreshSignInShow() {
  const RechargeData* data = RechargeHelper::Data();
  const std::int64_t left = ActivityTemplateHelper::GetEndTime(_seasonId) - net::ServerTimeHelper::unixTime();
  // The hint belongs to the last 24 hours, and a negative rest after the end passes this test too.
  // Whether it applies is left to ShowsMakeUpHint, where the two pages differ.
  if (data && left < 86400 && ShowsMakeUpHint()) {
    platform::uitk::SelectPage(_state, 1);
    // The text below takes this cost twice, as its first and third value. Its second value is
    // today's pay above the season's cost, at least 0: 80 paid against 50 gives 30, and 30 against
    // 50 gives 0.
    const std::int64_t resign = RechargeHelper::ResignCost(_seasonId);
    // Held: the server's pay of today may lie at either end of the int.
    const std::int64_t beyond =
        std::max(core::ServerNumber::HeldDifference(data->payToday, RechargeHelper::GetCost(_seasonId)), 0);
    if (_contentDesc) {
      _contentDesc->SetText(player::UITextHelper::GetStr("CongratulatoryGiftTip", resign, beyond, resign,
                                                         static_cast<std::int64_t>(data->resignTimes)));
    }
  } else {
    platform::uitk::SelectPage(_state, 0);
  }
}

bool AliceCongratulatoryGiftDialog::ShowsMakeUpHint() const {
  // Asks about the season's last pay day, while the new-year skin looks at a fixed day.
  return RechargeHelper::CheckShowResignText(RechargeHelper::GetPayDayCount(table), _seasonId);
}

void AliceCongratulatoryGiftDialog::RefreshTextShow() {
  const RechargeData* data = RechargeHelper::Data();
  if (!data) return;
  const std::int64_t cost = RechargeHelper::GetCost(_seasonId);
  platform::uitk::SelectPage(_text, RechargeHelper::CheckTodayIsCharge(_seasonId) ? 1 : 0);
  if (_chargeText) {
    // The paid amount is capped at the cost, so 80 paid against 50 reads as 50 of 50.
    _chargeText->SetText(
        player::UITextHelper::GetStr("CongratulatoryGiftRechargeNumTip", std::min<std::int64_t>(data->payToday, cost), cost));
  }
}

void AliceCongratulatoryGiftDialog::RefreshRechargeShow() {
  if (_rechargeText) {
    _rechargeText->SetText(player::UITextHelper::GetStr("CongratulatoryGiftRechargeTip",
                                                        static_cast<std::int64_t>(RechargeHelper::GetCost(_seasonId))));
  }
}

void AliceCongratulatoryGiftDialog::OnBtnCharge() {
  // The target is opened through its config row as a plain UIDialog with empty arguments, and
  // nothing waits for it.
  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("MoneyGiftComponent"), ui::UIDialog::Args{}).Forget();
}

// ---- the new-year skin ----

void NewYearCongratulatoryGiftDialog::OnOpen() {
  UIDialog::OnOpen();
  // The skin paints here, so data and season row are read once at opening.
  Assgin();
}

// Calls the base dialog's OnShow directly, so showing the page does not run Assgin a second time
// after OnOpen.
void NewYearCongratulatoryGiftDialog::OnShow() { UIDialog::OnShow(); }

bool NewYearCongratulatoryGiftDialog::ShowsMakeUpHint() const {
  // The rule is tied to day 10 whatever the season's number of days: the hint shows while that day
  // is locked or claimable, and not in its other states.
  const std::int32_t day10 = RechargeHelper::GetButtonState(10, _seasonId);
  return day10 == RechargeHelper::kLocked || day10 == RechargeHelper::kClaimable;
}

}  // namespace activity
