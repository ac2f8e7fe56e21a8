/*
 * Drives a dialog in which a player cell is held until it turns into a drag, and the seats
 * gathered that way are sent off after a confirmation. Seat data sits in SlgCommendationData and
 * search answers in SlgCommendationSearchData, both obtained from the game agent. Requests go out
 * through SlgCommendationHelper, and the answers are noticed by polling IsDirty rather than by
 * callbacks. The dialog's OnUpdate hands the frame time down through Step to rows, groups and
 * player cells, because the cells time the hold themselves. One drag manager is shared by the
 * cells, and OnOpen gives it the panel, list and dragged item.
 */
#include "mapscreens/SlgCommendationMainDialog.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <iterator>
#include <optional>

#include "clan/ClanViewHelper.h"
#include "config/ClanGrade.h"
#include "config/ClanGradeTable.h"
#include "config/SlgCentralCastleNobility.h"
#include "config/SlgCentralCastleNobilityTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/WorldmapScreens.h"
#include "mapscreens/ClanCells.h"
#include "mapscreens/WorldScreenServices.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/world/SlgTableHelper.h"

namespace mapscreens {

namespace detail_SlgCommendationMainDialog {

// The default agent can be null, so callers test the result: without it the own uid is empty, a
// grade's total is 0 and the data pointers of the panel and dialog stay null.
core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

std::string SelfUid() {
  core::GameAgentBase* agent = Agent();
  return agent ? agent->Get<player::PlayerData>().info.playerUid : std::string();
}

// The version's title row of that key as its table holds it now; none when gone.
const config::SlgCentralCastleNobility* NobilityRow(std::int32_t nobility) {
  // Looks the row up afresh on every call, so callers can keep the key instead of a row pointer
  // that a table reload could invalidate. No version, no table, an unloaded table and an unknown
  // key give the same null.
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgCentralCastleNobilityTable* table = version ? version->SlgCentralCastleNobilityTable() : nullptr;
  return table && table->IsLoaded() ? table->Get(nobility) : nullptr;
}

template <class T>
T* CellAs(platform::GObject* item) {
  // Yields null for a null item and for an item whose class was not registered for its resource,
  // so renderers and Step loops test the result and skip such a cell.
  return dynamic_cast<T*>(item);
}

// Converts the search and clan record into the form seats use, so a drag can carry the same type
// from either source. The region is not copied and keeps its default.
pbproto::NobilityPlayerInfo FromBrief(const pbproto::SlgPlayerBriefInfo& data) {
  pbproto::NobilityPlayerInfo info;
  info.PlayerId = data.PlayerUid;
  info.Name = data.PlayerName;
  info.Decoration = data.decoration;
  info.power = data.Force;
  return info;
}

// Steps every cell of a list that is a card or a row with cards.
template <class Step>
void ForEachChild(platform::GList* list, const Step& step) {
  if (!list) return;
  for (int i = 0; i < list->NumChildren(); ++i) step(list->GetChildAt(i));
}

}  // namespace detail_SlgCommendationMainDialog

namespace commendation = detail_SlgCommendationMainDialog;

// A function-local static, so it is built on first use and outlives any one dialog. Cells start
// drags on it in Step, while the dialog's OnOpen sets the objects it works with.
worldmap::SlgCommendationUIDragManager& CommendationDragManager() {
  static worldmap::SlgCommendationUIDragManager manager;
  return manager;
}

// ---- UnitSlgCommendationPlayer ----

void UnitSlgCommendationPlayer::ConstructFromResource() {
  // Binding runs first because it fills _head and _btnAdd, which are tested and given handlers
  // below. It reads the virtual DescribeFields, so a subclass gets its own controls bound in the
  // same pass.
  ui::UIControlBinding::BindFields(this, this);
  // A finger going down starts a hold; any other touch on the cell ends it.
  OnTouchBegin().Add([this](platform::EventContext& ctx) {
    // The pointer form of any_cast gives null instead of throwing when the event carries no int;
    // touch id 0 is then used. The id is kept because Step later asks the stage for the position
    // of this same finger.
    const int* id = std::any_cast<int>(&ctx.data);
    _touchID = id ? *id : 0;
    _isTouching = true;
    const auto [x, y] = platform::Stage::Inst().TouchPosition(_touchID);
    _touchStartPos = platform::Vector2(x, y);
  });
  OnTouchMove().Add([this](platform::EventContext&) { ResetHold(); });
  OnTouchEnd().Add([this](platform::EventContext&) { ResetHold(); });
  if (_head) _head->OnClick().Add([this](platform::EventContext&) { OpenProfile(); });
  if (_btnAdd) _btnAdd->OnClick().Add([this](platform::EventContext&) { OpenProfile(); });
}

void UnitSlgCommendationPlayer::DescribeFields(ui::BindFieldList& f) {
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_force", _force, "GTextField");
  f.Control("_head", _head);
  f.Controller("_state", _state);
  f.Control("_btnAdd", _btnAdd, "GButton");
}

// Ends the hold and drops the time gathered so far. Step adds time only while _isTouching is set,
// so a new hold needs a new touch begin. A drag already running is not affected, as _isDragging is
// left alone.
void UnitSlgCommendationPlayer::ResetHold() {
  _isTouching = false;
  _dt = 0;
}

// Sets the visible parts alone; callers store _playerInfo themselves, and that copy is what a drag
// takes along. The head is drawn by a service that may not be installed, in which case it is left
// as it is.
void UnitSlgCommendationPlayer::ShowPlayer(const std::string& name, std::int64_t force, const std::string& decoration) {
  if (_playerName) _playerName->SetText(name);
  if (_force) _force->SetText(player::UITextHelper::GetFight(force));
  if (const auto& assign = WorldScreenServices::Get().assignHead) assign(_head, decoration, true, false);
}

// Used for the lord's cell. A missing record or a seat without a player returns early and leaves
// the cell showing what it showed before. It sets neither _data nor _dragType.
void UnitSlgCommendationPlayer::Assign(const pbproto::NobilityPlayer* playerData) {
  if (!playerData || !playerData->Player.get()) return;
  const pbproto::NobilityPlayerInfo& info = *playerData->Player.get();
  _playerInfo = info;
  ShowPlayer(info.Name, info.power, info.Decoration);
}

// Fills the cell for one seat of a title. Seats count from 1, so an index below 1 leaves the cell
// untouched. List cells are reused, which is why the hold and the old _data are cleared before the
// new seat is looked up.
void UnitSlgCommendationPlayer::Assign(std::int32_t nobilityID, std::int32_t index, DragType t) {
  if (index < 1) return;
  ResetHold();
  _nobilityID = nobilityID;
  _index = index;
  _data.reset();
  core::GameAgentBase* agent = commendation::Agent();
  if (const auto* seats = agent ? agent->Get<worldmap::SlgCommendationData>().GetNobilityInfoByID(nobilityID) : nullptr) {
    // The seat is matched by its Index field, not by its place in the list: with stored seats of
    // Index 1 and 3, asking for 2 finds nothing and the cell becomes an empty seat. The match is
    // copied, so later changes to the list don't reach the cell until it is assigned again.
    auto it = std::find_if(seats->begin(), seats->end(), [&](const pbproto::NobilityPlayer& p) { return p.Index == index; });
    if (it != seats->end()) _data = *it;
  }
  // An empty seat gets a blank player, whose empty PlayerId keeps Step from starting a drag from
  // it.
  _playerInfo = _data && _data->Player.get() ? *_data->Player.get() : pbproto::NobilityPlayerInfo{};
  RefreshItem();
  _dragType = t;
}

// Page 0 is a seated player not yet ennobled, page 2 one who is, and page 1 an empty seat. On page
// 1 the name and force texts are not cleared, so the layout's page decides what is seen.
void UnitSlgCommendationPlayer::RefreshItem() {
  if (_data && _data->Player.get()) {
    platform::uitk::SelectPage(_state, _data->Ennobled ? 2 : 0);
    const pbproto::NobilityPlayerInfo& info = *_data->Player.get();
    ShowPlayer(info.Name, info.power, info.Decoration);
  } else {
    platform::uitk::SelectPage(_state, 1);
  }
}

// Used for player search results. There is no seat behind such a cell, so _data, _nobilityID and
// _index are not touched.
void UnitSlgCommendationPlayer::Assign(const pbproto::SlgPlayerBriefInfo& data, DragType t) {
  ResetHold();
  _playerInfo = commendation::FromBrief(data);
  ShowPlayer(data.PlayerName, data.Force, data.decoration);
  _dragType = t;
}

// Shows a player on a seat without changing _data or the stored seats. A later seat Assign reads
// SlgCommendationData again and replaces what is shown here.
void UnitSlgCommendationPlayer::TempAssign(const pbproto::NobilityPlayerInfo& info, std::int32_t nobilityID, std::int32_t index) {
  SetNobilityInfo(nobilityID, index);
  ShowPlayer(info.Name, info.power, info.Decoration);
  _playerInfo = info;
}

void UnitSlgCommendationPlayer::SetNobilityInfo(std::int32_t nobilityID, std::int32_t index) {
  _nobilityID = nobilityID;
  _index = index;
}

// Works from _data, which the seat overload of Assign fills, because the region id needed here is
// found there and is not carried over by FromBrief. An empty seat does nothing.
void UnitSlgCommendationPlayer::OpenProfile() {
  if (!_data || !_data->Player.get()) return;
  if (const auto& open = WorldScreenServices::Get().openPlayerInfo) open(_data->Player->PlayerId, _data->Player->regionID);
}

// Called once per frame by the owner. While the finger is down, its distance from the starting
// point is measured in a straight line: a move of 3 across and 4 down counts as 5. Beyond
// HoldSlack the hold ends; otherwise the frame time is added.
void UnitSlgCommendationPlayer::Step(float dt) {
  if (_isTouching) {
    const auto [x, y] = platform::Stage::Inst().TouchPosition(_touchID);
    const float dx = x - _touchStartPos.x, dy = y - _touchStartPos.y;
    if (std::sqrt(dx * dx + dy * dy) > HoldSlack) {
      ResetHold();
    } else {
      _dt += dt;
    }
  }
  // The conditions beside the time matter: a cell of DragType::None is never dragged, _isDragging
  // stops a second start while one is running, and an empty PlayerId means there is nobody to
  // carry.
  if (_dt > HoldSeconds && _dragType != DragType::None && !_isDragging && !_playerInfo.PlayerId.empty()) {
    SetAlpha(0.5f);
    // Resetting here clears the time that has just passed HoldSeconds; left standing, it would
    // start another drag as soon as _isDragging went back to false. The callback at the end of the
    // drag restores the full alpha and allows the next hold.
    ResetHold();
    _isDragging = true;
    CommendationDragManager().StartDrag(_playerInfo, _nobilityID, _index, _touchID, [this] {
      _isDragging = false;
      SetAlpha(1.0f);
      ResetHold();
    });
  }
}

// ---- SlgCommendationClanMemberItem ----

void SlgCommendationClanMemberItem::ConstructFromResource() { UnitSlgCommendationPlayer::ConstructFromResource(); }

// The base fields are described first and the own ones added, so _force and _state of the base are
// bound from this cell's layout too.
void SlgCommendationClanMemberItem::DescribeFields(ui::BindFieldList& f) {
  UnitSlgCommendationPlayer::DescribeFields(f);
  f.Control("_name", _name, "GTextField");
  f.Control("_playerHead", _playerHead);
  f.Controller("_online", _online);
}

// A member record may come without a player; a blank one is used then, which empties the texts
// and, through its empty PlayerUid, prevents a drag. The name goes to this cell's own _name rather
// than the base's _playerName, so ShowPlayer is not used.
void SlgCommendationClanMemberItem::Assign(const pbproto::SlgClanMemberInfo& info) {
  _slgInfo = info;
  _dragType = DragType::Opacity;
  const pbproto::SlgPlayerBriefInfo player = info.Player.get() ? *info.Player.get() : pbproto::SlgPlayerBriefInfo{};
  auto& services = WorldScreenServices::Get();
  if (services.headDefaultClick) services.headDefaultClick(_playerHead, player.PlayerUid, player.RegionID);
  if (services.assignHead) services.assignHead(_playerHead, player.decoration, false, false);
  if (_name) _name->SetText(player.PlayerName);
  if (_force) _force->SetText(player::UITextHelper::GetFight(player.Force));
  // Any LastOnlineTime other than 0 selects page 1, and 0 selects page 0.
  platform::uitk::SelectPage(_online, player.LastOnlineTime != 0 ? 1 : 0);
  _playerInfo = commendation::FromBrief(player);
}

// ---- UnitSlgNobilityItem ----

void UnitSlgNobilityItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_listMember) {
    _listMember->SetItemRenderer([this](int i, platform::GObject* item) {
      // List positions count from 0 and seats from 1, so the first cell asks for seat 1. Without a
      // row for the title the cell is skipped and keeps its contents.
      if (auto* cell = commendation::CellAs<UnitSlgCommendationPlayer>(item); cell && Row()) {
        cell->Assign(_nobility, i + 1, DragType::Normal);
      }
    });
  }
  if (_btnReset) {
    _btnReset->OnClick().Add([this](platform::EventContext&) {
      // A title a reload took away does nothing.
      const config::SlgCentralCastleNobility* row = Row();
      if (!row || CustomData().empty() || !_listMember) return;
      // Setting the count again runs the renderer for the seats, and each cell reads its seat from
      // SlgCommendationData once more. That discards what TempAssign had put on show.
      _listMember->SetNumItems(std::max(0, row->Count));
    });
  }
}

void UnitSlgNobilityItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_txtTitle", _txtTitle, "GTextField");
  f.Control("ListMember", _listMember, "GList");
  f.Controller("_position", _position);
  f.Control("_btnReset", _btnReset, "GButton");
}

// _nobility is stored before the count is set because the seat renderer reads it; in the other
// order the cells would be filled for the previous title. A negative Count from the table is taken
// as no seats.
void UnitSlgNobilityItem::Assign(const config::SlgCentralCastleNobility& data) {
  _nobility = data.Nobility;
  if (_txtTitle) _txtTitle->SetText(data.Name);
  if (_listMember) {
    _listMember->SetNumItems(std::max(0, data.Count));
    _listMember->ResizeToFit();
  }
  // The pages start at title 2: title 2 gives page 0 and title 3 gives page 1. Title 1 never
  // reaches this row from the dialog, which leaves it out of _nobilities.
  platform::uitk::SelectPage(_position, data.Nobility - 2);
}

const config::SlgCentralCastleNobility* UnitSlgNobilityItem::Row() const { return commendation::NobilityRow(_nobility); }

void UnitSlgNobilityItem::Step(float dt) {
  commendation::ForEachChild(_listMember, [dt](platform::GObject* o) {
    if (auto* cell = commendation::CellAs<UnitSlgCommendationPlayer>(o)) cell->Step(dt);
  });
}

