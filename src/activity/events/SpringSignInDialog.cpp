/*
 * Shows a season's sign-in days as a strip, with the picked day's title and rewards. OnCreate
 * parses the season id, which WaitReady needs to load the season's nested rows; OnOpen then counts
 * the days and picks one, and Assign fills the page from _today. A cell click either sends a claim
 * or calls back into JumpDay, which changes _today and refills. A claim's result arrives through
 * ParadiseSignInData, whose dirty flag makes OnUpdate call Assign again.
 */
#include "activity/events/SpringSignInDialog.h"

#include <algorithm>

#include "activity/ActivityTemplateHelper.h"
#include "activity/events/EventCellParts.h"
#include "activity/events/EventDays.h"
#include "activity/events/ParadiseData.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySignInTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/StringHelper.h"
#include "data/TableHelper.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_SpringSignInDialog {

// Null for an unknown season, so callers check the table before reading rows.
const config::ActivitySignInTable* Rows(std::int32_t seasonId) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  return season ? season->ActivitySignInTable() : nullptr;
}

}  // namespace detail_SpringSignInDialog

// ---- the day cell ----

void SpringSignInItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SpringSignInItem>(); });
}

void SpringSignInItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  GComponent::OnClick().Add([this](platform::EventContext&) { OnClick(); });
}

void SpringSignInItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_select", _select);
  f.Controller("_special", _special);
  f.Control("_title", _title, "GTextField");
}

// The state value is also the page index of _state. With day 3 picked out of 7, cell 3 gets
// _select page 1 and cell 7 gets _special page 1.
void SpringSignInItem::Assign(std::int32_t season, std::int32_t day, std::int32_t state, std::int32_t today,
                              std::int32_t totalDay) {
  _season = season;
  _day = day;
  _stateValue = state;
  platform::uitk::SelectPage(_state, state);
  platform::uitk::SelectPage(_select, day == today ? 1 : 0);
  platform::uitk::SelectPage(_special, day == totalDay ? 1 : 0);
  // A day still ahead reads dark red on light; the others (and the last day) light on dark red.
  // The toolkit draws no text stroke, so only the text colour is set.
  if (_title) {
    const bool ahead = state == 2 && day != totalDay;
    _title->SetColor(ahead ? platform::UIColor{0.6941f, 0.2196f, 0.2196f, 1.0f}
                           : platform::UIColor{1.0f, 0.9451f, 0.7961f, 1.0f});
  }
}

// The season row is looked up at the click, and nothing is sent if it is gone. A claimable day
// returns before the jump, so claiming it does not change the picked day.
void SpringSignInItem::OnClick() {
  if (_stateValue == 1) {
    const config::ActivitySeason* row = ActivityTemplateHelper::GetSeasonConfig(_season);
    if (row) ParadiseHelper::SendSignInRequest(row->ActivityID, _day, row->Turn);
    return;
  }
  if (_jumpDay) _jumpDay(_day);
}

// ---- the page ----

platform::Task<bool> SpringSignInDialog::WaitReady() {
  // The lookup gives a const row while LoadNests fills the row in, hence the cast.
  auto* season = const_cast<config::ActivitySeason*>(ActivityTemplateHelper::GetSeasonConfig(_seasonId));
  if (season && !(season->ActivitySignInTable() && season->ActivitySignInTable()->IsLoaded())) {
    platform::Task<> nests = data::TableHelper::LoadNests(season, false);
    co_await std::move(nests);
  }
  // The base wait comes last, so the sign-in rows have been loaded before the page reports itself
  // ready.
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void SpringSignInDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  _seasonId = ActParam::Parse(args).seasonID;
}

void SpringSignInDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_timeLabel", _timeLabel);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_awardList", _awardList, "GList");
  f.Control("_dayList", _dayList, "GList");
  f.Control("_title", _title, "GTextField");
  UIDialog::DescribeFields(f);
}

