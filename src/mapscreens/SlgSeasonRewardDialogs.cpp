/*
 * Drives the season settlement screens and the condition popups from two sources: the version's
 * config tables and the data nodes of the game agent. Refresh is the centre of a settlement
 * screen: it works out the period, selects the matching page and lets the clan or alliance variant
 * fill it, and OnUpdate calls it again when a node turns dirty or the period moves.
 * SeasonConditionRows::Read is the one way to a condition with its award rows, and it needs the
 * version tables that WaitReady loads. Lists are drawn by index from vectors held by the screen,
 * so a vector is filled before its list is given a count.
 */
#include "mapscreens/SlgSeasonRewardDialogs.h"

#include <algorithm>

#include "clan/ClanData.h"
#include "clan/ClanFlag.h"
#include "clan/ClanHelper.h"
#include "clan/ClanMemberData.h"
#include "clan/UnionData.h"
#include "clan/UnionHelper.h"
#include "config/ClanGrade.h"
#include "config/ClanGradeTable.h"
#include "config/ClanTitleTable.h"
#include "config/QuestTable.h"
#include "config/SlgCastle.h"
#include "config/SlgCastleTable.h"
#include "config/SlgFinalizationAward.h"
#include "config/SlgFinalizationAwardTable.h"
#include "config/SlgFinalizationConditionTable.h"
#include "config/SlgUnionGrade.h"
#include "config/SlgUnionGradeTable.h"
#include "config/SlgUnionTitle.h"
#include "config/SlgUnionTitleTable.h"
#include "config/SlgVersion.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/WorldmapScreens.h"
#include "item/UnitItem.h"
#include "mapscreens/SlgCommendationRewardDialogs.h"
#include "mapscreens/WorldScreenServices.h"
#include "net/LoginHelper.h"
#include "net/TimeHelper.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/RichText.h"
#include "player/UITextHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "widget/IdNumItemLists.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/model/SlgFinalizationData.h"
#include "worldmap/model/SlgRepairData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/world/SlgTableHelper.h"