// ---- SlgCommendationClan ----

void SlgCommendationClan::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The flag is a wrapper around the bound component, so it can be created after the binding and
  // not before. With no component there is no wrapper, and RefreshItem skips the flag.
  if (_flagCom) _flag = ui::UIObjectWrap<platform::GComponent>::Create<TribeIcon>(_flagCom);
}

void SlgCommendationClan::DescribeFields(ui::BindFieldList& f) {
  f.Control("_flag", _flagCom);
  f.Control("_clanName", _clanName, "GTextField");
  f.Control("_server", _server, "GTextField");
}

void SlgCommendationClan::Assign(const pbproto::SlgClanBriefInfo& data) {
  _clanBriefInfo = data;
  RefreshItem();
}

void SlgCommendationClan::RefreshItem() {
  if (_clanName) _clanName->SetText(_clanBriefInfo.Name);
  if (_server) {
    // The text holds a variable named "server"; SetVar stores its value and FlushVars puts it on
    // screen.
    _server->SetVar("server", std::to_string(_clanBriefInfo.RegionID));
    _server->FlushVars();
  }
  if (_flag) _flag->Assign(_clanBriefInfo.Decoration);
}

// ---- UnitSlgCommendationClanMemberList ----

void UnitSlgCommendationClanMemberList::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_memberTitleCom) {
    _memberTitle = ui::UIObjectWrap<platform::GComponent>::Create<ClanMemberItemTitle>(_memberTitleCom);
    _memberTitleCom->OnClick().Add([this](platform::EventContext&) { ToggleExpand(); });
  }
  if (_memberList) {
    _memberList->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* cell = commendation::CellAs<SlgCommendationClanMemberItem>(item);
      // The row number is checked against _infoList as it is now, so a cell asked for beyond the
      // list is left alone instead of reading past its end.
      if (cell && i >= 0 && static_cast<std::size_t>(i) < _infoList.size()) cell->Assign(_infoList[static_cast<std::size_t>(i)]);
    });
  }
}

