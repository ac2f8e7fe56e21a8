/*
 * Fills seven day cells and a countdown from the season row and the recharge rules. OnCreate takes
 * the season id from the arguments, and WaitReady and all later lookups depend on it.
 * InitComponent collects the cells, OnOpen fetches the row and draws everything, and OnUpdate
 * redraws the cells and day count whenever the recharge node is dirty. A tap on a cell sends a
 * request without touching the cell, whose look changes only with a later refresh.
 */
#include "activity/events/RechargeDialog.h"

#include <string>

#include "activity/ActivityTemplateHelper.h"
#include "activity/events/DiamondReturnData.h"
#include "activity/events/EventCellParts.h"
#include "activity/events/RechargeButtonItem.h"
#include "activity/events/RechargeData.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivityTotalPayTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace activity {

// ---- the day cell ----

void RechargeItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<RechargeItem>(); });
}

void RechargeItem::ConstructFromResource() {
  // Binding comes first because it fills _btn, which the click handler below is attached to.
  ui::UIControlBinding::BindFields(this, this);
  if (_btn && _btn->Content()) _btn->Content()->OnClick().Add([this](platform::EventContext&) { OnBtnClick(); });
}

void RechargeItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item1", _item1, "UnitItem");
  f.Control("_item2", _item2, "UnitItem");
  f.Control("_day_text", _day_text, "GTextField");
  f.Wrap("_btn", _btn);
}

// The list is flat: {24, 3, 25, 1} gives 3 of item 24 and 1 of item 25. A list of two or three
// numbers fills the first cell only.
void RechargeItem::SetRechargeItem(const std::vector<std::int32_t>& list) {
  if (_item1 && list.size() >= 2) {
    _item1->SetInfo(list[0], list[1]);
    _item1->SetClickDefault(true);
  }
  if (_item2 && list.size() >= 4) {
    _item2->SetInfo(list[2], list[3]);
    _item2->SetClickDefault(true);
  }
}

// btnState doubles as the page index of the button's state controller, so the RechargeHelper
// constants and the pages must keep the same order. The dot marks claimable days only, although
// CheckChargeRedDot also counts make-ups.
void RechargeItem::RefreshButtonInfo() {
  if (!_btn) return;
  _btn->SetRedDot(btnState == RechargeHelper::kClaimable);
  _btn->SetBtnState(btnState);
}

void RechargeItem::RefreshTextInfo(std::int32_t day) {
  if (_day_text) _day_text->SetText(player::UITextHelper::GetStr("DayIndex", static_cast<std::int64_t>(day)));
}

// Acts on the btnState of the last refresh, but reads the activity and turn from the node at the
// moment of the tap.
void RechargeItem::OnBtnClick() {
  if (btnState == RechargeHelper::kClaimable) {
    const RechargeData* data = RechargeHelper::Data();
    if (data) RechargeHelper::RequestRecharge(data->activityID, data->turn);
  } else if (btnState == RechargeHelper::kLocked) {
    ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("MoneyGiftComponent"), ui::UIDialog::Args{}).Forget();
  }
}

// ---- the screen ----

platform::Task<bool> RechargeDialog::WaitReady() {
  // The season's tables are awaited before the base's own readiness, so the screen is not ready
  // until both have finished.
  platform::Task<> tables = detail_EventCellParts::LoadSeasonTables(_seasonId);
  co_await std::move(tables);
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void RechargeDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  actParam = ActParam::Parse(args);
  _seasonId = actParam.seasonID;
}

void RechargeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnClose", _btnClose, "GButton");
  f.Control("_time", _time, "GTextField");
  f.Wrap("_txtTime", _txtTime);
  UIDialog::DescribeFields(f);
}

void RechargeDialog::InitComponent() {
  // The format for longer spans; RefreshCountDownTime replaces it when less than a day is left.
  if (_txtTime) _txtTime->SetBaseFormat(config::ClientParameterTable::FormatTimeDayHourMinute);
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
  for (int d = 1; d <= kDays; ++d) {
    // The cast gives null for a missing child and also for one that was not built as a
    // RechargeItem, which takes Register to have run for its address beforehand. Null is logged
    // and stored, and RefreshPageInfo skips that day.
    auto* cell = Content ? dynamic_cast<RechargeItem*>(Content->GetChild("day_" + std::to_string(d))) : nullptr;
    if (!cell) core::Log::Error("RechargeDialog: the content has no day cell day_" + std::to_string(d));
    rechargeItems[static_cast<std::size_t>(d - 1)] = cell;
  }
}

void RechargeDialog::OnOpen() {
  UIDialog::OnOpen();
  // Looked up once per opening and reused by later refreshes. When it is null the reward lists are
  // empty and the cells keep their items.
  table = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  Assgin();
}

void RechargeDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  // Skips the redraw in frames without new data. The flag is only read here, not cleared, and the
  // countdown is not part of this refresh.
  if (!agent || !agent->Get<RechargeData>().IsDirty()) return;
  RefreshPageInfo();
  RefreshDayShow();
}

void RechargeDialog::Assgin() {
  RefreshPageInfo();
  RefreshDayShow();
  RefreshCountDownTime();
}

void RechargeDialog::RefreshPageInfo() {
  // Days count from 1 for the state and the title, but from 0 for the reward row and the array.
  // The state must be set before RefreshButtonInfo, which draws from it.
  for (int d = 1; d <= kDays; ++d) {
    RechargeItem* cell = rechargeItems[static_cast<std::size_t>(d - 1)];
    if (!cell) continue;
    cell->btnState = RechargeHelper::GetButtonState(d, _seasonId);
    cell->SetRechargeItem(RechargeHelper::GetRewardList(table, d - 1));
    cell->RefreshButtonInfo();
    cell->RefreshTextInfo(d);
  }
}

void RechargeDialog::RefreshDayShow() {
  const RechargeData* data = RechargeHelper::Data();
  if (_time && data) _time->SetText(player::UITextHelper::GetStr("TexDay", static_cast<std::int64_t>(data->chargeDay)));
}

// Counts down to this screen's own season (the legacy current-season channel may name another).
void RechargeDialog::RefreshCountDownTime() {
  if (!_txtTime) return;
  const std::int64_t end = ActivityTemplateHelper::GetEndTime(_seasonId);
  // The same limit as CheckIsLastDay: 90000 seconds left keep the day format, 80000 switch to
  // hours, minutes and seconds.
  if (end - net::ServerTimeHelper::unixTime() < 86400)
    _txtTime->SetBaseFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond);
  _txtTime->SetEndTime(end, {});
}

}  // namespace activity
