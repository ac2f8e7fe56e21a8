/*
 * Runs the contest page: the seats, the picker for entering dishes and the replay of a battle.
 * OnShow fetches the match data and asks the server for its state; from then on OnUpdate turns the
 * data's dirty flags into a redraw, a request or the replay. While _startShow is set the replay
 * owns the seats, and ShowPlayer leaves them alone. Seat numbers count from 1 in the child names,
 * in Entrant and in Pos(), but _itemDic is keyed from 0. ShowDish rebuilds dishData each time,
 * while chooseData keeps the player's picks until they are sent or the picker is closed.
 */
#include "activity/board/cooking/StadiumDialog.h"

#include <algorithm>
#include <any>
#include <set>

#include "activity/ActivityTemplateHelper.h"
#include "activity/ActivityTemplateTabWidget.h"
#include "activity/EntryRuleParts.h"
#include "activity/board/cooking/CuisineData.h"
#include "activity/board/cooking/CuisineMatchData.h"
#include "activity/board/cooking/CuisineResultDialogs.h"
#include "config/ActivityDishTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/activity_params/Boards.h"
#include "config/rules/Activity.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "home/DialogByName.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerDetailData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TextVar.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_StadiumDialog {

// Skips a missing control, and adds to the control's handlers without clearing earlier ones, so it
// is meant to be called once per control.
void OnTap(platform::GObject* o, std::function<void()> f) {
  if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

// Without an agent, or for an empty id as an unfilled seat may have, the answer is false.
bool IsMe(const std::string& pid) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && !pid.empty() && player::PlayerDetailHelper::IsMe(*agent, pid);
}

// Plays a seat's winner or loser effect once from its start, for 0.6 s.
void PlayOnce(platform::GLoader3D* vfx, int& plays) {
  if (!vfx) return;
  ui::PlayVFXOneShot(vfx, 0.6f);
  ++plays;
}

}  // namespace detail_StadiumDialog

namespace sd = detail_StadiumDialog;

// ---- StadiumItem ----

void StadiumItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<StadiumItem>(); });
}

void StadiumItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_light", _light, "GLoader3D");
  f.Control("_grey", _grey, "GLoader3D");
  f.Controller("_isMe", _isMe);
  f.Controller("_state", _state);
}

// A null dish stands for an empty seat and hides the whole item; the next real dish has to make it
// visible again.
void StadiumItem::Assign(const config::ActivityDish* info) {
  if (!info) {
    SetVisible(false);
    return;
  }
  if (_icon) _icon->SetUrl(info->Icon);
  SetVisible(true);
}

void StadiumItem::IsMe(bool isme) { platform::uitk::SelectPage(_isMe, isme ? 1 : 0); }

// The value is the page of _state: 0 is neutral, 1 also plays the _light effect and 2 the _grey
// one. A negative value changes nothing. Setting 1 or 2 again replays the effect, as the old page
// is not compared.
void StadiumItem::SetState(std::int32_t state) {
  if (state < 0) return;
  platform::uitk::SelectPage(_state, state);
  if (state == 1) sd::PlayOnce(_light, _lightPlays);
  if (state == 2) sd::PlayOnce(_grey, _greyPlays);
}

// ---- StadiumDialog ----

void StadiumDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_state", _state);
  f.Controller("_raise", _raise);
  f.Controller("_tips", _tips);
  f.Controller("_showresult", _showresult);
  f.Control("_help", _help, "GButton");
  f.Control("_join", _join, "GButton");
  f.Control("_up", _up, "GButton");
  f.Control("_closetip", _closetip, "GButton");
  f.Wrap("_collection", _collection);
  f.Control("_list", _list, "GList");
  f.Control("_index", _index, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_times", _times, "GTextField");
  f.Control("_score", _score, "GTextField");
  f.Control("_score2", _score2, "GTextField");
  f.Wrap("_time", _time);
  f.Wrap("_nextTime", _nextTime);
  UIDialog::DescribeFields(f);
}

void StadiumDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // Without arguments the page keeps its default _actParam.
  if (args.has_value()) _actParam = ActParam::Parse(args);
}

// Loads the nested tables of the season parsed in OnCreate; Dish and the help text read from them
// later.
platform::Task<bool> StadiumDialog::WaitReady() { return detail_entries::LoadSeasonNests(_actParam.seasonID); }