void UnitSlgCommendationClanMemberList::DescribeFields(ui::BindFieldList& f) {
  f.Control("_memberList", _memberList, "GList");
  f.Control("_memberTitle", _memberTitleCom);
}

void UnitSlgCommendationClanMemberList::Assign(std::int32_t grade, std::vector<pbproto::SlgClanMemberInfo> infoList) {
  _grade = grade;
  _infoList = std::move(infoList);
  RefreshUI();
}

// Tells the title whether the own player is in this group. An empty own uid is ruled out first,
// since it would otherwise match a member record whose uid is empty as well.
bool UnitSlgCommendationClanMemberList::CheckSelfIsInList() const {
  const std::string self = commendation::SelfUid();
  return !self.empty() && std::any_of(_infoList.begin(), _infoList.end(), [&](const pbproto::SlgClanMemberInfo& m) {
    return m.Player.get() && m.Player->PlayerUid == self;
  });
}

// Builds the title as listed members over the grade's total, for example "3/10" for three entries
// in _infoList and a total of 10. The total comes from ClanViewHelper, not from the list. A grade
// missing from the table leaves the title text empty.
void UnitSlgCommendationClanMemberList::RefreshUI() {
  if (_memberTitle) {
    const config::ClanGrade* row = config::ClanGradeTable::Instance().Get(_grade);
    _memberTitle->SetTitle(row ? row->Name : std::string());
    core::GameAgentBase* agent = commendation::Agent();
    const std::int32_t total = agent ? clan::ClanViewHelper::GetGradeTotalNum(*agent, _grade) : 0;
    _memberTitle->SetNum(std::to_string(_infoList.size()) + "/" + std::to_string(total));
    _memberTitle->SetOneself(CheckSelfIsInList());
  }
  // A refresh decides the expansion anew: a group with members opens and an empty one closes,
  // whatever the user had toggled before.
  _isExpended = !_infoList.empty();
  ShowCount();
}

