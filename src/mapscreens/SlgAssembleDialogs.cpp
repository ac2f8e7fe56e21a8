/*
 * Lets the player choose a rally's waiting time, lists the rallies, and shows one rally with its
 * member teams. The times and lists come from SlgAssembleData: the screens send requests, and
 * their OnUpdate redraws the lists once that data is dirty. SlgAssembleTeamItem draws a rally both
 * as a list row and as the head of the detail screen, and gives each of the two sides to a
 * UnitAssembleTeamPlayer. Starting or joining a rally ends in the same march screen, opened with
 * an info object and its cost.
 */
#include "mapscreens/SlgAssembleDialogs.h"

#include <algorithm>

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "clan/ClanFlag.h"
#include "config/SlgCastle.h"
#include "config/SlgCastleTable.h"
#include "config/SlgUnitMonster.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgVersion.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "mapscreens/ListRows.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgCastleModel.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldHelper.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {

namespace detail_SlgAssembleDialogs {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

std::string SelfUid() {
  core::GameAgentBase* agent = Agent();
  return agent ? agent->Get<worldmap::SlgData>().GetSelfPlayerUid() : std::string();
}

// A null button is skipped, so callers can pass each bound control without a check of their own.
void Tapped(platform::GObject* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

const config::SlgVersion* Version() { return worldmap::SlgTableHelper::Version(); }

// A rally's leader and target; a record without them reads as empty ones.
const pbproto::SlgMobilizePlayerInfo& LeaderOf(const pbproto::SlgMobilizeInfo& info) {
  // Static, because a reference to it is returned and must outlive the call. In the other case the
  // reference points into `info`, which the caller has to keep alive while using it.
  static const pbproto::SlgMobilizePlayerInfo none;
  return info.Attacker ? *info.Attacker : none;
}
const pbproto::SlgMobilizeDefender& TargetOf(const pbproto::SlgMobilizeInfo& info) {
  static const pbproto::SlgMobilizeDefender none;
  return info.Defender ? *info.Defender : none;
}

}  // namespace detail_SlgAssembleDialogs

namespace rallies = detail_SlgAssembleDialogs;

// Shared by the two ways out to the map, the position link and joining. Either can start from a
// row of the list or from the detail screen, so both dialogs are named.
void CloseAssembleDialogs() {
  ui::UIHelper::CloseDialog("SlgAssembleDialog");
  ui::UIHelper::CloseDialog("SlgAssembleTeamDetailDialog");
}

// ---- SlgAssembleTimeItem ----

void SlgAssembleTimeItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_text", _text, "GTextField");
  f.Controller("button", Controller);
}

void SlgAssembleTimeItem::Assign(std::int32_t minutes) {
  if (!_text) return;
  _text->SetVar("num", std::to_string(minutes));
  _text->FlushVars();
}

// ---- SlgAssembleTimeDialog ----

void SlgAssembleTimeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnBack", _btnBack, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_powerDesc", _powerDesc, "GTextField");
  f.Control("_txtMaxLevel", _txtMaxLevel, "GTextField");
  f.Control("_btnChoose", _btnChoose, "GButton");
  f.Control("_btnGo", _btnGo, "GButton");
  UIDialog::DescribeFields(f);
}

void SlgAssembleTimeDialog::InitComponent() {
  UIDialog::InitComponent();
  rallies::Tapped(_btnBack, [this] { Close(); });
  // This runs only from the button's own tap, so _btnChoose is not null here. The choice is kept
  // in _fullDreGo until BuildInfo reads it.
  rallies::Tapped(_btnChoose, [this] { _fullDreGo = _btnChoose->Selected(); });
  rallies::Tapped(_btnGo, [this] { OnClickGo(); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      if (cell && i >= 0 && static_cast<std::size_t>(i) < _times.size()) {
        camp::CellWrapper(cells_, cell).Assign(_times[static_cast<std::size_t>(i)]);
      }
    });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The row index travels as an int in the event's data. A payload of another type gives a
      // null pointer and leaves the selection alone.
      if (const int* index = std::any_cast<int>(&ctx.data)) _list->SetSelectedIndex(*index);
    });
  }
}

