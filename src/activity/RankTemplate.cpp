/*
 * Draws a season's ranking: the top places, the full list, the award tiers, the player's own place
 * and award, and the claim button. InitData runs on open and reopen; it derives the rank type from
 * the season and the dialog parameters, asks for the list and picks the page styles. Show works
 * from data already held, and OnUpdate calls it when rank, activity or player data is dirty.
 * Within Show, the tier ids, the list and the player's own record are gathered first, because the
 * drawing steps after them read only those members.
 */
#include "activity/RankTemplate.h"

#include <algorithm>
#include <charconv>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ActivityTemplateRankData.h"
#include "activity/TemplateRankItem.h"
#include "camp/buildings/SlgBuildingViewHelper.h"
#include "config/ActivityLoop.h"
#include "config/ActivityLoopTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityPawnShopParameter.h"
#include "config/ActivityPawnShopParameterTable.h"
#include "config/ActivityRankAward.h"
#include "config/ActivityRankAwardTable.h"
#include "config/ActivitySeason.h"
#include "config/RankTable.h"
#include "config/SystemTipID.h"
#include "config/activity_params/Seasons.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/Activity.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/IdNumItemLists.h"

namespace activity {

namespace {

// The whole text must be a number of at least 1: "3600" gives 3600, while "", "0", "-5", "12x" and
// a value too large for 64 bits give nothing.
std::optional<std::int64_t> RankPositiveInt(const std::string& text) {
  std::int64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < 1) return std::nullopt;
  return v;
}

// A missing table, a missing row and an unusable value all come back as nothing, which makes
// PawnShopDeadline skip that phase.
std::optional<std::int64_t> PawnShopValue(const config::ActivitySeason& season, const char* name) {
  const config::ActivityPawnShopParameterTable* table = season.ActivityPawnShopParameterTable();
  if (!table) return std::nullopt;
  const config::ActivityPawnShopParameter* row = table->Get(name);
  return row ? RankPositiveInt(row->sValue) : std::nullopt;
}

// The page style of an activity: some activities pick their own page of _page2.
std::int32_t RankPageStyle(std::int32_t activityId, pbproto::RankType type) {
  switch (activityId) {
    case 1003:
      return 1;
    case 1005:
      return 2;
    case 1007:
      return 3;
    case 1009:
      return 4;
    // This activity has several rankings with pages of their own, so the rank type decides as
    // well.
    case 1017:
      if (type == pbproto::RankType::RankWealthDay) return 9;
      if (type == pbproto::RankType::RankWealth) return 10;
      if (type == pbproto::RankType::RankRegionRedPacket) return 7;
      return 0;
    default:
      return 0;
  }
}

}  // namespace

// Gives the next of two moments before closeTime. With closeTime 1000, closeAhead 300 and endAhead
// 100, a now of 600 gives 700, a now of 700 gives 900, and 950 gives nothing. closeAhead is tested
// first, so it has to be the larger value for the nearer moment to win.
std::optional<std::int64_t> RankTemplate::PawnShopDeadline(std::int64_t closeTime, std::int64_t now,
                                                           std::optional<std::int64_t> closeAhead,
                                                           std::optional<std::int64_t> endAhead) {
  if (closeAhead && now < closeTime - *closeAhead) return closeTime - *closeAhead;
  if (endAhead && now < closeTime - *endAhead) return closeTime - *endAhead;
  return std::nullopt;
}

void RankTemplate::DescribeFields(ui::BindFieldList& f) {
  f.Control("_rankList", _rankList, "GList");
  f.Control("_rankAwardList", _rankAwardList, "GList");
  f.Wrap("_player1", _player1);
  f.Wrap("_player2", _player2);
  f.Wrap("_player3", _player3);
  f.Control("_self", _self, "TemplateRankItem");
  f.Control("_rank", _rank, "GTextField");
  f.Controller("_isShow", _isShow);
  f.Controller("_state", _state);
  f.Controller("_page", _page);
  f.Controller("_page2", _page2);
  f.Control("_txtHuntNum", _txtHuntNum, "GTextField");
  f.Wrap("_tab2", _tab2);
  f.Control("_getBtn", _getBtn, "GButton");
  f.Control("_myAwardList", _myAwardList, "GList");
  TemplateDialog::DescribeFields(f);
}