namespace mapscreens {

namespace detail_SlgSeasonRewardDialogs {

// Can be null, so each caller in this code checks it before reading a node.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Gives null when the parent is not a component, or when the child is missing or of another type,
// since dynamic_cast passes a null pointer through. A package layout that lacks an optional child
// therefore does not stop the drawing here.
template <class T>
T* ChildAs(platform::GObject* parent, const char* name) {
  auto* com = dynamic_cast<platform::GComponent*>(parent);
  return com ? dynamic_cast<T*>(com->GetChild(name)) : nullptr;
}

using ui::SetText;

// The showcase item of a condition: its ShowAward id and count.
void ShowItem(platform::GObject* cell, const std::vector<std::int32_t>& showAward) {
  auto* item = dynamic_cast<item::UnitItem*>(cell);
  // An award vector with fewer than two entries leaves the cell as it was, because the id and the
  // count are both needed.
  if (item && showAward.size() >= 2) item->SetInfo(showAward[0], showAward[1]);
}

void ShowAward(const std::shared_ptr<widget::IdNumItemList>& list, const config::SlgFinalizationAward* row) {
  if (!list) return;
  if (row) {
    list->Update(row->Award, true);
  } else {
    // A class without an award row empties the list; otherwise the items of the class shown before
    // would stay on screen.
    list->Clear();
  }
}

// A page button's two labels: "[size=34]{title}[/size]\n({have}/{of})".
void ShowPageTitle(platform::GButton* page, const std::string& title, std::int32_t have, std::int32_t of) {
  // Title "Elite" with 2 of 5 gives "[size=34]Elite[/size]", a line break and "(2/5)". Both labels
  // get the same text, so that the outline matches the title it belongs to.
  const std::string text = core::CompositeFormat::Format("[size=34]{0}[/size]\n({1}/{2})", title, have, of);
  for (const char* name : {"title", "outline"}) SetText(ChildAs<platform::GTextField>(page, name), text);
}

// Shows the pages that have an award row; the others are hidden.
void ShowPages(platform::GButton* const (&pages)[4], std::size_t rows) {
  // With three award rows pages 0 to 2 show and page 3 is hidden. Rows past the fourth have no
  // button.
  for (std::size_t i = 0; i < 4; ++i) {
    if (pages[i]) pages[i]->SetVisible(i < rows);
  }
}

// Binds the children "page0" to "page3" into the array. Taking the array by reference fixes its
// length at four, the same number the loops here use.
void BindPages(ui::BindFieldList& f, platform::GButton* (&pages)[4]) {
  for (int i = 0; i < 4; ++i) f.Control("page" + std::to_string(i), pages[i], "GButton");
}

// A tap on page button i shows class i: it selects page i of the screen's `_page` controller,
// whose change the screen follows.
void TapPages(platform::GButton* const (&pages)[4], platform::Controller* page) {
  for (int i = 0; i < 4; ++i) {
    // The index is captured by value, so each button keeps its own page after the loop has moved
    // on.
    if (pages[i]) pages[i]->OnClick().Add([page, i](platform::EventContext&) { platform::uitk::SelectPage(page, i); });
  }
}

platform::Task<> LoadVersionTables() {
  // Loading the version's tables replaces the held version: only without one.
  if (!worldmap::SlgTableHelper::Version()) {
    platform::Task<bool> tables = worldmap::SlgTableHelper::LoaTables();
    co_await std::move(tables);
  }
}

using Period = SlgSeasonSettlementBase::Period;

// "Past" is now after the time (server-corrected seconds).
Period PeriodOf(const worldmap::SlgFinalizationData& data, bool inClan) {
  // The order of the tests matters. With a settlement time of 100, an end time of 200 and
  // condition 7, a clan member gets Before at 50, Open at 150 and Closed at 250. With condition 0
  // the result is NoCondition at both 150 and 250, but still Before at 50, since a missing
  // condition counts only after the settlement time.
  if (!inClan) return Period::NoClan;
  if (!net::TimeHelper::isEnd(data.FinalizationTime)) return Period::Before;
  if (data.ConditionId == 0) return Period::NoCondition;
  return net::TimeHelper::isEnd(data.FinalizationEndTime) ? Period::Closed : Period::Open;
}

}  // namespace detail_SlgSeasonRewardDialogs

namespace settle = detail_SlgSeasonRewardDialogs;

// ---- SeasonConditionRows ----

const config::SlgFinalizationAward* SeasonConditionRows::OfClass(std::int32_t cls) const {
  // Checked before the subtraction, so that cls - 1 cannot overflow. Class 3 becomes page 2; a
  // fifth award row could be reached by page but not by class.
  if (cls < 1 || cls > 4) return nullptr;
  return OfPage(cls - 1);
}

const config::SlgFinalizationAward* SeasonConditionRows::OfPage(int page) const {
  // A negative page gives null instead of being used as an unsigned index, and a page past the
  // last row does the same.
  return page >= 0 && static_cast<std::size_t>(page) < awards.size() ? awards[static_cast<std::size_t>(page)] : nullptr;
}

// Follows version, table and row, each of which may be null, and gives nothing when the condition
// row cannot be reached. The result holds pointers to the config rows, not copies of them, so it
// depends on the version's tables staying in place.
std::optional<SeasonConditionRows> SeasonConditionRows::Read(std::int32_t conditionId) {
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgFinalizationConditionTable* conditions = version ? version->SlgFinalizationConditionTable() : nullptr;
  const config::SlgFinalizationAwardTable* awards = version ? version->SlgFinalizationAwardTable() : nullptr;
  const config::SlgFinalizationCondition* condition = conditions ? conditions->Get(conditionId) : nullptr;
  if (!condition) return std::nullopt;
  SeasonConditionRows rows;
  rows.condition = condition;
  // An award table that is missing or not loaded still gives a result, with no awards: the head of
  // the condition can be drawn while the class pages stay hidden. The order of the records is
  // kept, because OfPage and OfClass find a row by its position.
  if (awards && awards->IsLoaded()) {
    for (const config::SlgFinalizationAward* row : awards->GetRecords(conditionId)) rows.awards.push_back(row);
  }
  return rows;
}

// ---- FactionTip ----

void FactionTip::InitComponent() {
  if (!_list) return;
  _list->SetItemRenderer([this](int i, platform::GObject* cell) {
    if (i < 0 || static_cast<std::size_t>(i) >= keyLst.size()) return;
    // Assign adds a level to _data and to keyLst together, so this lookup finds an existing entry
    // and does not insert one. A level with 3 castles and a summed influence of 1500 shows
    // "3(1500)".
    const factionData& d = _data[keyLst[static_cast<std::size_t>(i)]];
    settle::SetText(settle::ChildAs<platform::GTextField>(cell, "Name"), d.title + ":");
    settle::SetText(settle::ChildAs<platform::GTextField>(cell, "value1"),
                    std::to_string(d.count) + core::CompositeFormat::Format("({0})", d.factionCount));
  });
}

// Rebuilds both containers from scratch and sets the list's count last, since the item renderer
// reads them.
void FactionTip::Assign(const std::vector<pbproto::SlgTerritoryCastleUnitDetailInfo>& castles) {
  _data.clear();
  keyLst.clear();
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgCastleTable* table = version ? version->SlgCastleTable() : nullptr;
  for (const pbproto::SlgTerritoryCastleUnitDetailInfo& castle : castles) {
    if (castle.Faction() <= 0) continue;
    const config::SlgCastle* row = table ? table->Get(castle.CastleId) : nullptr;
    // A castle without a config row is counted under level 0 rather than dropped.
    const std::int32_t level = row ? row->Level : 0;
    // The title and the key are set just once, by the first castle of a level. Rows follow the
    // order in which levels first appear, not the sorted order of the map: castles of levels 3, 1,
    // 3 give the rows 3 and 1, with counts 2 and 1.
    auto [it, added] = _data.try_emplace(level);
    if (added) {
      it->second.title = player::UITextHelper::GetStr("LevelCastle", level);
      keyLst.push_back(level);
    }
    it->second.count += 1;
    it->second.factionCount = core::ServerNumber::HeldSum<std::int64_t>(it->second.factionCount, castle.Faction());
  }
  if (_list) _list->SetNumItems(static_cast<int>(keyLst.size()));
}

// ---- SlgSeasonClanInfo ----

void SlgSeasonClanInfo::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_Flag", _Flag);
  f.Control("_name", _name, "GTextField");
  f.Control("_power", _power, "GTextField");
  f.Control("_pos", _pos, "GTextField");
  f.Control("_occupy", _occupy, "GTextField");
  f.Control("_tip", _tip, "GButton");
  f.Controller("_clan", _clan);
  f.Wrap("_tips", _tips);
}

