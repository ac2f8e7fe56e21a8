/*
 * Drives the tabbed seven-day rank screen: it gathers the group's open events, keeps one as
 * current and draws the page selected in _state from the game's data nodes. Opening and tab
 * changes go through Open, which selects the ranking page and requests the ranking; drawing
 * happens in Show, which OnUpdate runs when a watched node is dirty. Show rebuilds the event list,
 * copies the current event anew and fills the lists that the renderers then index. A renderer
 * therefore relies on its list being filled before SetNumItems is called. The podium figures and
 * ranking rows keep their own copy of the entry they show, for later taps.
 */
#include "activity/events/Day7RankDialog.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "activity/ActivityData.h"
#include "activity/events/Day7RankCells.h"
#include "activity/events/EventCellParts.h"
#include "clan/ClanRankAward.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityTable.h"
#include "config/BeautyTable.h"
#include "config/DecorationTable.h"
#include "config/RankAwardTable.h"
#include "config/SevenRankGiftTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "net/LoginHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/analytics/EventTrackingService.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/ui/QuestItem.h"
#include "sdk/TrackHelper.h"
#include "social/profile/DecorationHelper.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "social/rank/RankData.h"
#include "ui/ModelRes.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_Day7RankDialog {

// May be null, so callers test it before they reach for a data node or send a request.
core::GameAgent* Agent() { return core::GameAgent::Default(); }

// Null while the activity table is not loaded, and callers treat that like a missing row.
// RefreshData drops events without a row, so an unloaded table would leave it with no events and
// close the screen.
const config::Activity* ActivityRow(std::int32_t id) {
  return config::ActivityTable::Instance().IsLoaded() ? config::ActivityTable::Instance().Get(id) : nullptr;
}

void OpenProfile(const pbproto::RankInfo& info) {
  social::PlayerInfoDialog::Open(info.PlayerUid, info.RegionID(), pbproto::PlanDefine::PlaneDefineBattle,
                                 pbproto::SystemModuleType::SystemModuleSeason);
}

// Both ends count: a range of {3, 5} accepts seasons 3, 4 and 5 and rejects 6. A range with fewer
// than two entries matches no season, so its gift is not listed.
bool InSeason(const std::vector<std::int32_t>& range, std::int32_t season) {
  return range.size() >= 2 && range[0] <= season && season <= range[1];
}

// Fields a layout did not bind are null and are skipped, so one call serves layouts with different
// sets of value texts.
void SetFiveTexts(std::initializer_list<platform::GTextField*> fields, const std::string& text) {
  for (platform::GTextField* field : fields) {
    if (field) field->SetText(text);
  }
}

}  // namespace detail_Day7RankDialog

// ---- shared texts ----

std::string Day7RankTexts::ServerText(const pbproto::RankInfo& info) {
  return player::UITextHelper::GetStr("ServerName", info.RegionID());
}

// The enum's name doubles as the text key, so renaming a rank type in the protocol also changes
// which text is looked up.
std::string Day7RankTexts::ValueText(pbproto::RankType rankType, std::int64_t value) {
  return player::UITextHelper::GetStr(std::string(pbproto::EnumName(rankType)),
                                      social::RankHelper::GetContentByType(rankType, value));
}

// ---- the podium figure ----

void Day7RankCamp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_crown", _crown, "GComponent");
  f.Control("_modelLoader", _modelLoader, "GLoader3D");
  f.Control("_name", _name, "GTextField");
  f.Control("_serviceName", _serviceName, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_text", _text, "GTextField");
  f.Control("_text2", _text2, "GTextField");
  f.Control("_text3", _text3, "GTextField");
  f.Control("_text4", _text4, "GTextField");
  f.Control("_infoBtn", _infoBtn);
}

// The three controllers belong to the crown component and are not in the bind list, so they are
// fetched here after binding and stay null when the crown is not bound.
void Day7RankCamp::InitComponent() {
  if (_crown) {
    _state = _crown->GetController("state");
    _isEmpty = _crown->GetController("isEmpty");
    _type = _crown->GetController("type");
  }
  if (_infoBtn) {
    // _info is read at the time of the tap, so the handler is attached once and follows each later
    // Assign. An empty place has no _info and the tap does nothing.
    _infoBtn->OnClick().Add([this](platform::EventContext&) {
      if (_info) detail_Day7RankDialog::OpenProfile(*_info);
    });
  }
}

