/*
 * Runs the screens on which a player offers a student for marriage, answers requests and sees the
 * result. The connect dialog lists requests or players, and its rule dialog returns a minimum
 * score through a callback before the request is sent. The request dialog passes a chosen ask to a
 * picker of the player's own students, which sends the match. Lists are drawn from copies of
 * StudentData and FriendsData, rebuilt by Refresh when OnUpdate finds those dirty, and row
 * renderers index into these copies.
 */
#include "companion/student/MarriageDialogs.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cstdlib>

#include "clan/ClanHelper.h"
#include "companion/student/StudentCards.h"
#include "companion/student/StudentData.h"
#include "companion/student/StudentHelper.h"
#include "config/StudentTable.h"
#include "config/rules/Companion.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/LocalStorage.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/CompanionStudent.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "social/friends/FriendsData.h"
#include "social/friends/FriendsHelper.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace companion {

namespace detail_MarriageDialogs {

// Looked up anew at each use rather than stored in a dialog or row. The result can be null, so
// callers test it before use.
core::GameAgentBase* MarriageAgent() { return core::GameAgentBase::Default(); }

// Player-written names go in as plain text; a field that reads mark-up gets them escaped.
void MarriageSetName(platform::GTextField* field, const std::string& name) {
  if (field == nullptr) return;
  platform::SetPlainText(field, name);
}

void MarriageSetText(platform::GTextField* field, const std::string& text) {
  if (field) field->SetText(text);
}

// Adds a handler and does not replace earlier ones, so it belongs in one-time setup. Rows that are
// assigned repeatedly change the stored callback instead. A null object is skipped.
void MarriageOnTap(platform::GObject* object, std::function<void()> action) {
  if (object) object->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

std::string MarriageMyUid(core::GameAgentBase& agent) { return agent.Get<player::PlayerData>().GetPlayerUID(); }

// The channel's requests that carry their asking student.
std::vector<pbproto::StudentMarryAskInfo> MarriageAsks(core::GameAgentBase& agent, pbproto::StudentMarryAskType type,
                                                       std::int64_t filterPower) {
  // Requests without a student are dropped here, once. The score sort and the tip callbacks
  // dereference OtherStudent without a test and rely on it.
  std::vector<pbproto::StudentMarryAskInfo> list = agent.Get<StudentData>().GetShowMarryList(type, filterPower);
  std::erase_if(list, [](const pbproto::StudentMarryAskInfo& ask) { return !ask.OtherStudent; });
  return list;
}

// With a maximum of 20, three requests read "3/20".
std::string MarriageCountOfMax(std::size_t count) {
  return std::to_string(count) + "/" + std::to_string(config::ParameterTable::StudentMarryListPlayerMax);
}

void MarriageShowTips(StudentSingleAttrTips* tips, const pbproto::StudentInfo& student) {
  if (tips == nullptr) return;
  tips->SetVisible(true);
  tips->Assgin(student);
}

// A name with no configuration yields an empty DialogName and a null result, so awaiting callers
// must cope with null.
platform::Task<std::shared_ptr<ui::UIDialog>> MarriageOpen(const char* name, ui::UIDialog::Args args) {
  ui::UIConfig config = ui::UIHelper::GetConfig(name);
  if (config.DialogName.empty()) co_return nullptr;
  co_return co_await ui::UIDialogManager::Instance().Open(std::move(config), std::move(args));
}

// Opens the condition dialog for the score and hands it the callback once it is open.
platform::Task<> MarriageOpenRule(std::int64_t score, std::function<void(std::int64_t)> callback) {
  // The argument must be exactly std::int64_t: RuleDialog reads it back by type, and a plain int
  // would not match.
  std::shared_ptr<ui::UIDialog> dialog = co_await MarriageOpen("RuleDialog", score);
  // A failed open gives null, the cast then gives null too, and the callback is dropped without
  // being called.
  if (auto* rule = dynamic_cast<RuleDialog*>(dialog.get())) rule->Assgin(std::move(callback));
}

// The profile of a request's player; a uid that reads as a 32-bit number (a robot) opens nothing.
void MarriageOpenProfile(const std::string& pid, std::int32_t regionID) {
  if (social::UnitHead::ReadsAsInt32(pid)) return;
  social::PlayerInfoDialog::Open(pid, regionID, pbproto::PlanDefine::PlaneDefineBattle,
                                 pbproto::SystemModuleType::SystemModuleSeason);
}

template <class T>
const T* MarriageArg(const ui::UIDialog::Args& args) {
  // The pointer form of any_cast returns null on an empty or differently typed argument instead of
  // throwing, which lets OnCreate log and carry on.
  return std::any_cast<T>(&args);
}

}  // namespace detail_MarriageDialogs

using namespace detail_MarriageDialogs;

// Must run before any list creates its rows. The item renderers cast each row to these classes and
// leave it unfilled when the cast fails.
void RegisterMarriageRows() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Student/AskMarriedItem",
                                                     [] { return std::make_shared<AskMarriedItem>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Student/StudentFriendItem",
                                                     [] { return std::make_shared<StudentFriendItem>(); });
}