// Only the address of `world` is kept, so it must still exist when OnClickGo uses it.
void SlgAssembleTimeDialog::Assign(const std::shared_ptr<const pbproto::ISlgUnitDetailInfo>& data, worldmap::ISlgWorld& world) {
  _info = data;
  _world = &world;
  core::GameAgentBase* agent = rallies::Agent();
  // Filled before the row count is set, since drawing the rows reads it. Without an agent the list
  // is empty.
  _times = agent ? agent->Get<worldmap::SlgAssembleData>().AssembleTimes : std::vector<std::int32_t>{};
  if (_list) {
    ListRows::SetNumItems(_list, cells_, static_cast<int>(_times.size()));
    _list->SetSelectedIndex(0);
  }
}

// Turns the selected row into the rally's settings. The rows hold minutes and the info wants
// seconds: with times 5 and 10 and row 1 selected, WaitSeconds is 600. A negative selection counts
// as row 0, and an index past the times gives 0 seconds.
worldmap::SlgAssembleInfo SlgAssembleTimeDialog::BuildInfo() const {
  worldmap::SlgAssembleInfo info;
  const int selected = _list ? std::max(_list->SelectedIndex(), 0) : 0;
  const std::int32_t minutes =
      static_cast<std::size_t>(selected) < _times.size() ? _times[static_cast<std::size_t>(selected)] : 0;
  info.WaitSeconds = minutes * 60;
  info.FullAutoGo = _fullDreGo;
  info.Destination = _info ? _info->DestinationTileIndex() : 0;
  info.TargetType = worldmap::SlgAssembleUtil::GetTargetType(_info.get());
  info.DetailInfo = _info;
  return info;
}

void SlgAssembleTimeDialog::OnClickGo() {
  if (!_world || !_info) return;
  auto info = std::make_shared<worldmap::SlgAssembleInfo>(BuildInfo());
  // The cost is read before the call that moves `info` away. Arguments have no fixed order of
  // evaluation, so reading it inside the call could use an already emptied pointer.
  const pbproto::CoachCostParam cost = info->GetCostParam();
  worldmap::SlgViewHelper::OpenCoachOperation(*_world, worldmap::SlgCoachOperationType::Assemble, std::move(info), cost);
}

// ---- UnitAssembleTeamPlayer ----

void UnitAssembleTeamPlayer::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_c1", _c1);
  f.Control("_txtName", _txtName, "GTextField");
  f.Control("_txtServer", _txtServer, "GTextField");
  f.Control("_txtTribe", _txtTribe, "GTextField");
  f.Control("_txtPos", _txtPos, "GRichTextField");
  f.Control("_playerHead", _playerHead);
  f.Control("_monster", _monster);
  f.Wrap("_tribeFlag", _tribeFlag);
  f.Control("_spCastle", _spCastle, "GLoader3D");
}

void UnitAssembleTeamPlayer::InitComponent() {
  if (_txtPos) _txtPos->OnClickLink().Add([this](platform::EventContext&) { OnClickLink(); });
}

// Remembers the tile for OnClickLink, because the link itself carries only the fixed word
// "assemble" and not the position.
void UnitAssembleTeamPlayer::ShowPosition(std::int32_t tile) {
  tileIndex = tile;
  // The toolkit's link markup: [url=data]label[/url].
  if (_txtPos) {
    _txtPos->SetText("[color=#2CB43C][url=assemble]" + worldmap::SlgViewHelper::FormatPos(tile) + "[/url][/color]");
  }
}