// Fills one podium place from an entry of the dialog's ranking, or clears it when there is none.
// The index is the zero-based place and selects the crown's state page directly, so place 1 is
// page 0. The rank type comes from the event's row, must be set before ValueText uses it, and
// keeps its former value if the row is gone.
void Day7RankCamp::Assign(const pbproto::RankInfo* info, int index, std::int32_t activityId) {
  ActivityId = activityId;
  const config::Activity* row = detail_Day7RankDialog::ActivityRow(activityId);
  if (row) _rankType = static_cast<pbproto::RankType>(row->Param1);
  platform::uitk::SelectPage(_state, index);
  platform::uitk::SelectPage(_isEmpty, info ? 0 : 1);
  if (row) platform::uitk::SelectPage(_type, row->ShowType);
  if (!info) {
    // Forgets the previous player as well as the texts; otherwise a tap on the emptied place would
    // still open that player's profile.
    _info.reset();
    for (platform::GTextField* field : {_name, _serviceName}) {
      if (field) field->SetText("");
    }
    detail_Day7RankDialog::SetFiveTexts({_num, _text, _text2, _text3, _text4}, "");
    if (_modelLoader) _modelLoader->SetVisible(false);
    return;
  }
  // Kept as a copy because the pointer leads into the dialog's _list, which ShowRank clears and
  // refills on each redraw, while the tap handler needs the entry later.
  _info = *info;
  if (_name) _name->SetText(info->PlayerName);
  if (_serviceName) _serviceName->SetText(Day7RankTexts::ServerText(*info));
  detail_Day7RankDialog::SetFiveTexts({_num, _text, _text2, _text3, _text4}, Day7RankTexts::ValueText(_rankType, info->Value));
  LoadFigure(*info);
}

// Goes from the player's decoration to a head id, from there to the decoration row, and parses the
// model out of that row's Param1. If a step yields nothing, no load is started.
void Day7RankCamp::LoadFigure(const pbproto::RankInfo& info) {
  const std::int32_t headId = social::DecorationHelper::GetHeadIconID(info.Decoration);
  const config::Decoration* decoration =
      config::DecorationTable::Instance().IsLoaded() ? config::DecorationTable::Instance().Get(headId) : nullptr;
  if (!decoration) return;
  const std::optional<ui::ModelRes> res = ui::ModelResSource::ParseRes(decoration->Param1, 0);
  if (!res || res->res.empty() || !_modelLoader) return;
  _heroSpine = res->res;
  platform::GLoader3D* loader = _modelLoader;
  // The load finishes later, when the screen may already be gone. The callback holds the raw
  // pointer for the call but touches it only while this weak reference shows that the loader still
  // exists; a shared pointer here would keep the loader alive until the load ended.
  std::weak_ptr<platform::GObject> alive = loader->weak_from_this();
  ui::UIHelper::LoadSpineModel(loader, res->res, res->scale,
                               [loader, alive] {
                                 if (!alive.expired()) loader->SetVisible(true);
                               },
                               {"idle"})
      .Forget();
}

// ---- the ranking row ----

void Day7RankItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<Day7RankItem>(); });
}

// Binding has to come first, since the handlers are attached to the controls it finds. The row is
// its own bind target and its own root.
void Day7RankItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_player) {
    _player->OnClick().Add([this](platform::EventContext&) {
      if (_info) detail_Day7RankDialog::OpenProfile(*_info);
    });
  }
  if (_getBtn) {
    // Sends the draw request for the event last given to Assign, read at the time of the tap.
    // Nothing is changed locally; the row's new state comes from ShowEndTime once the event data
    // says IsDraw.
    _getBtn->OnClick().Add([this](platform::EventContext&) {
      if (core::GameAgent* agent = detail_Day7RankDialog::Agent()) {
        ActivityHelper::ActivityReq(*agent, pbproto::ActivityRequestType::ActivityRequestDraw, ActiviityId);
      }
    });
  }
}

void Day7RankItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_rankNum", _rankNum, "GTextField");
  f.Control("_tribeName", _tribeName, "GTextField");
  f.Control("_serviceName", _serviceName, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_text", _text, "GTextField");
  f.Control("_text2", _text2, "GTextField");
  f.Control("_text3", _text3, "GTextField");
  f.Control("_text4", _text4, "GTextField");
  f.Control("_getBtn", _getBtn, "GButton");
  f.Control("_player", _player, "UnitHead");
  f.Controller("_state", _state);
  f.Controller("_rank", _rank);
  f.Controller("_type", _type);
}