void SpringSignInDialog::InitComponent() {
  // Runs the field list again with _widget as the root, before the wiring below uses the bound
  // controls.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_awardList) {
    // Reads _reward when a cell is drawn, so Assign replaces the rewards before it sets the item
    // count.
    _awardList->SetItemRenderer([this](int index, platform::GObject* obj) {
      auto* cell = dynamic_cast<item::UnitItem*>(obj);
      if (!cell || index < 0 || static_cast<std::size_t>(index) >= _reward.size()) return;
      cell->SetInfo(_reward[static_cast<std::size_t>(index)]);
      cell->SetClickDefault(true);
    });
  }
  if (_dayList) _dayList->SetItemRenderer([this](int index, platform::GObject* cell) { RendererDay(index, cell); });
  if (_timeLabel) _timeLabel->SetBaseFormat("");
}

void SpringSignInDialog::OnOpen() {
  UIDialog::OnOpen();
  _creatTime = ActivityTemplateHelper::GetStartTime(_seasonId);
  const config::ActivitySignInTable* rows = detail_SpringSignInDialog::Rows(_seasonId);
  _totalDay = rows ? static_cast<std::int32_t>(rows->RawData().size()) : 0;
  // Without rows there is no day to pick, and clamp needs an upper bound of at least 1. _totalDay
  // stays 0, which also keeps OnUpdate from filling the page.
  if (_totalDay < 1) return;
  // Day 12 of a 10-day table shows day 10, and a value below 1 shows day 1.
  _today = std::clamp(ActivityTemplateHelper::GetCurrentActDay(_seasonId), 1, _totalDay);
  Assign();
  if (_dayList) _dayList->ScrollToView(_today - 1);
}

void SpringSignInDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<ParadiseSignInData>().IsDirty() && _totalDay >= 1) Assign();
}

// A day found in Infos is claimed whatever the clock says; without an agent no day counts as
// claimed.
std::int32_t SpringSignInDialog::DayState(std::int32_t day) const {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && std::ranges::find(agent->Get<ParadiseSignInData>().Infos, day) != agent->Get<ParadiseSignInData>().Infos.end())
    return 0;
  return EventDays::DayBegun(_creatTime, day, net::ServerTimeHelper::unixTime()) ? 1 : 2;
}

void SpringSignInDialog::Assign() {
  if (_timeLabel) _timeLabel->SetEndTime(ActivityTemplateHelper::GetEndTime(_seasonId), {});
  const config::ActivitySignInTable* rows = detail_SpringSignInDialog::Rows(_seasonId);
  const config::ActivitySignIn* row = rows ? rows->Get(_today) : nullptr;
  if (_title) _title->SetText(row ? row->Param : std::string());
  _reward = row ? detail_EventCellParts::Pairs(row->Award) : std::vector<item::ItemWrapInfo>{};
  if (_awardList) _awardList->SetNumItems(static_cast<int>(_reward.size()));
  // Set even when the count is unchanged, since the cells get their state and selection only
  // through RendererDay.
  if (_dayList) _dayList->SetNumItems(_totalDay);
  core::Log::Info(core::StringHelper::Format("sign day--->>{0} --- {1}",
                                             std::vector<std::string>{std::to_string(_today), std::to_string(_seasonId)}));
}

void SpringSignInDialog::RendererDay(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<SpringSignInItem*>(obj);
  if (!cell || index < 0) return;
  const std::int32_t day = index + 1;
  cell->Assign(_seasonId, day, DayState(day), _today, _totalDay);
  cell->_jumpDay = [this](std::int32_t d) { JumpDay(d); };
}

// From here _today is the picked day, not the calendar day; refills keep it until another pick or
// the next OnOpen.
void SpringSignInDialog::JumpDay(std::int32_t day) {
  _today = day;
  if (_dayList) _dayList->ScrollToView(day - 1);
  Assign();
}

}  // namespace activity