// Takes the first case that fits: monster, castle, then player. A camp that says it is a monster
// or castle but has no such record falls through to the player case, and without a player record
// either the controls stay as they are. The pages of _c1 are 1 for a monster, 3 for a castle, 0
// for a player with a clan and 2 for a player without one.
void UnitAssembleTeamPlayer::Assign(const worldmap::SlgAssembleTeamCamp& teamCamp) {
  _teamCamp = teamCamp;
  const config::SlgVersion* version = rallies::Version();
  const auto& head = camp::CampServices::Get().assignDecorationHead;
  if (teamCamp.IsMonster() && teamCamp.MonsterInfo) {
    platform::uitk::SelectPage(_c1, 1);
    ShowPosition(teamCamp.MonsterInfo->TileIndex);
    // The version or its table may be missing, as may the row. The page and position are set by
    // then, and just the name and head are left out.
    const config::SlgUnitMonster* row =
        version && version->SlgUnitMonsterTable() ? version->SlgUnitMonsterTable()->Get(teamCamp.MonsterInfo->Id) : nullptr;
    if (row) {
      if (_txtName) _txtName->SetText(row->Name);
      if (head) head(_playerHead, std::to_string(row->Decoration));
    }
  } else if (teamCamp.IsCastle() && teamCamp.CastLeInfo) {
    platform::uitk::SelectPage(_c1, 3);
    ShowPosition(teamCamp.CastLeInfo->TileIndex);
    const config::SlgCastle* row =
        version && version->SlgCastleTable() ? version->SlgCastleTable()->Get(teamCamp.CastLeInfo->Id) : nullptr;
    if (_txtName && row) _txtName->SetText(row->Name);
    core::GameAgentBase* agent = rallies::Agent();
    std::shared_ptr<worldmap::SlgCastleModel> castle =
        agent ? agent->Get<worldmap::SlgData>().CastleStore.FindElement(teamCamp.CastLeInfo->Id) : nullptr;
    // A castle that is not in the store, or has no model resource, gets an empty URL, so the
    // loader is not left with the URL of the castle this cell showed before.
    if (_spCastle) _spCastle->SetUrl(castle ? castle->GetModelRes().value_or(std::string()) : std::string());
  } else if (teamCamp.PlayerInfo) {
    const pbproto::SlgMobilizePlayerInfo& player = *teamCamp.PlayerInfo;
    platform::uitk::SelectPage(_c1, player.ClanName.empty() ? 2 : 0);
    if (_txtName) _txtName->SetText(player.Name);
    ShowPosition(player.TileIndex);
    if (head) head(_playerHead, player.Decoration);
    if (_tribeFlag) _tribeFlag->Assign(player.ClanDecoration);
    if (_txtServer) {
      _txtServer->SetVar("server", std::to_string(player.RegionId));
      _txtServer->FlushVars();
    }
    if (_txtTribe) _txtTribe->SetText(player.ClanName);
  }
}

void UnitAssembleTeamPlayer::OnClickLink() {
  CloseAssembleDialogs();
  worldmap::SlgWorldHelper::MoveTo(tileIndex).Forget();
}

// ---- SlgAssembleTeamItem ----

void SlgAssembleTeamItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_c1", _c1);
  f.Controller("_c2", _c2);
  f.Controller("_c3", _c3);
  f.Controller("_c4", _c4);
  f.Wrap("_playerL", _playerL);
  f.Wrap("_playerR", _playerR);
  f.Wrap("_txtCd", _txtCd);
  f.Control("_pbCd", _pbCd, "GProgressBar");
  f.Control("_txtMember", _txtMember, "GTextField");
  f.Control("_txtFullGo", _txtFullGo);
  f.Control("_txtIgnore", _txtIgnore, "GTextField");
  f.Control("_bg", _bg);
  f.Control("_btnGo", _btnGo, "GButton");
  f.Control("_btnDismiss", _btnDismiss, "GButton");
  f.Control("_btnIgnore", _btnIgnore, "GButton");
  f.Control("_btnJoin", _btnJoin, "GButton");
}

void SlgAssembleTeamItem::InitComponent() {
  if (_txtCd) _txtCd->SetFormat(data::ClientParameterFields::FormatTimeHourMinuteSecond, "");
  rallies::Tapped(_btnDismiss, [this] { OnClickDismiss(); });
  rallies::Tapped(_btnIgnore, [this] { OnClickIgnore(); });
  rallies::Tapped(_btnGo, [this] { OnClickGo(); });
  rallies::Tapped(_btnJoin, [this] { OnClickJoin(); });
  rallies::Tapped(_bg, [this] {
    // The detail screen passes an empty function, so a tap on the background does nothing there.
    // In the list it opens the detail screen.
    if (_clickFunc && _teamInfo) _clickFunc(*_teamInfo);
  });
}

// Looks for the viewer's uid in the rally's member list. It decides both which button page Assign
// selects and whether a tap on the join button joins or quits.
bool SlgAssembleTeamItem::IsMember() const {
  if (!_teamInfo) return false;
  const std::string self = rallies::SelfUid();
  return std::find(_teamInfo->MemberList.begin(), _teamInfo->MemberList.end(), self) != _teamInfo->MemberList.end();
}

