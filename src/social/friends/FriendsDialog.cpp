/*
 * Shows friends, player search, received requests and blacklist as four pages of one list and
 * turns button clicks into server requests. Choosing a page runs Assign, which calls Refresh.
 * Refresh copies the node's records, sorts them, settles the state and sets the row count, after
 * which the list asks RenderItem to fill its cells. Clicks do not edit relations locally: the
 * server's push marks the node dirty, and OnUpdate then refreshes the page. The searches share one
 * cooldown, counted in server time and shown on the refresh button.
 */
#include "social/friends/FriendsDialog.h"

#include <algorithm>
#include <array>

#include "config/rules/Companion.h"
#include "config/rules/Social.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "social/friends/FriendsData.h"
#include "social/friends/FriendsHelper.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "social/redpacket/RegionRedPacketData.h"
#include "ui/UIHelper.h"

namespace social {

namespace detail_FriendsDialog {

// Can be null, so callers check it before they send a request or reach for a node.
core::GameAgentBase* FriendsAgent() { return core::GameAgentBase::Default(); }

// Returns void, which lets the click handlers below show a tip and leave in one statement.
void FriendsTip(std::string_view key) { ui::UIHelper::ShowTipWithKey(key); }

// A control the layout lacks is null and is skipped here, so callers can wire up buttons without
// checking each one. The action is moved into the listener and lives as long as it does.
void FriendsWhenClicked(platform::GObject* button, std::function<void()> action) {
  if (!button) return;
  button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

void FriendsSetText(platform::GTextField* text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// Online players first, then the latest last-online time first. The times are compared as
// single-precision values, so times closer than its resolution count as equal.
bool OnlineFirst(std::uint32_t a, std::uint32_t b) {
  // A time of 0 means online now. (0, 500) is true, (500, 0) is false and (0, 0) is false: two
  // online players must count as equal, or the sort would lose its strict order.
  if (a == 0 || b == 0) return a == 0 && b != 0;
  // Near 1,700,000,000 neighbouring floats are 128 apart, so 1,700,000,000 and 1,700,000,010
  // become the same value and neither comes first. The stable sorts below then keep such rows in
  // the order they had.
  return static_cast<float>(a) > static_cast<float>(b);
}

constexpr float kFriendRowHeight = 120;

std::uint32_t LastOnline(const pbproto::RelationInfo* info) { return info->info ? info->info->LastOnlineTime : 0; }

}  // namespace detail_FriendsDialog

using namespace detail_FriendsDialog;

// ---- FriendHeartBtn ----

void FriendHeartBtn::Register() {
  // Components made from this package item become FriendHeartBtn objects. FriendItem binds two of
  // its fields to that type, so this has to run before the first row is built.
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<FriendHeartBtn>(); });
}

void FriendHeartBtn::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txtTitle", _txtTitle, "GTextField");
  f.Controller("_button", _button);
  f.Controller("_state", _state);
}

// Type 1 is the give button and 0 the receive button. SetState picks its text by this type, so the
// type has to be set first.
void FriendHeartBtn::SetType(std::int32_t type) {
  _type = type;
  platform::uitk::SelectPage(_button, type);
}

// A finished button also stops taking clicks, which prevents a second request for the same point.
// For type 1, `isComplete` gives page 1 and the text "FriendHeartBtnGive_Complete"; for type 0, an
// open point gives page 0 and "FriendHeartBtnReceive".
void FriendHeartBtn::SetState(bool isComplete) {
  platform::uitk::SelectPage(_state, isComplete ? 1 : 0);
  SetTouchable(!isComplete);
  const char* key = _type == 1 ? (isComplete ? "FriendHeartBtnGive_Complete" : "FriendHeartBtnGive")
                               : (isComplete ? "FriendHeartBtnReceive_Complete" : "FriendHeartBtnReceive");
  FriendsSetText(_txtTitle, player::UITextHelper::GetStr(key));
}

// ---- FriendItem ----