void SlgSeasonClanInfo::InitComponent() {
  if (_tips) _tips->SetVisible(false);
  if (_tip) {
    // The popup is filled at the tap from the castles kept by the last Assign, so a later Assign
    // shows up in it at the next tap.
    _tip->OnClick().Add([this](platform::EventContext&) {
      if (!_tips) return;
      _tips->SetVisible(true);
      _tips->Assign(_list);
    });
  }
}

void SlgSeasonClanInfo::Assign(const pbproto::ClanInfo* clanInfo,
                               const std::vector<pbproto::SlgTerritoryCastleUnitDetailInfo>& castles) {
  // The arguments are built before ShowHead can look at its first one, which is why each read of
  // clanInfo has its own null test. A false result means the empty page is already selected and no
  // figures are needed.
  if (!ShowHead(clanInfo != nullptr, clanInfo ? clanInfo->Decoration : std::string(), clanInfo ? clanInfo->Name : std::string(),
                castles)) {
    return;
  }
  core::GameAgentBase* agent = settle::Agent();
  const std::int32_t grade = agent ? clan::ClanHelper::GetGrade(*agent, net::LoginHelper::GetPlayerUID()) : 0;
  // Without the player's grade row the figures stay as they were.
  if (const config::ClanGrade* row = config::ClanGradeTable::Instance().Get(grade)) ShowFigures(row->Name);
}

void SlgSeasonClanInfo::Assign(const pbproto::SlgUnionDetailInfo* unionInfo,
                               const std::vector<pbproto::SlgTerritoryCastleUnitDetailInfo>& castles) {
  if (!ShowHead(unionInfo != nullptr, unionInfo ? unionInfo->Decoration() : std::string(),
                unionInfo ? unionInfo->UnionName() : std::string(), castles)) {
    return;
  }
  core::GameAgentBase* agent = settle::Agent();
  const std::int32_t grade = agent ? clan::UnionHelper::GetGrade(*agent, net::LoginHelper::GetPlayerUID()) : 0;
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgUnionGradeTable* table = version ? version->SlgUnionGradeTable() : nullptr;
  const config::SlgUnionGrade* row = table ? table->Get(grade) : nullptr;
  // Unlike the clan overload, this one draws the figures without a grade row too, with an empty
  // grade name, so influence and central castle are updated in any case.
  ShowFigures(row ? row->Name : std::string());
}

bool SlgSeasonClanInfo::ShowHead(bool has, const std::string& decoration, const std::string& name,
                                 const std::vector<pbproto::SlgTerritoryCastleUnitDetailInfo>& castles) {
  // Without a clan or alliance the page changes and nothing else: the castles, flag and name of an
  // earlier call stay in place behind it.
  platform::uitk::SelectPage(_clan, has ? 0 : 1);
  if (!has) return false;
  // Kept as a copy for two later readers: ShowFigures, which the callers run after this, and the
  // tap on _tip.
  _list = castles;
  if (_Flag) _Flag->Assign(decoration);
  settle::SetText(_name, name);
  return true;
}

// Works on the castles stored by ShowHead, so it has to run after it. Castles with influence 300
// and 200 give a total of 500, and a single one whose row has CentralCastle above 0 is enough for
// "Yes". A castle without a config row still adds its influence but cannot count as central.
void SlgSeasonClanInfo::ShowFigures(const std::string& gradeName) {
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgCastleTable* table = version ? version->SlgCastleTable() : nullptr;
  std::int64_t total = 0;
  bool central = false;
  for (const auto& castle : _list) {
    total = core::ServerNumber::HeldSum<std::int64_t>(total, castle.Faction());
    const config::SlgCastle* row = table ? table->Get(castle.CastleId) : nullptr;
    if (row && row->CentralCastle > 0) central = true;
  }
  settle::SetText(_power, player::UITextHelper::GetStr("Faction", total));
  settle::SetText(_pos,
                  player::UITextHelper::GetStr(worldmap::SlgSeasonStageHelper::UseUnion() ? "UnionPos" : "ClanPos", gradeName));
  settle::SetText(_occupy,
                  player::UITextHelper::GetStr("FightCentralCastle", player::UITextHelper::GetStr(central ? "Yes" : "Not")));
}

// ---- the reward popups ----