// Keeps its own copy of the rally, which the taps and Update work on after the call, and draws
// everything that does not change with time. The rest is left to Update, called at the end.
void SlgAssembleTeamItem::Assign(const pbproto::SlgMobilizeInfo& info, bool isIgnore,
                                 std::function<void(const pbproto::SlgMobilizeInfo&)> clickFunc) {
  _teamInfo = info;
  _isIgnore = isIgnore;
  _clickFunc = std::move(clickFunc);
  _attacker = worldmap::SlgAssembleTeamCamp(rallies::LeaderOf(info));
  _defender = worldmap::SlgAssembleTeamCamp(rallies::TargetOf(info));
  if (_playerL) _playerL->Assign(_attacker);
  if (_playerR) _playerR->Assign(_defender);
  // Update divides by this for the progress bar and leaves the bar alone when it is zero or less.
  _totalTime = core::ServerNumber::HeldDifference(info.FinishTime, info.StartTime);
  if (_txtMember) _txtMember->SetText(std::to_string(info.MemberCount) + "/" + std::to_string(info.MemberLimit));
  platform::uitk::SelectPage(_c4, info.IsAttacker ? 0 : 1);
  platform::uitk::SelectPage(_c1, info.State == pbproto::SlgMobilizeState::Waiting ? 1 : 0);
  // Page 1 is a full rally. A count above the limit is treated as full too, as it is in OnClickGo.
  platform::uitk::SelectPage(_c2, info.MemberCount >= info.MemberLimit ? 1 : 0);
  if (_txtFullGo) _txtFullGo->SetVisible(info.DepartWhenFull);
  if (_txtCd) {
    _txtCd->SetEndTime(info.FinishTime, {});
    _txtCd->Refresh(true);
  }
  // Page 0 is the viewer's own rally. For a rally of another leader with IsAttacker set, 1 is for
  // a non-member and 3 for a member; without IsAttacker it is 5 in both cases. The ignored form is
  // one higher: a member's ignored attacking rally gets 3 + 1 = 4.
  int buttons = 0;
  if (rallies::LeaderOf(info).Id != rallies::SelfUid()) {
    if (info.IsAttacker) {
      buttons = IsMember() ? (isIgnore ? 4 : 3) : (isIgnore ? 2 : 1);
    } else {
      buttons = isIgnore ? 6 : 5;
    }
  }
  platform::uitk::SelectPage(_c3, buttons);
  if (_txtIgnore) _txtIgnore->SetText(player::UITextHelper::GetStr(isIgnore ? "Ignore" : "CancelIgnore"));
  // Sets the bar at once instead of waiting for the next tick. This can already drop the rally
  // when it has departed and its finish time is past.
  Update();
}

// Called by the owning screen on its updates as well as from Assign. Once the rally has been
// dropped it returns at the first line, and so do the button actions.
void SlgAssembleTeamItem::Update() {
  if (!_teamInfo) return;
  const std::int64_t now = widget::TimeFieldClock::Now();
  if (_pbCd && _totalTime > 0) {
    // The bar shows the share of time gone in percent: 30 gone of a total of 120 gives 25. The
    // casts to double keep the division from rounding down to 0.
    _pbCd->SetValue(static_cast<double>(core::ServerNumber::HeldDifference(std::int64_t{now}, _teamInfo->StartTime)) /
                    static_cast<double>(_totalTime) * 100.0);
  }
  if (_txtCd) _txtCd->Refresh(false);
  // A departed rally is kept up to and including its finish time and removed after it. Clearing
  // _teamInfo makes this happen just once per Assign.
  if (_teamInfo->State == pbproto::SlgMobilizeState::Departed && now > _teamInfo->FinishTime) {
    // Copied out first, because the id is part of the record that the next line destroys.
    const std::string id = _teamInfo->Id;
    _teamInfo.reset();
    if (core::GameAgentBase* agent = rallies::Agent()) agent->Get<worldmap::SlgAssembleData>().RemoveTeam(id);
  }
}

void SlgAssembleTeamItem::OnClickDismiss() {
  if (!_teamInfo) return;
  const std::string id = _teamInfo->Id;
  // The box is answered later, when this cell may show another rally, so the action holds its own
  // copy of the id.
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("SlgCancelAssemble"), [id] {
    worldmap::SlgAssembleHelper::RequestDismiss(id);
  }).Forget();
}

void SlgAssembleTeamItem::OnClickIgnore() {
  if (!_teamInfo) return;
  // Closes the detail screen in case the tap came from its head item; the list stays open.
  ui::UIHelper::CloseDialog("SlgAssembleTeamDetailDialog");
  worldmap::SlgAssembleHelper::RequestIgnore(_teamInfo->Id, _isIgnore);
}

// A full rally departs at once, while one with free places asks first: 5 of 5 sends the request
// directly, 4 of 5 opens the box.
void SlgAssembleTeamItem::OnClickGo() {
  if (!_teamInfo) return;
  const std::string id = _teamInfo->Id;
  if (_teamInfo->MemberCount >= _teamInfo->MemberLimit) {
    worldmap::SlgAssembleHelper::RequestEarlyGo(id);
    return;
  }
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("SlgAssembleGo"), [id] {
    worldmap::SlgAssembleHelper::RequestEarlyGo(id);
  }).Forget();
}