void FriendItem::Register() {
  // RenderItem casts each cell to FriendItem and skips those that are not, so without this
  // registration the rows would stay as the package built them.
  platform::UIObjectFactory::SetPackageItemExtension(ComponentUrl, [] { return std::make_shared<FriendItem>(); });
}

void FriendItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_head", _head, "UnitHead");
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_serviceName", _serviceName, "GTextField");
  f.Control("_force", _force, "GTextField");
  f.Control("_lastOnlineTime", _lastOnlineTime, "GTextField");
  f.Controller("_page", _page);
  f.Controller("_state", _state);
  f.Controller("_online", _online);
  f.Control("_btnReceive", _btnReceive, "FriendHeartBtn");
  f.Control("_btnGive", _btnGive, "FriendHeartBtn");
  f.Control("_btnAdd", _btnAdd, "GButton");
  f.Control("_btnRefuse", _btnRefuse, "GButton");
  f.Control("_btnAccept", _btnAccept, "GButton");
  f.Control("_btnRemove", _btnRemove, "GButton");
  f.Control("_btnDelete", _btnDelete, "GButton");
}

// Runs once per row object, not once per player. BindFields has to come before the rest, because
// the button pointers used below are filled by it.
void FriendItem::ConstructFromResource() {
  core::GameAgentBase* agent = FriendsAgent();
  _friendsData = agent ? &agent->Get<FriendsData>() : nullptr;
  ui::UIControlBinding::BindFields(this, this);
  if (_btnReceive) _btnReceive->SetType(0);
  if (_btnGive) _btnGive->SetType(1);
  // The row is reused for other players: each handler reads the uid the row shows now.
  FriendsWhenClicked(_head, [this] { OnHeadClicked(); });
  FriendsWhenClicked(_btnGive, [this] { OnGiveClicked(); });
  FriendsWhenClicked(_btnReceive, [this] { OnReceiveClicked(); });
  FriendsWhenClicked(_btnAccept, [this] { OnAcceptClicked(); });
  FriendsWhenClicked(_btnRefuse, [this] { OnRefuseClicked(); });
  FriendsWhenClicked(_btnAdd, [this] { OnAddClicked(); });
  FriendsWhenClicked(_btnRemove, [this] { OnRemoveClicked(); });
  FriendsWhenClicked(_btnDelete, [this] { OnDeleteClicked(); });
}

// Reads `_regionUID` for the server name, so both Assign overloads store the region before they
// call this.
void FriendItem::SetBaseInfo(const pbproto::PlayerBriefInfo& brief) {
  if (_head) _head->Assign(brief.decoration, true, false);
  FriendsSetText(_playerName, brief.PlayerName);
  FriendsSetText(_force, player::UITextHelper::GetFight(brief.Force));
  FriendsSetText(_serviceName, player::UITextHelper::GetStr("ServerName", _regionUID));
}

// A time of 0 stands for a player who is online: it selects page 0 and leaves the time text alone.
// Any other value selects page 1 and is written out as a time.
void FriendItem::SetOnlineTime(std::uint32_t lastOnlineTime) {
  if (lastOnlineTime == 0) {
    platform::uitk::SelectPage(_online, 0);
    return;
  }
  platform::uitk::SelectPage(_online, 1);
  FriendsSetText(_lastOnlineTime, player::UITextHelper::GetTimeStamp(lastOnlineTime));
}

void FriendItem::Assign(const pbproto::RelationInfo& info, FriendsPageType pageType, FriendsState state) {
  // Stands in for a record without its player, so that a reused row is overwritten with empty
  // values instead of keeping the previous player's. Static, because `brief` may refer to it.
  static const pbproto::PlayerBriefInfo kNoBrief;
  const pbproto::PlayerBriefInfo& brief = info.info ? *info.info : kNoBrief;
  _uid = brief.PlayerUid;
  _regionUID = brief.RegionID();
  SetBaseInfo(brief);
  SetOnlineTime(brief.LastOnlineTime);
  platform::uitk::SelectPage(_page, static_cast<int>(pageType));
  // Only the plain friends state gives page 0; the delete state, like the empty one, gives page 1.
  platform::uitk::SelectPage(_state, state == FriendsState::Friends ? 0 : 1);
  // The heart buttons are set on the friends page only, since the received, drawn and given flags
  // are about friends.
  if (pageType != FriendsPageType::Friends) return;
  if (_btnReceive) {
    // The receive button shows only if the friend has given a point, and is finished once that
    // point is drawn. Received but not drawn gives a visible button that can be clicked.
    _btnReceive->SetVisible(info.isReceive());
    _btnReceive->SetState(info.isDraw());
  }
  if (_btnGive) _btnGive->SetState(info.isSend());
}