// ---- AskMarriedItem ----

void AskMarriedItem::ConstructFromResource() {
  // Binding fills the control pointers listed in DescribeFields, so it has to come before the taps
  // are attached; on a null control MarriageOnTap would do nothing.
  ui::UIControlBinding::BindFields(this, this);
  // The handler reads the stored callback at the moment of the tap. A row reused for another entry
  // therefore acts on its latest SetItem, without collecting handlers.
  MarriageOnTap(_more, [this] {
    if (_moreBtnCallback) _moreBtnCallback();
  });
  MarriageOnTap(_marry, [this] {
    if (_marryCallback) _marryCallback();
  });
  MarriageOnTap(_clickName, [this] {
    if (_info) MarriageOpenProfile(_info->Pid, _info->RegionID);
  });
  // Refuses this one request by its uid. A row that shows the player's own student has no _info,
  // so the tap does nothing.
  MarriageOnTap(_quit, [this] {
    core::GameAgentBase* agent = MarriageAgent();
    if (_info && agent) StudentHelper::CallStudentMarryRefuse(*agent, _info->Uid, false);
  });
}

void AskMarriedItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_limitState", _limitState);
  f.Controller("_notEnough", _notEnough);
  f.Control("_minScore", _minScore, "GTextField");
  f.Control("_score", _score, "GTextField");
  f.Control("_studentName", _studentName, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Wrap("_head", _head);
  f.Control("_clickName", _clickName, "GLoader");
  f.Wrap("_attr1", _attr1);
  f.Wrap("_attr2", _attr2);
  f.Control("_more", _more, "GLoader");
  f.Control("_marry", _marry, "GButton");
  f.Control("_quit", _quit, "GButton");
}

// Shared by both SetItem forms. A student missing from the table gets an empty name, while score,
// head and attributes still come from the server's record.
void AskMarriedItem::ShowStudent(const pbproto::StudentInfo& student, const std::string& playerName) {
  MarriageSetText(_score, player::UITextHelper::GetMoney(student.Score));
  const config::Student* row = config::StudentTable::Instance().Get(student.StudentID);
  MarriageSetText(_studentName, row ? row->Name : std::string());
  MarriageSetName(_name, playerName);
  if (_head) _head->Assgin(student);
  // MergeAttr takes pointers, so it is given a local copy and the caller's student stays
  // untouched. One student goes in, and at most the first two of the resulting sums are shown.
  pbproto::StudentInfo copy = student;
  const StudentAttrSums sums = StudentHelper::MergeAttr({&copy});
  if (_attr1 && !sums.empty()) _attr1->Assgin(sums[0].first, sums[0].second);
  if (_attr2 && sums.size() > 1) _attr2->Assgin(sums[1].first, sums[1].second);
}

void AskMarriedItem::SetItem(const pbproto::StudentMarryAskInfo& info, std::function<void()> moreBtnCallback,
                             std::function<void()> marryCallback) {
  _moreBtnCallback = std::move(moreBtnCallback);
  _marryCallback = std::move(marryCallback);
  // ShowStudent needs the student, so a request without one stops before anything is drawn.
  if (!info.OtherStudent) return;
  _info = info;
  ShowStudent(*info.OtherStudent, info.PlayerName);
  MarriageSetText(_minScore, player::UITextHelper::GetFight(info.MinScore()));
  // A minimum of 0 means the asker set no condition and selects page 0; a positive one selects
  // page 1.
  platform::uitk::SelectPage(_limitState, info.MinScore() > 0 ? 1 : 0);
}

// Shows one of the player's own students as a candidate. Clearing _info turns off the profile and
// refuse taps, which belong to someone else's request, and the name shown is the player's own.
void AskMarriedItem::SetItem(const pbproto::StudentInfo& student, std::function<void()> moreBtnCallback,
                             std::function<void()> marryCallback) {
  _moreBtnCallback = std::move(moreBtnCallback);
  _marryCallback = std::move(marryCallback);
  _info.reset();
  core::GameAgentBase* agent = MarriageAgent();
  ShowStudent(student, agent ? agent->Get<player::PlayerData>().info.playerName : std::string());
}

// ---- StudentFriendItem ----

void StudentFriendItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  MarriageOnTap(_marryBtn, [this] {
    if (ClickMarry) ClickMarry();
  });
}

void StudentFriendItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_head", _head, "UnitHead");
  f.Control("_playerName", _playerName, "GTextField");
  f.Control("_serviceName", _serviceName, "GTextField");
  f.Control("_marryCount", _marryCount, "GTextField");
  f.Control("_force", _force, "GTextField");
  f.Control("_lastOnlineTime", _lastOnlineTime, "GTextField");
  f.Controller("_online", _online);
  f.Control("_marryBtn", _marryBtn, "GButton");
}