void RankTemplate::InitComponent() {
  TemplateDialog::InitComponent();
  // The array lets ShowRankCrown reach the three views by place; an unbound one stays null and is
  // skipped there.
  _playerInfos[0] = _player1;
  _playerInfos[1] = _player2;
  _playerInfos[2] = _player3;
  if (_rankList) {
    _rankList->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* row = dynamic_cast<TemplateRankItem*>(item);
      // The renderer reads _list when a cell is drawn, so the index is checked against its present
      // size, not the size at the time the cells were counted.
      if (!row || index < 0 || index >= static_cast<int>(_list.size())) return;
      const pbproto::RankInfo& info = _list[static_cast<std::size_t>(index)];
      // An empty PlayerUid marks a placeholder from InitRankInfoList, whose PlayerName carries the
      // hint text for the free place, not a player's name.
      if (info.PlayerUid.empty()) {
        row->AssignNoRank(info.Rank, info.PlayerName);
      } else {
        row->Assign(_rankType, &info, -1);
      }
    });
  }
  if (_rankAwardList) {
    _rankAwardList->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* tier = dynamic_cast<TemplateRankAward*>(item);
      if (!tier || index < 0 || index >= static_cast<int>(_awardIds.size())) return;
      // A tier a reload took away since the list was counted leaves its cell as it is.
      const config::ActivityRankAward* row = TierRow(SeasonID(), _awardIds[static_cast<std::size_t>(index)]);
      if (!row) return;
      tier->Assign(row);
      tier->SetStyle(0);
      // The first three tiers get states 1 to 3 and the rest share 0: index 2 gives 3, index 3
      // gives 0.
      tier->SetState(index < 3 ? index + 1 : 0);
    });
  }
  if (_getBtn) _getBtn->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { ChangePage(); });
  const auto& titles = config::ClientParameterTable::ActivityRankTitle;
  // The titles are a flat list of activity id and title in turn. The i + 1 bound drops a last id
  // without a title, and a key that does not start with a number is passed over.
  for (std::size_t i = 0; i + 1 < titles.size(); i += 2) {
    std::int32_t id = 0;
    const std::string& key = titles[i];
    if (std::from_chars(key.data(), key.data() + key.size(), id).ec == std::errc()) ActivityTitles[id] = titles[i + 1];
  }
}

