/*
 * Shows the seven-day sign-in rewards as a list of day cells with a separate cell for the last
 * day. Opening copies the row ids of the seven-day track, and Show then combines them with the
 * server's sign-in record to give each cell its row first and its state second. A tap on a
 * claimable cell only sends a request; the cell changes when the sign-in data turns dirty and
 * OnUpdate draws again. The ids must therefore be filled before Show runs.
 */
#include "activity/events/Day7SignInDialog.h"

#include <algorithm>

#include "activity/events/EventCellParts.h"
#include "activity/events/EventDays.h"
#include "activity/events/OnlineRewardsDialog.h"
#include "commerce/SignInData.h"
#include "config/SignInTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "item/ItemHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace activity {

namespace detail_Day7SignInDialog {

// The one key for both the config rows and the server's sign-in record of this track.
constexpr std::int32_t kSevenTrack = static_cast<std::int32_t>(pbproto::SignInAwardType::SignInAwardSeven);
// Days count from 1 and cell indices from 0, so this day is index 6.
constexpr int kLastDay = 7;

}  // namespace detail_Day7SignInDialog

// ---- the day cell ----

void UIDay7Item::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UIDay7Item>(); });
}

void UIDay7Item::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_clickitem) _clickitem->OnClick().Add([this](platform::EventContext&) { ClickItem(); });
}

void UIDay7Item::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_costNum", _costNum, "GTextField");
  f.Control("_item", _item, "UnitTopupitem");
  f.Controller("_state", _state);
  f.Controller("_showtype", _showtype);
  f.Controller("_finally", _finally);
  f.Control("_click", _click, "GButton");
  f.Control("_clickitem", _clickitem, "GButton");
}

// Keeps the row's ID instead of the pointer, because a table reload would leave the pointer
// dangling. An ID of 0 stands for no row.
void UIDay7Item::Assign(int index, const config::SignIn* item) {
  _Index = index;
  _awardId = item ? item->ID : 0;
  if (_click) {
    // Show assigns the same cells again and again; without the Clear the handlers would pile up
    // and one tap would send several claims.
    _click->OnClick().Clear();
    _click->OnClick().Add([this](platform::EventContext&) { Click(); });
  }
  Show();
}

const config::SignIn* UIDay7Item::AwardItem() const {
  const config::SignInTable& rows = config::SignInTable::Instance();
  return _awardId != 0 && rows.IsLoaded() ? rows.Get(_awardId) : nullptr;
}

void UIDay7Item::Show() {
  if (_title) _title->SetText(player::UITextHelper::GetStr("DayIndex", _Index + 1));
  const config::SignIn* award = AwardItem();
  if (!award) return;
  // Award holds the item ID and then the count, so {24, 5} shows item 24 with "X5". With fewer
  // than two values the count text is emptied.
  const bool hasReward = award->Award.size() >= 2;
  if (_costNum) _costNum->SetText(hasReward ? "X" + std::to_string(award->Award[1]) : std::string());
  if (_item && hasReward) _item->SetItem(item::ItemWrapInfo(award->Award[0], award->Award[1]), false, true);
  platform::uitk::SelectPage(_showtype, award->ShowType);
  platform::uitk::SelectPage(_finally, _Index == 6 ? 1 : 0);
}

// The state is also kept for the taps, which claim only when it is kClaimable.
void UIDay7Item::ShowState(std::int32_t rewardState) {
  _stateInt = rewardState;
  platform::uitk::SelectPage(_state, rewardState);
}

void UIDay7Item::SendClaim() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent) commerce::SignInHelper::SendSignInRequest(*agent, pbproto::SignInAwardType::SignInAwardSeven, _Index + 1);
}

void UIDay7Item::Click() {
  if (_stateInt == kClaimable) SendClaim();
}

// Claims an open day; on a locked or claimed day it shows the tip of the award item instead.
void UIDay7Item::ClickItem() {
  if (_stateInt == kClaimable) {
    SendClaim();
    return;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  // A day a reload took away shows no tip.
  const config::SignIn* award = AwardItem();
  if (agent && award && !award->Award.empty()) item::ItemHelper::ShowAwardTip(*agent, award->Award[0]);
}

// ---- the dialog ----

platform::Task<bool> Day7SignInDialog::WaitReady() {
  // The table is loaded before the base class waits, so the rows are there when OnOpen copies
  // their ids.
  if (!config::SignInTable::Instance().IsLoaded()) {
    platform::Task<> table = data::TableHelper::LoadTable<config::SignInTable>();
    co_await std::move(table);
  }
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void Day7SignInDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_award", _award, "GList");
  f.Control("_finaward", _finaward, "UIDay7Item");
  f.Control("_close", _close, "GButton");
  f.Control("_vfx", _vfx);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void Day7SignInDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_award) _award->SetItemRenderer([this](int index, platform::GObject* cell) { RenderDay(index, cell); });
}

void Day7SignInDialog::OnOpen() {
  UIDialog::OnOpen();
  _getAwardDay.clear();
  _keyLst.clear();
  if (config::SignInTable::Instance().IsLoaded()) {
    if (const std::vector<std::int32_t>* ids =
            config::SignInTable::Instance().GetIdsByKey(detail_Day7SignInDialog::kSevenTrack)) {
      _keyLst = *ids;
    }
  }
  Show();
}

void Day7SignInDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<commerce::SignInData>().IsDirty()) Show();
}

// A claimed day wins over the clock. With a start on Monday at 15:00 UTC+8, day 2 opens on Tuesday
// at 00:00, not at 15:00. The comparison is strict, so in the opening second itself the day is
// still locked.
std::int32_t Day7SignInDialog::StateOf(int day) const {
  if (std::ranges::find(_getAwardDay, day) != _getAwardDay.end()) return UIDay7Item::kClaimed;
  // Day d opens at 00:00 UTC+8 of the day holding start + (d - 1) days.
  const std::int64_t opens =
      EventDays::DayStart(static_cast<std::int64_t>(_creatTime) + static_cast<std::int64_t>(day - 1) * EventDays::kDay);
  return opens < net::ServerTimeHelper::unixTime() ? UIDay7Item::kClaimable : UIDay7Item::kLocked;
}

void Day7SignInDialog::Show() {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::SignInInfo* record =
      agent ? agent->Get<commerce::SignInData>().GetValue(detail_Day7SignInDialog::kSevenTrack) : nullptr;
  // Without a record there is no start time to work out the days from, so the dialog closes
  // itself.
  if (!record) {
    Close();
    return;
  }
  _creatTime = record->StartTime;
  if (!record->DrawList.empty()) _getAwardDay = record->DrawList;
  const int n = static_cast<int>(_keyLst.size());
  // The last row belongs to _finaward, so seven rows give six list cells; max keeps an empty track
  // at zero.
  if (_award) _award->SetNumItems(std::max(0, n - 1));
  if (_finaward && n > 0) {
    _finaward->Assign(n - 1, config::SignInTable::Instance().Get(_keyLst.back()));
    _finaward->ShowState(StateOf(detail_Day7SignInDialog::kLastDay));
  }
  const bool lastTaken = std::ranges::find(_getAwardDay, detail_Day7SignInDialog::kLastDay) != _getAwardDay.end();
  if (_vfx) _vfx->SetVisible(!lastTaken);
}

void Day7SignInDialog::RenderDay(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<UIDay7Item*>(obj);
  // Guards the index into _keyLst.
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _keyLst.size()) return;
  cell->Assign(index, config::SignInTable::Instance().Get(_keyLst[static_cast<std::size_t>(index)]));
  cell->ShowState(StateOf(index + 1));
}

}  // namespace activity