void SlgSeasonRewardPopupBase::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_item", _item);
  f.Control("_title", _title, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

// A failed base wait ends here, before any table is loaded. The version tables are awaited before
// this reports ready, because Assgin reads the condition and award rows from them.
platform::Task<bool> SlgSeasonRewardPopupBase::WaitReady() {
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  if (!ready) co_return false;
  co_await data::TableHelper::LoadTable<config::QuestTable>();
  co_await settle::LoadVersionTables();
  co_return true;
}

void SlgSeasonRewardPopupBase::InitComponent() {
  UIDialog::InitComponent();
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

// The head and the award rows are stored before ShowAwards, since the overrides draw from
// _conditionCfg and _awardCfg. An unknown id returns before anything is touched, so what an
// earlier call filled in stays.
void SlgSeasonRewardPopupBase::Assgin(std::int32_t conditionId) {
  const std::optional<SeasonConditionRows> rows = SeasonConditionRows::Read(conditionId);
  if (!rows) return;
  _conditionCfg = rows->condition;
  _awardCfg = rows->awards;
  settle::SetText(_title, _conditionCfg->Title);
  settle::SetText(_desc, _conditionCfg->Desc);
  settle::ShowItem(_item, _conditionCfg->ShowAward);
  ShowAwards();
}

void SlgSeasonRewardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Wrap("_listReward", _listReward);
  settle::BindPages(f, pages);
  SlgSeasonRewardPopupBase::DescribeFields(f);
}

void SlgSeasonRewardDialog::InitComponent() {
  SlgSeasonRewardPopupBase::InitComponent();
  // Taps and any other change of the page controller arrive here in the same way, so the reward
  // list has one place that updates it.
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { ShowPage(); });
  settle::TapPages(pages, _page);
}

void SlgSeasonRewardDialog::ShowAwards() {
  const SeasonConditionRows rows{_conditionCfg, _awardCfg};
  settle::ShowPages(pages, _awardCfg.size());
  // The popup has no player counts: both numbers are the class's places.
  for (int i = 0; i < PageCount; ++i) {
    if (const config::SlgFinalizationAward* row = rows.OfPage(i)) settle::ShowPageTitle(pages[i], row->Title, row->Num, row->Num);
  }
  // Filling the buttons does not move the page controller, so no change event would draw the first
  // reward list; it is drawn directly.
  ShowPage();
}

void SlgSeasonRewardDialog::ShowPage() {
  // The page can change before Assgin has supplied a condition; there is nothing to show then.
  // Without a controller the rows of page 0 are used.
  if (!_conditionCfg) return;
  const SeasonConditionRows rows{_conditionCfg, _awardCfg};
  settle::ShowAward(_listReward, rows.OfPage(_page ? _page->SelectedIndex() : 0));
}

void SlgSeasonRewardDialogUnion::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  SlgSeasonRewardPopupBase::DescribeFields(f);
}

void SlgSeasonRewardDialogUnion::InitComponent() {
  SlgSeasonRewardPopupBase::InitComponent();
  if (!_list) return;
  _list->SetItemRenderer([this](int i, platform::GObject* cell) {
    if (i < 0 || static_cast<std::size_t>(i) >= _awardCfg.size()) return;
    const config::SlgFinalizationAward& row = *_awardCfg[static_cast<std::size_t>(i)];
    // The drawing of a rank row is a function held by the shared services. While none is set, the
    // cells keep their package look.
    const auto& assign = WorldScreenServices::Get().assignRankAward;
    if (assign) assign(dynamic_cast<platform::GComponent*>(cell), row.Top, row.Bottom, row.Award);
  });
}

void SlgSeasonRewardDialogUnion::ShowAwards() {
  if (_list) _list->SetNumItems(static_cast<int>(_awardCfg.size()));
}

// ---- the settlement screens ----

void SlgSeasonSettlementBase::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Wrap("_Time", _Time);
  f.Control("_list", _list, "GList");
  f.Wrap("_tribe", _tribe);
  f.Control("_widget", _widget, "GComponent");
  f.Control("_item", _item);
  f.Control("_title", _title, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_playList", _playList, "GList");
  f.Control("_myPostxt", _myPostxt, "GTextField");
  f.Control("_get", _get, "GButton");
  f.Wrap("_award", _award);
  f.Control("_myPos", _myPos, "GComponent");
  f.Wrap("_money", _money);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgSeasonSettlementBase::WaitReady() {
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  if (!ready) co_return false;
  // The clan grades name the player's grade in the clan summary.
  co_await data::TableHelper::LoadTable<config::QuestTable, config::ClanTitleTable, config::ClanGradeTable>();
  co_await settle::LoadVersionTables();
  co_return true;
}

void SlgSeasonSettlementBase::InitComponent() {
  UIDialog::InitComponent();
  // This controller belongs to the _myPos component and not to the screen, so it is fetched here,
  // once binding has filled _myPos.
  if (_myPos) _myState = _myPos->GetController("state");
  if (_Time) _Time->SetBaseFormat("");
  if (_get) _get->OnClick().Add([this](platform::EventContext&) { Claim(); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      if (i < 0 || static_cast<std::size_t>(i) >= _conditions.size()) return;
      // A row a reload took away since the list was counted leaves its cell as it is.
      const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
      const config::SlgFinalizationConditionTable* table = version ? version->SlgFinalizationConditionTable() : nullptr;
      const config::SlgFinalizationCondition* condition = table ? table->Get(_conditions[static_cast<std::size_t>(i)]) : nullptr;
      if (!condition) return;
      const config::SlgFinalizationCondition& row = *condition;
      settle::SetText(settle::ChildAs<platform::GTextField>(cell, "title"), row.Title);
      settle::SetText(settle::ChildAs<platform::GTextField>(cell, "desc"), row.Desc);
      settle::ShowItem(settle::ChildAs<platform::GObject>(cell, "item"), row.ShowAward);
      if (auto* detail = settle::ChildAs<platform::GButton>(cell, "detail")) {
        // A cell is rendered again whenever the list is redrawn or scrolled. Without the clear
        // each pass would add another handler, and one tap would open several popups, some for the
        // condition the cell showed before.
        detail->OnClick().Clear();
        // The handler keeps the id and not the row, because the row may be gone by the time of the
        // tap if the tables were reloaded.
        const std::int32_t id = row.ID;
        detail->OnClick().Add([this, id](platform::EventContext&) { OpenConditionPopup(id); });
      }
    });
  }
  if (_playList) {
    _playList->SetItemRenderer([this](int i, platform::GObject* cell) {
      if (i >= 0 && static_cast<std::size_t>(i) < _showPlayer.size())
        RenderPlayer(_showPlayer[static_cast<std::size_t>(i)], cell);
    });
  }
}