// The join button serves both ways. A member is asked whether to quit, and others go on to choose
// a team in Join.
void SlgAssembleTeamItem::OnClickJoin() {
  if (!_teamInfo) return;
  if (IsMember()) {
    const std::string id = _teamInfo->Id;
    ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("SlgQuitTip"), [id] {
      worldmap::SlgAssembleHelper::RequestBack(id);
    }).Forget();
    return;
  }
  Join(*_teamInfo).Forget();
}

// The rally is taken by value so that the copy lives in the coroutine's frame across both waits; a
// reference into the cell would not last.
platform::Task<void> SlgAssembleTeamItem::Join(pbproto::SlgMobilizeInfo info) {
  // The cell goes with the closed screens: only the copied rally is used from here on.
  CloseAssembleDialogs();
  platform::Task<worldmap::SlgWorld*> move = worldmap::SlgWorldHelper::MoveTo(rallies::LeaderOf(info).TileIndex);
  // Waits for the move to the leader's tile to end before going on. Its result is not used, as the
  // world is asked for again below.
  co_await std::move(move);
  auto join = std::make_shared<worldmap::SlgJoinAssembleInfo>(info.Id, rallies::LeaderOf(info), rallies::TargetOf(info));
  platform::Task<worldmap::SlgWorld*> go = worldmap::SlgWorldHelper::GoToWorld();
  worldmap::SlgWorld* world = co_await std::move(go);
  // Without a world there is nothing to open the march screen on, so the join ends quietly. The
  // rally screens are closed by then.
  if (!world) co_return;
  const pbproto::CoachCostParam cost = join->GetCostParam();
  worldmap::SlgViewHelper::OpenCoachOperation(*world, worldmap::SlgCoachOperationType::JoinAssemble, std::move(join), cost);
}

// ---- SlgAssembleDialog ----

void SlgAssembleDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_listTeams", _listTeams, "GList");
  f.Control("_tab", _tab, "GList");
  f.Control("_selectBtn", _selectBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_block", _block);
  f.Controller("_c1", _c1);
  UIDialog::DescribeFields(f);
}

void SlgAssembleDialog::InitComponent() {
  UIDialog::InitComponent();
  rallies::Tapped(_backBtn, [this] { OnClickBack(); });
  rallies::Tapped(_selectBtn, [this] { OnClickBlock(); });
  if (_tab) {
    _tab->OnClickItem().Add([this](platform::EventContext& ctx) {
      const int* index = std::any_cast<int>(&ctx.data);
      // A tap on the tab already shown is ignored, which spares a second request for the same
      // list.
      if (index && *index != _curIdx) ShowTab(*index);
    });
  }
  if (_listTeams) {
    _listTeams->SetItemRenderer([this](int i, platform::GObject* cell) {
      if (!cell || !_teamList || i < 0 || static_cast<std::size_t>(i) >= _teamList->size()) return;
      // Tab 1 is the list of ignored rallies. The value is captured by copy, so a tapped row opens
      // its detail with the tab it was drawn for, whatever _curIdx has become.
      const bool ignored = _curIdx == 1;
      camp::CellWrapper(cells_, cell)
          .Assign((*_teamList)[static_cast<std::size_t>(i)], ignored, [ignored](const pbproto::SlgMobilizeInfo& info) {
            worldmap::SlgViewHelper::OpenAssembleTeamDetail(&info, ignored);
          });
    });
  }
}

void SlgAssembleDialog::OnOpen() {
  core::GameAgentBase* agent = rallies::Agent();
  _dataAgent = agent ? &agent->Get<worldmap::SlgAssembleData>() : nullptr;
  // Without a clan or union ShowTab draws the held lists directly, so rallies left from earlier
  // have to be cleared before it runs.
  if (_dataAgent && !worldmap::SlgViewHelper::HaveClanOrUnion()) _dataAgent->Clear();
  ShowTab(0);
}

// With a clan or union this only asks for the list, and OnUpdate draws it when the answer changes
// the data. The argument is true for the ignored rallies of tab 1.
void SlgAssembleDialog::ShowTab(int index) {
  _curIdx = index;
  if (_tab) _tab->SetSelectedIndex(index);
  if (worldmap::SlgViewHelper::HaveClanOrUnion()) {
    // The list shows when the node changes with the answer.
    worldmap::SlgAssembleHelper::RequestAssembleList(index == 1);
    return;
  }
  // No request goes out in this case, so no answer would bring about a redraw; it is done here.
  Refresh();
}