void UnitSlgCommendationClanMemberList::ToggleExpand() {
  _isExpended = !_isExpended;
  ShowCount();
}

// Folding works by setting the item count to 0, so _infoList survives and unfolding fills the
// cells again. The list is resized after the count changes so that its height follows. Title state
// 0 is open and 1 is folded.
void UnitSlgCommendationClanMemberList::ShowCount() {
  if (_memberTitle) _memberTitle->SetState(_isExpended ? 0 : 1);
  if (_memberList) {
    _memberList->SetNumItems(_isExpended ? static_cast<int>(_infoList.size()) : 0);
    _memberList->ResizeToFit();
  }
}

void UnitSlgCommendationClanMemberList::Step(float dt) {
  commendation::ForEachChild(_memberList, [dt](platform::GObject* o) {
    // Member cells derive from UnitSlgCommendationPlayer, so the cast to the base finds them and
    // runs the shared hold timer.
    if (auto* cell = commendation::CellAs<UnitSlgCommendationPlayer>(o)) cell->Step(dt);
  });
}

// ---- UnitSlgCommendationSearchPanel ----

UnitSlgCommendationSearchPanel::UnitSlgCommendationSearchPanel() {
  // The panel does not own this data, it points into the agent. Without an agent it stays null,
  // and RefreshUI, CloseUI and Update test for that.
  if (core::GameAgentBase* agent = commendation::Agent()) _data = &agent->Get<worldmap::SlgCommendationSearchData>();
}

void UnitSlgCommendationSearchPanel::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnClose", _btnClose, "GButton");
  f.Control("_btnSearch", _btnSearch, "GButton");
  f.Control("_input", _input, "GTextInput");
  f.Control("_listPlayer", _listPlayer, "GList");
  f.Control("_listClan", _listClan, "GList");
  f.Control("_memberList", _memberList, "GList");
  f.Controller("_state", _state);
}