void Day7RankItem::Assign(const pbproto::RankInfo* info, std::int32_t activityId, std::int32_t rankMax) {
  // The event id and the last place are stored before the null check, so the player's own row
  // claims for the event now shown even when there is no ranking entry for the player.
  ActiviityId = activityId;
  _RankMax = rankMax;
  if (!info) return;
  _info = *info;
  const config::Activity* row = detail_Day7RankDialog::ActivityRow(activityId);
  if (row) _rankType = static_cast<pbproto::RankType>(row->Param1);
  // Places 1 to 3 have pages of their own; any other rank, including an unranked value below 1,
  // takes page 0.
  platform::uitk::SelectPage(_rank, info->Rank >= 1 && info->Rank <= 3 ? info->Rank : 0);
  if (row) platform::uitk::SelectPage(_type, row->ShowType);
  // A rank below 1 means unranked and is shown as beyond the last rewarded place: with _RankMax
  // 100 the text is "100+", while rank 57 shows "57".
  if (_rankNum) _rankNum->SetText(info->Rank < 1 ? std::to_string(_RankMax) + "+" : std::to_string(info->Rank));
  if (_tribeName) _tribeName->SetText(info->PlayerName);
  if (_player) _player->Assign(info->Decoration, true, false);
  if (_serviceName) _serviceName->SetText(Day7RankTexts::ServerText(*info));
  detail_Day7RankDialog::SetFiveTexts({_num, _text, _text2, _text3, _text4}, Day7RankTexts::ValueText(_rankType, info->Value));
}

void Day7RankItem::SetState(int n) { platform::uitk::SelectPage(_state, n); }

// ---- the screen ----

platform::Task<bool> Day7RankDialog::WaitReady() {
  // The tables must be in memory before the dialog opens: RefreshData needs the activity rows to
  // find any event, and ShowTarget and ShowGift use the gift table without asking whether it is
  // loaded. One missing table is enough to request all four. The base class's wait runs only
  // afterwards, and its result is the answer.
  if (!config::ActivityTable::Instance().IsLoaded() || !config::RankAwardTable::Instance().IsLoaded() ||
      !config::BeautyTable::Instance().IsLoaded() || !config::SevenRankGiftTable::Instance().IsLoaded()) {
    platform::Task<> tables = data::TableHelper::LoadTable<config::ActivityTable, config::RankAwardTable, config::BeautyTable,
                                                           config::SevenRankGiftTable>();
    co_await std::move(tables);
  }
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void Day7RankDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Controller("_state", _state);
  f.Controller("_empty", _empty);
  f.Control("tabList", tabList, "GList");
  f.Control("tabList2", tabList2, "GList");
  f.Control("ranklist", ranklist, "GList");
  f.Control("awardlist", awardlist, "GList");
  f.Control("tasklist", tasklist, "GList");
  f.Control("targetList", targetList, "GList");
  f.Control("giftList", giftList, "GList");
  f.Wrap("time", time);
  f.Control("backBtn", backBtn, "GButton");
  f.Control("rule", rule, "GButton");
  f.Wrap("player1", _playerInfos[0]);
  f.Wrap("player2", _playerInfos[1]);
  f.Wrap("player3", _playerInfos[2]);
  f.Control("self", self, "Day7RankItem");
  f.Wrap("_taskbtn", _taskbtn);
  f.Wrap("_awardbtn", _awardbtn);
  f.Wrap("_targetbtn", _targetbtn);
  f.Wrap("_giftbtn", _giftbtn);
  f.Control("_beautyName", _beautyName, "GTextField");
  f.Control("_beauty", _beauty, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_ranktitle", _ranktitle, "GTextField");
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void Day7RankDialog::InitComponent() {
  // Runs the same field list a second time, now against _widget. It has to stay ahead of the code
  // below, which attaches handlers to whatever controls the fields point to at that moment.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (backBtn) backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (rule) {
    rule->OnClick().Add([this](platform::EventContext&) {
      if (const config::Activity* row = CurRow()) ui::UIHelper::ShowHelp(row->HelpKey);
    });
  }
  if (tabList) {
    tabList->SetItemRenderer([this](int index, platform::GObject* cell) { RenderTab(index, cell); });
    tabList->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null when the event carries no int, so such a click is
      // ignored instead of throwing.
      if (const int* index = std::any_cast<int>(&ctx.data)) ClickTab(*index);
    });
  }
  if (tabList2) {
    // The child's position is the page number: child 0 is kPageRank and child 4 is kPageGift, so
    // the order of the buttons in the layout must match the constants. Each handler captures its
    // own copy of i. Switching pages only redraws from data already held; no request is sent.
    for (int i = 0; i < tabList2->NumChildren(); ++i) {
      tabList2->GetChildAt(i)->OnClick().Add([this, i](platform::EventContext&) {
        if (_state) _state->SetSelectedIndex(i);
        Show();
      });
    }
  }
  if (ranklist) {
    ranklist->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<Day7RankItem*>(cell);
      // Checks the index against the list as it is now, since _list is cleared and refilled on
      // each redraw of the ranking page. The other renderers guard their lists in the same way.
      if (row && index >= 0 && static_cast<std::size_t>(index) < _list.size() && _activityData) {
        row->Assign(&_list[static_cast<std::size_t>(index)], _activityData->ID, _RankMax);
      }
    });
  }
  if (awardlist) {
    awardlist->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<clan::ClanRankAward*>(cell);
      if (!row || index < 0 || static_cast<std::size_t>(index) >= _awardlist.size()) return;
      row->Assign(_awardlist[static_cast<std::size_t>(index)]);
      // The first three reward rows get pages 1 to 3 and the rest page 0: index 2 gives page 3,
      // index 3 gives page 0.
      row->SetState(index < 3 ? index + 1 : 0);
    });
  }
  if (tasklist) {
    tasklist->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<quest::QuestItem*>(cell);
      if (row && index >= 0 && static_cast<std::size_t>(index) < _questList.size() && _activityData) {
        row->Assign(_questList[static_cast<std::size_t>(index)].QuestID, _activityData->ID,
                    static_cast<pbproto::QuestSubType>(1));
      }
    });
  }
  if (targetList) targetList->SetItemRenderer([this](int index, platform::GObject* cell) { RenderTarget(index, cell); });
  if (giftList) giftList->SetItemRenderer([this](int index, platform::GObject* cell) { RenderGift(index, cell); });
  // A change of the layout page made by the package's own controls runs the tab step.
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { TabStep(); });
}