void StadiumDialog::InitComponent() {
  UIDialog::InitComponent();
  // A second pass with _widget as the root, for fields inside the nested component. The handlers
  // below need it done, since OnTap skips a control that is still null.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  // Both countdowns get the same formats: one with days while a day or more is left, and one
  // shared by the three smaller units.
  for (const auto& countdown : {_nextTime, _time}) {
    if (!countdown) continue;
    countdown->SetBaseStrFormat("");
    countdown->SetFormat(widget::TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, "");
    for (widget::TimeType type : {widget::TimeType::Hour, widget::TimeType::Min, widget::TimeType::Sec}) {
      countdown->SetFormat(type, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
    }
  }
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* cell = dynamic_cast<CuisineResultItem*>(item);
      if (!cell || index < 0 || index >= static_cast<int>(dishData.size())) return;
      const dishinfo& row = dishData[static_cast<std::size_t>(index)];
      // Assign picks the score page from the score's sign, so page 2 must be selected after it or
      // it would be overwritten.
      cell->Assign(Dish(row.info.Id), row.info.Score);
      platform::uitk::SelectPage(cell->_score, 2);
      // Takes the Uid by value but looks in chooseData on each call, so the click handler sees the
      // picks as they are at that moment and not as they were at the render.
      const auto picked = [this, uid = row.info.Uid] {
        return std::ranges::any_of(chooseData, [&](const pbproto::DishInfo& d) { return d.Uid == uid; });
      };
      // Page 2 marks a dish that already sits in a seat, 1 a picked one and 0 a free one. Being
      // seated wins over being picked.
      cell->SetSelect(row.isSelect ? 2 : (picked() ? 1 : 0));
      // Cells are rendered again and again for different rows. Without the clear the handlers
      // would pile up, and one tap would toggle several dishes.
      cell->OnClick().Clear();
      // The row is captured by copy because ShowDish rebuilds dishData, which would leave a
      // reference dangling.
      cell->OnClick().Add([this, cell, row, picked](platform::EventContext&) {
        if (row.isSelect) return;
        if (picked()) {
          cell->SetSelect(0);
          // Removes by Uid, the same key picked() uses, so two dishes with equal Id and Score stay
          // separate picks.
          std::erase_if(chooseData, [&](const pbproto::DishInfo& d) { return d.Uid == row.info.Uid; });
          return;
        }
        // No bound here: the server alone limits the entries (per player and by free seats).
        cell->SetSelect(1);
        chooseData.push_back(row.info);
      });
    });
  }
  sd::OnTap(_up, [this] { UpDish(); });
  sd::OnTap(_closetip, [this] {
    CloseTips();
    chooseData.clear();
  });
  sd::OnTap(_join, [this] { ShowTips(); });
  if (_collection) sd::OnTap(_collection->Content(), [this] { ShowRecord(); });
  sd::OnTap(_help, [this] {
    const config::ActivitySeason* table = Season();
    const config::ActivityParameterTable* params = table ? table->ActivityParameterTable() : nullptr;
    if (params) ui::UIHelper::ShowHelp(params->Boards().CookingRuler);
  });
  _itemDic.clear();
  // The child "pos1" becomes key 0, "pos2" key 1 and so on. A seat the layout lacks gets no entry,
  // and the code that uses the map skips it.
  for (std::int32_t i = 1; i <= config::ParameterTable::CookingMaxMatch && _widget; ++i) {
    if (auto* seat = dynamic_cast<StadiumItem*>(_widget->GetChild("pos" + std::to_string(i)))) _itemDic[i - 1] = seat;
  }
}

void StadiumDialog::OnShow() {
  UIDialog::OnShow();
  // OnUpdate does nothing until this is set.
  _data = CuisineMatchHelper::Data();
  if (auto tabs = std::dynamic_pointer_cast<ActivityTemplateTabWidget>(
          ui::UIDialogManager::Instance().GetDialog("ActivityTemplateTabWidget"))) {
    tabs->ReOpen(std::any(_actParam));
  }
  // Only asks for the state; the page is drawn when the answer marks the data dirty and OnUpdate
  // calls Refresh.
  StartCallMatch();
}

