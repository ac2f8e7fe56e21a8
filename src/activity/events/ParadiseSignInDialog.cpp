/*
 * Draws a season's sign-in days as cells and sends a claim when a claimable one is tapped.
 * WaitReady loads the season's tables where needed, InitComponent notes the day keys, and Refresh
 * copies the claimed days and gives the cells their state and row. A cell must get SetState before
 * Assign, because Assign displays the state stored by then. Cells keep the season id and day
 * instead of the row, and look it up again on a tap. A claim changes nothing on the screen by
 * itself; the redraw comes when the sign-in data is dirty. The second skin keeps this flow and
 * overrides single steps of it.
 */
#include "activity/events/ParadiseSignInDialog.h"

#include <algorithm>

#include "activity/ActivityTemplateHelper.h"
#include "activity/events/EventCellParts.h"
#include "activity/events/EventDays.h"
#include "activity/events/ParadiseData.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySignInTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "item/ItemHelper.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"

namespace activity {

namespace detail_ParadiseSignInDialog {

// Null for a missing season, a table not loaded, or day 0, which a cell holds when it has no row.
// The row belongs to the table, so use the pointer at once and do not keep it across a reload.
const config::ActivitySignIn* DayRow(std::int32_t seasonId, std::int32_t day) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivitySignInTable* rows = season ? season->ActivitySignInTable() : nullptr;
  return rows && rows->IsLoaded() && day != 0 ? rows->Get(day) : nullptr;
}

}  // namespace detail_ParadiseSignInDialog

// ---- the day cell ----

void ParaItemSignIn::Register(const std::string& url) {
  // RenderDay casts list objects to this class and skips those that are not, so the cell's url has
  // to be registered before the list makes its cells.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ParaItemSignIn>(); });
}

void ParaItemSignIn::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The reward slots: "item1" .. "item3", each holding an item cell in its loader "item"; a slot
  // that is missing, or whose loader shows no item cell, is skipped.
  for (int k = 1; k <= _loopTime; ++k) {
    auto* slot = dynamic_cast<platform::GComponent*>(GetChild("item" + std::to_string(k)));
    auto* loader = slot ? dynamic_cast<platform::GLoader*>(slot->GetChild("item")) : nullptr;
    // A skipped slot leaves no gap in _list: without "item2", the cell of "item3" stands at
    // position 1 and shows the second reward.
    if (auto* cell = loader ? dynamic_cast<item::UnitItem*>(loader->Component()) : nullptr) _list.push_back(cell);
  }
}

void ParaItemSignIn::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_title2", _title2, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_finally", _finally);
  f.Controller("_showtype", _showtype);
  f.Control("_click", _click);
  f.Control("_clickitem", _clickitem);
  f.Control("_clickitem2", _clickitem2);
  f.Control("_clickitem3", _clickitem3);
}

// Without a row the rewards and pages stay as they are, but the title, state page and click
// handlers are still set, and day 0 makes later lookups find nothing.
void ParaItemSignIn::Assign(std::int32_t seasonId, const config::ActivitySignIn* awardInfo, std::int32_t index) {
  _seasonId = seasonId;
  _day = awardInfo ? awardInfo->Day : 0;
  _index = index;
  if (awardInfo) {
    const auto rewards = detail_EventCellParts::Pairs(awardInfo->Award);
    for (std::size_t k = 0; k < _list.size(); ++k) {
      if (!_list[k]) continue;
      // Set both ways, so a slot hidden for a row of few rewards comes back when the same cell is
      // given a row with more.
      if (HidesSpareSlots()) _list[k]->SetVisible(k < rewards.size());
      if (k < rewards.size()) _list[k]->SetInfo(rewards[k]);
    }
    platform::uitk::SelectPage(_showtype, awardInfo->ShowType);
    // Six numbers are three pairs of item and count. The page count is checked because page 2
    // exists only in a layout with at least three pages.
    if (HasThreeRewardPage() && awardInfo->Award.size() >= 6 && _finally && _finally->PageCount() > 2)
      _finally->SetSelectedIndex(2);
  }
  const std::string title = player::UITextHelper::GetStr("DayIndex", static_cast<std::int64_t>(_index));
  for (platform::GTextField* t : {_title, _title2}) {
    if (t) t->SetText(title);
  }
  platform::uitk::SelectPage(_state, _stateInt);
  const std::pair<platform::GObject*, int> areas[] = {{_clickitem, 0}, {_clickitem2, 1}, {_clickitem3, 2}, {_click, -1}};
  for (const auto& [area, k] : areas) {
    if (!area) continue;
    // Assign runs again on each redraw; without the clearing, handlers would pile up and one tap
    // would send the same claim several times.
    area->OnClick().Clear();
    // k is copied into the handler, which runs long after this loop has ended.
    area->OnClick().Add([this, k = k](platform::EventContext&) { ClickReward(k); });
  }
}