void SlgAssembleDialog::Refresh() {
  if (!_dataAgent) return;
  // Points into the node's own list, without a copy. It has to be set before the row count,
  // because drawing the rows reads it.
  _teamList = _curIdx == 1 ? &_dataAgent->IgnoreTeamList() : &_dataAgent->TeamList();
  ListRows::SetNumItems(_listTeams, cells_, ShownCount());
  // Page 1 stands for an empty list, page 0 for one with rows.
  platform::uitk::SelectPage(_c1, ShownCount() == 0 ? 1 : 0);
  if (_block) _block->SetVisible(_curIdx == 0);
}

void SlgAssembleDialog::OnUpdate() {
  if (!_dataAgent) return;
  if (_dataAgent->IsDirty()) Refresh();
  // The button is touched only when the end time in the data changes, and is then selected if that
  // time is still ahead. Setting it on every update would override the player's tap before the
  // answer arrives.
  if (_dataAgent->IgnoreEndTime() != _ignoreEndTime) {
    _ignoreEndTime = _dataAgent->IgnoreEndTime();
    if (_selectBtn) _selectBtn->SetSelected(widget::TimeFieldClock::Now() < static_cast<std::int64_t>(_ignoreEndTime));
  }
  // Passes the update on to the row wrappers, whose countdowns and progress bars run on it.
  ListRows::UpdateEach(cells_);
}

void SlgAssembleDialog::OnClickBlock() { worldmap::SlgAssembleHelper::RequestBlockMsg(!(_selectBtn && _selectBtn->Selected())); }

void SlgAssembleDialog::OnClickBack() {
  Close();
  if (_dataAgent) _dataAgent->RecordRedDot();
}

void SlgAssembleDialog::OnClose() {
  if (_dataAgent) _dataAgent->Clear();
  // The pointer leads into the lists of the node just cleared. With it null, the renderer skips
  // any row it is still asked to draw.
  _teamList = nullptr;
}

// ---- SlgAssembleTeamDetailDialog ----

void SlgAssembleTeamDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_teamItem", _teamItem);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_listCoach", _listCoach, "GList");
  UIDialog::DescribeFields(f);
}

void SlgAssembleTeamDetailDialog::InitComponent() {
  UIDialog::InitComponent();
  rallies::Tapped(_backBtn, [this] { Close(); });
  if (_listCoach) {
    _listCoach->SetItemRenderer([this](int i, platform::GObject* cell) {
      if (!cell || !_teamInfo || i < 0 || static_cast<std::size_t>(i) >= _roleIds.size()) return;
      // The row gets ids only and looks up the member's detail itself. The leader's id goes along
      // as the captain, from which the row works out whether to offer kick-out or quit.
      camp::CellWrapper(cells_, cell).Assign(_teamID, _roleIds[static_cast<std::size_t>(i)], rallies::LeaderOf(*_teamInfo).Id);
    });
  }
}

// Shows the head item at once from the given rally, but leaves the member rows alone: their
// details are requested here, and OnUpdate fills the rows when the data becomes dirty.
void SlgAssembleTeamDetailDialog::Assign(const pbproto::SlgMobilizeInfo& info, bool isIgnore) {
  _teamInfo = info;
  _teamID = info.Id;
  _isIgnore = isIgnore;
  worldmap::SlgAssembleHelper::RequestMemberDetail(info.Id);
  if (_teamItem) _teamItem->Assign(info, isIgnore, {});
}

void SlgAssembleTeamDetailDialog::OnUpdate() {
  core::GameAgentBase* agent = rallies::Agent();
  if (_teamInfo && agent &&
      agent->Get<worldmap::SlgAssembleData>().IsDirty(worldmap::SlgAssembleData::SlgAssembleDataDirty::Normal)) {
    // The ids come from the rally copied in Assign, in its member order. They are set before the
    // row count, since the renderer checks its index against them.
    _roleIds = _teamInfo->MemberList;
    ListRows::SetNumItems(_listCoach, cells_, static_cast<int>(_roleIds.size()));
  }
  // The head item is bound as a field and is not one of cells_, so it needs its own call for its
  // countdown to run.
  if (_teamItem) _teamItem->Update();
  ListRows::UpdateEach(cells_);
}

}  // namespace mapscreens