// Null without a current event, so a caller that got a row may also dereference _activityData.
const config::Activity* Day7RankDialog::CurRow() const {
  return _activityData ? detail_Day7RankDialog::ActivityRow(_activityData->ID) : nullptr;
}

void Day7RankDialog::OnOpen() {
  UIDialog::OnOpen();
  platform::AnalyticsProps props;
  props["change_reason"] = "1";
  props["ui_name"] = dialogName;
  props["good_id"] = "";
  sdk::TrackHelper::TrackEvent("click", std::move(props));
  // A false result means the dialog has already been closed; a true one guarantees at least one
  // event, which the front() calls below rely on.
  if (!RefreshData()) return;
  if (const config::Activity* row = detail_Day7RankDialog::ActivityRow(_activityInfo.front().ID); row && _page) {
    // Set silently so that the change handler from InitComponent does not run TabStep here: the
    // current event is not chosen until a few lines further down. A ShowType outside the
    // controller's pages leaves the layout as it is.
    if (row->ShowType >= 0 && row->ShowType < _page->PageCount()) _page->SetSelectedIndexSilently(row->ShowType);
  }
  _shownTab = 0;
  if (tabList) tabList->SetSelectedIndex(0);
  SetCurActivityData(_activityInfo.front());
  Open();
}

// Rebuilds the list from the activity node, keeping events of this dialog's group that have a
// table row and are not yet closed. The test uses ClosedTime, not EndTime, so an event that has
// ended stays on screen until it closes, which is when rank rewards can be claimed. Without an
// agent the list is empty too, and the dialog closes.
bool Day7RankDialog::RefreshData() {
  _activityInfo.clear();
  core::GameAgent* agent = detail_Day7RankDialog::Agent();
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  if (agent) {
    for (const pbproto::ActivityInfo& info : agent->Get<ActivityData>().Infos) {
      const config::Activity* row = detail_Day7RankDialog::ActivityRow(info.ID);
      if (row && now < static_cast<std::int64_t>(info.ClosedTime) && row->GroupId == _GroupId()) _activityInfo.push_back(info);
    }
  }
  // Tabs are addressed by position, so the order must not depend on the order of the node's
  // entries.
  std::ranges::stable_sort(_activityInfo,
                           [](const pbproto::ActivityInfo& a, const pbproto::ActivityInfo& b) { return a.ID < b.ID; });
  if (_activityInfo.empty()) {
    Close();
    return false;
  }
  if (tabList) tabList->SetNumItems(static_cast<int>(_activityInfo.size()));
  return true;
}