// The rank table is loaded before the page counts as ready because InitData takes the place limits
// from it. If it is still not loaded by then, the page works without limits and adds no
// placeholder rows.
platform::Task<bool> RankTemplate::WaitReady() {
  if (!config::RankTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::RankTable>();
  const bool ready = co_await TemplateDialog::WaitReady();
  co_return ready;
}

void RankTemplate::OnOpen() {
  TemplateDialog::OnOpen();
  InitData();
}

void RankTemplate::ReOpen(const Args& args) {
  TemplateDialog::ReOpen(args);
  InitData();
}

void RankTemplate::InitData() {
  const std::int32_t seasonID = SeasonID();
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonID);
  if (!season) return;
  if (BgItem() && BgItem()->_rule) {
    // InitData runs again on every reopen, so the old handler is cleared first; otherwise one tap
    // would open the help several times. The handler captures the activity id by value and so
    // holds no pointer to the season row.
    BgItem()->_rule->OnClick().Clear();
    const std::int32_t activity = season->ActivityID;
    BgItem()->_rule->OnClick().Add(
        [this, activity](platform::EventContext&) { camp::SlgBuildingViewHelper::ShowSLBHelp(*this, activity); });
  }
  bool isDay = false;
  _rankType = ActivityTemplateHelper::GetRankType(seasonID, actParam.subID, actParam.extraID, isDay);
  _limitCount = 0;
  const config::RankTable& ranks = config::RankTable::Instance();
  _rankData = ranks.IsLoaded() ? ranks.Get(_rankType) : nullptr;
  // One limit per leading place. InitRankInfoList indexes Top3Limit by place up to this count, so
  // _rankData and _limitCount must be set together.
  if (_rankData) _limitCount = static_cast<std::int32_t>(_rankData->Top3Limit.size());
  // The request is not waited for; the rows appear through Show once the data turns dirty.
  if (const auto& req = ActivityServices::Get().rank.reqList) req(_rankType, season->ActivityID, season->Turn);
  platform::uitk::SelectPage(_page2, RankPageStyle(season->ActivityID, _rankType));
  if (BgItem()) {
    // A daily ranking counts down to the day change instead of the season's end. A pawn shop
    // ranking uses its next deadline, and once both have passed the end time is left as it was.
    if (isDay) {
      BgItem()->SetEndTime(0, net::TimeHelper::BJZeroTimeNextDay());
    } else if (_rankType == pbproto::RankType::RankPawnShop) {
      const std::optional<std::int64_t> end =
          PawnShopDeadline(ActivityTemplateHelper::GetOverTime(seasonID), net::ServerTimeHelper::unixTime(),
                           PawnShopValue(*season, "CloseAheadTime"), PawnShopValue(*season, "EndAheadTime"));
      if (end) BgItem()->SetEndTime(0, *end);
    }
  }
  ChangePage();
  if (const config::ActivityParameterTable* params = season->ActivityParameterTable()) {
    const std::string_view name = pbproto::GetEnumDescriptor(_rankType).NameOf(static_cast<std::int32_t>(_rankType));
    // A season can override the style chosen above through a parameter keyed by the rank type's
    // name, so this has to run after the RankPageStyle selection. A missing or non-numeric value
    // keeps that selection.
    const std::string value = name.empty() ? std::string() : params->GetValue("RankTemplatePage2_" + std::string(name));
    std::int32_t page = -1;
    if (!value.empty() && std::from_chars(value.data(), value.data() + value.size(), page).ec == std::errc())
      platform::uitk::SelectPage(_page2, page);
  }
}

// The background states of this page's tabs start at bgItemstateIndex, so the tab index is added
// to it; without a controller the first tab is assumed.
void RankTemplate::ChangePage() { SetOnlyBgState((_page ? _page->SelectedIndex() : 0) + bgItemstateIndex); }

void RankTemplate::OnUpdate() {
  TemplateDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const bool changed = agent->Get<ActivityTemplateRankData>().IsDirty() || agent->Get<ActivityTemplateData>().IsDirty() ||
                       agent->Get<player::PlayerData>().IsDirty();
  if (changed) Show();
}

// Null when the season, its tier table or the id is absent, or the table is not loaded. Callers
// keep ids and look the row up at each use, so a reload cannot leave them with a stale row from
// _awardIds.
const config::ActivityRankAward* RankTemplate::TierRow(std::int32_t seasonId, std::int32_t id) {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(seasonId);
  const config::ActivityRankAwardTable* tiers = season ? season->ActivityRankAwardTable() : nullptr;
  if (!tiers || !tiers->IsLoaded()) return nullptr;
  // The table is keyed by rank type; a season has a handful of tiers, so the id is found by a walk.
  for (const config::ActivityRankAward& row : tiers->RawData()) {
    if (row.ID == id) return &row;
  }
  return nullptr;
}