void UnitSlgCommendationSearchPanel::InitComponent() {
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { CloseUI(); });
  if (_btnSearch) _btnSearch->OnClick().Add([this](platform::EventContext&) { Request(); });
  if (_input) _input->SetMaxLength(50);
  if (_listPlayer) {
    _listPlayer->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* cell = commendation::CellAs<UnitSlgCommendationPlayer>(item);
      if (cell && i >= 0 && static_cast<std::size_t>(i) < _players.size()) {
        cell->Assign(_players[static_cast<std::size_t>(i)], DragType::Opacity);
      }
    });
  }
  if (_listClan) {
    _listClan->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* cell = commendation::CellAs<SlgCommendationClan>(item);
      if (cell && i >= 0 && static_cast<std::size_t>(i) < _clans.size()) cell->Assign(_clans[static_cast<std::size_t>(i)]);
    });
    _listClan->OnClickItem().Add([this](platform::EventContext& ctx) {
      const int* index = std::any_cast<int>(&ctx.data);
      if (index && *index >= 0 && static_cast<std::size_t>(*index) < _clans.size()) {
        OpenClan(_clans[static_cast<std::size_t>(*index)]);
      }
    });
  }
  // Each group cell stands for one grade and picks its members out of the full _members list. With
  // _gradeList {5, 4}, cell 1 receives the members of Grade 4. A member whose grade is not in
  // _gradeList appears in no group.
  if (_memberList) {
    _memberList->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* group = commendation::CellAs<UnitSlgCommendationClanMemberList>(item);
      if (!group || i < 0 || static_cast<std::size_t>(i) >= _gradeList.size()) return;
      const std::int32_t grade = _gradeList[static_cast<std::size_t>(i)];
      std::vector<pbproto::SlgClanMemberInfo> members;
      std::copy_if(_members.begin(), _members.end(), std::back_inserter(members),
                   [grade](const pbproto::SlgClanMemberInfo& m) { return m.Grade == grade; });
      group->Assign(grade, std::move(members));
    });
  }
  // The grades are stored as ids, cleared first so that a repeated call doesn't list them twice.
  // Their order here is the order of the groups on screen.
  _gradeList.clear();
  for (const config::ClanGrade* grade : worldmap::SlgCommendationUtil::GetAllClanTitle()) _gradeList.push_back(grade->ID);
}

// Clearing _isInClan leaves the member view of a clan opened earlier; otherwise RefreshUI would
// stay in its member branch and ignore the new search type.
void UnitSlgCommendationSearchPanel::Assign(pbproto::SlgCentralCastleEnnobleSearchType type) {
  _type = type;
  _isInClan = false;
  RefreshUI();
}

void UnitSlgCommendationSearchPanel::RefreshUI() {
  if (!_data) return;
  // The member view returns before the page is chosen below, so an update arriving while a clan is
  // open can't switch the panel back to the search results. Until the member list has arrived the
  // cells stay as they are.
  if (_isInClan) {
    if (_data->CentralCastleClanMemberNotifyList) {
      _members = *_data->CentralCastleClanMemberNotifyList;
      if (_memberList) _memberList->SetNumItems(static_cast<int>(_gradeList.size()));
    }
    return;
  }
  const bool players = _type == pbproto::SlgCentralCastleEnnobleSearchType::EnnobleSearchPlayer;
  if (_input)
    _input->SetPromptText(player::UITextHelper::GetStr(players ? "CommendationOperateTips7" : "CommendationOperateTips8"));
  // Type 1 maps to page 0 and type 2 to page 1; page 2 is the clan's member view, which OpenClan
  // selects.
  platform::uitk::SelectPage(_state, static_cast<int>(_type) - 1);
  if (players && _data->PlayerBriefInfoList) {
    // The answer is copied into the panel, so the renderers and the click handler still have their
    // rows after CloseUI has reset the shared lists. A list without an answer leaves its cells
    // unchanged.
    _players = *_data->PlayerBriefInfoList;
    if (_listPlayer) _listPlayer->SetNumItems(static_cast<int>(_players.size()));
  } else if (!players && _data->ClanBriefInfoList) {
    _clans = *_data->ClanBriefInfoList;
    if (_listClan) _listClan->SetNumItems(static_cast<int>(_clans.size()));
  }
}

void UnitSlgCommendationSearchPanel::Request() {
  if (!_input || _input->Text().empty()) return;
  std::string name = _input->Text();
  const auto first = name.find_first_not_of(" \t\r\n");
  const auto last = name.find_last_not_of(" \t\r\n");
  // Cuts blanks off both ends: for "  Ann " first is 2 and last is 4, so substr(2, 3) gives "Ann".
  // Text made of blanks has no first position, and calling substr with npos would throw, hence the
  // separate case.
  name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
  worldmap::SlgCommendationHelper::RequestSearch(_type, name);
}

// The flag is set before the request, so when the answer marks the data dirty, RefreshUI takes the
// member branch.
void UnitSlgCommendationSearchPanel::OpenClan(const pbproto::SlgClanBriefInfo& clan) {
  _isInClan = true;
  platform::uitk::SelectPage(_state, 2);
  worldmap::SlgCommendationHelper::RequestClanMemberList(clan.UID);
}