// A null brief leaves the row as it was. The uid and region are copied, so nothing here keeps a
// pointer to the brief after the call.
void StudentFriendItem::Assign(const pbproto::PlayerBriefInfo* brief, std::function<void()> clickMarry) {
  if (brief == nullptr) return;
  ClickMarry = std::move(clickMarry);
  _uid = brief->PlayerUid;
  _regionUID = brief->RegionID();
  if (_head) {
    _head->Assign(brief->decoration, true, false);
    _head->SetDefaultClick(_uid, _regionUID);
  }
  MarriageSetName(_playerName, brief->PlayerName);
  MarriageSetText(_force, player::UITextHelper::GetFight(brief->Force));
  MarriageSetText(_serviceName, player::UITextHelper::GetStr("ServerName", _regionUID));
  if (_marryCount) {
    core::GameAgentBase* agent = MarriageAgent();
    const std::int64_t count = agent ? ConnectedDialog::MarriagesWithMe(*brief, MarriageMyUid(*agent)) : 0;
    // The count is put into the variable "value" of the field's own text, and FlushVars makes the
    // new text appear.
    _marryCount->SetVar("value", player::UITextHelper::GetMoney(count));
    _marryCount->FlushVars();
  }
  // A LastOnlineTime of 0 means the player is online now: page 0, with no time written. Other
  // values select page 1 and show the time stamp.
  platform::uitk::SelectPage(_online, brief->LastOnlineTime == 0 ? 0 : 1);
  if (brief->LastOnlineTime != 0) MarriageSetText(_lastOnlineTime, player::UITextHelper::GetTimeStamp(brief->LastOnlineTime));
}

// ---- ConnectedDialog ----

std::int64_t ConnectedDialog::MarriagesWithMe(const pbproto::PlayerBriefInfo& brief, const std::string& myUid) {
  // Adds every entry that names the given player. Entries of 2 for me, 5 for another and 1 for me
  // give 3; no matching entry gives 0.
  std::int64_t sum = 0;
  for (const pbproto::MarryCountInfo& m : brief.MarryCount) {
    if (m.Pid == myUid) sum += m.Count;
  }
  return sum;
}

// The rows look up student names in StudentTable, so the tables are loaded before the dialog
// reports itself ready.
platform::Task<bool> ConnectedDialog::WaitReady() {
  co_await LoadStudentTables();
  co_return true;
}

void ConnectedDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Controller("_page2", _page2);
  f.Controller("_empty", _empty);
  f.Control("_rule", _rule, "GObject");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_refresh", _refresh, "GButton");
  f.Control("_upBtn", _upBtn, "GButton");
  f.Control("_conditionBtn", _conditionBtn, "GButton");
  f.Control("_btnSearch", _btnSearch, "GButton");
  f.Control("_filterBtn", _filterBtn, "GButton");
  f.Control("_num", _num, "GTextField");
  f.Control("_attrTip", _attrTip, "StudentSingleAttrTips");
  f.Control("_input", _input, "GTextInput");
  f.Control("_List", _List, "GList");
  f.Control("_playList", _playList, "GList");
  UIDialog::DescribeFields(f);
}

// The argument is the student being offered; its score and uid feed the filter, the minimum check
// and the requests. Without one the error is logged and _info stays unassigned.
void ConnectedDialog::OnCreate(const Args& args) {
  if (const auto* student = MarriageArg<pbproto::StudentInfo>(args)) {
    _info = *student;
  } else {
    core::Log::Error("[ConnectedDialog] opened without a student");
  }
}

pbproto::StudentMarryAskType ConnectedDialog::CurrentType() const {
  const int page = _page ? _page->SelectedIndex() : 0;
  // The clamp keeps the index inside TypeList when no page is selected or there are more pages
  // than types. With two types, index -1 gives the first and index 2 gives the second.
  return TypeList[static_cast<std::size_t>(std::clamp(page, 0, static_cast<int>(TypeList.size()) - 1))];
}

void ConnectedDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_attrTip) _attrTip->SetVisible(false);
  // Check mode makes the button hold an on/off state, which the tap handler below reads and
  // stores.
  if (_filterBtn) _filterBtn->SetMode(platform::GButton::Mode::Check);
  MarriageOnTap(_backBtn, [this] { Close(); });
  MarriageOnTap(_rule, [this] { ui::UIHelper::ShowHelp(*this); });
  MarriageOnTap(_refresh, [this] {
    if (core::GameAgentBase* agent = MarriageAgent()) StudentHelper::CallStudentMarryList(*agent, CurrentType(), _info.Uid);
  });
  // Both buttons open the rule dialog with an empty pid, so the request names no particular player
  // and goes to the channel of the current page.
  for (platform::GButton* button : {_upBtn, _conditionBtn}) {
    MarriageOnTap(button, [this] { OpenRule(std::string(), CurrentType()); });
  }
  MarriageOnTap(_btnSearch, [this] { OnSearch(); });
  MarriageOnTap(_filterBtn, [this] {
    const bool on = _filterBtn->Selected();
    // The filter passes the offered student's score to GetShowMarryList as filterPower, or 0 when
    // it is off. The choice is stored permanently and read again in OnShow.
    FilterPower = on ? _info.Score : 0;
    player::UserLocalStorageHelper::SetInt(dialogName + "_filterBtn", on ? 1 : 0, core::DataValidityType::Permanent);
    Refresh();
  });
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { OnPageChanged(); });
  // Switching the sub-page only picks another local source, so it redraws without asking the
  // server.
  if (_page2) _page2->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
  if (_List) {
    _List->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* row = dynamic_cast<AskMarriedItem*>(item);
      if (!row || index < 0 || static_cast<std::size_t>(index) >= _ShowData.size()) return;
      // Copied by value because the row's callbacks keep it, while RefreshAsks may replace
      // _ShowData before the player taps.
      const pbproto::StudentMarryAskInfo ask = _ShowData[static_cast<std::size_t>(index)];
      // A score equal to the minimum is enough: 500 against 500 passes, 499 does not. The result
      // both marks the row and decides what its marry button does.
      const bool short_ = _info.Score < ask.MinScore();
      platform::uitk::SelectPage(row->_notEnough, short_ ? 1 : 0);
      row->SetItem(
          ask, [this, ask] { MarriageShowTips(_attrTip, *ask.OtherStudent); },
          [this, ask, short_] {
            if (short_) {
              ui::UIHelper::ShowTipWithKey("StudentMinScore");
              return;
            }
            core::GameAgentBase* agent = MarriageAgent();
            // The type and the own student's uid come from this dialog's state, so they are read
            // before Close.
            const pbproto::StudentMarryAskType type = CurrentType();
            const std::string own = _info.Uid;
            Close();
            if (agent) StudentHelper::CallMarry(*agent, ask, own, type);
          });
    });
  }
  if (_playList) {
    _playList->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* row = dynamic_cast<StudentFriendItem*>(item);
      if (!row || index < 0 || static_cast<std::size_t>(index) >= _players.size()) return;
      const pbproto::PlayerBriefInfo& brief = _players[static_cast<std::size_t>(index)];
      // The uid is copied for the callback, since the brief refers into _players, which
      // RefreshPlayers clears and refills.
      const std::string pid = brief.PlayerUid;
      row->Assign(&brief, [this, pid] { OpenRule(pid, pbproto::StudentMarryAskType::StudentMarryAskPlayer); });
    });
  }
}

// Restores the saved filter before the first Refresh, so the list does not appear unfiltered
// first. FilterPower is worked out from the current student's score; only the on/off choice is
// saved.
void ConnectedDialog::OnShow() {
  UIDialog::OnShow();
  const bool on = player::UserLocalStorageHelper::GetInt(dialogName + "_filterBtn", 0) == 1;
  if (_filterBtn) _filterBtn->SetSelected(on);
  FilterPower = on ? _info.Score : 0;
  Refresh();
}

void ConnectedDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = MarriageAgent();
  if (agent == nullptr) return;
  // Either source can change the visible list: marriage requests for the first pages, friends and
  // search results for the player page. Replies to the requests sent from here are drawn this way.
  if (agent->Get<StudentData>().IsDirty(StudentDataFlag::MarryList) || agent->Get<social::FriendsData>().IsDirty()) {
    Refresh();
  }
}

void ConnectedDialog::Refresh() {
  // Page 2 lists players; any other page, or a missing controller, lists requests.
  if (_page && _page->SelectedIndex() == 2) {
    RefreshPlayers();
  } else {
    RefreshAsks();
  }
}

void ConnectedDialog::RefreshAsks() {
  core::GameAgentBase* agent = MarriageAgent();
  if (agent == nullptr) return;
  _ShowData = MarriageAsks(*agent, CurrentType(), FilterPower);
  // Highest score first. The stable sort keeps the order of StudentData among equal scores, so
  // rows do not swap places between redraws.
  std::stable_sort(_ShowData.begin(), _ShowData.end(),
                   [](const auto& a, const auto& b) { return a.OtherStudent->Score > b.OtherStudent->Score; });
  MarriageSetText(_num, MarriageCountOfMax(_ShowData.size()));
  platform::uitk::SelectPage(_empty, _ShowData.empty() ? 1 : 0);
  if (_List) _List->SetNumItems(static_cast<int>(_ShowData.size()));
}