void StadiumDialog::OnHide() {
  UIDialog::OnHide();
  // Hiding ends the show mode even in the middle of a replay, so the tab bar comes back and
  // ShowPlayer may draw the seats again.
  startShow(false);
}

void StadiumDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (_time) _time->Update();
  if (_nextTime) _nextTime->Update();
  if (!_data) return;
  if (_data->IsDirty(CuisineMatchFlag::Base)) Refresh();
  if (_data->IsDirty(CuisineMatchFlag::ShowRecord) && _startShow) ShowAni().Forget();
  // When StartCallRecord sends its request it sets _startShow, so the CallMatch test on the next
  // line then fails in the same frame.
  if (_data->IsDirty(CuisineMatchFlag::CallRecord) && !_startShow) StartCallRecord();
  if (_data->IsDirty(CuisineMatchFlag::CallMatch) && !_startShow) StartCallMatch();
}

// Switches between the normal page and the replay: the result page, the tab bar and _startShow
// change together, and the bar is visible exactly when no replay is shown.
void StadiumDialog::startShow(bool value) {
  platform::uitk::SelectPage(_showresult, value ? 1 : 0);
  SetTabBarVisible(!value);
  _startShow = value;
}

void StadiumDialog::SetTabBarVisible(bool visible) {
  auto tabs = std::dynamic_pointer_cast<ActivityTemplateTabWidget>(
      ui::UIDialogManager::Instance().GetDialog("ActivityTemplateTabWidget"));
  if (tabs && tabs->Tab()) tabs->Tab()->SetVisible(visible);
}

// Looked up on each call and not kept, so the page follows a reload of the season table instead of
// holding an old row.
const config::ActivitySeason* StadiumDialog::Season() const {
  return ActivityTemplateHelper::GetSeasonConfig(_actParam.seasonID);
}

const config::ActivityDish* StadiumDialog::Dish(std::int32_t id) const {
  const config::ActivitySeason* table = Season();
  const config::ActivityDishTable* dishes = table ? table->ActivityDishTable() : nullptr;
  return dishes ? dishes->Get(id) : nullptr;
}

void StadiumDialog::Refresh() {
  ShowTime();
  ShowPlayer();
  if (_collection) _collection->SetMode(CuisineMatchHelper::ShowRecordRed(_actParam.seasonID));
}

// Selects one of three pages. Take a start of 1000: if cooking ends at 900, page 2 shows that no
// match is coming. If it ends at 1000 or later, page 1 counts down to the start while the time is
// up to 999, and page 0 shows the open match from 1000 on. A start of 0 or less also gives page 2.
void StadiumDialog::ShowTime() {
  if (!_data) return;
  const std::int64_t start = _data->BattleStartTime;
  const CuisineData* cooking = CuisineHelper::Data();
  // Missing cooking data counts as still running, so only a known end before the start rules the
  // match out.
  const bool cookingLasts =
      !cooking || !cooking->cookingInfo || static_cast<std::int64_t>(cooking->cookingInfo->EndTime) >= start;
  if (start <= 0 || !cookingLasts) {
    platform::uitk::SelectPage(_state, 2);
    return;
  }
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // The countdowns may outlive the page, so the callback holds it weakly. When one runs out,
  // Refresh works out the page again.
  auto refresh = [weak] {
    if (auto self = std::dynamic_pointer_cast<StadiumDialog>(weak.lock())) self->Refresh();
  };
  if (net::ServerTimeHelper::unixTime() < start) {
    platform::uitk::SelectPage(_state, 1);
    if (_nextTime) _nextTime->SetEndTime(start, refresh);
    return;
  }
  platform::uitk::SelectPage(_state, 0);
  widget::SetTextVar(_index, "value", std::to_string(_data->CurIndex));
  // Shows the free seats: the seat limit less the entries so far.
  widget::SetTextVar(_desc, "value",
                     std::to_string(config::ParameterTable::CookingMaxMatch - static_cast<std::int32_t>(_data->Entrant.size())));
  if (_time) _time->SetEndTime(_data->EndTime, refresh);
}