// Hides the panel by putting the dialog's _search controller back to page 0; the controller is
// passed in by SetCtrl during OnOpen. The shared answers are dropped so that a later refresh
// doesn't take up old results.
void UnitSlgCommendationSearchPanel::CloseUI() {
  if (_input) _input->SetText("");
  platform::uitk::SelectPage(_search, 0);
  if (_data) {
    _data->PlayerBriefInfoList.reset();
    _data->ClanBriefInfoList.reset();
    _data->CentralCastleClanMemberNotifyList.reset();
  }
}

void UnitSlgCommendationSearchPanel::Update() {
  UIObjectWrap::Update();
  if (_data && _data->IsDirty()) RefreshUI();
}

// Steps the two lists whose cells can be dragged. Clan cells are opened by a click and have no
// hold to time.
void UnitSlgCommendationSearchPanel::Step(float dt) {
  commendation::ForEachChild(_listPlayer, [dt](platform::GObject* o) {
    if (auto* cell = commendation::CellAs<UnitSlgCommendationPlayer>(o)) cell->Step(dt);
  });
  commendation::ForEachChild(_memberList, [dt](platform::GObject* o) {
    if (auto* group = commendation::CellAs<UnitSlgCommendationClanMemberList>(o)) group->Step(dt);
  });
}

// ---- SlgCommendationMainDialog ----

void SlgCommendationMainDialog::Register() {
  // Has to run before items of the package are created. A cell made without its registered class
  // fails the cast in CellAs, and the renderers would then pass over it.
  const std::string base = std::string("ui://") + Package + "/";
  platform::UIObjectFactory::SetPackageItemExtension(base + "UnitSlgCommendationPlayer",
                                                     [] { return std::make_shared<UnitSlgCommendationPlayer>(); });
  platform::UIObjectFactory::SetPackageItemExtension(base + "SlgCommendationClanMemberItem",
                                                     [] { return std::make_shared<SlgCommendationClanMemberItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension(base + "UnitSlgNobilityItem",
                                                     [] { return std::make_shared<UnitSlgNobilityItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension(base + "SlgCommendationClan",
                                                     [] { return std::make_shared<SlgCommendationClan>(); });
  platform::UIObjectFactory::SetPackageItemExtension(base + "UnitSlgCommendationClanMemberList",
                                                     [] { return std::make_shared<UnitSlgCommendationClanMemberList>(); });
}

SlgCommendationMainDialog::SlgCommendationMainDialog() {
  if (core::GameAgentBase* agent = commendation::Agent()) _data = &agent->Get<worldmap::SlgCommendationData>();
}

void SlgCommendationMainDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnConfirm", _btnConfirm, "GButton");
  f.Control("_btnSearchPlayer", _btnSearchPlayer, "GButton");
  f.Control("_btnSearchClan", _btnSearchClan, "GButton");
  f.Control("_btnBack", _btnBack, "GButton");
  f.Control("_listNobilities", _listNobilities, "GList");
  f.Control("_nobility", _nobility);
  f.Control("_king", _king);
  f.Control("_widget", _widget);
  f.Wrap("_money", _money);
  f.Controller("_search", _search);
  f.Control("_touchPlayer", _touchPlayer);
  f.Wrap("SearchPanel", SearchPanel);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> SlgCommendationMainDialog::WaitReady() {
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  if (!ready) co_return false;
  // The member groups read their title names from ClanGradeTable::Instance() without loading it,
  // so it is loaded before the dialog reports ready. If the base is not ready the load is skipped.
  co_await data::TableHelper::LoadTable<config::ClanGradeTable>();
  co_return true;
}

void SlgCommendationMainDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnSearchPlayer) {
    _btnSearchPlayer->OnClick().Add(
        [this](platform::EventContext&) { OpenSearch(pbproto::SlgCentralCastleEnnobleSearchType::EnnobleSearchPlayer); });
  }
  if (_btnSearchClan) {
    _btnSearchClan->OnClick().Add(
        [this](platform::EventContext&) { OpenSearch(pbproto::SlgCentralCastleEnnobleSearchType::EnnobleSearchClan); });
  }
  if (_btnConfirm) _btnConfirm->OnClick().Add([this](platform::EventContext&) { OnClickConfirm(); });
  if (_listNobilities) {
    // _nobilities holds title keys, and each is resolved to its row at drawing time.
    _listNobilities->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* row = commendation::CellAs<UnitSlgNobilityItem>(item);
      if (!row || i < 0 || static_cast<std::size_t>(i) >= _nobilities.size()) return;
      // A title a reload took away since the list was counted leaves its cell as it is.
      if (const config::SlgCentralCastleNobility* title = commendation::NobilityRow(_nobilities[static_cast<std::size_t>(i)]))
        row->Assign(*title);
    });
  }
}

