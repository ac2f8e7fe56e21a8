/*
 * Drives the season preview pop-up from loading its tables to storing its check box. Assgin turns
 * the time since the season's start into a day number and sets the gift state, red dot, pass icons
 * and pass page from it. GetAward only sends a request; the gift changes when OnUpdate sees the
 * received days change and runs Assgin again. OnOpen builds the storage key that StoreCheck needs
 * later.
 */
#include "activity/ads/SeasonPreviewDialog.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateHelper.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "commerce/SeasonBuyBP.h"
#include "commerce/SeasonData.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonPreviewRewardTable.h"
#include "config/ActivitySeasonTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "config/activity_params/Seasons.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/Activity.h"
#include "net/LoginHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "player/PlayerData.h"
#include "player/UserLocalStorageHelper.h"

namespace activity {

namespace detail_SeasonPreviewDialog {

using H = ActivityTemplateHelper;

// A null row is accepted and loads nothing, so callers can pass a lookup result unchecked. The
// cast is needed because the season table hands out const rows while LoadNests fills the nested
// tables inside them.
platform::Task<> LoadNestsOf(const config::ActivitySeason* row) {
  if (row) co_await data::TableHelper::LoadNests(const_cast<config::ActivitySeason*>(row), false);
}

// Gives null alike for a missing season, a reward table not yet loaded and a day without a row, so
// callers have one "no reward" case to handle.
const config::ActivitySeasonPreviewReward* RewardOf(const config::ActivitySeason* row, std::int32_t day) {
  const config::ActivitySeasonPreviewRewardTable* rewards = row ? row->ActivitySeasonPreviewRewardTable() : nullptr;
  return rewards && rewards->IsLoaded() ? rewards->Get(day) : nullptr;
}

// The hook may be unset or may return no list; both count as not taken.
bool DayTaken(std::int32_t day) {
  const auto& received = commerce::SeasonServices::Get().previewReceivedDays;
  const std::optional<std::vector<std::int32_t>> days = received ? received() : std::nullopt;
  return days && std::ranges::find(*days, day) != days->end();
}

}  // namespace detail_SeasonPreviewDialog

namespace dsp = detail_SeasonPreviewDialog;

void SeasonPreviewDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_buyBtn", _buyBtn, "GButton");
  f.Control("_left", _left, "GButton");
  f.Control("_right", _right, "GButton");
  f.Control("_gift", _gift, "GLoader");
  f.Controller("_page", _page);
  f.Controller("_award", _award);
  f.Controller("_redDot", _redDot);
  f.Control("_desc", _desc, "GTextField");
  f.Wrap("_pass", _pass);
  f.Control("_icon1", _icon1, "GLoader");
  f.Control("_icon2", _icon2, "GLoader");
  ActivityAdBaseDialog::DescribeFields(f);
}

