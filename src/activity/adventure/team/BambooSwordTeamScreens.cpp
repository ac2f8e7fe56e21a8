/*
 * Runs the team screens of the adventure: the choice between joining and creating, the hall and
 * search lists, the view of another team's members, team creation, the own team with its kicks,
 * the applications and the settings. Requests go out through BambooSwordHelper, and dialogs redraw
 * in OnUpdate from the shared BambooSwordData when the matching dirty flag is set. Rows keep their
 * own copy of what they were assigned, and their tap handlers read that copy at the moment of the
 * tap. The dialogs for the hall, search, member tips and applications clear their part of the
 * shared data on closing.
 */
#include "activity/adventure/team/BambooSwordTeamScreens.h"

#include <any>
#include <charconv>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/BambooSwordViewParts.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ItemTable.h"
#include "config/SystemTipID.h"
#include "config/activity_params/Adventure.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "item/BuyHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/TextVar.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_BambooSwordTeamScreens {

using namespace bamboo_sword_parts;

// A parameter without a season (0 or below) falls back to the season the activity data currently
// holds, so rows can be used with a default ActParam.
std::int32_t SeasonOf(const ActParam& p) { return p.seasonID > 0 ? p.seasonID : ActivityTemplateData::ActivitySeasonId; }

// Fills the "server" variable of the label and leaves the rest of its text to the label itself;
// callers pass region 0 when the player is unknown.
void SetServer(platform::GTextField* t, std::int32_t region) { widget::SetTextVar(t, "server", std::to_string(region)); }

// An empty uid opens nothing, so callers may pass on player data without checking the uid first.
void OpenProfile(const std::string& uid, std::int32_t region) {
  if (uid.empty()) return;
  social::PlayerInfoDialog::Open(uid, region, pbproto::PlanDefine::PlaneDefineBattle,
                                 pbproto::SystemModuleType::SystemModuleSeason);
}

std::string TipText(config::SystemTipID id) { return player::UITextHelper::GetStr(id); }

// Gives an empty string when the season has no parameters or the tribute item has no row, so the
// caller can hand the result straight to a loader.
std::string TributeIcon(std::int32_t seasonId) {
  const config::ActivityParameterTable* p = Params(seasonId);
  const config::Item* item = p ? config::ItemTable::Instance().Get(p->Adventures().TeamAdvTributeId) : nullptr;
  return item ? item->Icon : std::string();
}

// One member row of a team seen from outside ("title", "state", "serviceName", "n212",
// "n218", "n217").
void RenderOutsideMember(platform::GObject* row, int index, const std::vector<pbproto::TeamAdvTeamListMemberInfo>* members,
                         std::int32_t seasonId) {
  auto* c = dynamic_cast<platform::GComponent*>(row);
  if (!c) return;
  // Rows are numbered from 1 and get the number before the member check, so row 0 reads "1." even
  // while there is no member list.
  SetText(dynamic_cast<platform::GTextField*>(c->GetChild("title")), std::to_string(index + 1) + ".");
  // A null list means there is nothing to tell yet: the state page stays as it is, unlike a list
  // that is merely too short, which marks the row as empty.
  if (!members) return;
  // Lists draw as many rows as a team may have members. With a limit of 5 and 3 members, rows 3
  // and 4 land here and get page 1.
  const bool empty = index >= static_cast<int>(members->size());
  platform::uitk::SelectPage(c->GetController("state"), empty ? 1 : 0);
  if (empty) return;
  const pbproto::TeamAdvTeamListMemberInfo& m = (*members)[static_cast<std::size_t>(index)];
  // The name block is optional in the message; without it the row shows region 0 and no name, but
  // still the tribute.
  SetServer(dynamic_cast<platform::GTextField*>(c->GetChild("serviceName")), m.Name.has_value() ? m.Name->RegionID : 0);
  SetText(dynamic_cast<platform::GTextField*>(c->GetChild("n212")), m.Name.has_value() ? m.Name->PlayerName : std::string());
  if (auto* icon = dynamic_cast<platform::GLoader*>(c->GetChild("n218"))) icon->SetUrl(TributeIcon(seasonId));
  SetText(dynamic_cast<platform::GTextField*>(c->GetChild("n217")), std::to_string(m.Tribute));
}

}  // namespace detail_BambooSwordTeamScreens

// A coroutine, so the parameter is taken by value and survives the wait. Assign has to follow the
// opening because it places the dialog's bound widget by the target. The target is a plain pointer
// and must outlive the wait; if no dialog comes back, nothing is assigned.
platform::Task<> bamboo_sword_parts::OpenMembers(ActParam param, std::int32_t teamId, platform::GObject* target) {
  auto dialog = co_await ui::UIHelper::OpenDialog<BambooSwordTipsDialog>("BambooSwordTipsDialog", std::any(param));
  if (dialog) dialog->Assign(teamId, target);
}

using namespace bamboo_sword_parts;
using detail_BambooSwordTeamScreens::OpenProfile;
using detail_BambooSwordTeamScreens::RenderOutsideMember;
using detail_BambooSwordTeamScreens::SeasonOf;
using detail_BambooSwordTeamScreens::SetServer;
using detail_BambooSwordTeamScreens::TipText;

// ---- BambooSwordTeamTipsDialog ----

void BambooSwordTeamTipsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_text", _text, "GTextField");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Controller("_state", _state);
  f.Controller("_c1", _c1);
  f.Controller("_countDown", _countDown);
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordTeamTipsDialog::InitComponent() {
  _dialogType = BambooSwordDialogType::ExploreOrRest;
  // The next dialog is opened before this one closes, while actParam is still at hand to pass on.
  OnTap(_okBtn, [this] {
    Open("BambooSwordTeamHallDialog", actParam);
    Close();
  });
  // The cancel button is the second choice here, not a refusal: it leads to creating a team, as
  // its title set in OnOpen says.
  OnTap(_cancelBtn, [this] {
    Open("BambooSwordBuildTeamDialog", actParam);
    Close();
  });
}

void BambooSwordTeamTipsDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  // Page 1 exists only with at least two pages, so the count is checked before selecting it.
  if (_state && _state->PageCount() >= 2) _state->SetSelectedIndex(1);
  platform::uitk::SelectPage(_c1, 0);
  platform::uitk::SelectPage(_countDown, 0);
  SetText(_title, TipText(config::SystemTipID::BambooSwordBuildTeamTitle));
  SetText(_text, TipText(config::SystemTipID::BambooSwordBuildTeam));
  if (_okBtn) _okBtn->SetTitle("前往组队");
  if (_cancelBtn) _cancelBtn->SetTitle("创建队伍");
}

// ---- BambooSwordTeamHallItem ----

void BambooSwordTeamHallItem::Register(const std::string& url) {
  // The toolkit builds package items of this url as this class. Without the registration the
  // lists' dynamic_cast to the row type yields null and their cells are never filled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BambooSwordTeamHallItem>(); });
}

void BambooSwordTeamHallItem::ConstructFromResource() {
  // Binding comes first: the OnTap calls below need the button pointers it fills in.
  ui::UIControlBinding::BindFields(this, this);
  // Handlers are attached once per cell, while the cell may be assigned other teams later. That is
  // why they read _info when tapped instead of capturing a team id.
  OnTap(btnApply, [this] {
    if (_info) BambooSwordHelper::SendApply(_info->ID, SeasonOf(_actParam), false);
  });
  // Withdrawing uses the same request as applying, with the last argument true.
  OnTap(btnCancel, [this] {
    if (_info) BambooSwordHelper::SendApply(_info->ID, SeasonOf(_actParam), true);
  });
  // The tap cannot wait for the dialog to open, so the task is let go with Forget; btnTip is
  // passed as the target the tips are placed by.
  OnTap(btnTip, [this] {
    if (_info) OpenMembers(_actParam, _info->ID, btnTip).Forget();
  });
  OnTap(playerName, [this] {
    if (_info && _info->Leader.has_value()) OpenProfile(_info->Leader->PlayerUid, _info->Leader->RegionID);
  });
}

void BambooSwordTeamHallItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("txtName", txtName, "GTextField");
  f.Control("force", force, "GTextField");
  f.Control("serviceName", serviceName, "GTextField");
  f.Control("playerName", playerName, "GTextField");
  f.Control("memberNum", memberNum, "GTextField");
  f.Control("btnTip", btnTip, "GButton");
  f.Control("btnApply", btnApply, "GButton");
  f.Control("btnCancel", btnCancel, "GButton");
  f.Controller("state", state);
  f.Controller("member", member);
}

// Copies the entry, so the row does not depend on the list's vector staying in place. Null drops
// the copy, after which taps on the cell do nothing.
void BambooSwordTeamHallItem::Assign(const pbproto::TeamAdvTeamListShowInfo* info, const ActParam& actParam) {
  if (info) {
    _info = *info;
  } else {
    _info.reset();
  }
  _actParam = actParam;
  Refresh();
}

void BambooSwordTeamHallItem::Refresh() {
  // Without a valid team the cell keeps what it last showed; nothing is blanked here.
  if (!_info || _info->ID < 1) return;
  SetText(txtName, _info->Name);
  SetText(playerName, _info->Leader.has_value() ? _info->Leader->PlayerName : std::string());
  SetText(force, player::UITextHelper::GetFight(_info->Power));
  const config::ActivityParameterTable* p = Params(SeasonOf(_actParam));
  // Name, leader and power need no parameters and are already set. The member count, server and
  // both pages stay untouched when the season has none.
  if (!p) return;
  SetText(memberNum, std::to_string(_info->MemberCount) + "/" + std::to_string(p->Adventures().TeamAdvTeamMemberLimit));
  SetServer(serviceName, _info->Leader.has_value() ? _info->Leader->RegionID : 0);
  platform::uitk::SelectPage(state, _info->Applied ? 1 : 0);
  // A team is full once its count reaches the limit: with a limit of 5, a count of 4 shows "4/5"
  // and page 0, a count of 5 shows "5/5" and page 1.
  platform::uitk::SelectPage(member, _info->MemberCount >= p->Adventures().TeamAdvTeamMemberLimit ? 1 : 0);
}

// ---- BambooSwordTeamList ----