const config::ActivitySignIn* ParaItemSignIn::Award() const { return detail_ParadiseSignInDialog::DayRow(_seasonId, _day); }

// Looks the row up through the season and day of the last Assign, so before the first Assign the
// given index is used unchanged. A row of three rewards overrides it with page 2 where the skin
// has that page.
void ParaItemSignIn::SetFinallyType(int index) {
  const config::ActivitySignIn* award = Award();
  if (HasThreeRewardPage() && award && award->Award.size() >= 6) index = 2;
  platform::uitk::SelectPage(_finally, index);
}

void ParaItemSignIn::ClickReward(int k) {
  // On a claimable day a tap on any of the areas claims the whole day; the tip of a single reward
  // shows only in the other states.
  if (_stateInt == 2) {
    SendClaim();
    return;
  }
  core::GameAgent* agent = core::GameAgent::Default();
  // A day a reload took away shows no tip.
  const config::ActivitySignIn* award = Award();
  // k is tested for -1 before the cast, which would turn it into a huge number. For k = 1 the row
  // needs at least four numbers, and the item id is the one at position 2.
  if (k < 0 || !agent || !award || 2 * static_cast<std::size_t>(k) + 1 >= award->Award.size()) return;
  item::ItemHelper::ShowAwardTip(*agent, award->Award[2 * static_cast<std::size_t>(k)]);
}

void ParaItemSignIn::SendClaim() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  // The day sent is _index, the cell's position counted from 1. Without the season row nothing is
  // sent.
  if (season) ParadiseHelper::SendSignInRequest(season->ActivityID, _index, season->Turn);
}

void AliceParaItemSignIn::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<AliceParaItemSignIn>(); });
}

void AliceParaItemSignIn::SendClaim() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const ParadiseSignInData& data = agent->Get<ParadiseSignInData>();
  ParadiseHelper::SendSignInRequest(data.GetActivityId(), _index, data.GetTurn());
}

// ---- the screen ----

platform::Task<bool> ParadiseSignInDialog::WaitReady() {
  // The cast is there because the season comes back const while LoadNests is handed a mutable one
  // to fill.
  auto* season = const_cast<config::ActivitySeason*>(ActivityTemplateHelper::GetSeasonConfig(_actParam.seasonID));
  if (season && !(season->ActivitySignInTable() && season->ActivitySignInTable()->IsLoaded())) {
    platform::Task<> nests = data::TableHelper::LoadNests(season, false);
    co_await std::move(nests);
  }
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void ParadiseSignInDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // The later steps find the season through this id, so it has to be parsed before any of them
  // runs.
  _actParam = ActParam::Parse(args);
}

void ParadiseSignInDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_award", _award, "GList");
  f.Control("_close", _close, "GButton");
  f.Control("_finaward", _finaward, "ParaItemSignIn");
  f.Control("_vfx", _vfx);
  UIDialog::DescribeFields(f);
}

void ParadiseSignInDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  // Cleared first, so that running this again does not list the days twice.
  _keyList.clear();
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_actParam.seasonID);
  if (season && season->ActivitySignInTable()) {
    // The order matters: a key's position gives its day's start and number, and the last key is
    // taken as the final day.
    for (const config::ActivitySignIn& row : season->ActivitySignInTable()->RawData()) _keyList.push_back(row.Day);
  }
  if (_award) _award->SetItemRenderer([this](int index, platform::GObject* cell) { RenderDay(index, cell); });
}

void ParadiseSignInDialog::OnOpen() {
  UIDialog::OnOpen();
  Refresh();
}

void ParadiseSignInDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<ParadiseSignInData>().IsDirty()) Refresh();
}

std::int32_t ParadiseSignInDialog::StateOf(std::int64_t dayStart, std::int32_t day) const {
  // Claimed is tested before the time, since a claimed day has usually begun too and would
  // otherwise show as claimable. The comparison below is strict: in the very second a day starts
  // it is still locked.
  if (std::ranges::find(_hadGetAward, day) != _hadGetAward.end()) return 1;
  return dayStart < net::ServerTimeHelper::unixTime() ? 2 : 0;
}