void SlgSeasonSettlementBase::RenderPlayer(const pbproto::SlgFinalizationPlayer& p, platform::GObject* cell) {
  if (auto* name = settle::ChildAs<platform::GTextField>(cell, "name")) {
    platform::SetPlainText(name, p.Name());
  }
  if (auto* com = dynamic_cast<platform::GComponent*>(cell)) {
    // Page 0 marks a member who has received the reward, page 1 one who has not.
    platform::uitk::SelectPage(com->GetController("state"), p.Received() ? 0 : 1);
  }
}

// The member request is sent first, but Refresh does not wait for its answer: it draws what is at
// hand, and OnUpdate redraws when a watched node turns dirty. The money list is chosen before
// Refresh, which updates the money widget.
void SlgSeasonSettlementBase::OnOpen() {
  AskMembers();
  if (_money) _money->SetShowList(data::ClientParameterFields::SlgSeasonReward);
  Refresh();
}

SlgSeasonSettlementBase::Period SlgSeasonSettlementBase::SetTime() {
  core::GameAgentBase* agent = settle::Agent();
  // Without an agent no controller or countdown is touched; NoClan makes Refresh skip both the
  // summary and the settled data.
  if (!agent) return Period::NoClan;
  const worldmap::SlgFinalizationData& data = agent->Get<worldmap::SlgFinalizationData>();
  const bool settled = net::TimeHelper::isEnd(data.FinalizationTime);
  if (_Time) {
    std::weak_ptr<UIDialog> weak = weak_from_this();
    // Before the settlement time the countdown runs to that time, afterwards to the end of
    // claiming. Its callback refreshes the screen, which comes back here and sets the next target.
    // The weak pointer lets the screen be destroyed while a countdown is pending, and the callback
    // then does nothing.
    _Time->SetEndTime(settled ? data.FinalizationEndTime : data.FinalizationTime, [weak] {
      if (auto self = std::dynamic_pointer_cast<SlgSeasonSettlementBase>(weak.lock())) self->Refresh();
    });
  }
  const Period period = settle::PeriodOf(data, InGroup());
  // These two periods do not reach ShowSettledHead, which sets _myState otherwise, so their pages
  // are selected here. Before leaves _myState unchanged.
  if (period == Period::NoClan) platform::uitk::SelectPage(_myState, 4);
  if (period == Period::NoCondition) platform::uitk::SelectPage(_myState, 0);
  // The enum values are the page numbers of _state; renumbering them would show the wrong pages.
  platform::uitk::SelectPage(_state, static_cast<int>(period));
  return period;
}

// Before fills the summary and the condition list, Open and Closed fill the settled data, and
// NoClan and NoCondition need no more than the page chosen by SetTime. The money widget and the
// red dot of the claim button are updated in every period.
void SlgSeasonSettlementBase::Refresh() {
  const Period period = SetTime();
  // Remembered so that OnUpdate can tell when the period has moved on from the one drawn.
  _shown = period;
  if (period == Period::Before) {
    ShowSummary();
    _conditions.clear();
    const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
    if (const config::SlgFinalizationConditionTable* table = version ? version->SlgFinalizationConditionTable() : nullptr) {
      for (const config::SlgFinalizationCondition& row : table->RawData()) _conditions.push_back(row.ID);
    }
    if (_list) _list->SetNumItems(static_cast<int>(_conditions.size()));
  } else if (period == Period::Open || period == Period::Closed) {
    ShowData();
  }
  if (_money) _money->Refresh(true);
  if (_get) platform::uitk::SelectPage(_get->GetController("redDot"), worldmap::SlgFinalizationHelper::HadAward() ? 1 : 0);
}