void BambooSwordTeamList::InitComponent() {
  if (!Content()) return;
  // The renderer reads _teams at drawing time, so new teams need only a new vector and a new item
  // count. An index outside the vector assigns null instead of reading past its end.
  Content()->SetItemRenderer([this](int index, platform::GObject* cell) {
    auto* row = dynamic_cast<BambooSwordTeamHallItem*>(cell);
    if (!row) return;
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < _teams.size();
    row->Assign(inside ? &_teams[static_cast<std::size_t>(index)] : nullptr, _actParam);
  });
}

// Stores teams, parameter and callback before Refresh, since setting the item count can make the
// renderer read them. The callback may be null; otherwise it must stay callable for as long as
// this list can be pulled.
void BambooSwordTeamList::Assgin(std::vector<pbproto::TeamAdvTeamListShowInfo> teams, const ActParam& actParam,
                                 std::function<void()> onPullUpRelease) {
  _teams = std::move(teams);
  _actParam = actParam;
  _onPullUpRelease = std::move(onPullUpRelease);
  Refresh();
}

void BambooSwordTeamList::Refresh() {
  if (Content()) Content()->SetNumItems(static_cast<int>(_teams.size()));
}

// Empties the display only: _teams and the callback are kept, so a later Refresh brings the same
// rows back.
void BambooSwordTeamList::Clear() {
  if (Content()) Content()->SetNumItems(0);
}

// The hall passes a callback that asks for more teams; the search passes none, so pulling does
// nothing there.
void BambooSwordTeamList::PullUpRelease() {
  if (_onPullUpRelease) _onPullUpRelease();
}

// ---- BambooSwordTeamTipsItem ----

void BambooSwordTeamTipsItem::DescribeFields(ui::BindFieldList& f) { f.Control("list1", list1, "GList"); }

void BambooSwordTeamTipsItem::InitComponent() {
  if (!list1) return;
  // The address of the _members field itself is captured through this, so it stays right when
  // Assign moves a new vector into the field.
  list1->SetItemRenderer([this](int index, platform::GObject* row) { RenderOutsideMember(row, index, &_members, _seasonID); });
}

void BambooSwordTeamTipsItem::Assign(std::vector<pbproto::TeamAdvTeamListMemberInfo> members, std::int32_t seasonID) {
  _members = std::move(members);
  _seasonID = seasonID;
  const config::ActivityParameterTable* p = Params(seasonID);
  // The row count is the member limit, not the number of members, so that free places get a row
  // too. The members are stored beforehand because drawing reads them.
  if (list1 && p) list1->SetNumItems(p->Adventures().TeamAdvTeamMemberLimit);
}

// ---- BambooSwordTeamListDialog ----

void BambooSwordTeamListDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_money", _money);
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Wrap("_list", _list);
  f.Wrap("_teamTips", _teamTips);
  f.Controller("_tips", _tips);
  f.Controller("_state", _state);
  BambooSwordDialogBase::DescribeFields(f);
}

// Setup shared by the hall and the search. Both call it first and then add their own action for
// _okBtn, which is left without one here.
void BambooSwordTeamListDialog::InitComponent() {
  _dialogType = BambooSwordDialogType::ExploreOrRest;
  if (_money) _money->SetVisible(false);
  if (_teamTips) _teamTips->SetVisible(false);
  OnTap(_backBtn, [this] { Close(); });
  // A tap on the dialog's surface puts the tips away, and does so only while they are on page 1.
  OnTap(_widget, [this] {
    if (_tips && _tips->SelectedIndex() == 1) _tips->SetSelectedIndex(0);
  });
}

// ---- BambooSwordTeamHallDialog ----

void BambooSwordTeamHallDialog::InitComponent() {
  BambooSwordTeamListDialog::InitComponent();
  // The hall stays open under the search dialog, so its list is still there when the search is
  // closed.
  OnTap(_okBtn, [this] { Open("BambooSwordTeamInquiryDialog", actParam); });
}

// Opening only sends the request; the list is drawn in OnUpdate once the TeamHall flag is dirty.
void BambooSwordTeamHallDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  RequestTeamList();
}

void BambooSwordTeamHallDialog::RequestTeamList() {
  BambooSwordData* d = Data();
  // Serves both the first load and the pull-up. The page is worked out from HallPage and 1, with 0
  // in place of HallPage when there is no data, so a further call asks for something else only
  // after HallPage has changed.
  BambooSwordHelper::SendRequestTeamList(core::ServerNumber::HeldSum(d ? d->HallPage : 0, 1), SeasonID());
}

// Takes the whole of HallTeams each time rather than adding to the old copy, so the data object
// alone decides which teams are listed. Without data the list is empty and the state page is 1.
void BambooSwordTeamHallDialog::RefreshList() {
  BambooSwordData* d = Data();
  _teams = d ? d->HallTeams : std::vector<pbproto::TeamAdvTeamListShowInfo>{};
  platform::uitk::SelectPage(_state, _teams.empty() ? 1 : 0);
  if (_list) _list->Assgin(_teams, actParam, [this] { RequestTeamList(); });
}

void BambooSwordTeamHallDialog::OnUpdate() {
  // The hall runs no phase check: it stays open when the activity moves on.
  UIDialog::OnUpdate();
  BambooSwordData* d = Data();
  if (d && d->IsDirty(BambooSwordDataFlag::TeamHall)) RefreshList();
}