void StadiumDialog::ShowPlayer() {
  // A replay has put other dishes in the seats, and drawing the current entrants over them would
  // mix two matches. _MeInEntrant stays as it was too.
  if (_startShow || !_data) return;
  _MeInEntrant.clear();
  // A set, because one player may hold several seats: two seats of one player and one of another
  // count as 2.
  std::set<std::string> players;
  for (const auto& [seat, item] : _itemDic) {
    const auto it = _data->Entrant.find(seat + 1);
    const pbproto::CookPlayerInfo* entrant = it == _data->Entrant.end() ? nullptr : &it->second;
    // A seat without an entrant gets a null dish, which hides it.
    item->Assign(entrant ? Dish(entrant->ID) : nullptr);
    item->IsMe(entrant && sd::IsMe(entrant->Pid));
    // Takes the seat back from the winner or loser page a replay may have left.
    item->SetState(0);
    if (entrant && !entrant->Pid.empty()) {
      if (sd::IsMe(entrant->Pid)) _MeInEntrant.push_back(*entrant);
      players.insert(entrant->Pid);
    }
  }
  widget::SetTextVar(_num, "value", std::to_string(players.size()));
  ShowDish();
}

// Joins the player's cooked dishes with those already seated, which are flagged so that they can
// be seen but not picked. _MeInEntrant must be up to date, which is why ShowPlayer calls this at
// its end.
void StadiumDialog::ShowDish() {
  dishData.clear();
  if (const CuisineData* cooking = CuisineHelper::Data()) {
    for (const pbproto::DishInfo& dish : cooking->dishInfo) dishData.push_back({dish, false});
  }
  for (const pbproto::CookPlayerInfo& seated : _MeInEntrant) {
    pbproto::DishInfo dish;
    dish.Uid = seated.Uid;
    dish.Id = seated.ID;
    dish.Score = seated.Score;
    dishData.push_back({dish, true});
  }
  // Highest Id first, then highest score: (1, 50), (2, 10), (2, 30) as Id and score become (2,
  // 30), (2, 10), (1, 50).
  std::ranges::sort(dishData, [](const dishinfo& a, const dishinfo& b) {
    return a.info.Id != b.info.Id ? a.info.Id > b.info.Id : a.info.Score > b.info.Score;
  });
  widget::SetTextVar(_times, "value",
                     core::CompositeFormat::Format("{0}/{1}", static_cast<std::int32_t>(_MeInEntrant.size()),
                                                   config::ParameterTable::CookingMaxPlayer));
  // Called after the sort, because the renderer finds its row by index in dishData.
  if (_list) _list->SetNumItems(static_cast<int>(dishData.size()));
}

void StadiumDialog::ShowTips() {
  // Only page 0, which ShowTime selects while the match is open, lets the player enter dishes;
  // otherwise a tip is shown.
  if (!_state || _state->SelectedIndex() != 0) {
    ui::UIHelper::ShowTipWithKey("NOStartCooking");
    return;
  }
  // The list is rebuilt before it appears, so it shows the current dishes and picks.
  ShowDish();
  platform::uitk::SelectPage(_tips, 1);
  SetTabBarVisible(false);
}

void StadiumDialog::CloseTips() {
  platform::uitk::SelectPage(_tips, 0);
  SetTabBarVisible(true);
}

void StadiumDialog::UpDish() {
  if (chooseData.empty()) {
    ui::UIHelper::ShowTipWithKey("NoChooseDish");
    return;
  }
  // An empty choice returned above with the picker still open; from here on it closes.
  CloseTips();
  if (const config::ActivitySeason* table = Season())
    CuisineMatchHelper::SendUpDishRequest(table->ActivityID, table->Turn, chooseData);
  // Has to follow the request, which takes its dishes from this list.
  chooseData.clear();
}

void StadiumDialog::ShowRecord() { home::DialogByName::Open("StadiumRecordsDialog", std::any(_actParam)).Forget(); }

void StadiumDialog::StartCallMatch() {
  if (const config::ActivitySeason* table = Season())
    CuisineHelper::SendCookingRequest(table->ActivityID, table->Turn, pbproto::CookingReqType::CookingReqRefreshMatchState);
}

void StadiumDialog::StartCallRecord() {
  const config::ActivitySeason* table = Season();
  // Checked before the show mode starts, because without a request no record would arrive to end
  // it.
  if (!_data || !_data->RecordSimple || !table) return;
  // Set before sending, since OnUpdate starts ShowAni only while _startShow is on.
  startShow(true);
  CuisineMatchHelper::SendShowRecordRequest(table->ActivityID, table->Turn, _data->RecordSimple->BattleUid);
}