// The season table has to be loaded before its rows are looked up. Besides the previewed season,
// the nested tables of the season after the server's current one are loaded: with the player in
// season 4, that is the row with Turn 5.
platform::Task<bool> SeasonPreviewDialog::WaitReady() {
  if (!config::ActivitySeasonTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::ActivitySeasonTable>();
  if (!config::PayStoreTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::PayStoreTable>();
  const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  co_await dsp::LoadNestsOf(seasons.Get(_actParam.seasonID));
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t nowSeason = agent ? agent->Get<player::PlayerData>().info.seasonID : 0;
  for (const config::ActivitySeason& row : seasons.RawData()) {
    if (row.ActivityID == config::ClientParameterTable::SeasonActivityId &&
        row.Turn == core::ServerNumber::HeldSum(nowSeason, 1)) {
      // The break right after the wait ends the walk, so the loop does not step on through rows
      // that a reload could have replaced meanwhile.
      co_await dsp::LoadNestsOf(&row);
      break;
    }
  }
  co_return true;
}

void SeasonPreviewDialog::OnCreate(const Args& args) {
  ActivityAdBaseDialog::OnCreate(args);
  _actParam = ActParam::Parse(args);
}

void SeasonPreviewDialog::InitComponent() {
  ActivityAdBaseDialog::InitComponent();
  ActivityId = kPreviewActivity;
  UnlockId = "ActSeasonPreview";
  if (_left) _left->OnClick().Add([this](platform::EventContext&) { Left(); });
  if (_right) _right->OnClick().Add([this](platform::EventContext&) { Right(); });
  if (_buyBtn) _buyBtn->OnClick().Add([this](platform::EventContext&) { GoPass(); });
  if (_gift) _gift->OnClick().Add([this](platform::EventContext&) { GetAward(); });
  // Left, Right and GoPass only move the page; the text follows through this change event.
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { ShowDesc(); });
}

void SeasonPreviewDialog::OnOpen() {
  ActivityAdBaseDialog::OnOpen();
  Assgin();
  ShowPass();
  const config::ActivitySeason* table = Season();
  if (!table) return;
  const core::DateTimeOffset today = core::GameTime::Now();
  // The key changes with the date, so a new day starts with the box unticked. Activity 100, turn
  // 2, player 1001 on 5 March gives "100210013_5".
  key = std::to_string(table->ActivityID) + std::to_string(table->Turn) + net::LoginHelper::GetPlayerUID() +
        std::to_string(today.Month()) + "_" + std::to_string(today.Day());
  const std::int32_t stored = player::UserLocalStorageHelper::GetInt(key, 0);
  if (_selectBtn) _selectBtn->SetSelected(stored != 0);
  // Writes back the value just read, so opening the dialog never alters the player's choice.
  player::UserLocalStorageHelper::SetInt(key, stored, core::DataValidityType::Permanent);
}

const config::ActivitySeason* SeasonPreviewDialog::Season() const { return dsp::H::GetSeasonConfig(_actParam.seasonID); }

void SeasonPreviewDialog::Assgin() {
  const config::ActivitySeason* table = Season();
  if (!table) return;
  const std::int64_t since = core::GameTime::UnixTimeSeconds() - dsp::H::GetStartTime(_actParam.seasonID);
  // curDay counts from 0 while reward rows count from 1, hence the + 1 in each lookup. One hour
  // after the start, 3600 / 86400 gives 0, which is day 1; after 90000 seconds it gives 1, which
  // is day 2.
  curDay = static_cast<std::int32_t>(since) / 86400;
  exists = dsp::DayTaken(curDay + 1);
  const bool reward = dsp::RewardOf(table, curDay + 1) != nullptr;
  // Page 0 means no reward today, 1 ready to claim, 2 already taken. A missing reward wins over a
  // taken day, and the red dot shows only in state 1.
  platform::uitk::SelectPage(_award, !reward ? 0 : (exists ? 2 : 1));
  platform::uitk::SelectPage(_redDot, reward && !exists ? 1 : 0);
  const config::ActivityParameterTable* params = table->ActivityParameterTable();
  // Entries 0 and 1 are both read below, so a shorter icon list skips the whole block and passPage
  // keeps its previous value, 5 at first.
  if (params && params->IsLoaded() && params->Seasons().SeasonIcons.size() >= 2) {
    passPage = params->Seasons().BuyPage;
    const config::ItemTable& items = config::ItemTable::Instance();
    const config::Item* first = items.IsLoaded() ? items.Get(params->Seasons().SeasonIcons[0]) : nullptr;
    const config::Item* second = items.IsLoaded() ? items.Get(params->Seasons().SeasonIcons[1]) : nullptr;
    if (_icon1 && first) _icon1->SetUrl(first->Icon);
    if (_icon2 && second) _icon2->SetUrl(second->Icon);
  }
}

// The exists flag is left alone here, since only Assgin sets it from the received days. Sending
// the request therefore does not show the day as taken.
void SeasonPreviewDialog::GetAward() {
  if (exists) return;
  // A day the reloaded reward table no longer has asks for nothing.
  const config::ActivitySeasonPreviewReward* reward = dsp::RewardOf(Season(), curDay + 1);
  const pbproto::ActivityLoopInfo* loop = dsp::H::GetLoopInfo(_actParam.seasonID);
  core::GameAgent* agent = core::GameAgent::Default();
  if (!reward || !loop || !agent) return;
  // Activity and turn come from the server's loop info, not from the season row, so without that
  // info no request goes out.
  commerce::SeasonHelper::GetSeasonPreviewDailyAward(*agent, loop->ActivityID, loop->Turn, reward->Day);
}

void SeasonPreviewDialog::ShowDesc() {
  const config::ActivitySeason* table = Season();
  const config::ActivityParameterTable* params = table ? table->ActivityParameterTable() : nullptr;
  if (!_desc || !_page || !params || !params->IsLoaded() || params->Seasons().SeasonPreview.empty()) return;
  const int last = static_cast<int>(params->Seasons().SeasonPreview.size()) - 1;
  // A page beyond the last text shows the last one: with three texts, page 4 shows index 2. The
  // empty check above keeps last at 0 or more, which clamp needs for its bounds to be in order.
  _desc->SetText(params->Seasons().SeasonPreview[static_cast<std::size_t>(std::clamp(_page->SelectedIndex(), 0, last))]);
}

void SeasonPreviewDialog::GoPass() { platform::uitk::SelectPage(_page, passPage); }

void SeasonPreviewDialog::Left() {
  if (!_page || _page->PageCount() == 0) return;
  const int n = _page->PageCount();
  // Adding n before the modulo keeps the result from going negative: with 5 pages, page 0 gives (0
  // + 5 - 1) % 5 = 4. The page count check above prevents a modulo by zero.
  _page->SetSelectedIndex((_page->SelectedIndex() + n - 1) % n);
}

void SeasonPreviewDialog::Right() {
  if (!_page || _page->PageCount() == 0) return;
  _page->SetSelectedIndex((_page->SelectedIndex() + 1) % _page->PageCount());
}

void SeasonPreviewDialog::ShowPass() {
  if (_pass) _pass->Assign(_actParam.seasonID);
}

// The key stays empty when OnOpen found no season row, and then nothing is written. Without a
// check box, 0 is stored.
void SeasonPreviewDialog::StoreCheck() {
  if (key.empty()) return;
  player::UserLocalStorageHelper::SetInt(key, _selectBtn && _selectBtn->Selected() ? 1 : 0, core::DataValidityType::Permanent);
}

// StoreCheck reads key and _selectBtn after the base call, so the base must leave both usable.
void SeasonPreviewDialog::GoClose() {
  ActivityAdBaseDialog::GoClose();
  StoreCheck();
}

void SeasonPreviewDialog::ClickGo() {
  ActivityAdBaseDialog::ClickGo();
  StoreCheck();
}

// Polls for changes each time it runs: the preview hook refreshes the day's state, and a dirty
// payment, month card or season record assigns the pass again. The pass is updated last, so it
// works on the newest assignment.
void SeasonPreviewDialog::OnUpdate() {
  ActivityAdBaseDialog::OnUpdate();
  const ActivityServices::Variants& v = ActivityServices::Get().variants;
  if (v.seasonPreviewChanged && v.seasonPreviewChanged()) Assgin();
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && (agent->Get<commerce::PayInfoData>().IsDirty() || agent->Get<commerce::MonthCardData>().IsDirty() ||
                agent->Get<commerce::SeasonData>().IsDirty()))
    ShowPass();
  if (_pass) _pass->Update();
}

}  // namespace activity