// Fills a search row. A search result is a bare player record without relation flags, so whether a
// request is already out has to be asked of the node.
void FriendItem::Assign(const pbproto::PlayerBriefInfo& brief) {
  _uid = brief.PlayerUid;
  _regionUID = brief.RegionID();
  SetBaseInfo(brief);
  SetOnlineTime(brief.LastOnlineTime);
  platform::uitk::SelectPage(_page, static_cast<int>(FriendsPageType::Search));
  if (!_btnAdd) return;
  const bool applied = _friendsData && _friendsData->HasApplied(_uid);
  // Both outcomes set touch, gray and title, because the row may have shown another player before.
  // After a click on add, the pushed record puts the uid among the sent requests, and the refresh
  // that follows grays the button.
  _btnAdd->SetTouchable(!applied);
  _btnAdd->SetGrayed(applied);
  _btnAdd->SetTitle(player::UITextHelper::GetStr(applied ? "FriendsAddBtn_Disabled" : "FriendsAddBtn_Enabled"));
}

void FriendItem::OnHeadClicked() {
  PlayerInfoDialog::Open(_uid, _regionUID, pbproto::PlanDefine::PlaneDefineBattle, pbproto::SystemModuleType::SystemModuleSeason);
}

void FriendItem::OnGiveClicked() {
  // Only sends. The button turns to its finished look when the pushed record comes back with
  // isSend set and the row is rendered again.
  if (core::GameAgentBase* agent = FriendsAgent()) FriendsHelper::SendFriendlyPoint(*agent, _uid);
  FriendsTip("FriendGiveSucceed");
}

void FriendItem::OnReceiveClicked() {
  core::GameAgentBase* agent = FriendsAgent();
  if (!agent || !_friendsData) return;
  // The daily cap is checked before sending, so a full day costs a tip and no request.
  if (_friendsData->IsFriendlyPointFullToday(*agent)) return FriendsTip("FriendlyPointFull");
  FriendsHelper::ReceiveFriendlyPoint(*agent, _uid);
}

void FriendItem::OnAcceptClicked() {
  core::GameAgentBase* agent = FriendsAgent();
  if (!agent || !_friendsData) return;
  // Accepting would add a friend, so the limit is checked first; refusing has no such check.
  if (_friendsData->IsFriendsFull()) return FriendsTip("FriendsFull");
  FriendsHelper::AcceptFriend(*agent, _uid);
}

void FriendItem::OnRefuseClicked() {
  if (core::GameAgentBase* agent = FriendsAgent()) FriendsHelper::RefuseFriend(*agent, _uid);
  FriendsTip("FriendsRefuseSucceed");
}

void FriendItem::OnAddClicked() {
  core::GameAgentBase* agent = FriendsAgent();
  if (!agent || !_friendsData) return;
  // The first check that applies decides the tip, so with a full friend list even the player's own
  // uid gives "FriendsFull".
  if (_friendsData->IsFriendsFull()) return FriendsTip("FriendsFull");
  if (_friendsData->IsFriend(_uid)) return FriendsTip("FriendsAlreadyFriends");
  if (agent->Get<player::PlayerData>().IsMe(_uid)) return FriendsTip("PlayerInfoAddSelf");
  FriendsHelper::AddFriend(*agent, _uid);
}