platform::Task<> StadiumDialog::ShowAni() {
  // The replay runs to its end even when the page hides meanwhile; it stops when the page closes,
  // since its seats and texts go with the page's content.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // Counts the page as closed when it is destroyed, in its Close state, or without usable content.
  // Asked after each wait, before members are touched again.
  auto closed = [weak] {
    auto page = weak.lock();
    return !page || page->state == ui::State::Close || !page->Content || page->Content->IsDisposed();
  };
  if (!_data) co_return;
  // Held as a local for the whole replay, which spans several waits during which new match data
  // may arrive.
  const auto record = _data->GetRecord();
  std::vector<std::int32_t> rounds;
  for (const auto& [rank, bouts] : record) rounds.push_back(rank);
  // Highest rank first, so ranks 1, 2 and 4 play as 4, 2, 1. Both loops below follow this order.
  std::ranges::sort(rounds, std::greater<>());
  bool meIn = false;
  for (std::int32_t rank : rounds) {
    for (const pbproto::CookingBattleRoundInfo& bout : record.at(rank)) {
      for (const pbproto::CookPlayerInfo& player : bout.playerList) {
        // Pos() counts from 1 and the map from 0; a position without a seat on the page is passed
        // over.
        const auto seat = _itemDic.find(player.Pos() - 1);
        if (seat == _itemDic.end()) continue;
        seat->second->Assign(Dish(player.ID));
        const bool me = sd::IsMe(player.Pid);
        seat->second->IsMe(me);
        meIn = meIn || me;
      }
    }
  }
  platform::uitk::SelectPage(_tips, 0);
  // The replay is only for someone who took part. Others go straight back to the live page, and a
  // fresh state is requested because the seats now show the record's dishes.
  if (!meIn) {
    startShow(false);
    StartCallMatch();
    co_return;
  }
  ui::UIHelper::OpenDialog<CountdownDialog>("CountdownDialog").Forget();
  // Turns milliseconds into seconds; the .0 keeps the fraction, so 3500 would wait 3.5 s.
  co_await platform::Delay(kCountdownMs / 1000.0);
  // Comes before the closed() test so that the countdown does not stay on screen after the page
  // has gone.
  ui::UIHelper::CloseDialog("CountdownDialog");
  if (closed()) co_return;
  // Stored only once the countdown has passed with the page still open, so leaving earlier does
  // not mark this match's record.
  CuisineMatchHelper::SetRecord(_actParam.seasonID, _data->CurIndex);
  for (std::int32_t rank : rounds) {
    for (const pbproto::CookingBattleRoundInfo& bout : record.at(rank)) {
      for (const pbproto::CookPlayerInfo& player : bout.playerList) {
        const auto seat = _itemDic.find(player.Pos() - 1);
        // Within a bout the entry whose Uid equals winnerUid gets the winner page 1 and the others
        // the loser page 2. Uid and not Pid is compared, as one player may have several dishes in
        // the battle.
        if (seat != _itemDic.end()) seat->second->SetState(player.Uid == bout.winnerUid ? 1 : 2);
      }
    }
    // Both numbers are random for display and are not taken from the record; the winner above does
    // not depend on them.
    if (_score) _score->SetText(std::to_string(platform::Random::Range(5, 10)));
    if (_score2) _score2->SetText(std::to_string(platform::Random::Range(5, 10)));
    // Each rank holds page 1 for one FlyInterval and page 0 for half of one, so three ranks take
    // 4.5 intervals.
    platform::uitk::SelectPage(_raise, 1);
    co_await platform::Delay(FlyInterval);
    if (closed()) co_return;
    platform::uitk::SelectPage(_raise, 0);
    co_await platform::Delay(FlyInterval * 0.5);
    if (closed()) co_return;
  }
  home::DialogByName::Open("StadiumPopupsDialog", std::any(_actParam)).Forget();
  ++_replays;
  // Ends the show mode first, so that the state requested next can be drawn: ShowPlayer returns
  // early while _startShow is set.
  startShow(false);
  StartCallMatch();
}

}  // namespace activity