void Day7RankDialog::RenderTab(int index, platform::GObject* cell) {
  auto* button = dynamic_cast<platform::GButton*>(cell);
  if (!button || index < 0 || static_cast<std::size_t>(index) >= _activityInfo.size()) return;
  const std::int32_t id = _activityInfo[static_cast<std::size_t>(index)].ID;
  const config::Activity* row = detail_Day7RankDialog::ActivityRow(id);
  button->SetTitle(row ? row->Name : std::string());
  button->SetIcon(row ? row->Icon : std::string());
  core::GameAgent* agent = detail_Day7RankDialog::Agent();
  platform::uitk::SelectPage(button->GetController("redDot"), agent && ActivityHelper::GetRedDot(*agent, id) ? 1 : 0);
}

// Stores a copy, so the current event stays valid when _activityInfo is cleared; Show replaces it
// on each redraw to pick up new progress.
void Day7RankDialog::SetCurActivityData(const pbproto::ActivityInfo& info) { _activityData = info; }

// Goes back to the ranking page and requests the ranking of the current event. _rankType is set
// here and not in ShowRank, so SetCurActivityData has to run first and a change of event has to
// pass through here.
void Day7RankDialog::Open() {
  if (_state) _state->SetSelectedIndex(kPageRank);
  const config::Activity* row = CurRow();
  core::GameAgent* agent = detail_Day7RankDialog::Agent();
  if (!row || !agent) return;
  _rankType = static_cast<pbproto::RankType>(row->Param1);
  social::RankHelper::ReqList(*agent, _rankType);
}

void Day7RankDialog::ClickTab(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _activityInfo.size()) return;
  // Remembered because Show picks the current event again by this position after rebuilding the
  // list.
  _shownTab = index;
  SetCurActivityData(_activityInfo[static_cast<std::size_t>(index)]);
  if (tabList) tabList->SetSelectedIndex(index);
  if (const config::Activity* row = CurRow(); row && _page && row->ShowType >= 0 && row->ShowType < _page->PageCount()) {
    // Silent because TabStep is called just below; with the change handler running as well, the
    // join and ranking requests would go out twice.
    _page->SetSelectedIndexSilently(row->ShowType);
  }
  TabStep();
}

// Joins the event first if the player has not joined, then opens its ranking. It works on
// _activityData, so ClickTab sets that beforehand.
void Day7RankDialog::TabStep() {
  core::GameAgent* agent = detail_Day7RankDialog::Agent();
  if (agent && _activityData && !_activityData->IsJoin) {
    ActivityHelper::ActivityReq(*agent, pbproto::ActivityRequestType::ActivityRequestJoin, _activityData->ID);
  }
  Open();
}

void Day7RankDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = detail_Day7RankDialog::Agent();
  // One redraw serves all six nodes, because Show reads its data afresh and does not need to know
  // which one changed.
  if (agent && (agent->Get<social::RankData>().IsDirty() || agent->Get<player::PlayerData>().IsDirty() ||
                agent->Get<ActivityData>().IsDirty() || agent->Get<quest::QuestData>().IsDirty() ||
                agent->Get<player::PlayerValueData>().IsDirty() || agent->Get<commerce::PayInfoData>().IsDirty())) {
    Show();
  }
  if (time) time->Update();
  if (targetList && targetList->Visible()) {
    for (int i = 0; i < targetList->NumChildren(); ++i) {
      if (auto* pass = dynamic_cast<Day7RankTargetItem*>(targetList->GetChildAt(i))) pass->Step();
    }
  }
  // Coming back from the relic information screen reloads the ranking.
  std::shared_ptr<ui::UIDialog> top = ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog();
  // SetIn is false only after the relic dialog was seen on top. When this dialog is on top again,
  // the flag is set back before Open, so the ranking is requested once per return and not in each
  // frame. Other dialogs on top leave the flag alone and cause no request.
  if (top.get() == this && !SetIn) {
    SetIn = true;
    Open();
  } else if (top && top->dialogName == "RelicInfoDialog") {
    SetIn = false;
  }
}