void FriendItem::OnRemoveClicked() {
  // The answer comes later, when this row may show another player or be gone. The callback
  // therefore holds its own copy of the uid and looks up the agent again instead of using the row.
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"),
                              player::UITextHelper::GetStr("PlayerInfoRemoveBlacklistContent"),
                              [uid = _uid] {
                                if (core::GameAgentBase* agent = FriendsAgent()) FriendsHelper::RemoveBlackllist(*agent, uid);
                              })
      .Forget();
}

void FriendItem::OnDeleteClicked() {
  // As with the blacklist removal above, the confirmed uid is the one shown when the button was
  // pressed, whatever the row shows by then.
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("FriendsDeleteContent"),
                              [uid = _uid] {
                                if (core::GameAgentBase* agent = FriendsAgent()) FriendsHelper::DeleteFriend(*agent, uid);
                                FriendsTip("PlayerInfoDeleteSucceed");
                              })
      .Forget();
}

// ---- FriendsDialog ----

void FriendsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Controller("_page", _page);
  f.Controller("_unlock", _unlock);
  f.Control("_txtFriendsNum", _txtFriendsNum, "GTextField");
  f.Control("_txtFriendlyPointTotal", _txtFriendlyPointTotal, "GTextField");
  f.Control("_txtFriendlyPointDaily", _txtFriendlyPointDaily, "GRichTextField");
  f.Control("_txtBlackListNum", _txtBlackListNum, "GTextField");
  f.Control("_txtApplicantsNum", _txtApplicantsNum, "GTextField");
  f.Control("_txtRegionList", _txtRegionList, "GTextField");
  f.Control("_friendList", _friendList, "GList");
  f.Control("_tab1", _tab1, "GButton");
  f.Control("_tab2", _tab2, "GButton");
  f.Control("_tab3", _tab3, "GButton");
  f.Control("_tab4", _tab4, "GButton");
  f.Control("_btnDelete", _btnDelete, "GButton");
  f.Control("_btnReceive", _btnReceive, "GButton");
  f.Control("_btnCancelDelete", _btnCancelDelete, "GButton");
  f.Control("_btnSearch", _btnSearch, "GButton");
  f.Control("_btnRefresh", _btnRefresh, "GButton");
  f.Control("_btnAddAll", _btnAddAll, "GButton");
  f.Control("_btnRefuseAll", _btnRefuseAll, "GButton");
  f.Control("_btnAcceptAll", _btnAcceptAll, "GButton");
  f.Control("_input", _input, "GTextInput");
  f.Controller("_heart", _heart);
  f.Controller("_ctrlRegionList", _ctrlRegionList);
  f.Control("_heartNum", _heartNum, "GTextField");
  UIDialog::DescribeFields(f);
}

void FriendsDialog::InitComponent() {
  // Keeps the title from the package before SetRefreshBtn first replaces it with a countdown. Read
  // later, it could already contain the seconds.
  if (_btnRefresh) _refreshText = _btnRefresh->Title();
  // The page index is cast straight to FriendsPageType, so the controller's pages must stay in the
  // order of the enum.
  if (_page)
    _page->OnChanged().Add([this](platform::EventContext&) { Assign(static_cast<FriendsPageType>(_page->SelectedIndex())); });
  if (_friendList) {
    _friendList->SetItemRenderer([this](int index, platform::GObject* cell) { RenderItem(index, cell); });
    // The package gives the row height; a list built without one gets a row height of its own.
    if (!_friendList->IsVirtual()) _friendList->SetVirtual(kFriendRowHeight);
  }
  // Tab N shows page N - 1 of `_page` (friends, search, applicants, blacklist), as the package
  // links its tabs; the page change then runs Assign.
  const std::array<platform::GButton*, 4> tabs = {_tab1, _tab2, _tab3, _tab4};
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    FriendsWhenClicked(tabs[i], [this, i] { platform::uitk::SelectPage(_page, static_cast<int>(i)); });
  }
  // The dots are "redot" controllers inside the tab buttons: the third tab carries the one for new
  // requests, the first the one for friendship points. A missing tab leaves a null controller.
  _redDotApplicants = _tab3 ? _tab3->GetController("redot") : nullptr;
  _redDotFriendlyPoint = _tab1 ? _tab1->GetController("redot") : nullptr;
  FriendsWhenClicked(_backBtn, [this] { Close(); });
  FriendsWhenClicked(_btnReceive, [this] { OnReceiveAllClicked(); });
  FriendsWhenClicked(_btnDelete, [this] { OnDeleteClicked(); });
  FriendsWhenClicked(_btnCancelDelete, [this] { OnCancelDeleteClicked(); });
  FriendsWhenClicked(_btnAddAll, [this] { OnAddAllClicked(); });
  FriendsWhenClicked(_btnAcceptAll, [this] { OnAcceptAllClicked(); });
  FriendsWhenClicked(_btnRefuseAll, [this] { OnRefuseAllClicked(); });
  FriendsWhenClicked(_btnRefresh, [this] { OnRefreshClicked(); });
  FriendsWhenClicked(_btnSearch, [this] { OnSearchClicked(); });
}