void RankTemplate::Show() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(SeasonID());
  if (!season) return;
  // Ids are gathered in table order, which is both the order the tiers are drawn in and the order
  // ShowMyRankAward searches.
  _awardIds.clear();
  if (const config::ActivityRankAwardTable* tiers = season->ActivityRankAwardTable()) {
    for (const config::ActivityRankAward& row : tiers->RawData()) {
      if (row.Type == _rankType) _awardIds.push_back(row.ID);
    }
  }
  ActivityId = season->ActivityID;
  const config::ActivityParameterTable* params = season->ActivityParameterTable();
  _Top3LimitTip = params ? params->Seasons().Top3LimitTip : std::string();
  InitRankInfoList();
  const pbproto::RankInfo* mine = ActivityTemplateHelper::GetMyRank(_rankType);
  // A copy is kept, so the drawing steps do not depend on the shared record staying in place.
  // While no own record is held, each Show asks for it again.
  _myInfo = mine ? std::optional<pbproto::RankInfo>(*mine) : std::nullopt;
  if (!_myInfo) ActivityTemplateHelper::CallSerRank(SeasonID());
  platform::uitk::SelectPage(_isShow, 1);
  ShowRankCrown();
  ShowList();
  ShowMyRank();
  ShowRankAward();
  ShowMyRankAward();
  ShowGetBtn();
  ShowTitle();
  RefreshTab2();
}

// Fills the untaken leading places with placeholders: with a limit of 3 and held ranks 1 and 3, a
// row for rank 2 is added and the sort gives 1, 2, 3. It works on a copy, so placeholders never
// enter the shared rank data. The sort is stable, so players of equal rank keep the order they
// were held in.
void RankTemplate::InitRankInfoList() {
  const std::vector<pbproto::RankInfo>* held = ActivityTemplateHelper::GetRankList(_rankType);
  _list = held ? *held : std::vector<pbproto::RankInfo>{};
  for (std::int32_t place = _limitCount; place >= 1; --place) {
    const bool taken = std::any_of(_list.begin(), _list.end(), [&](const auto& r) { return r.Rank == place; });
    if (taken) continue;
    pbproto::RankInfo empty;
    empty.Rank = place;
    if (_rankData && !_Top3LimitTip.empty()) {
      // place - 1 stays in range because places run from 1 to _limitCount, the size of this same
      // list.
      empty.PlayerName =
          core::CompositeFormat::Format(_Top3LimitTip, place, _rankData->Top3Limit[static_cast<std::size_t>(place - 1)]);
    }
    _list.push_back(std::move(empty));
  }
  std::stable_sort(_list.begin(), _list.end(), [](const auto& a, const auto& b) { return a.Rank < b.Rank; });
}

void RankTemplate::ShowRankCrown() {
  for (std::size_t i = 0; i < 3; ++i) {
    if (!_playerInfos[i]) continue;
    // Placeholders have a rank but no PlayerUid, so the second test keeps them off the crowns; a
    // place without a real holder is assigned null.
    const auto holder = std::find_if(_list.begin(), _list.end(), [&](const auto& r) {
      return r.Rank == static_cast<std::int32_t>(i + 1) && !r.PlayerUid.empty();
    });
    // The pointer leads into _list and is good only until InitRankInfoList next rebuilds it.
    _playerInfos[i]->Assign(_list.size() > i && holder != _list.end() ? &*holder : nullptr, static_cast<std::int32_t>(i),
                            _rankType);
  }
}

void RankTemplate::ShowList() {
  if (_rankList) _rankList->SetNumItems(static_cast<int>(_list.size()));
}

void RankTemplate::ShowMyRank() {
  // Rank 0 stands for both no record and not ranked; either way the label shows the NULLValue text
  // in place of a number.
  const std::int32_t rank = _myInfo ? _myInfo->Rank : 0;
  if (_self) {
    _self->Assign(_rankType, _myInfo ? &*_myInfo : nullptr, -1);
    _self->HadRank(rank > 0);
  }
  if (_rank) _rank->SetText(rank > 0 ? std::to_string(rank) : player::UITextHelper::GetStr(config::SystemTipID::NULLValue));
}

void RankTemplate::ShowRankAward() {
  if (_rankAwardList) _rankAwardList->SetNumItems(static_cast<int>(_awardIds.size()));
}