void SlgCommendationMainDialog::OpenSearch(pbproto::SlgCentralCastleEnnobleSearchType type) {
  platform::uitk::SelectPage(_search, 1);
  if (SearchPanel) SearchPanel->Assign(type);
}

// Prepares the shared drag manager for this dialog's own objects, since it may still hold those of
// an earlier one. The dragged item starts hidden. The search panel needs the controller before it
// can be closed, so SetCtrl comes here rather than on the first search.
void SlgCommendationMainDialog::OnOpen() {
  worldmap::SlgCommendationUIDragManager& drag = CommendationDragManager();
  if (SearchPanel && SearchPanel->Content()) drag.SetDialogUI(SearchPanel->Content()->shared_from_this());
  if (_listNobilities) drag.SetList(std::static_pointer_cast<platform::GComponent>(_listNobilities->shared_from_this()));
  if (_touchPlayer) {
    _touchPlayer->SetVisible(false);
    drag.SetDragItemUI(_touchPlayer->shared_from_this());
  }
  if (SearchPanel) SearchPanel->SetCtrl(_search);
  platform::uitk::SelectPage(_search, 0);
  // The seats are only requested here. RefreshUI below draws with what is already held, and the
  // answer is drawn later, when OnUpdate finds the data dirty.
  worldmap::SlgCommendationHelper::RequestSeatsInfo();
  _nobilities.clear();
  for (const config::SlgCentralCastleNobility* row : worldmap::SlgCommendationUtil::GetCommendationNobility()) {
    // Title 1 is left out because RefreshUI shows its first seat in the separate _king cell.
    if (row && row->Nobility != 1) _nobilities.push_back(row->Nobility);
  }
  RefreshUI();
}

void SlgCommendationMainDialog::RefreshUI() {
  if (_king && _data) {
    const auto* lords = _data->GetNobilityInfoByID(1);
    if (lords && !lords->empty()) _king->Assign(&lords->front());
  }
  if (_listNobilities) {
    _listNobilities->SetNumItems(static_cast<int>(_nobilities.size()));
    _listNobilities->ResizeToFit();
  }
  if (_money) {
    _money->SetShowList(data::ClientParameterFields::SlgRepairMoneyList);
    _money->Refresh(true);
  }
}

// Passes the frame time to seat rows and search cells before looking at the data, so holds advance
// even when nothing has changed. When changed data reports full, the dialog closes and the refresh
// is skipped.
void SlgCommendationMainDialog::OnUpdate() {
  const float dt = platform::Time::DeltaTime();
  commendation::ForEachChild(_listNobilities, [dt](platform::GObject* o) {
    if (auto* row = commendation::CellAs<UnitSlgNobilityItem>(o)) row->Step(dt);
  });
  if (SearchPanel) SearchPanel->Step(dt);
  if (_data && _data->IsDirty()) {
    if (_data->IsFull()) {
      Close();
      return;
    }
    RefreshUI();
  }
}

// Without data or without any chosen seat a tip is shown and nothing is sent. Past that check
// _data can't be null, as a null one would have given an empty list, so IsFull is called without
// another test. Its result chooses the wording of the question.
void SlgCommendationMainDialog::OnClickConfirm() {
  _seats = _data ? _data->GetResultSeats() : std::vector<pbproto::EnnobleTargetSeat>{};
  if (_seats.empty()) {
    ui::UIHelper::ShowTipWithKey("CommendationOperateTips4");
    return;
  }
  const bool full = _data->IsFull();
  // The message callback runs later and captures its own copy, so it sends the seats as they were
  // when the question was asked, even if _seats changes or the dialog is gone by then.
  std::vector<pbproto::EnnobleTargetSeat> seats = _seats;
  ui::UIHelper::ShowMsgDialog(
      player::UITextHelper::GetStr("CommonTip"),
      player::UITextHelper::GetStr(full ? "CommendationOperateTips2" : "CommendationOperateTips3"),
      [seats] { worldmap::SlgCommendationHelper::RequestConfirmCommendation(seats); }, {}, 5)
      .Forget();
}

}  // namespace mapscreens