void Day7RankDialog::Show() {
  if (!RefreshData()) return;
  // An event may have closed since the tab was chosen, so the position is limited to the list: tab
  // 2 with two events left becomes 1. The lower limit is applied before the cast, since a negative
  // value would turn into a huge unsigned one. The subtraction cannot wrap because RefreshData
  // returned true.
  const std::size_t tab = std::min(static_cast<std::size_t>(std::max(_shownTab, 0)), _activityInfo.size() - 1);
  SetCurActivityData(_activityInfo[tab]);
  // Reset before the page is drawn; ShowRank alone sets it to 1, and without the reset its empty
  // notice would carry over to the other pages.
  platform::uitk::SelectPage(_empty, 0);
  switch (_state ? _state->SelectedIndex() : kPageRank) {
    case kPageQuest:
      ShowQuest();
      break;
    case kPageAward:
      ShowAward();
      break;
    case kPageTarget:
      ShowTarget();
      break;
    case kPageGift:
      ShowGift();
      break;
    default:
      ShowRank();
      break;
  }
  ShowEndTime();
  if (!_activityData) return;
  ShowPageButtons();
  if (_page && _page->SelectedIndex() == kPageCompanion) ShowCompanion();
}

std::vector<const config::RankAward*> Day7RankDialog::RewardRows() const {
  const config::Activity* row = CurRow();
  if (!row || !config::RankAwardTable::Instance().IsLoaded()) return {};
  // Selects by the event's own season, unlike passes and gifts, which are matched against the
  // season from LoginHelper. Callers read the last place from rows.back(), so the rows have to
  // come in ascending rank order.
  return config::RankAwardTable::Instance().GetBySeason(row->Param1, row->Season);
}

void Day7RankDialog::ShowRank() {
  const std::vector<const config::RankAward*> rows = RewardRows();
  // Without a reward row the last place is unknown: an unranked player shows "0+".
  _RankMax = rows.empty() ? 0 : rows.back()->RankMax;
  core::GameAgent* agent = detail_Day7RankDialog::Agent();
  _list.clear();
  _myInfo = nullptr;
  if (agent) {
    // Copied so that the podium and the row renderer work on one fixed list until the next redraw.
    if (auto list = social::RankHelper::GetRankList(*agent, _rankType)) _list = *list;
    _myInfo = social::RankHelper::GetMyRank(*agent, _rankType);
  }
  const std::int32_t id = _activityData ? _activityData->ID : 0;
  for (std::size_t i = 0; i < 3; ++i) {
    // With fewer than three entries the remaining places get null and are drawn empty. The list
    // below still holds all entries, the top three included.
    if (_playerInfos[i]) _playerInfos[i]->Assign(i < _list.size() ? &_list[i] : nullptr, static_cast<int>(i), id);
  }
  if (_list.empty()) platform::uitk::SelectPage(_empty, 1);
  if (ranklist) ranklist->SetNumItems(static_cast<int>(_list.size()));
  if (self) self->Assign(_myInfo.get(), id, _RankMax);
}

void Day7RankDialog::ShowQuest() {
  const config::Activity* row = CurRow();
  if (!row) return;
  _taskIds = row->QuestList;
  _questList = quest::QuestHelper::GetQuestListActivity(pbproto::QuestType::QuestActivity, true, &_taskIds);
  if (tasklist) tasklist->SetNumItems(static_cast<int>(_questList.size()));
}

void Day7RankDialog::ShowAward() {
  const config::Activity* row = CurRow();
  const std::vector<const config::RankAward*> rows = RewardRows();
  if (!row || rows.empty()) return;
  _awardlist.clear();
  for (const config::RankAward* award : rows) _awardlist.push_back(*award);
  // Adds a closing row for everyone past the last bracket, with the event's own Award. If the last
  // bracket is 51 to 100, this row has both RankMin and RankMax at 100.
  config::RankAward last;
  last.RankMin = rows.back()->RankMax;
  last.RankMax = rows.back()->RankMax;
  last.Award = row->Award;
  _awardlist.push_back(std::move(last));
  if (awardlist) awardlist->SetNumItems(static_cast<int>(_awardlist.size()));
}