// Both ends of a tier's range count: a tier of 4 to 10 takes rank 10, and rank 11 moves on to the
// next. The first match in table order wins. An unranked player, or one outside the tiers, gets
// the default award.
void RankTemplate::ShowMyRankAward() {
  _myTier = nullptr;
  const std::int32_t rank = _myInfo ? _myInfo->Rank : 0;
  if (rank > 0) {
    for (const std::int32_t id : _awardIds) {
      const config::ActivityRankAward* tier = TierRow(SeasonID(), id);
      if (tier && tier->RankMin <= rank && rank <= tier->RankMax) {
        _myTier = tier;
        break;
      }
    }
  }
  if (!_myTier) {
    ShowDefaultRank();
    return;
  }
  _myAward = _myTier->Award;
  if (_myAwardList) {
    _myAwardList->SetVisible(true);
    widget::IdNumItemList::Show(*_myAwardList, _myAward, true);
  }
}

// The fallback award is that of the first row of the season's loop table. With no such row the
// award list is hidden, which is why the branches that do have an award make it visible again.
void RankTemplate::ShowDefaultRank() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(SeasonID());
  const config::ActivityLoopTable* loops = season ? season->ActivityLoopTable() : nullptr;
  if (!loops || loops->RawData().empty()) {
    _myAward.clear();
    if (_myAwardList) _myAwardList->SetVisible(false);
    return;
  }
  _myAward = loops->RawData().front().Award;
  if (_myAwardList) {
    _myAwardList->SetVisible(true);
    widget::IdNumItemList::Show(*_myAwardList, _myAward, true);
  }
}

void RankTemplate::ShowGetBtn() {
  const pbproto::ActivityLoopInfo* loop = ActivityTemplateHelper::GetLoopInfo(SeasonID());
  if (!loop) return;
  // A player without a rank can still qualify when the season's configuration grants an award for
  // taking part.
  const bool qualifies = (_myInfo && _myInfo->Rank > 0) || ActivityTemplateHelper::HasRankTakeInAwardCfg(SeasonID());
  bool show = false;
  if (qualifies) {
    // Team adventure rankings need their own state to be below 3 as well as the end time to have
    // passed; without the service hook the state counts as 0 and only the time decides.
    if (_rankType == pbproto::RankType::RankTeamAdvPersonal || _rankType == pbproto::RankType::RankTeamAdvTeam) {
      const auto& phase = ActivityServices::Get().teamAdventure.getState;
      const std::int32_t state = phase ? phase(SeasonID()) : 0;
      show = state < 3 && net::ServerTimeHelper::unixTime() >= static_cast<std::int64_t>(loop->EndTime);
    } else if (_rankType != pbproto::RankType::RankPawnShop && _rankType != pbproto::RankType::RankSaveAQiuBoss) {
      // The end of play by the server clock, as every season time.
      show = net::ServerTimeHelper::unixTime() >= static_cast<std::int64_t>(loop->EndTime);
    }
  }
  if (_getBtn) _getBtn->SetVisible(show);
  // The drawn mark is set apart from the button's visibility, so it also follows the data while
  // the button is hidden.
  platform::uitk::SelectPage(_state, ActivityTemplateHelper::IsDraw(loop, static_cast<std::int32_t>(_rankType)) ? 1 : 0);
}

void RankTemplate::ClickGet() {
  const ActivityTemplateData* data = ActivityTemplateHelper::Data();
  if (!data) return;
  // The claim is sent with the activity id, not the season id, so the loop entry whose ID is this
  // season is looked up first; without one nothing is sent.
  for (const pbproto::ActivityLoopInfo& loop : data->ActivityLoopInfos) {
    if (loop.ID != SeasonID()) continue;
    ActivityTemplateHelper::RankAwardGet(loop.ActivityID, static_cast<std::int32_t>(_rankType));
    return;
  }
}

// Relies on ActivityId, set earlier in Show, and on the titles read in InitComponent; an activity
// without a title keeps the label's present text.
void RankTemplate::ShowTitle() {
  auto it = ActivityTitles.find(ActivityId);
  if (it != ActivityTitles.end() && _txtHuntNum) _txtHuntNum->SetText(it->second);
}

void RankTemplate::RefreshTab2() {
  if (_tab2) _tab2->SetMode(ActivityTemplateHelper::HadRankAward(SeasonID(), actParam.subID, actParam.extraID));
}

}  // namespace activity