// Shared first step of both ShowData overrides. It fills _conditionCfg, _awardCfg and meInfo,
// which they and their renderers may use afterwards, and an empty result tells them to stop. On
// failure the fields keep their earlier values.
std::optional<SeasonConditionRows> SlgSeasonSettlementBase::ShowSettledHead() {
  core::GameAgentBase* agent = settle::Agent();
  if (!agent) return std::nullopt;
  const worldmap::SlgFinalizationData& data = agent->Get<worldmap::SlgFinalizationData>();
  std::optional<SeasonConditionRows> rows = SeasonConditionRows::Read(data.ConditionId);
  if (!rows) {
    platform::Debug::LogError("[" + BindClassName() + "] condition " + std::to_string(data.ConditionId) +
                              " has no SlgFinalizationCondition row");
    return std::nullopt;
  }
  _conditionCfg = rows->condition;
  _awardCfg = rows->awards;
  settle::SetText(_title, _conditionCfg->Title);
  settle::SetText(_desc, _conditionCfg->Desc);
  settle::ShowItem(_item, _conditionCfg->ShowAward);
  const pbproto::SlgFinalizationPlayer* me = nullptr;
  // Called for its out parameter alone, the player's own entry; the counts it returns are not used
  // here. The entry is copied into meInfo, so it does not depend on the data node afterwards.
  worldmap::SlgFinalizationHelper::GetFinalizationCount(&me);
  meInfo = me ? std::optional<pbproto::SlgFinalizationPlayer>(*me) : std::nullopt;
  const bool closed = net::TimeHelper::isEnd(data.FinalizationEndTime);
  int myPage = 0;
  // Page 0 means the player is not placed, 1 placed and not yet received, 2 received, 3 closed
  // without having received. Received is tested first, so a player who claimed in time still sees
  // page 2 after the end.
  if (meInfo) myPage = meInfo->Received() ? 2 : closed ? 3 : 1;
  platform::uitk::SelectPage(_myState, myPage);
  if (meInfo) settle::ShowAward(_award, rows->OfClass(meInfo->Class));
  return rows;
}

// Redraws nothing itself; the screen follows through OnUpdate once the settlement data is marked
// dirty.
void SlgSeasonSettlementBase::Claim() {
  worldmap::SlgFinalizationHelper::ReceiveReward(net::LoginHelper::GetPlayerUID(), net::LoginHelper::GetClanUID());
}

// A dirty node leads to a full refresh and an early return, so one update does not refresh twice.
// Before the first Refresh _shown is empty, which differs from every period, so the comparison at
// the end also leads to a refresh.
void SlgSeasonSettlementBase::OnUpdate() {
  core::GameAgentBase* agent = settle::Agent();
  if (!agent) return;
  if (agent->Get<worldmap::SlgFinalizationData>().IsDirty() || GroupChanged()) {
    Refresh();
    return;
  }
  // The countdown fires once at its end, when the time may not yet be past: the period is
  // followed here until it moves.
  if (_shown != settle::PeriodOf(agent->Get<worldmap::SlgFinalizationData>(), InGroup())) Refresh();
}

// ---- SlgSeasonStageRewardDialog ----

void SlgSeasonStageRewardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Control("_allocationBtn", _allocationBtn, "GButton");
  f.Wrap("_reaward", _reaward);
  settle::BindPages(f, pages);
  SlgSeasonSettlementBase::DescribeFields(f);
}

void SlgSeasonStageRewardDialog::InitComponent() {
  SlgSeasonSettlementBase::InitComponent();
  // A page change needs the full refresh and not just a new award list: the class shown decides
  // the members, the awards and the red dot of the allocation button.
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
  settle::TapPages(pages, _page);
  if (_allocationBtn) _allocationBtn->OnClick().Add([this](platform::EventContext&) { Allocate(); });
}

bool SlgSeasonStageRewardDialog::InGroup() const {
  core::GameAgentBase* agent = settle::Agent();
  return agent && clan::ClanHelper::HadClan(*agent);
}

// Two nodes are watched because ShowData uses both the player's clan title and the member list.
bool SlgSeasonStageRewardDialog::GroupChanged() const {
  core::GameAgentBase* agent = settle::Agent();
  return agent && (agent->Get<clan::ClanData>().IsDirty() || agent->Get<clan::ClanMemberData>().IsDirty());
}

void SlgSeasonStageRewardDialog::AskMembers() {
  if (InGroup()) worldmap::SlgCommendationHelper::RequestClanMemberList(net::LoginHelper::GetClanUID());
}

void SlgSeasonStageRewardDialog::ShowSummary() {
  core::GameAgentBase* agent = settle::Agent();
  if (!agent || !_tribe) return;
  // Held in a local for the whole call, so the raw pointer handed to Assign stays valid while it
  // is read.
  const auto clanInfo = clan::ClanHelper::GetMyClan(*agent);
  _tribe->Assign(InGroup() ? clanInfo.get() : nullptr, agent->Get<worldmap::SlgRepairData>().CastleInfoList());
}

void SlgSeasonStageRewardDialog::OpenConditionPopup(std::int32_t conditionId) {
  // The id is passed as a parameter and not captured. Parameters are copied into the coroutine's
  // frame, while captures live in the lambda object, which is destroyed at the end of this
  // statement, before the dialog has opened.
  [](std::int32_t condition) -> platform::Task<> {
    auto popup = co_await ui::UIHelper::OpenDialog<SlgSeasonRewardDialog>();
    if (popup) popup->Assgin(condition);
  }(conditionId)
                                    .Forget();
}