// Groups the season's target gifts into passes by draw limit. Rows with limits 100, 100 and 300
// and ids 11, 12 and 13 give TargetDic {100: [11, 12], 300: [13]} and keys [100, 300]. Table order
// within a limit matters, as the cell takes its first row as the collected reward and the second
// as the bought one.
void Day7RankDialog::ShowTarget() {
  TargetDic.clear();
  targetKeyList.clear();
  const config::Activity* row = CurRow();
  if (!row) return;
  const std::int32_t season = net::LoginHelper::GetSeasonID();
  if (auto gifts = config::SevenRankGiftTable::Instance().GetRankTypeData(row->Param1)) {
    for (const config::SevenRankGift* gift : *gifts) {
      if (static_cast<std::int32_t>(gift->RankType) != row->Param1 ||
          gift->GiftType != pbproto::SevenRankGiftType::SevenRankGiftTarget ||
          !detail_Day7RankDialog::InSeason(gift->Season, season)) {
        continue;
      }
      auto [it, first] = TargetDic.try_emplace(gift->DrawLimit);
      // The key is added only on the first row of a limit, so each pass gets one cell, in the
      // order the table first names it.
      if (first) targetKeyList.push_back(gift->DrawLimit);
      it->second.push_back(gift->ID);
    }
  }
  // Reset before the cells are drawn, because RenderTarget marks the current pass anew while
  // drawing.
  CurTagetIndex = -1;
  if (targetList) targetList->SetNumItems(static_cast<int>(targetKeyList.size()));
}

void Day7RankDialog::ShowGift() {
  GiftList.clear();
  const config::Activity* row = CurRow();
  core::GameAgent* agent = detail_Day7RankDialog::Agent();
  if (!row || !agent) return;
  const std::int32_t season = net::LoginHelper::GetSeasonID();
  std::vector<const config::SevenRankGift*> rows;
  if (auto gifts = config::SevenRankGiftTable::Instance().GetRankTypeData(row->Param1)) {
    for (const config::SevenRankGift* gift : *gifts) {
      if (gift->GiftType != pbproto::SevenRankGiftType::SevenRankGiftTarget &&
          detail_Day7RankDialog::InSeason(gift->Season, season)) {
        rows.push_back(gift);
      }
    }
  }
  // Gifts still on sale first, sold-out ones last, each group in table order.
  std::ranges::stable_sort(rows, [agent](const config::SevenRankGift* a, const config::SevenRankGift* b) {
    // True only when a can still be bought and b cannot; two gifts of the same group compare as
    // equal, which the stable sort needs to keep their order. Gifts 1 to 4 with 1 and 3 sold out
    // come out as 2, 4, 1, 3.
    return !ActivityHelper::NoBuyNum(*agent, *a) && ActivityHelper::NoBuyNum(*agent, *b);
  });
  for (const config::SevenRankGift* gift : rows) GiftList.push_back(gift->ID);
  if (giftList) giftList->SetNumItems(static_cast<int>(GiftList.size()));
}

void Day7RankDialog::RenderTarget(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= targetKeyList.size() || !_activityData) return;
  std::vector<const config::SevenRankGift*> gifts;
  for (std::int32_t id : TargetDic[targetKeyList[static_cast<std::size_t>(index)]]) {
    // A row a reload took away since the list was counted is left out.
    if (const config::SevenRankGift* gift = Day7GiftRow(id)) gifts.push_back(gift);
  }
  // The first pass drawn whose limit is still above the progress becomes the current one. With
  // progress 250 and limits 100, 300 and 500, index 1 takes the mark and index 2 finds it taken.
  // Progress equal to a limit counts as reached, and when all are reached the mark stays -1 and no
  // cell is current.
  if (!gifts.empty() && _activityData->Value() < gifts.front()->DrawLimit && CurTagetIndex == -1) CurTagetIndex = index;
  if (auto* pass = dynamic_cast<Day7RankTargetItem*>(cell)) pass->Assign(gifts, *_activityData, index == CurTagetIndex);
}

