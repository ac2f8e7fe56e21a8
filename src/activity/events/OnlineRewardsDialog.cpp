/*
 * Shows today's online-time rewards as a list of rows, each waiting, counting down, claimable or
 * claimed. The dialog copies the award rows into Awards, works out each row's start and end from
 * the last login and the credited seconds, and hands both to the cell, which picks its state. A
 * claim is only sent from here; the rows change when PlayerValueData turns dirty or a countdown
 * calls back, and both lead to Refresh. WaitReady loads the table first, since Refresh lists
 * nothing without it.
 */
#include "activity/events/OnlineRewardsDialog.h"

#include <algorithm>

#include "activity/events/EventCellParts.h"
#include "config/OnlineAwardTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "home/CommunityDialog.h"
#include "item/ItemUIHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_OnlineRewardsDialog {

// Gives 0 without an agent, which the callers read as no seconds credited or as not claimed.
std::uint64_t Value(pbproto::PlayerValueType type, std::int32_t sub) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<player::PlayerValueData>().GetValue(type, sub) : 0;
}

}  // namespace detail_OnlineRewardsDialog

// ---- the reward cell ----

void UnitTopupitem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitTopupitem>(); });
}

void UnitTopupitem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "GLoader");
  f.Controller("_state", _state);
}

void UnitTopupitem::SetItem(const item::ItemWrapInfo& info, bool showNum, bool canClick) {
  item::ItemUIHelper::SetGLoaderInfo(_item, info, showNum, canClick);
}

void UnitTopupitem::SetState(int index) { platform::uitk::SelectPage(_state, index); }

// ---- the online row ----

void OnlineRewardsItem::Register(const std::string& url) {
  // RenderReward casts each list child to this class, so a cell made from an unregistered url
  // would be left unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<OnlineRewardsItem>(); });
}

void OnlineRewardsItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_time) _time->SetBaseFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond);
  // Added once per cell and kept through later Assign calls, since ClickGet reads the id and state
  // at the time of the click.
  if (_click) _click->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
}

void OnlineRewardsItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitTopupitem");
  f.Controller("_state", _state);
  f.Control("_title", _title, "GTextField");
  f.Wrap("_time", _time);
  f.Control("_click", _click, "GButton");
}

// Fills the cell for one row and picks its state. The order of the tests matters: a claimed row's
// end has normally passed too, so the claim is tested before the times. With start 9700 and end
// 10300, a now of 9699 is waiting, 10100 is counting and 10300 is already claimable.
void OnlineRewardsItem::Assign(const config::OnlineAward* row, std::int64_t start, std::int64_t end,
                               std::function<void()> callback, std::uint64_t claimed) {
  if (!row) return;
  _infoId = row->ID;
  if (_title) _title->SetText(player::UITextHelper::GetStr("OnlineTimes", static_cast<std::int64_t>(row->Time)));
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  if (claimed == 1) {
    state = kClaimed;
  } else if (now >= end) {
    state = kClaimable;
  } else if (now < start) {
    state = kWaiting;
  } else {
    state = kCounting;
    // Only a counting row hands its callback on. A cell that later takes another state keeps this
    // end time in _time, but Step no longer updates it.
    if (_time) _time->SetEndTime(end, std::move(callback));
  }
  if (state == kWaiting) {
    core::GameAgent* agent = core::GameAgent::Default();
    const std::uint64_t total = detail_OnlineRewardsDialog::Value(pbproto::PlayerValueType::PlayerValueOnlineTotal, 0);
    const std::uint32_t login = agent ? agent->Get<player::PlayerData>().info.todayLastLoginTime() : 0;
    core::Log::Info("数据错误：startTime:" + std::to_string(start) + "ServerTimeHelper.unixTime:" + std::to_string(now) +
                    "endTime:" + std::to_string(end) + "ConfigId:" + std::to_string(row->ID));
    core::Log::Info("数据错误：PlayerValueType.PlayerValueOnlineTotal:" + std::to_string(total) +
                    "\nloginTime:" + std::to_string(login));
  }
  if (_item) {
    // The item's own click is off while the row is claimable, which leaves the tap to ClickGet. An
    // Award of fewer than two entries leaves the cell's item as it was.
    if (row->Award.size() >= 2) _item->SetItem(item::ItemWrapInfo(row->Award[0], row->Award[1]), true, state != kClaimable);
    // Assign runs again on refresh, so without this clear one tap would send the claim once for
    // each earlier Assign.
    _item->OnClick().Clear();
    _item->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
  }
  platform::uitk::SelectPage(_state, state);
}