void BambooSwordTeamHallDialog::OnClose() {
  BambooSwordDialogBase::OnClose();
  // The teams are dropped with the dialog, so the next opening does not start from this visit's
  // list. The same guarded clearing ends the other dialogs that request lists.
  if (BambooSwordData* d = Data()) d->ClearHallTeams();
}

// ---- BambooSwordTeamInquiryDialog ----

void BambooSwordTeamInquiryDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_input1", _input1, "GTextInput");
  f.Control("_editBtn1", _editBtn1, "GButton");
  BambooSwordTeamListDialog::DescribeFields(f);
}

void BambooSwordTeamInquiryDialog::InitComponent() {
  BambooSwordTeamListDialog::InitComponent();
  // The button edits nothing itself; it moves the focus into the input field.
  OnTap(_editBtn1, [this] {
    if (_input1) _input1->FocusIn();
  });
  // The button that opens this search from the hall runs the search here.
  OnTap(_okBtn, [this] { OnClickSearch(); });
}

void BambooSwordTeamInquiryDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  // Nothing is requested on opening, so the list is drawn straight away; it shows the empty page
  // unless the data already holds a found team.
  RefreshList();
}

void BambooSwordTeamInquiryDialog::OnClickSearch() {
  const std::string text = _input1 ? _input1->Text() : std::string();
  // Empty input is the one case answered with a tip; text that is not a number just ends the
  // search below.
  if (text.empty()) {
    ui::UIHelper::ShowTipWithKey("FriendsSearchEmpty");
    return;
  }
  std::int32_t number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text. "12a" stops at the "a", " 12" fails at the space, and
  // "99999999999" is out of range for 32 bits; none of them sends a request.
  if (ec != std::errc() || end != text.data() + text.size()) return;
  BambooSwordHelper::SendSearchTeam(number, SeasonID());
}

// A search is by team number, so the list holds one team or none. The null callback turns off
// loading more by pulling.
void BambooSwordTeamInquiryDialog::RefreshList() {
  BambooSwordData* d = Data();
  _teams.clear();
  if (d && d->SearchTeam) _teams.push_back(*d->SearchTeam);
  platform::uitk::SelectPage(_state, _teams.empty() ? 1 : 0);
  if (_list) _list->Assgin(_teams, actParam, nullptr);
}

void BambooSwordTeamInquiryDialog::OnUpdate() {
  // Unlike the hall, the search keeps the base class's update, which the hall leaves out on
  // purpose.
  BambooSwordDialogBase::OnUpdate();
  BambooSwordData* d = Data();
  if (d && d->IsDirty(BambooSwordDataFlag::Search)) RefreshList();
}

void BambooSwordTeamInquiryDialog::OnClose() {
  BambooSwordDialogBase::OnClose();
  if (BambooSwordData* d = Data()) d->ClearSearchTeam();
}

// ---- BambooSwordTipsDialog ----

void BambooSwordTipsDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_title", _title, "GTextField");
  f.Control("_list1", _list1, "GList");
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordTipsDialog::InitComponent() {
  _dialogType = BambooSwordDialogType::ExploreOrRest;
  if (_list1) _list1->SetItemRenderer([this](int index, platform::GObject* row) { RenderRow(index, row); });
}

void BambooSwordTipsDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  // Starts with no rows, so a reopened dialog does not show the team it showed before; rows appear
  // when the members arrive.
  if (_list1) _list1->SetNumItems(0);
}

// To be called after the dialog has opened, as OpenMembers does. An id of 0 or below changes
// nothing and sends nothing. _teamId is set before the request goes out, because RenderRow shows
// members only when it is above 0.
void BambooSwordTipsDialog::Assign(std::int32_t teamId, platform::GObject* target) {
  if (teamId <= 0) return;
  _teamId = teamId;
  _target = target;
  BambooSwordHelper::SendRequestTeamMembers(teamId, SeasonID());
  BambooSwordHelper::FollowTarget(_widget, target, 10, 10, 50);
}

void BambooSwordTipsDialog::RenderRow(int index, platform::GObject* row) {
  BambooSwordData* d = Data();
  // Until a team is assigned or while there is no data, the row is given null, which draws its
  // number and nothing else.
  RenderOutsideMember(row, index, _teamId > 0 && d ? &d->MemberInfos : nullptr, SeasonID());
}

void BambooSwordTipsDialog::OnUpdate() {
  BambooSwordDialogBase::OnUpdate();
  BambooSwordData* d = Data();
  if (!d || !d->IsDirty(BambooSwordDataFlag::RequestTeamMember)) return;
  const config::ActivityParameterTable* p = bamboo_sword_parts::Params(SeasonID());
  if (_list1 && p) {
    _list1->SetNumItems(p->Adventures().TeamAdvTeamMemberLimit);
    // The count is the same limit on every answer, so it cannot tell the list that the members
    // changed; the redraw is asked for explicitly.
    _list1->RefreshVirtualList();
  }
}

void BambooSwordTipsDialog::OnClose() {
  BambooSwordDialogBase::OnClose();
  // MemberInfos is one shared list for whichever team was asked about, so it is emptied before
  // another team's tips can use it.
  if (BambooSwordData* d = Data()) d->ClearMemberInfos();
}

// ---- BambooSwordBuildTeamDialog ----

void BambooSwordBuildTeamDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_money", _money);
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_input1", _input1, "GTextInput");
  f.Control("_editBtn1", _editBtn1, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Wrap("_asset", _asset);
  f.Controller("_c1", _c1);
  BambooSwordDialogBase::DescribeFields(f);
}

// Both _cancelBtn and _backBtn leave without sending anything; the create tap does not close the
// dialog either, which is left to OnUpdate.
void BambooSwordBuildTeamDialog::InitComponent() {
  _dialogType = BambooSwordDialogType::ExploreOrRest;
  OnTap(_okBtn, [this] { OnClickCreate(); });
  OnTap(_editBtn1, [this] {
    if (_input1) _input1->FocusIn();
  });
  OnTap(_cancelBtn, [this] { Close(); });
  OnTap(_backBtn, [this] { Close(); });
}

void BambooSwordBuildTeamDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  // Limits the team's name at the input field, so OnClickCreate has only the empty name to deal
  // with.
  if (_input1) _input1->SetMaxLength(5);
  const config::ActivityParameterTable* p = bamboo_sword_parts::Params(SeasonID());
  BambooSwordData* d = Data();
  const std::int32_t freeTimes = p ? p->Adventures().TeamAdvTeamCreateFreeTimes : 0;
  // Free while fewer teams were created than the free times allow: with 1 free time, a count of 0
  // gives page 0 and a count of 1 gives page 1. Missing parameters count as 0 free times, and
  // missing data as not free.
  const bool free = d && d->Player().TeamCreateTimes < freeTimes;
  platform::uitk::SelectPage(_c1, free ? 0 : 1);
  const std::vector<std::int32_t> cost = p ? p->Adventures().TeamAdvTeamCreateCost : std::vector<std::int32_t>{};
  // The cost is a flat list of item id and then amount; an empty list leaves the item at 0.
  const std::int32_t item = cost.empty() ? 0 : cost[0];
  // The price is filled in only when it applies and both its parts are there. Without an agent the
  // owned amount counts as 0.
  if (!free && _asset && cost.size() >= 2) {
    core::GameAgent* agent = core::GameAgent::Default();
    _asset->SetShowItem(item, cost[1], agent ? item::BuyHelper::GetMoneyNum(*agent, item) : 0, false, true);
  }
  if (_money) {
    // The money bar follows the cost's item even when this creation is free.
    _money->SetShowList({item});
    _money->Refresh(true);
  }
}

void BambooSwordBuildTeamDialog::OnClickCreate() {
  const std::string name = _input1 ? _input1->Text() : std::string();
  if (name.empty()) {
    ui::UIHelper::ShowTipWithKey("FriendsSearchEmpty");
    return;
  }
  // The name stays in the field and the dialog stays open until the CreateTeam flag turns up, so
  // the player can change the name and try again.
  BambooSwordHelper::SendCreateTeam(name, SeasonID());
}

void BambooSwordBuildTeamDialog::OnUpdate() {
  BambooSwordDialogBase::OnUpdate();
  BambooSwordData* d = Data();
  // The flag, not the tap, ends the dialog, because only then has the data been told of a created
  // team.
  if (d && d->IsDirty(BambooSwordDataFlag::CreateTeam)) Close();
}

// ---- BambooSwordCreatedSuccessfullyDialog ----

void BambooSwordCreatedSuccessfullyDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_serviceName", _serviceName, "GTextField");
  f.Control("_teamName", _teamName, "GTextField");
  f.Control("_teamId", _teamId, "GTextField");
  f.Controller("_state", _state);
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordCreatedSuccessfullyDialog::InitComponent() { _dialogType = BambooSwordDialogType::ExploreOrRest; }

// The type has to be stored first, as Refresh selects the state page by it. Refresh draws at once
// from what is held, and OnUpdate draws again when the requested team details come in.
void BambooSwordCreatedSuccessfullyDialog::Assign(std::int32_t type) {
  _type = type;
  BambooSwordHelper::SendRequestTeamDelail(SeasonID());
  Refresh();
}

void BambooSwordCreatedSuccessfullyDialog::Refresh() {
  BambooSwordData* d = Data();
  if (!d) return;
  SetText(_teamName, d->TeamName);
  // Keeps the team's id in local storage on each redraw; as long as TeamId is unchanged, the
  // repeated write stores the same value.
  player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kCreatedKey, d->TeamId, core::DataValidityType::Permanent);
  const BambooSwordTeamWrapInfo team = d->Team();
  // The leader's server and the shown id come from the wrapped team, whereas the name above comes
  // from the data itself, so they may fill in at different draws.
  SetServer(_serviceName, team.LeaderRegionID());
  SetText(_teamId, std::to_string(team.ID));
  platform::uitk::SelectPage(_state, _type);
}

void BambooSwordCreatedSuccessfullyDialog::OnUpdate() {
  BambooSwordDialogBase::OnUpdate();
  BambooSwordData* d = Data();
  if (d && d->IsDirty(BambooSwordDataFlag::Team)) Refresh();
}

// ---- BambooSwordTeamMemberItem ----

void BambooSwordTeamMemberItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BambooSwordTeamMemberItem>(); });
}

void BambooSwordTeamMemberItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The member is looked up at the tap, so a cell that was given another row opens the profile of
  // the player it shows now.
  OnTap(head, [this] {
    const pbproto::TeamAdvTeamMember* m = Member();
    if (m && m->PlayerInfo.has_value()) OpenProfile(m->PlayerInfo->PlayerUid, m->PlayerInfo->RegionID);
  });
}

void BambooSwordTeamMemberItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("playerName", playerName, "GTextField");
  f.Control("head", head, "UnitHead");
  f.Control("force", force, "GTextField");
  f.Control("scoreIcon", scoreIcon, "GLoader");
  f.Control("scoreNum", scoreNum, "GTextField");
  f.Control("serviceName", serviceName, "GTextField");
  f.Control("btnKick", btnKick, "GButton");
  f.Controller("caotain", caotain);
  f.Controller("state", state);
  f.Controller("kick", kick);
}

// Each row keeps its own copy of the team and the members in sorted order, and row is a position
// in that order. Both must be set before Refresh, which finds its member through them.
void BambooSwordTeamMemberItem::Assgin(const BambooSwordTeamWrapInfo& team, std::int32_t seasonID, std::int32_t row) {
  _team = team;
  _seasonID = seasonID;
  index = row;
  _sorted = team.SortMembers();
  Refresh();
}

// Null for a place beyond the members. The pointer leads into _sorted, so it is good only until
// the next Assgin.
const pbproto::TeamAdvTeamMember* BambooSwordTeamMemberItem::Member() const {
  return index >= 0 && static_cast<std::size_t>(index) < _sorted.size() ? &_sorted[static_cast<std::size_t>(index)] : nullptr;
}

void BambooSwordTeamMemberItem::Refresh() {
  const pbproto::TeamAdvTeamMember* m = Member();
  // The list has a row for each place a team may have, so a row without a member is normal and
  // gets page 1.
  if (!m) {
    platform::uitk::SelectPage(state, 1);
    return;
  }
  platform::uitk::SelectPage(state, 0);
  const std::string uid = m->PlayerInfo.has_value() ? m->PlayerInfo->PlayerUid : std::string();
  // The check for an empty uid matters: a member without player info and a team without a leader
  // id would otherwise compare equal and show a captain.
  const bool captain = !uid.empty() && uid == _team.LeaderId;
  platform::uitk::SelectPage(caotain, captain ? 1 : 0);
  SetText(playerName, m->PlayerInfo.has_value() ? m->PlayerInfo->PlayerName : std::string());
  if (head) head->Assign(m->PlayerInfo.has_value() ? m->PlayerInfo->decoration : std::string(), false);
  SetText(force, player::UITextHelper::GetFight(m->Power));
  if (scoreIcon) scoreIcon->SetUrl(BambooSwordHelper::GetTributeIconUrl().value_or(std::string()));
  SetText(scoreNum, std::to_string(m->Tribute));
  SetServer(serviceName, m->PlayerInfo.has_value() ? m->PlayerInfo->RegionID : 0);
  const bool viewerIsCaptain = !BambooSwordHelper::OwnUid().empty() && BambooSwordHelper::OwnUid() == _team.LeaderId;
  // The kick button needs three things at once: the row is not the captain's, the viewer is the
  // captain, and the activity is in its Team state. A captain therefore never sees it on the own
  // row.
  platform::uitk::SelectPage(
      kick, !captain && viewerIsCaptain && BambooSwordHelper::GetState(_seasonID) == BambooSwordState::Team ? 1 : 0);
}

// ---- BambooSwordMyTeamDialog ----

void BambooSwordMyTeamDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Wrap("_btnApplys", _btnApplys);
  f.Control("_btnExit", _btnExit, "GButton");
  f.Control("_comKick", _comKick);
  f.Control("_teamId", _teamId, "GTextField");
  f.Control("_teamName", _teamName, "GTextField");
  f.Controller("_captain", _captain);
  f.Controller("_kick", _kick);
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordMyTeamDialog::InitComponent() {
  _dialogType = BambooSwordDialogType::ExploreOrRest;
  OnTap(_backBtn, [this] { Close(); });
  // The wrapper hands out its click event as a pointer, which is checked along with the wrapper
  // itself.
  if (_btnApplys && _btnApplys->onClick()) {
    _btnApplys->onClick()->Add([this](platform::EventContext&) { Open("BambooSwordApplicationListDialog", actParam); });
  }
  OnTap(_btnExit, [this] { BambooSwordHelper::SendExitTeam(SeasonID()); });
  OnTap(_comKick, [this] { OnClickComKick(); });
  // Page 0 of _kick means no kick is proposed. Returning to it is enough to withdraw a proposal,
  // because OnClickComKick sends nothing on page 0 even if _proposedUid is still set.
  OnTap(_widget, [this] { platform::uitk::SelectPage(_kick, 0); });
  if (_list) {
    // The proposal is tied to a row number, and scrolling moves the rows, so it is withdrawn.
    _list->OnScroll().Add([this](platform::EventContext&) { platform::uitk::SelectPage(_kick, 0); });
    _list->SetItemRenderer([this](int k, platform::GObject* cell) {
      auto* row = dynamic_cast<BambooSwordTeamMemberItem*>(cell);
      if (!row) return;
      BambooSwordData* d = Data();
      // Without data an empty team is assigned, which turns the row into a free place instead of
      // leaving an old member on it.
      row->Assgin(d ? d->Team() : BambooSwordTeamWrapInfo{}, SeasonID(), k);
      if (k >= 0) {
        // Notes which uid each row was drawn with, for OnClickListKick. The vector grows as rows
        // come: drawing row 2 first makes it 3 long, with empty uids for rows 0 and 1.
        if (_rowUids.size() <= static_cast<std::size_t>(k)) _rowUids.resize(static_cast<std::size_t>(k) + 1);
        const pbproto::TeamAdvTeamMember* m = row->Member();
        _rowUids[static_cast<std::size_t>(k)] = m && m->PlayerInfo.has_value() ? m->PlayerInfo->PlayerUid : std::string();
      }
      // The renderer runs again on every redraw of a cell. Adding the handler only when there is
      // none keeps one tap from counting several times, and reading row->index inside it follows a
      // cell that has moved to another row.
      if (row->btnKick && row->btnKick->OnClick().IsEmpty()) {
        row->btnKick->OnClick().Add([this, row](platform::EventContext&) { OnClickListKick(row->index); });
      }
    });
  }
}

void BambooSwordMyTeamDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  platform::uitk::SelectPage(_captain, 0);
  // Members are not drawn on opening; the id and name already held are shown, and the rows wait
  // for the Team flag after the details are requested.
  if (_list) _list->SetNumItems(0);
  RefreshExit();
  BambooSwordData* d = Data();
  SetText(_teamId, d ? std::to_string(d->TeamId) : std::string());
  SetText(_teamName, d ? d->TeamName : std::string());
  BambooSwordHelper::SendRequestTeamDelail(SeasonID());
}

void BambooSwordMyTeamDialog::RefreshExit() {
  // Leaving is offered only in the Team state, so this has to run again when the state changes, as
  // OnActStateChanged does.
  if (_btnExit) _btnExit->SetVisible(BambooSwordHelper::GetState(SeasonID()) == BambooSwordState::Team);
}

void BambooSwordMyTeamDialog::RefreshApplyRed() {
  if (_btnApplys) _btnApplys->SetMode(BambooSwordHelper::CheckApplyRedNum(SeasonID()));
}

void BambooSwordMyTeamDialog::RefreshTeam() {
  BambooSwordData* d = Data();
  if (!d) return;
  SetText(_teamId, std::to_string(d->TeamId));
  SetText(_teamName, d->TeamName);
  const std::string& own = BambooSwordHelper::OwnUid();
  // As in the member rows, an empty own uid must not match an empty leader id.
  platform::uitk::SelectPage(_captain, !own.empty() && own == d->Team().LeaderId ? 1 : 0);
  const config::ActivityParameterTable* p = bamboo_sword_parts::Params(SeasonID());
  if (_list && p) {
    _list->SetNumItems(p->Adventures().TeamAdvTeamMemberLimit);
    // The member limit stays the same from one draw to the next, so setting the count alone would
    // not show a changed member.
    _list->RefreshVirtualList();
  }
  RefreshApplyRed();
}

void BambooSwordMyTeamDialog::OnUpdate() {
  BambooSwordDialogBase::OnUpdate();
  BambooSwordData* d = Data();
  if (!d) return;
  if (d->IsDirty(BambooSwordDataFlag::Team)) {
    // Comes before RefreshTeam so that the rows are drawn after the update, not before it.
    BambooSwordHelper::UpdateMyTempMember(SeasonID());
    RefreshTeam();
  }
  // New applications touch just the red dot on the button; the member rows are left alone.
  if (d->IsDirty(BambooSwordDataFlag::Apply)) RefreshApplyRed();
}

// The state decides about the exit button and also about the kick button within each row, so the
// rows are redrawn as well.
void BambooSwordMyTeamDialog::OnActStateChanged() {
  RefreshExit();
  RefreshTeam();
}

void BambooSwordMyTeamDialog::OnClickListKick(std::int32_t row) {
  // The captain's row is never proposed.
  if (row < 1 || !_kick) return;
  // The page of _kick is the row number itself, so row 2 selects page 2. The uid is taken now from
  // what the row showed; a row with no uid noted gives an empty one, and the confirmation then
  // sends nothing.
  platform::uitk::SelectPage(_kick, row);
  _proposedUid = static_cast<std::size_t>(row) < _rowUids.size() ? _rowUids[static_cast<std::size_t>(row)] : std::string();
}

void BambooSwordMyTeamDialog::OnClickComKick() {
  const int k = _kick ? _kick->SelectedIndex() : 0;
  // The member of the row tapped, as drawn then: the order of the others is not fixed, so
  // the row number alone could name another member by now.
  if (k >= 1 && !_proposedUid.empty()) BambooSwordHelper::SendKick(_proposedUid, SeasonID());
  // Cleared whether or not a kick was sent, so a second tap on the confirmation cannot repeat it.
  _proposedUid.clear();
  platform::uitk::SelectPage(_kick, 0);
}

// ---- BambooSwordApplyPlayerItem ----

void BambooSwordApplyPlayerItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<BambooSwordApplyPlayerItem>(); });
}

void BambooSwordApplyPlayerItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Answers by the applicant's uid, not by the row's position, so a list that changed in the
  // meantime cannot redirect the answer. The row itself stays until the list is redrawn on the
  // Apply flag.
  OnTap(btnAdd, [this] {
    if (_info && _info->PlayerInfo.has_value()) {
      BambooSwordHelper::SendOptApply(_info->PlayerInfo->PlayerUid, pbproto::TeamAdvApplyHandleType::TeamAdvApplyHandleAgree,
                                      _seasonID);
    }
  });
  OnTap(btnRefuse, [this] {
    if (_info && _info->PlayerInfo.has_value()) {
      BambooSwordHelper::SendOptApply(_info->PlayerInfo->PlayerUid, pbproto::TeamAdvApplyHandleType::TeamAdvApplyHandleReject,
                                      _seasonID);
    }
  });
}

void BambooSwordApplyPlayerItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("playerName", playerName, "GTextField");
  f.Control("head", head, "UnitHead");
  f.Control("force", force, "GTextField");
  f.Control("section", section);
  f.Control("btnAdd", btnAdd, "GButton");
  f.Control("btnRefuse", btnRefuse, "GButton");
}

void BambooSwordApplyPlayerItem::Assgin(const pbproto::TeamAdvApplyInfo& info, std::int32_t seasonID) {
  _info = info;
  _seasonID = seasonID;
  Refresh();
}

void BambooSwordApplyPlayerItem::Refresh() {
  // An applicant without player info or uid could not be answered, so the cell is left as it was.
  if (!_info || !_info->PlayerInfo.has_value() || _info->PlayerInfo->PlayerUid.empty()) return;
  SetText(playerName, _info->PlayerInfo->PlayerName);
  if (head) head->Assign(_info->PlayerInfo->decoration, false);
  SetText(force, player::UITextHelper::GetFight(_info->Power));
}

// ---- BambooSwordApplicationListDialog ----

void BambooSwordApplicationListDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Control("_btnReject", _btnReject, "GButton");
  f.Controller("_state", _state);
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordApplicationListDialog::InitComponent() {
  _dialogType = BambooSwordDialogType::ExploreOrRest;
  if (_money) _money->SetVisible(false);
  OnTap(_backBtn, [this] { Close(); });
  OnTap(_btnReject, [this] {
    // Rejecting everyone names no applicant, hence the empty uid; the handle type says that all
    // are meant.
    BambooSwordHelper::SendOptApply("", pbproto::TeamAdvApplyHandleType::TeamAdvApplyHandleRejectAll, SeasonID());
  });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* row = dynamic_cast<BambooSwordApplyPlayerItem*>(cell);
      // Entries without player info still count as rows but are not assigned.
      if (row && i >= 0 && static_cast<std::size_t>(i) < _applys.size() &&
          _applys[static_cast<std::size_t>(i)].PlayerInfo.has_value()) {
        row->Assgin(_applys[static_cast<std::size_t>(i)], SeasonID());
      }
    });
  }
}

void BambooSwordApplicationListDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  // Applications already held are shown at once, and the request that follows brings the second
  // draw through the Apply flag.
  RefreshList();
  BambooSwordHelper::SendRequestApplys(SeasonID());
}

void BambooSwordApplicationListDialog::RefreshList() {
  BambooSwordData* d = Data();
  // Rows are drawn from this copy, so their indexes stay right even if the shared list changes
  // before the next refresh.
  _applys = d ? d->Applys : std::vector<pbproto::TeamAdvApplyInfo>{};
  if (_list) {
    _list->SetNumItems(static_cast<int>(_applys.size()));
    // If one applicant leaves and another arrives, the count is still the same, so the rows are
    // redrawn explicitly.
    _list->RefreshVirtualList();
  }
  platform::uitk::SelectPage(_state, _applys.empty() ? 1 : 0);
}

void BambooSwordApplicationListDialog::OnUpdate() {
  BambooSwordDialogBase::OnUpdate();
  BambooSwordData* d = Data();
  if (d && d->IsDirty(BambooSwordDataFlag::Apply)) RefreshList();
}

void BambooSwordApplicationListDialog::OnClose() {
  BambooSwordDialogBase::OnClose();
  if (BambooSwordData* d = Data()) d->ClearApplys();
}

// ---- BambooSwordTeamSettingDialog ----

void BambooSwordTeamSettingDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_list", _list, "GComponent");
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordTeamSettingDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  if (_money) _money->SetVisible(false);
  // Taps are attached here on opening rather than in InitComponent, and _bound makes that happen
  // once; otherwise each reopening would add the handlers again and one tap would send several
  // requests.
  if (_bound) return;
  _bound = true;
  OnTap(_backBtn, [this] { Close(); });
  if (!_list) return;
  // The entries are told apart by position alone: child 0 invites and child 1 leaves the team.
  // Reordering them in the layout would swap these actions. The counts allow for a layout with
  // fewer entries.
  if (_list->NumChildren() > 0) OnTap(_list->GetChildAt(0), [] { BambooSwordHelper::SendInvite(); });
  if (_list->NumChildren() > 1) OnTap(_list->GetChildAt(1), [this] { BambooSwordHelper::SendExitTeam(SeasonID()); });
}

}  // namespace activity