void SlgSeasonStageRewardDialog::ShowData() {
  core::GameAgentBase* agent = settle::Agent();
  // Comes first because the rest relies on what it stores, among it _awardCfg for the number of
  // visible pages.
  const std::optional<SeasonConditionRows> rows = ShowSettledHead();
  if (!agent || !rows) return;
  const worldmap::SlgFinalizationData& data = agent->Get<worldmap::SlgFinalizationData>();
  const std::map<std::int32_t, std::int32_t> counts = worldmap::SlgFinalizationHelper::GetFinalizationCount(nullptr);
  const config::SlgFinalizationAward* shownRow = rows->OfPage(_page ? _page->SelectedIndex() : 0);
  // The class is taken from the award row of the selected page. With no such row it is 0, for
  // which OfClass gives null, so the award list is emptied and the allocation button gets no red
  // dot.
  curClass = shownRow ? shownRow->Class : 0;
  _showPlayer = worldmap::SlgFinalizationHelper::GetFinalizationInfo(curClass);
  const bool closed = net::TimeHelper::isEnd(data.FinalizationEndTime);
  // A class that has no entry in the map counts as 0 members.
  auto countOf = [&counts](std::int32_t cls) {
    auto it = counts.find(cls);
    return it == counts.end() ? 0 : it->second;
  };

  const std::string self = net::LoginHelper::GetPlayerUID();
  const std::vector<std::string> placed = worldmap::SlgFinalizationHelper::GetFinalizationPlayerUid();
  const std::vector<pbproto::ClanMemberInfo> members = clan::ClanHelper::GetMemberList(*agent);
  // True as soon as one clan member is missing from the placed ids. An empty member list gives
  // false, so no red dots show until members are known.
  const bool unplaced = std::any_of(members.begin(), members.end(), [&placed](const pbproto::ClanMemberInfo& m) {
    return std::find(placed.begin(), placed.end(), m.PlayerUid) == placed.end();
  });
  const pbproto::ClanTitleType title = clan::ClanHelper::GetTitle(*agent, self);
  const bool leader = title == pbproto::ClanTitleType::ClanTitleLeader;
  // Decides the red dots alone: the player is the leader, someone is left to place, and claiming
  // has not ended.
  const bool canPlace = leader && unplaced && !closed;

  settle::ShowPages(pages, _awardCfg.size());
  for (int i = 0; i < PageCount; ++i) {
    const config::SlgFinalizationAward* row = rows->OfPage(i);
    if (!row || !pages[i]) continue;
    const std::int32_t have = countOf(row->Class);
    settle::ShowPageTitle(pages[i], row->Title, have, row->Num);
    // A class with 5 places and 3 members shows "(3/5)" and, if the leader can place, a red dot;
    // at 5 of 5 the dot goes away.
    platform::uitk::SelectPage(pages[i]->GetController("redDot"), have < row->Num && canPlace ? 1 : 0);
  }
  const config::ClanTitle* titleRow = config::ClanTitleTable::Instance().Get(title);
  settle::SetText(_myPostxt, player::UITextHelper::GetStr("MyClanPos", titleRow ? titleRow->Name : std::string()));

  const config::SlgFinalizationAward* classRow = rows->OfClass(curClass);
  settle::ShowAward(_reaward, classRow);
  if (_playList) _playList->SetNumItems(static_cast<int>(_showPlayer.size()));
  if (_allocationBtn) {
    // The leader sees the button even when nobody is left to place or the time is over; the red
    // dot tells whether there is something to do for the class shown.
    _allocationBtn->SetVisible(leader);
    const bool room = classRow && countOf(curClass) < classRow->Num;
    platform::uitk::SelectPage(_allocationBtn->GetController("redDot"), canPlace && room ? 1 : 0);
  }
}