// Does nothing unless the last Assign found the row claimable. The state isn't changed here; it
// becomes claimed when a later Assign is given the value 1.
void OnlineRewardsItem::ClickGet() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && _infoId && state == kClaimable) home::OnlineRewardHelper::SendOnlineRewardRequest(*agent, *_infoId);
}

void OnlineRewardsItem::Step() {
  if (_time && state == kCounting) _time->Update();
}

// ---- the dialog ----

platform::Task<bool> OnlineRewardsDialog::WaitReady() {
  if (!config::OnlineAwardTable::Instance().IsLoaded()) {
    platform::Task<> table = data::TableHelper::LoadTable<config::OnlineAwardTable>();
    co_await std::move(table);
  }
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void OnlineRewardsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_close", _close, "GButton");
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void OnlineRewardsDialog::InitComponent() {
  // Binds the described fields against _widget, so it has to come before the handlers, which need
  // _close and _list set.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderReward(index, cell); });
}

void OnlineRewardsDialog::OnOpen() {
  UIDialog::OnOpen();
  Refresh();
}

void OnlineRewardsDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<player::PlayerValueData>().IsDirty()) Refresh();
  if (!_list) return;
  // The child count is read again on each pass, because a countdown that ends inside Step may
  // refresh the list.
  for (int i = 0; i < _list->NumChildren(); ++i) {
    if (auto* cell = dynamic_cast<OnlineRewardsItem*>(_list->GetChildAt(i))) cell->Step();
  }
}

void OnlineRewardsDialog::Refresh() {
  Awards.clear();
  if (config::OnlineAwardTable::Instance().IsLoaded()) {
    // Rows stay in the order Get returns them. StartOf takes the previous row's Time as a row's
    // start, so that order has to run by rising Time.
    for (const config::OnlineAward* row : config::OnlineAwardTable::Instance().Get(1)) {
      if (row) Awards.push_back(*row);
    }
  }
  if (_list) _list->SetNumItems(static_cast<int>(Awards.size()));
}

// Login minus the credited seconds is the base from which the row times are counted. With login
// 10000, total 300 and rows of 10 and 30 minutes, row 0 starts at 9700 and row 1 at 10000 + 600 -
// 300 = 10300, which is also row 0's end.
std::int64_t OnlineRewardsDialog::StartOf(std::size_t i) const {
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int64_t login = agent ? agent->Get<player::PlayerData>().info.todayLastLoginTime() : 0;
  // Cut to 32 bits and then widened to signed, so that the subtraction below can't wrap around as
  // an unsigned one could.
  const auto total = static_cast<std::int64_t>(
      static_cast<std::uint32_t>(detail_OnlineRewardsDialog::Value(pbproto::PlayerValueType::PlayerValueOnlineTotal, 0)));
  if (i == 0 || i > Awards.size()) return login - total;
  return login + static_cast<std::int64_t>(Awards[i - 1].Time) * 60 - total;
}

// Uses row i's own Time where StartOf uses the row before: with the same numbers, row 1 ends at
// 10000 + 1800 - 300 = 11500. An index past the rows gives the bare base.
std::int64_t OnlineRewardsDialog::EndOf(std::size_t i) const {
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int64_t login = agent ? agent->Get<player::PlayerData>().info.todayLastLoginTime() : 0;
  const auto total = static_cast<std::int64_t>(
      static_cast<std::uint32_t>(detail_OnlineRewardsDialog::Value(pbproto::PlayerValueType::PlayerValueOnlineTotal, 0)));
  if (i >= Awards.size()) return login - total;
  return login + static_cast<std::int64_t>(Awards[i].Time) * 60 - total;
}

void OnlineRewardsDialog::RenderReward(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<OnlineRewardsItem*>(obj);
  if (index < 0 || !cell || static_cast<std::size_t>(index) >= Awards.size()) return;
  const auto i = static_cast<std::size_t>(index);
  const std::uint64_t claimed = detail_OnlineRewardsDialog::Value(pbproto::PlayerValueType::PlayerValueOnlineAward, Awards[i].ID);
  // The address into Awards serves only during the call, as Refresh clears the vector; the cell
  // keeps the id.
  cell->Assign(
      &Awards[i], StartOf(i), EndOf(i), [this] { Refresh(); }, claimed);
}

}  // namespace activity