void ConnectedDialog::RefreshPlayers() {
  core::GameAgentBase* agent = MarriageAgent();
  if (agent == nullptr) return;
  const std::string me = MarriageMyUid(*agent);
  _players.clear();
  // Sub-page 2 shows search results, 1 the clan without the player, and anything else the friends.
  // The briefs are copied into _players, so the rows do not depend on the source lists staying
  // put.
  const int sub = _page2 ? _page2->SelectedIndex() : 0;
  if (sub == 2) {
    const auto& found = agent->Get<social::FriendsData>().searchList();
    // There may be no search result, as after ClearSearchList; the list then stays empty and the
    // empty page shows.
    if (found) _players = *found;
  } else if (sub == 1) {
    for (const pbproto::ClanMemberInfo& member : clan::ClanHelper::GetMemberList(*agent)) {
      if (member.PlayerUid != me) _players.push_back(*member.brief);
    }
  } else {
    std::vector<const pbproto::RelationInfo*> friends;
    agent->Get<social::FriendsData>().GetList(friends, pbproto::RelationType::RelationFriend);
    for (const pbproto::RelationInfo* r : friends) _players.push_back(*r->info);
  }
  // Past marriages with the player outweigh force: 2 marriages at force 100 come before 1 at force
  // 900. If both tie, the smaller LastOnlineTime goes first, which puts online players, with 0, at
  // the top.
  std::stable_sort(_players.begin(), _players.end(), [&me](const auto& a, const auto& b) {
    const std::int64_t ma = MarriagesWithMe(a, me), mb = MarriagesWithMe(b, me);
    if (ma != mb) return ma > mb;
    if (a.Force != b.Force) return a.Force > b.Force;
    return a.LastOnlineTime < b.LastOnlineTime;
  });
  platform::uitk::SelectPage(_empty, _players.empty() ? 1 : 0);
  if (_playList) _playList->SetNumItems(static_cast<int>(_players.size()));
}

void ConnectedDialog::OnPageChanged() {
  core::GameAgentBase* agent = MarriageAgent();
  if (agent == nullptr) return;
  // Entering the player page drops old results and starts a normal search; other pages request
  // their channel's list. The Refresh at the end draws what is held now, and later data comes in
  // through OnUpdate.
  if (_page->SelectedIndex() == 2) {
    agent->Get<social::FriendsData>().ClearSearchList();
    social::FriendsHelper::SearchNormal(*agent);
    // The automatic search counts for the cooldown too, so a typed search right after entering the
    // page may be told to wait.
    _lastSearchTime = net::ServerTimeHelper::GetUnixTime(agent);
  } else {
    StudentHelper::CallStudentMarryList(*agent, CurrentType(), _info.Uid);
  }
  Refresh();
}

void ConnectedDialog::OnSearch() {
  core::GameAgentBase* agent = MarriageAgent();
  if (agent == nullptr || _input == nullptr) return;
  const std::string text = _input->Text();
  // Empty input is turned away before the cooldown is looked at, and it does not start a new one.
  if (text.empty()) {
    ui::UIHelper::ShowTipWithKey("FriendsSearchEmpty");
    return;
  }
  const std::int64_t now = net::ServerTimeHelper::GetUnixTime(agent);
  // Seconds left to wait. With a last search at 100 and a SearchCD of 5, time 103 leaves 2 and is
  // refused, while 105 leaves 0 and goes through.
  const std::int64_t cooldown = _lastSearchTime + config::ParameterTable::SearchCD - now;
  if (cooldown >= 1) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("FriendsSearchCD", cooldown)).Forget();
    return;
  }
  agent->Get<social::FriendsData>().ClearSearchList();
  social::FriendsHelper::SearchPlayer(*agent, text);
  _lastSearchTime = now;
}

// Asks for a minimum score first and sends the request only from the callback, so leaving the rule
// dialog by its back button sends nothing.
void ConnectedDialog::OpenRule(std::string pid, pbproto::StudentMarryAskType type) {
  const std::string own = _info.Uid;
  // The callback may run after this dialog is gone: it holds only what it sends.
  std::weak_ptr<ui::UIDialog> self = ui::UIDialogManager::Instance().GetDialog(dialogName);
  MarriageOpenRule(_info.Score, [self, pid = std::move(pid), own, type](std::int64_t minScore) {
    // The lock fails once the dialog has gone; closing is then skipped and the request is still
    // sent.
    if (auto dialog = self.lock()) dialog->Close();
    if (core::GameAgentBase* agent = MarriageAgent()) StudentHelper::CallMarry(*agent, pid, own, type, minScore);
  }).Forget();
}

// ---- RuleDialog ----