void ParadiseSignInDialog::Refresh() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) {
    Close();
    return;
  }
  _creatTime = ActivityTemplateHelper::GetStartTime(_actParam.seasonID);
  _hadGetAward = agent->Get<ParadiseSignInData>().Infos;
  const int rows = static_cast<int>(_keyList.size());
  // The final day has its own cell where the layout has one, so seven rows give six list cells.
  // The lower bound keeps a season without rows at 0 instead of -1.
  if (_award) _award->SetNumItems(std::max(rows - (_finaward ? 1 : 0), 0));
  // Returns only after the list has been emptied, and before back(), which must not be called on
  // an empty list.
  if (_keyList.empty()) return;
  const bool finalClaimed = std::ranges::find(_hadGetAward, _keyList.back()) != _hadGetAward.end();
  if (_vfx) _vfx->SetVisible(!finalClaimed);
  // Called before the test for the final cell, so a skin without one still gets its own update.
  AfterRefresh();
  if (!_finaward) return;
  const std::int64_t finalStart = EventDays::DayStart(_creatTime + FinalUnlockOffset(rows));
  _finaward->SetState(finalClaimed ? 1 : finalStart < net::ServerTimeHelper::unixTime() ? 2 : 0);
  // On the first refresh the cell has no day yet, so page 1 is chosen here; Assign then moves it
  // to page 2 for a row of three rewards, if the skin and layout have that page.
  _finaward->SetFinallyType(1);
  // A final row a reload took away leaves the final cell as it is.
  if (const config::ActivitySignIn* last = DayRow(_keyList.back())) _finaward->Assign(_actParam.seasonID, last, rows);
}

const config::ActivitySignIn* ParadiseSignInDialog::DayRow(std::int32_t day) const {
  return detail_ParadiseSignInDialog::DayRow(_actParam.seasonID, day);
}

void ParadiseSignInDialog::RenderDay(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<ParaItemSignIn*>(obj);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _keyList.size()) return;
  // A day a reload took away since the list was counted leaves its cell as it is.
  const config::ActivitySignIn* row = DayRow(_keyList[static_cast<std::size_t>(index)]);
  if (!row) return;
  const std::int32_t day = index + 1;
  // The state goes in first, as Assign is what shows it.
  cell->SetState(StateOf(DayStartOf(index), day));
  cell->Assign(_actParam.seasonID, row, day);
  // Without a final cell the first day's cell takes page 1 of _finally instead. This follows
  // Assign because the page choice looks up the row just assigned.
  if (index == 0 && !_finaward) cell->SetFinallyType(1);
}

std::int64_t ParadiseSignInDialog::DayStartOf(int index) const {
  // For a season starting at 10:00 UTC+8 on the 1st, index 2 gives 10:00 on the 3rd, taken back to
  // 00:00 of the 3rd.
  return EventDays::DayStart(_creatTime + static_cast<std::int64_t>(index) * EventDays::kDay);
}

// The seventh day's start.
std::int64_t ParadiseSignInDialog::FinalUnlockOffset(int) const { return 6 * EventDays::kDay; }

// ---- the second skin ----

void AliceParadiseSignInDialog::OnCreate(const Args& args) {
  ParadiseSignInDialog::OnCreate(args);
  actSeasonId = _actParam.seasonID;
}

void AliceParadiseSignInDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_dayTime", _dayTime, "GTextField");
  ParadiseSignInDialog::DescribeFields(f);
}

void AliceParadiseSignInDialog::InitComponent() {
  // The base step comes first: it fills _keyList, whose size sets how many fixed cells are looked
  // for below.
  ParadiseSignInDialog::InitComponent();
  _awardItemsLst.clear();
  platform::GComponent* root = _widget ? _widget : Content.get();
  for (std::size_t n = 1; root && n <= _keyList.size(); ++n) {
    if (auto* cell = dynamic_cast<AliceParaItemSignIn*>(root->GetChild("awardItem" + std::to_string(n))))
      _awardItemsLst.push_back(cell);
  }
}

// Follows the number of rows, unlike the fixed six days of the base: ten rows unlock the final
// cell nine days on, on the tenth day. No rows give 0, not a negative offset.
std::int64_t AliceParadiseSignInDialog::FinalUnlockOffset(int rows) const {
  return static_cast<std::int64_t>(std::max(rows - 1, 0)) * EventDays::kDay;
}

// Refresh calls this after it has read the start time and the claimed days, which StateOf and
// DayStartOf need here.
void AliceParadiseSignInDialog::AfterRefresh() {
  if (_dayTime) _dayTime->SetText(std::to_string(ActivityTemplateHelper::GetActivityTimeLeftTime(actSeasonId)));
  // Bounded by both lists, since the layout may hold fewer fixed cells than the season has days.
  for (std::size_t i = 0; i < _awardItemsLst.size() && i < _keyList.size(); ++i) {
    const int index = static_cast<int>(i);
    const config::ActivitySignIn* row = DayRow(_keyList[i]);
    if (!row) continue;
    _awardItemsLst[i]->SetState(StateOf(DayStartOf(index), index + 1));
    _awardItemsLst[i]->Assign(actSeasonId, row, index + 1);
  }
}

}  // namespace activity