void FriendsDialog::OnOpen() {
  core::GameAgentBase* agent = FriendsAgent();
  _friendsData = agent ? &agent->Get<FriendsData>() : nullptr;
  _regionData = agent ? &agent->Get<RegionData>() : nullptr;
  if (_friendsData) {
    // Drops a reward that arrived before the screen opened; otherwise the first OnUpdate would
    // play its effect for an old gain.
    _friendsData->TakeItemList();
    _friendsData->ClearSearchList();
  }
  _pageType = FriendsPageType::Friends;
  Refresh();
  SetRefreshBtn();
}

// Runs on each page change. Refresh shows what is at hand right away; the answer to a search sent
// here arrives later and is picked up through the dirty mark.
void FriendsDialog::Assign(FriendsPageType pageType) {
  _pageType = pageType;
  core::GameAgentBase* agent = FriendsAgent();
  // Only a visit without a result searches by itself and starts the cooldown. An answer that found
  // nobody still counts as a result, so coming back to the page does not search again.
  if (pageType == FriendsPageType::Search && !_searchList && agent) {
    FriendsHelper::SearchNormal(*agent);
    UpdateSearchTime();
  }
  Refresh();
  SetRefreshBtn();
}

void FriendsDialog::UpdateSearchTime() {
  _lastSearchTime = net::ServerTimeHelper::unixTime();
  // Keeps OnUpdate calling SetRefreshBtn until the countdown is over.
  _refreshBtnDirty = true;
}

bool FriendsDialog::HasFriends() const { return _friendsData && _friendsData->GetFriendsNum() > 0; }