void SlgSeasonStageRewardDialog::Allocate() {
  core::GameAgentBase* agent = settle::Agent();
  // The title is read again at the tap, since it may have changed after the button was drawn.
  if (!agent || clan::ClanHelper::GetTitle(*agent, net::LoginHelper::GetPlayerUID()) != pbproto::ClanTitleType::ClanTitleLeader) {
    return;
  }
  // Rows are read anew from the current condition instead of using _awardCfg, which dates from the
  // last drawing.
  const std::optional<SeasonConditionRows> rows =
      SeasonConditionRows::Read(agent->Get<worldmap::SlgFinalizationData>().ConditionId);
  const config::SlgFinalizationAward* row = rows ? rows->OfClass(curClass) : nullptr;
  if (!row) return;
  // Writes the number of members already in this class onto the config row itself, which is then
  // handed to the picker. It has to be set before the picker is assigned the row.
  row->SetChooseNum(static_cast<std::int32_t>(worldmap::SlgFinalizationHelper::GetFinalizationInfo(curClass).size()));
  // A weak pointer, so an open picker does not keep a closed settlement screen alive.
  std::weak_ptr<UIDialog> weak = weak_from_this();
  [](std::weak_ptr<UIDialog> owner, const config::SlgFinalizationAward* award, std::int32_t openedClass) -> platform::Task<> {
    auto picker = co_await ui::UIHelper::OpenDialog<SlgCommendationOperateDialog>();
    if (!picker) co_return;
    core::GameAgentBase* a = settle::Agent();
    SlgCommendationOperateDialog::Members candidates;
    // Read after the dialog has opened, so members placed in the meantime are left out of the
    // candidates too.
    const std::vector<std::string> placed = worldmap::SlgFinalizationHelper::GetFinalizationPlayerUid();
    if (a) {
      const auto& list = a->Get<worldmap::SlgCommendationSearchData>().CentralCastleClanMemberNotifyList;
      // The list may be null, in which case the picker is given no candidates. Members whose id is
      // among the placed ones are skipped, so nobody is offered for a second class.
      for (const pbproto::SlgClanMemberInfo& m : list ? *list : SlgCommendationOperateDialog::Members{}) {
        const std::string uid = m.Player.get() ? m.Player->PlayerUid : std::string();
        if (std::find(placed.begin(), placed.end(), uid) == placed.end()) candidates.push_back(m);
      }
    }
    picker->Assign(award, {}, candidates, [owner, openedClass](const SlgCommendationOperateDialog::Members& picked) {
      // The class shown when the pick is confirmed; the one of the opening once the screen is gone.
      auto self = std::dynamic_pointer_cast<SlgSeasonStageRewardDialog>(owner.lock());
      worldmap::SlgFinalizationHelper::Allocation(picked, self ? self->curClass : openedClass);
    });
  }(weak, row, curClass)
                                                                                                                .Forget();
}

// ---- SlgSeasonStageRewardDialogUnion ----

bool SlgSeasonStageRewardDialogUnion::InGroup() const {
  core::GameAgentBase* agent = settle::Agent();
  return agent && agent->Get<clan::UnionData>().HaveUnion();
}

bool SlgSeasonStageRewardDialogUnion::GroupChanged() const {
  core::GameAgentBase* agent = settle::Agent();
  return agent && agent->Get<clan::UnionData>().IsDirty();
}

void SlgSeasonStageRewardDialogUnion::AskMembers() {
  // Sent without an InGroup test, unlike the clan variant.
  if (core::GameAgentBase* agent = settle::Agent()) clan::UnionHelper::RequestFullUnion(*agent);
}

void SlgSeasonStageRewardDialogUnion::ShowSummary() {
  core::GameAgentBase* agent = settle::Agent();
  if (!agent || !_tribe) return;
  const clan::UnionData& data = agent->Get<clan::UnionData>();
  // Both tests are needed: the union can be known before its details are there, and then the
  // summary shows its empty page. The pointer refers into the data node and is used just for this
  // call.
  _tribe->Assign(data.HaveUnion() && data.UnionDetailInfo ? &*data.UnionDetailInfo : nullptr,
                 agent->Get<worldmap::SlgRepairData>().CastleInfoList());
}

void SlgSeasonStageRewardDialogUnion::OpenConditionPopup(std::int32_t conditionId) {
  [](std::int32_t condition) -> platform::Task<> {
    auto popup = co_await ui::UIHelper::OpenDialog<SlgSeasonRewardDialogUnion>();
    if (popup) popup->Assgin(condition);
  }(conditionId)
                                    .Forget();
}

// Has no classes, pages or allocation: all placed players go into one list, and each cell adds its
// rank. The player's title comes from the version's own table, which may be missing, and the label
// then gets an empty name.
void SlgSeasonStageRewardDialogUnion::ShowData() {
  core::GameAgentBase* agent = settle::Agent();
  const std::optional<SeasonConditionRows> rows = ShowSettledHead();
  if (!agent || !rows) return;
  // A copy, so the list's index check and the cells work on the same entries until the next
  // refresh.
  _showPlayer = agent->Get<worldmap::SlgFinalizationData>().finalizationPlayerInfos;
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgUnionTitleTable* titles = version ? version->SlgUnionTitleTable() : nullptr;
  const pbproto::UnionTitleType title = clan::UnionHelper::GetTitle(*agent, net::LoginHelper::GetPlayerUID());
  const config::SlgUnionTitle* titleRow = titles ? titles->Get(static_cast<std::int32_t>(title)) : nullptr;
  settle::SetText(_myPostxt, player::UITextHelper::GetStr("MyClanPos", titleRow ? titleRow->Name : std::string()));
  if (_playList) _playList->SetNumItems(static_cast<int>(_showPlayer.size()));
}

void SlgSeasonStageRewardDialogUnion::RenderPlayer(const pbproto::SlgFinalizationPlayer& p, platform::GObject* cell) {
  // The base fills the name and the received state, so this override adds the rank alone.
  SlgSeasonSettlementBase::RenderPlayer(p, cell);
  settle::SetText(settle::ChildAs<platform::GTextField>(cell, "rank"), std::to_string(p.Rank));
}

// ShowItem fills a cell only if it is a UnitItem, so this class has to be registered for the
// package item before such cells are created.
void RegisterSeasonRewardCells() { item::UnitItem::Register("ui://SlgSeason/Unit_Item"); }

}  // namespace mapscreens