const std::vector<float>& RuleDialog::DefaultLimits() {
  // Shares of the student's score, ascending, used when the configured list is empty.
  static const std::vector<float> limits{0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  return limits;
}

// The result has at least one entry. The index arithmetic relies on this: the last index is never
// negative, so the clamp bounds stay in order.
const std::vector<float>& RuleDialog::Limits() const {
  const auto& limits = config::ClientParameterTable::StudentScoreLimit;
  return limits.empty() ? DefaultLimits() : limits;
}

void RuleDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_score", _score, "GTextField");
  f.Control("_minusBtn", _minusBtn, "GButton");
  f.Control("_addBtn", _addBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_choose", _choose, "GButton");
  f.Controller("_disable", _disable);
  UIDialog::DescribeFields(f);
}

void RuleDialog::OnCreate(const Args& args) {
  if (const auto* score = MarriageArg<std::int64_t>(args)) {
    _curScore = *score;
  } else {
    core::Log::Error("[RuleDialog] opened without a score");
  }
}

void RuleDialog::InitComponent() {
  UIDialog::InitComponent();
  // The index saved last time may not fit a list that has since become shorter, so it is clamped:
  // a stored 4 with three entries becomes 2. With nothing stored the last entry is used.
  const std::int32_t last = static_cast<std::int32_t>(Limits().size()) - 1;
  CurLimitIndex = std::clamp(player::UserLocalStorageHelper::GetInt(dialogName, last), 0, last);
  if (_choose) {
    _choose->SetMode(platform::GButton::Mode::Check);
    _choose->SetSelected(player::UserLocalStorageHelper::GetInt(dialogName + "_choose", 0) == 1);
    MarriageOnTap(_choose, [this] { SetChoose(_choose->Selected()); });
  }
  MarriageOnTap(_addBtn, [this] { Move(1); });
  MarriageOnTap(_minusBtn, [this] { Move(-1); });
  MarriageOnTap(_backBtn, [this] { Close(); });
  MarriageOnTap(_okBtn, [this] {
    // The score is taken and the callback copied while the dialog is still open, because both live
    // in it. The callback runs after Close and may itself close the dialog underneath.
    const std::int64_t chosen = ChosenScore();
    auto callback = _callback;
    Close();
    if (callback) callback(chosen);
  });
}

// Sets the tick and saves it at once, unlike the limit index, which is saved in OnClose.
void RuleDialog::SetChoose(bool on) {
  if (_choose) _choose->SetSelected(on);
  player::UserLocalStorageHelper::SetInt(dialogName + "_choose", on ? 1 : 0, core::DataValidityType::Permanent);
}

void RuleDialog::Move(std::int32_t step) {
  const std::int32_t next = CurLimitIndex + step;
  // A step past either end is ignored entirely, so it does not tick the box either. With five
  // entries, index 4 plus 1 is refused. A valid step ticks the box, since picking a limit means
  // wanting one.
  if (next < 0 || next >= static_cast<std::int32_t>(Limits().size())) return;
  SetChoose(true);
  CurLimitIndex = next;
  Refresh();
}

void RuleDialog::Refresh() {
  const std::int32_t last = static_cast<std::int32_t>(Limits().size()) - 1;
  if (_disable) {
    // Page 2 marks the last entry, 1 the first and 0 those between. In a list of one entry the
    // last test wins and gives page 2. A page the controller lacks is not selected.
    const int page = CurLimitIndex == last ? 2 : CurLimitIndex == 0 ? 1 : 0;
    if (page < _disable->PageCount()) _disable->SetSelectedIndex(page);
  }
  const double ratio = Limits()[static_cast<std::size_t>(CurLimitIndex)];
  // Shows the share without decimals, whether or not the box is ticked: ratio 0.6 of a score of
  // 1000 reads 600.
  MarriageSetText(_score, player::UITextHelper::GetFight(ratio * static_cast<double>(_curScore), "{0:f0}"));
}

std::int64_t RuleDialog::ChosenScore() const {
  // An unticked box means no condition and gives 0, which a request row shows as page 0 of its
  // limit state.
  if (_choose == nullptr || !_choose->Selected()) return 0;
  // In double and 64 bits, so that a large score neither loses digits nor wraps. The ratio is
  // taken at the decimal value it was written as (0.7, which a float holds just below, stays
  // 0.7), so that a share does not truncate one short.
  const float ratio = Limits()[static_cast<std::size_t>(CurLimitIndex)];
  // to_chars writes the shortest text that reads back as the same float and adds no terminator,
  // hence the string built from the range. For 0.7 and score 1000, the text "0.7" gives 700, where
  // the widened float would give 699.99 and truncate to 699.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof(text), ratio);
  const double exact = std::strtod(std::string(text, written.ptr).c_str(), nullptr);
  return static_cast<std::int64_t>(exact * static_cast<double>(_curScore));
}

void RuleDialog::OnClose() {
  // Saved on every close, also by the back button, so the dialog opens at the same limit next
  // time.
  player::UserLocalStorageHelper::SetInt(dialogName, CurLimitIndex, core::DataValidityType::Permanent);
  UIDialog::OnClose();
}

// ---- AskMarrigeDialog ----

platform::Task<bool> AskMarrigeDialog::WaitReady() {
  // Needed by the rows here for the same name lookup as in the connect dialog.
  co_await LoadStudentTables();
  co_return true;
}

void AskMarrigeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_OnekeyBtn", _OnekeyBtn, "GButton");
  f.Control("_refuseBtn", _refuseBtn, "GButton");
  f.Control("_num", _num, "GTextField");
  f.Controller("_empty", _empty);
  f.Control("_attrTip", _attrTip, "StudentSingleAttrTips");
  f.Control("_List", _List, "GList");
  UIDialog::DescribeFields(f);
}

void AskMarrigeDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_attrTip) _attrTip->SetVisible(false);
  if (_refuseBtn) _refuseBtn->SetMode(platform::GButton::Mode::Check);
  MarriageOnTap(_backBtn, [this] { Close(); });
  // Sends an empty uid with the flag true, where a single row's quit button sends its own uid with
  // false.
  MarriageOnTap(_OnekeyBtn, [] {
    if (core::GameAgentBase* agent = MarriageAgent()) StudentHelper::CallStudentMarryRefuse(*agent, "", true);
  });
  // Sends the new state of the button. Refresh sets the button again from PlayerValueData, so at
  // the next redraw the stored player value decides what it shows.
  MarriageOnTap(_refuseBtn, [this] {
    if (core::GameAgentBase* agent = MarriageAgent()) StudentHelper::CallSetRefuse(*agent, _refuseBtn->Selected() ? 1 : 0);
  });
  if (_List) {
    _List->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* row = dynamic_cast<AskMarriedItem*>(item);
      if (!row || index < 0 || static_cast<std::size_t>(index) >= _ShowData.size()) return;
      const pbproto::StudentMarryAskInfo ask = _ShowData[static_cast<std::size_t>(index)];
      // The marry callback captures only the request, not this dialog, and passes it on as the
      // picker's argument. Its type must match what ChooseMarrigeDialog::OnCreate reads.
      row->SetItem(
          ask, [this, ask] { MarriageShowTips(_attrTip, *ask.OtherStudent); },
          [ask] { MarriageOpen("ChooseMarrigeDialog", ask).Forget(); });
    });
  }
}

void AskMarrigeDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = MarriageAgent();
  if (agent && agent->Get<StudentData>().IsDirty(StudentDataFlag::MarryList)) Refresh();
}

void AskMarrigeDialog::Refresh() {
  core::GameAgentBase* agent = MarriageAgent();
  if (agent == nullptr) return;
  // Takes only requests addressed to a player, with a filter power of 0, and keeps the order
  // StudentData gives.
  _ShowData = MarriageAsks(*agent, pbproto::StudentMarryAskType::StudentMarryAskPlayer, 0);
  MarriageSetText(_num, MarriageCountOfMax(_ShowData.size()));
  platform::uitk::SelectPage(_empty, _ShowData.empty() ? 1 : 0);
  if (_refuseBtn) {
    _refuseBtn->SetSelected(
        agent->Get<player::PlayerValueData>().GetIntValue(pbproto::PlayerValueType::PlayerValueStudentAutoRefuse, 0) == 1);
  }
  if (_List) _List->SetNumItems(static_cast<int>(_ShowData.size()));
}

// ---- ChooseMarrigeDialog ----

platform::Task<bool> ChooseMarrigeDialog::WaitReady() {
  co_await LoadStudentTables();
  co_return true;
}

void ChooseMarrigeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Controller("_empty", _empty);
  f.Control("_attrTip", _attrTip, "StudentSingleAttrTips");
  f.Control("_List", _List, "GList");
  UIDialog::DescribeFields(f);
}

// The request is copied, so the picker does not depend on the list it was chosen from. Without
// one, Refresh finds no asking student and shows an empty list.
void ChooseMarrigeDialog::OnCreate(const Args& args) {
  if (const auto* ask = MarriageArg<pbproto::StudentMarryAskInfo>(args)) {
    _info = *ask;
  } else {
    core::Log::Error("[ChooseMarrigeDialog] opened without a request");
  }
}

void ChooseMarrigeDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_attrTip) _attrTip->SetVisible(false);
  MarriageOnTap(_backBtn, [this] { Close(); });
  if (_List) {
    _List->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* row = dynamic_cast<AskMarriedItem*>(item);
      if (!row || index < 0 || static_cast<std::size_t>(index) >= _ShowData.size()) return;
      // A copy for the callbacks, as Refresh clears _ShowData and refills it.
      const pbproto::StudentInfo student = _ShowData[static_cast<std::size_t>(index)];
      row->SetItem(
          student, [this, student] { MarriageShowTips(_attrTip, student); },
          [this, student] {
            // Checked on the tap, not when the list is built: students below the asker's minimum
            // are listed, but choosing one shows a tip and keeps the dialog open.
            if (student.Score < _info.MinScore()) {
              ui::UIHelper::ShowTipWithKey("StudentMinScore");
              return;
            }
            if (core::GameAgentBase* agent = MarriageAgent()) {
              StudentHelper::CallMarry(*agent, _info, student.Uid, pbproto::StudentMarryAskType::StudentMarryAskPlayer);
            }
            // Comes last because the call above still reads _info and the captured student.
            Close();
          });
    });
  }
}

void ChooseMarrigeDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = MarriageAgent();
  if (agent == nullptr) return;
  const StudentData& data = agent->Get<StudentData>();
  // Watches the player's own students and marriages, since these decide who can be offered. The
  // request itself is fixed once the dialog opens.
  if (data.IsDirty(StudentDataFlag::Marry) || data.IsDirty(StudentDataFlag::Student)) Refresh();
}

void ChooseMarrigeDialog::Refresh() {
  core::GameAgentBase* agent = MarriageAgent();
  if (agent == nullptr) return;
  _ShowData.clear();
  // The asking student's table row supplies the sex to match against. If the request has no
  // student or the table does not know it, the list stays empty and the error names the request.
  const config::Student* asker =
      _info.OtherStudent ? config::StudentTable::Instance().Get(_info.OtherStudent->StudentID) : nullptr;
  if (asker == nullptr) {
    core::Log::Error("[ChooseMarrigeDialog] the request " + _info.Uid + " names no known student");
  } else {
    for (const pbproto::StudentInfo* s :
         StudentHelper::GetOurStudentListData(*agent, pbproto::StudentMarryType::StudentMarryUnmarried)) {
      const config::Student* row = config::StudentTable::Instance().Get(s->StudentID);
      // Only unmarried students of the other sex are offered. A student without a table row has no
      // known sex and is left out.
      if (row && row->Sex != asker->Sex) _ShowData.push_back(*s);
    }
  }
  platform::uitk::SelectPage(_empty, _ShowData.empty() ? 1 : 0);
  if (_List) _List->SetNumItems(static_cast<int>(_ShowData.size()));
}

// ---- ConnectedSuccessDialog ----

platform::Task<bool> ConnectedSuccessDialog::WaitReady() {
  co_await LoadStudentTables();
  co_return true;
}

void ConnectedSuccessDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_head1", _head1);
  f.Wrap("_head2", _head2);
  f.Control("_name1", _name1, "GTextField");
  f.Control("_name2", _name2, "GTextField");
  f.Control("_time", _time, "GTextField");
  f.Control("_score", _score, "GTextField");
  UIDialog::DescribeFields(f);
}

// Takes one finished marriage out of showMarryInfo and shows it, so each call moves on to the
// next. With nothing waiting it returns early and leaves the screen as it is.
void ConnectedSuccessDialog::Refresh() {
  core::GameAgentBase* agent = MarriageAgent();
  if (agent == nullptr) return;
  StudentData& data = agent->Get<StudentData>();
  KeyList.clear();
  for (const auto& entry : data.showMarryInfo) KeyList.push_back(entry.first);
  if (KeyList.empty()) return;
  // Copied before the erase, because the entry in the map is gone afterwards. The key is safe to
  // use for erasing, as KeyList holds its own copy.
  const pbproto::StudentMarryInfo marry = data.showMarryInfo.at(KeyList.front());
  data.showMarryInfo.erase(KeyList.front());
  _shownUid = marry.Uid;
  // Adds both partners' scores: 300 and 450 show as 750. A partner that is missing adds nothing
  // and its head is not assigned.
  std::int64_t score = 0;
  if (marry.OtherStudent) {
    if (_head1) _head1->Assgin(*marry.OtherStudent);
    score = core::ServerNumber::HeldSum(score, std::int64_t{marry.OtherStudent->Score});
  }
  // Searched with find because the student may no longer be in the player's list; the rest of the
  // result is still shown then.
  auto own = data.GetStudentList().find(marry.MyStudentUid);
  if (own != data.GetStudentList().end()) {
    if (_head2) _head2->Assgin(own->second);
    score = core::ServerNumber::HeldSum(score, std::int64_t{own->second.Score});
  }
  MarriageSetName(_name1, marry.PlayerName);
  MarriageSetName(_name2, agent->Get<player::PlayerData>().info.playerName);
  MarriageSetText(_score, player::UITextHelper::GetFight(score));
  MarriageSetText(_time, core::CompositeFormat::FormatDate(net::TimeHelper::UnixTimeToDateTime(marry.MarryTime),
                                                           config::ClientParameterTable::FormatYearMonthDay2));
}

// A tap steps through the waiting marriages before it closes. With one entry left, this tap shows
// it and the next one closes the dialog.
void ConnectedSuccessDialog::OnClickMask() {
  core::GameAgentBase* agent = MarriageAgent();
  if (agent == nullptr || agent->Get<StudentData>().showMarryInfo.empty()) {
    Close();
    return;
  }
  Refresh();
}

}  // namespace companion