// Rebuilds the current page from the node: rows, state, counters and red dots. It runs on opening,
// on page changes, on entering or leaving delete mode, and whenever the node is dirty.
void FriendsDialog::Refresh() {
  _list.clear();
  // The rows are copies: a push replaces the node's records before the next refresh, and the
  // list's renders and the page's buttons read the rows in between.
  std::vector<const pbproto::RelationInfo*> held;
  // Uses `_friendsData` unchecked, so it may be called only below the null check that follows.
  auto take = [&](pbproto::RelationType type) {
    held.clear();
    _friendsData->GetList(held, type);
    _list.reserve(held.size());
    for (const pbproto::RelationInfo* r : held) {
      if (r) _list.push_back(*r);
    }
  };
  core::GameAgentBase* agent = FriendsAgent();
  if (!_friendsData || !agent) return;
  auto byOnline = [](const pbproto::RelationInfo& a, const pbproto::RelationInfo& b) {
    return OnlineFirst(LastOnline(&a), LastOnline(&b));
  };
  auto stateOf = [](bool any) { return any ? FriendsState::Friends : FriendsState::None; };
  int rows = 0;
  switch (_pageType) {
    case FriendsPageType::Friends:
      take(pbproto::RelationType::RelationFriend);
      // The delete state survives a refresh as long as rows remain. With two friends in delete
      // mode, removing one brings a push and a refresh that stay in delete mode; removing the
      // second empties the list and gives None. From None, the first friend to appear gives
      // Friends.
      if (_list.empty()) {
        _state = FriendsState::None;
      } else if (_state == FriendsState::None) {
        _state = FriendsState::Friends;
      }
      std::stable_sort(_list.begin(), _list.end(), byOnline);
      rows = static_cast<int>(_list.size());
      break;
    case FriendsPageType::Search:
      UpdateServerRange();
      // A copy as well: it is sorted here while the node keeps the server's order, and RenderItem
      // and OnAddAllClicked read it afterwards. Without an answer it is empty, which gives no rows
      // and the state None.
      _searchList = _friendsData->searchList();
      _state = stateOf(_searchList && !_searchList->empty());
      if (_searchList) {
        std::stable_sort(_searchList->begin(), _searchList->end(),
                         [](const pbproto::PlayerBriefInfo& a, const pbproto::PlayerBriefInfo& b) {
                           return OnlineFirst(a.LastOnlineTime, b.LastOnlineTime);
                         });
        rows = static_cast<int>(_searchList->size());
      }
      break;
    case FriendsPageType::Applicants:
      take(pbproto::RelationType::RelationFriendRequest);
      _state = stateOf(!_list.empty());
      FriendsSetText(_txtApplicantsNum, core::CompositeFormat::Format("{0}", static_cast<std::int32_t>(_list.size())));
      // Newest request first; requests created at the same time keep their uid order.
      std::stable_sort(_list.begin(), _list.end(), [](const pbproto::RelationInfo& a, const pbproto::RelationInfo& b) {
        return a.CreateTime() > b.CreateTime();
      });
      // Showing the page counts as reading it, and this runs before the red dots are set below, so
      // the dot goes out in the same pass. A changed mark makes the node dirty and may cause one
      // more refresh, which finds the mark unchanged and ends there.
      _friendsData->ReadApplicants();
      rows = static_cast<int>(_list.size());
      break;
    case FriendsPageType::BlackList:
      take(pbproto::RelationType::RelationBlackList);
      _state = stateOf(!_list.empty());
      FriendsSetText(_txtBlackListNum, core::CompositeFormat::Format("{0}", _friendsData->GetBlackListNum()));
      std::stable_sort(_list.begin(), _list.end(), byOnline);
      rows = static_cast<int>(_list.size());
      break;
  }
  platform::uitk::SelectPage(_unlock, static_cast<int>(_state));
  FriendsSetText(_txtFriendsNum, core::CompositeFormat::Format("{0}/{1}", _friendsData->GetFriendsNum(),
                                                               config::ParameterTable::RelationFriendCount));
  FriendsSetText(_txtFriendlyPointDaily, core::CompositeFormat::Format("{0}/{1}", _friendsData->GetFriendlyPointToday(*agent),
                                                                       config::ParameterTable::RelationPointMax));
  FriendsSetText(_txtFriendlyPointTotal, core::CompositeFormat::Format("{0}", _friendsData->GetFriendlyPointTotal(*agent)));
  platform::uitk::SelectPage(_redDotApplicants, _friendsData->HasNewApplicants() ? 1 : 0);
  // The friends tab has its dot while a point can be given, or one can be drawn below today's cap.
  platform::uitk::SelectPage(_redDotFriendlyPoint, _friendsData->HasAnyFriendlyPointToReceiveOrGive(*agent) ? 1 : 0);
  // Stays last: setting the count can make the list render at once, and RenderItem reads the rows
  // and `_state` prepared above.
  if (_friendList) _friendList->SetNumItems(rows);
}