void Day7RankDialog::RenderGift(int index, platform::GObject* cell) {
  auto* box = dynamic_cast<Day7RankUnitHuntBox*>(cell);
  if (!box || index < 0 || static_cast<std::size_t>(index) >= GiftList.size()) return;
  // A row a reload took away since the list was counted leaves its box as it is.
  if (const config::SevenRankGift* gift = Day7GiftRow(GiftList[static_cast<std::size_t>(index)])) box->Assign(gift);
}

void Day7RankDialog::ShowEndTime() {
  if (!_activityData) return;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  const auto end = static_cast<std::int64_t>(_activityData->EndTime);
  const auto closed = static_cast<std::int64_t>(_activityData->ClosedTime);
  // Reached exactly at ClosedTime as well, matching RefreshData, which keeps an event only while
  // now is below it.
  if (now >= closed) {
    Close();
    return;
  }
  // The countdown keeps the callback, so it holds the dialog weakly: a shared pointer would form a
  // cycle, since the dialog owns the time field.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  auto closeAtZero = [weak] {
    if (auto dialog = weak.lock()) dialog->Close();
  };
  const bool running = now < end;
  // Counts down to the end while the event runs and to the closing time afterwards, then with the
  // "AnnouTime" text. Days are used from a full day on: 86400 seconds left takes the day format,
  // 86399 the hour format.
  const std::int64_t target = running ? end : closed;
  const std::string& format = target - now > 86399 ? config::ClientParameterTable::FormatTimeDayHourMinute
                                                   : config::ClientParameterTable::FormatTimeHourMinuteSecond;
  if (time) {
    time->SetFormat(format, running ? std::string() : player::UITextHelper::GetStr("AnnouTime"));
    time->SetEndTime(target, closeAtZero);
  }
  if (!self) return;
  // The player's own row offers its claim only after the end and on the award page: 1 while the
  // reward is undrawn, 2 once drawn. Elsewhere it is 0, so this must run on each redraw to clear
  // the state after a page change.
  if (running || !_state || _state->SelectedIndex() != kPageAward) {
    self->SetState(0);
  } else {
    self->SetState(_activityData->IsDraw ? 2 : 1);
  }
}

void Day7RankDialog::ShowPageButtons() {
  const config::Activity* row = CurRow();
  core::GameAgent* agent = detail_Day7RankDialog::Agent();
  if (!row || !agent) return;
  const std::int32_t id = _activityData->ID;
  const bool ended = net::ServerTimeHelper::unixTime() >= static_cast<std::int64_t>(_activityData->EndTime);
  if (tabList2) {
    for (int i = 0; i < tabList2->NumChildren(); ++i) {
      bool shown = std::ranges::find(row->ShowStateMenu, i) != row->ShowStateMenu.end();
      // Passes and gifts end with the event although the screen stays open until ClosedTime. With
      // a menu of {0, 2, 3, 4}, the buttons 0 and 2 remain after the end.
      if ((i == kPageTarget || i == kPageGift) && ended) shown = false;
      tabList2->GetChildAt(i)->SetVisible(shown);
    }
    // Has to follow the loop, since the fitted size depends on which buttons are visible.
    tabList2->ResizeToFit();
  }
  if (_ranktitle) _ranktitle->SetText(row->RankTitle);
  if (_name) _name->SetText(row->Title);
  if (_taskbtn) _taskbtn->SetMode(quest::QuestHelper::HasReward(pbproto::QuestType::QuestActivity, &row->QuestList));
  if (_awardbtn) _awardbtn->SetMode(ActivityHelper::GetOneDrawRed(*agent, id));
  if (_targetbtn) _targetbtn->SetMode(ActivityHelper::GetTargetRed(*agent, id));
  if (_giftbtn) _giftbtn->SetMode(ActivityHelper::GetGiftRed(*agent, id));
}

void Day7RankDialog::ShowCompanion() {
  core::GameAgent* agent = detail_Day7RankDialog::Agent();
  if (!agent || !config::BeautyTable::Instance().IsLoaded()) return;
  const std::int32_t season = net::LoginHelper::GetSeasonID();
  const config::Beauty* beauty =
      config::BeautyTable::Instance().Get(config::BeautyTable::Instance().GetSeaonRankBeautyId(season));
  if (!beauty) return;
  if (_beautyName) _beautyName->SetText(beauty->Name);
  if (_beauty) {
    _beauty->SetVar("value", beauty->Name);
    // SetVar only stores the template value; the text is rebuilt by this call.
    _beauty->FlushVars();
  }
}

}  // namespace activity