// The search page draws from `_searchList`, the others from `_list`. The index is checked against
// the list in use, because a cell may be asked for after the rows have become fewer.
void FriendsDialog::RenderItem(int index, platform::GObject* cell) {
  auto* item = dynamic_cast<FriendItem*>(cell);
  if (!item || index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  if (_pageType == FriendsPageType::Search) {
    if (_searchList && i < _searchList->size()) item->Assign((*_searchList)[i]);
    return;
  }
  if (i < _list.size()) item->Assign(_list[i], _pageType, _state);
}

void FriendsDialog::OnUpdate() {
  core::GameAgentBase* agent = FriendsAgent();
  if (!_friendsData || !agent) return;
  // Relation and search pushes both set the dirty mark, so this one check brings either of them to
  // the page.
  if (_friendsData->IsDirty()) Refresh();
  if (_refreshBtnDirty) SetRefreshBtn();
  if (_friendsData->HasItemList()) {
    std::int64_t sum = 0;
    // Taking the reward empties the node's slot, so the effect plays once per reward and not on
    // each frame. A reward of a single item with Num 5 shows as "+5".
    if (auto items = _friendsData->TakeItemList()) {
      for (const auto& item : *items) sum = core::ServerNumber::HeldSum<std::int64_t>(sum, item.Num);
    }
    FriendsSetText(_heartNum, core::CompositeFormat::Format("+{0}", sum));
    // Page 0 then page 1 starts the effect again.
    platform::uitk::SelectPage(_heart, 0);
    platform::uitk::SelectPage(_heart, 1);
  }
  // The region data can change apart from the relations, so its range text is updated without a
  // full refresh.
  if (_regionData && _regionData->IsDirty()) UpdateServerRange();
}

// Seconds until the next search is allowed. With a last search at 1000 and a cooldown of 5, the
// result at 1003 is 2, at 1005 it is 0, and later it is negative; callers treat anything below 1
// as free.
std::int64_t FriendsDialog::RemainingSearchCD() const {
  return _lastSearchTime + config::ParameterTable::SearchCD - net::ServerTimeHelper::unixTime();
}

void FriendsDialog::SetRefreshBtn() {
  if (!_btnRefresh) {
    // Without a button there is nothing to count down, so the flag is cleared to stop OnUpdate
    // from calling again.
    _refreshBtnDirty = false;
    return;
  }
  const std::int64_t remaining = RemainingSearchCD();
  // Leaves `_refreshBtnDirty` as it is, so while the flag is set OnUpdate returns here each frame
  // and the seconds run down. With 2 seconds left the title is the saved text followed by "(2s)".
  if (remaining >= 1) {
    _btnRefresh->SetTouchable(false);
    _btnRefresh->SetGrayed(true);
    _btnRefresh->SetTitle(core::CompositeFormat::Format("{0}({1}s)", _refreshText, remaining));
    return;
  }
  // The cooldown is over: restores the saved title and clears the flag, which ends the calls from
  // OnUpdate.
  _btnRefresh->SetTouchable(true);
  _btnRefresh->SetGrayed(false);
  _btnRefresh->SetTitle(_refreshText);
  _refreshBtnDirty = false;
}

// No region hides the text. One region shows it on page 0, and two or more show it on page 1. The
// limits are filled in only if `setTextVars` is set.
void FriendsDialog::UpdateServerRange() {
  if (!_regionData) return;
  const std::size_t n = _regionData->RegionList().size();
  platform::uitk::SelectPage(_ctrlRegionList, n > 1 ? 1 : 0);
  if (!_txtRegionList) return;
  _txtRegionList->SetVisible(n > 0);
  if (n > 0) {
    if (setTextVars) {
      setTextVars(_txtRegionList,
                  {{"min", std::to_string(_regionData->GetMin())}, {"max", std::to_string(_regionData->GetMax())}});
    }
  }
}

void FriendsDialog::OnReceiveAllClicked() {
  core::GameAgentBase* agent = FriendsAgent();
  if (!agent || !_friendsData) return;
  // Having no friends at all gets its own tip, apart from having friends with nothing left to give
  // or draw.
  if (!HasFriends()) return FriendsTip("FriendsEmpty");
  if (_list.empty()) return;
  const bool drawable =
      std::any_of(_list.begin(), _list.end(), [](const pbproto::RelationInfo& r) { return r.isReceive() && !r.isDraw(); });
  const bool givable = std::any_of(_list.begin(), _list.end(), [](const pbproto::RelationInfo& r) { return !r.isSend(); });
  if (!drawable && !givable) return FriendsTip("FriendsNoGiveOrReceive");
  // Shows the tip without returning, since the one request below covers giving as well as drawing.
  if (drawable && _friendsData->IsFriendlyPointFullToday(*agent)) FriendsTip("FriendlyPointFull");
  FriendsHelper::SendOrReceiveAllFriendlyPoint(*agent);
}

void FriendsDialog::OnDeleteClicked() {
  if (!HasFriends()) return FriendsTip("FriendsEmpty");
  if (_list.empty()) return;
  // Refresh keeps this state while there are friends and renders the rows again, which puts them
  // on their delete page. Deleting itself happens per row, after a confirmation.
  _state = FriendsState::Delete;
  Refresh();
}

void FriendsDialog::OnCancelDeleteClicked() {
  if (_list.empty()) return;
  // Set before Refresh, which would otherwise keep the delete state for as long as rows remain.
  _state = FriendsState::Friends;
  Refresh();
}

void FriendsDialog::OnAddAllClicked() {
  core::GameAgentBase* agent = FriendsAgent();
  if (!agent || !_friendsData || !_searchList) return;
  if (_friendsData->IsFriendsFull()) return FriendsTip("FriendsFull");
  std::vector<std::string> uids;
  // Takes the uids from the dialog's own sorted copy, so the request names the players of the last
  // refresh in the order shown.
  for (const auto& brief : *_searchList) uids.push_back(brief.PlayerUid);
  FriendsHelper::AddAllFriend(*agent, uids);
}

void FriendsDialog::OnAcceptAllClicked() {
  core::GameAgentBase* agent = FriendsAgent();
  if (!agent || !_friendsData) return;
  // `_list` holds the requests only while the applicants page is the one last refreshed, so this
  // handler and the one for refusing all belong to that page.
  if (_list.empty()) return FriendsTip("FriendsApplicantsEmpty");
  if (_friendsData->IsFriendsFull()) return FriendsTip("FriendsFull");
  FriendsHelper::AcceptAll(*agent);
}

void FriendsDialog::OnRefuseAllClicked() {
  core::GameAgentBase* agent = FriendsAgent();
  if (!agent) return;
  // Needs no check of the friend limit, since refusing adds nobody.
  if (_list.empty()) return FriendsTip("FriendsApplicantsEmpty");
  FriendsHelper::RefuseAll(*agent);
  FriendsTip("FriendsRefuseSucceed");
}

void FriendsDialog::OnRefreshClicked() {
  core::GameAgentBase* agent = FriendsAgent();
  if (!agent || !_friendsData) return;
  const std::int64_t remaining = RemainingSearchCD();
  // The same cooldown covers this button, the name search and the automatic first search, so each
  // of them delays the others.
  if (remaining >= 1) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("FriendsSearchCD", remaining)).Forget();
    return;
  }
  if (_input) _input->SetText({});
  // Clearing marks the node dirty, so the page drops the old rows on the next update instead of
  // showing them until the answer comes.
  _friendsData->ClearSearchList();
  FriendsHelper::SearchNormal(*agent);
  UpdateSearchTime();
}

void FriendsDialog::OnSearchClicked() {
  core::GameAgentBase* agent = FriendsAgent();
  if (!agent || !_friendsData) return;
  const std::string text = _input ? _input->Text() : std::string();
  // Checked before the cooldown, so an empty input always gets its own tip and does not start a
  // new wait.
  if (text.empty()) return FriendsTip("FriendsSearchEmpty");
  const std::int64_t remaining = RemainingSearchCD();
  if (remaining >= 1) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("FriendsSearchCD", remaining)).Forget();
    return;
  }
  _friendsData->ClearSearchList();
  FriendsHelper::SearchPlayer(*agent, text);
  // Starts the cooldown when the request is sent, not when it is answered, so clicking again while
  // waiting sends nothing as long as seconds remain.
  UpdateSearchTime();
}

}  // namespace social
