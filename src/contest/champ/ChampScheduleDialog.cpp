/*
 * Draws the championship schedule as a bracket of eight players, either for one group of the first
 * stage or for the final. The dialog keeps a group number and a round; Show passes them to the
 * bracket group, which looks up the matching round records and fills its role slots and connecting
 * lines. Tabs and arrows change those two values and call Show again, and OnUpdate does the same
 * when the player's championship data changes. A role slot keeps a copy of its record, so that
 * later clicks can open the player, the bets or the fights.
 */
#include "contest/champ/ChampScheduleDialog.h"

#include <any>
#include <charconv>
#include <functional>

#include "config/ChampDegreeRewardTable.h"
#include "config/SystemTipID.h"
#include "contest/champ/ChampData.h"
#include "contest/champ/ChampHelper.h"
#include "contest/champ/ChampRoundsGameOverDialog.h"
#include "contest/champ/ChampScreenHelpers.h"
#include "contest/champ/ChampViewHelper.h"
#include "contest/champ/MyRoundComp.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/ContestChamp.h"
#include "hero/data/HeroData.h"
#include "home/DialogByName.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/player.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "replay/CombatData.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "ui/TextFields.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/SystemFuncList.h"
#include "widget/TimeFields.h"

namespace contest {

namespace detail_ChampScheduleDialog {

using Round = pbproto::ChampCombatRoundType;
using RoleType = ChampScheduleRoleType;

// Round times are compared with the server's clock, so a wrong device clock does not move the
// countdown.
std::int64_t Now() { return net::ServerTimeHelper::unixTime(); }

using detail_ChampScreens::Agent;
using detail_ChampScreens::Click;
using detail_ChampScreens::Dirty;

// Without a running agent the result is empty, so callers need no separate check.
std::string OwnUid() {
  core::GameAgentBase* agent = detail_ChampScheduleDialog::Agent();
  return agent ? agent->Get<player::PlayerData>().GetPlayerUID() : std::string();
}

// The clicked item's index of a list click, -1 without one.
int ItemIndex(const platform::EventContext& context) {
  // The pointer form of any_cast gives null for an event that carries no int, where the reference
  // form would throw. Both tab handlers ignore the resulting -1.
  const int* index = std::any_cast<int>(&context.data);
  return index ? *index : -1;
}

// SidePlayer dereferences both players, so a record must pass this test before it is handed over.
bool Complete(const pbproto::ChampRoundInfo* record) { return record && record->PlayerInfo1 && record->PlayerInfo2; }

// The side's player of a complete record: PlayerInfo1 for Up, PlayerInfo2 for Bottom, and for the
// winner slot PlayerInfo1 when it won, else PlayerInfo2 (also while the fight is unfinished).
const pbproto::ChampPlayerInfo& SidePlayer(const pbproto::ChampRoundInfo& record, RoleType type) {
  switch (type) {
    case RoleType::Up:
      return *record.PlayerInfo1;
    case RoleType::Bottom:
      return *record.PlayerInfo2;
    case RoleType::Win:
      break;
  }
  // A winner id that matches neither player also ends at PlayerInfo2.
  return record.PlayerInfo1->Pid() == record.WinPid() ? *record.PlayerInfo1 : *record.PlayerInfo2;
}

using ui::SetText;

template <class T>
void ExtendScheduleItem(const char* url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
}

}  // namespace detail_ChampScheduleDialog

// Gives the number of players tied to a round, from 32 for Round32 down to 1 for Champ. The switch
// has no default, so a compiler can warn about a new enumerator; a number outside the enum gives
// 0.
std::int32_t ChampPlayersAfter(pbproto::ChampCombatRoundType round) {
  switch (round) {
    case pbproto::ChampCombatRoundType::Round32:
      return 32;
    case pbproto::ChampCombatRoundType::Round16:
      return 16;
    case pbproto::ChampCombatRoundType::Round8:
      return 8;
    case pbproto::ChampCombatRoundType::Round4:
      return 4;
    case pbproto::ChampCombatRoundType::Round2:
      return 2;
    case pbproto::ChampCombatRoundType::Champ:
      return 1;
  }
  return 0;
}

// Must run before the schedule screen is built. The bracket finds its slots with dynamic_cast, and
// a child created as a plain component would be treated as missing.
void RegisterChampScheduleComponents() {
  detail_ChampScheduleDialog::ExtendScheduleItem<ChampScheduleRole>(ChampScheduleRole::Url);
  detail_ChampScheduleDialog::ExtendScheduleItem<ChampScheduleLine>(ChampScheduleLine::Url);
  detail_ChampScheduleDialog::ExtendScheduleItem<MyGroupItem>(MyGroupItem::Url);
}

// ---- ChampScheduleRole ----

void ChampScheduleRole::DescribeFields(ui::BindFieldList& f) {
  f.Controller("type", type);
  f.Controller("state", state);
  f.Controller("hasRecord", hasRecord);
  f.Controller("isMe", isMe);
  f.Control("number", number);
  f.Control("name", name);
  f.Control("name2", name2);
  f.Control("playerHead", playerHead);
  f.Control("btnBet", btnBet);
  f.Control("btnRecord", btnRecord);
}

void ChampScheduleRole::ConstructFromResource() {
  // Binding comes first, because the click handlers are attached to the controls it finds.
  ui::UIControlBinding::BindFields(this, this);
  detail_ChampScheduleDialog::Click(playerHead, [this] { ClickHead(); });
  detail_ChampScheduleDialog::Click(btnRecord, [this] { ClickRecord(); });
  detail_ChampScheduleDialog::Click(btnBet, [this] { ClickBet(); });
}

// The result points into the info held by this slot, so it is valid only until the next Assign
// replaces or clears that record.
const pbproto::ChampPlayerInfo* ChampScheduleRole::Shown() const {
  return info && detail_ChampScheduleDialog::Complete(&*info) ? &detail_ChampScheduleDialog::SidePlayer(*info, roleType)
                                                              : nullptr;
}

void ChampScheduleRole::Assign(const pbproto::ChampRoundInfo* record, ChampScheduleRoleType roleTypeValue) {
  roleType = roleTypeValue;
  if (!detail_ChampScheduleDialog::Complete(record)) {
    // Dropping the old record also disables the clicks: ClickHead and ClickRecord return early
    // without it, so an emptied slot cannot open the previous match.
    info.reset();
    platform::uitk::SelectPage(state, 0);
    return;
  }
  // The slot keeps its own copy, because a click may come long after the caller's record has been
  // replaced.
  info = *record;
  // The record control belongs to the match, not to a player, so it is switched on only in the
  // winner's slot.
  platform::uitk::SelectPage(hasRecord, roleType == ChampScheduleRoleType::Win ? 1 : 0);
  const pbproto::ChampPlayerInfo& shown = detail_ChampScheduleDialog::SidePlayer(*record, roleType);
  const bool won = shown.Pid() == record->WinPid();
  // Page 1 is the normal look of a player. A winner slot takes page 3 while an unfinished round is
  // open for bets and page 4 for other unfinished rounds; an Up or Bottom slot takes page 2 once
  // its player has lost. If player 7 beats player 9, then Up (7) shows page 1, Bottom (9) page 2,
  // and the winner slot page 1 with player 7.
  int page = 1;
  if (roleType == ChampScheduleRoleType::Win) {
    page = record->CombatFinished() ? 1 : record->IsBetRound() ? 3 : 4;
  } else if (record->CombatFinished() && !won) {
    page = 2;
  }
  platform::uitk::SelectPage(state, page);
  // Another player's name is plain text: escaped only where a rich-text field would read mark-up.
  for (platform::GTextField* field : {name, name2}) platform::SetPlainText(field, shown.Name());
  if (playerHead) playerHead->Assign(shown.Decoration(), true);
  platform::uitk::SelectPage(isMe, shown.Pid() == detail_ChampScheduleDialog::OwnUid() ? 1 : 0);
}

void ChampScheduleRole::SetNumber(int value) { detail_ChampScheduleDialog::SetText(number, std::to_string(value)); }

// An empty slot has no player to show, so the click does nothing.
void ChampScheduleRole::ClickHead() {
  const pbproto::ChampPlayerInfo* shown = Shown();
  if (!shown) return;
  social::PlayerInfoDialog::Open(shown->Pid(), shown->RegionId(), pbproto::PlanDefine::PlaneDefineBattle,
                                 pbproto::SystemModuleType::SystemModuleChamp);
}

void ChampScheduleRole::ClickRecord() {
  if (!info) return;
  // The answer arrives later, when this slot may already be destroyed, so the callback holds it
  // weakly and gives up if it is gone.
  std::weak_ptr<platform::GObject> weak = weak_from_this();
  auto requester = std::make_shared<replay::BatchCombatRequester>(
      info->CombatIds, [weak](const std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>& frames,
                              const std::vector<std::shared_ptr<const pbproto::CombatRecordInfo>>& records) {
        auto self = std::dynamic_pointer_cast<ChampScheduleRole>(weak.lock());
        if (!self) return;
        std::vector<pbproto::CombatFrameInfo> frameList;
        std::vector<pbproto::CombatRecordInfo> recordList;
        // The shared results are copied into plain values, which is the form the result screen
        // takes; null entries are left out.
        for (const auto& frame : frames) {
          if (frame) frameList.push_back(*frame);
        }
        for (const auto& record : records) {
          if (record) recordList.push_back(*record);
        }
        self->OpenGameOver(frameList, recordList);
      });
  requester->Send();
}

// The guess screen is opened without waiting for it, and the tab bar is moved to index 2 so that
// its selection matches. If the bar is not open, the cast of a null pointer gives null and that
// step is skipped.
void ChampScheduleRole::ClickBet() {
  home::DialogByName::Open("ChampGuessDialog").Forget();
  std::shared_ptr<ui::UIDialog> tabs = ui::UIDialogManager::Instance().GetDialog("ChampTabWidget");
  if (auto* bar = dynamic_cast<IChampTabWidget*>(tabs.get())) bar->RefreshIndex(2);
}

namespace detail_ChampScheduleDialog {

// Both lists are taken by value so that they live in the coroutine. The caller's vectors are
// locals of the answer callback and are gone before the dialog has opened.
platform::Task<> OpenRounds(std::vector<pbproto::CombatFrameInfo> frames, std::vector<pbproto::CombatRecordInfo> records) {
  auto dialog = co_await ui::UIHelper::OpenDialog<ChampRoundsGameOverDialog>("ChampRoundsGameOverDialog");
  // The last argument asks for the preview form, since no replay is running behind a bracket slot.
  if (dialog) dialog->Assign(frames, records, true);
}

}  // namespace detail_ChampScheduleDialog

void ChampScheduleRole::OpenGameOver(const std::vector<pbproto::CombatFrameInfo>& frameList,
                                     const std::vector<pbproto::CombatRecordInfo>& recordList) {
  detail_ChampScheduleDialog::OpenRounds(frameList, recordList).Forget();
}

// ---- ChampScheduleLine ----

void ChampScheduleLine::DescribeFields(ui::BindFieldList& f) { f.Controller("state", state); }

void ChampScheduleLine::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

// Page 0 means the record is missing or incomplete, 1 that the fight is unfinished, 2 that this
// side won and 3 that it lost. If player 7 beats player 9, the Up line takes page 2 and the Bottom
// line page 3.
void ChampScheduleLine::Assign(const pbproto::ChampRoundInfo* record, ChampScheduleRoleType roleType) {
  int page = 0;
  if (detail_ChampScheduleDialog::Complete(record)) {
    if (!record->CombatFinished()) {
      page = 1;
    } else {
      // Only Bottom selects the second player; any other role type is read as the upper side.
      const pbproto::ChampPlayerInfo& side =
          roleType == ChampScheduleRoleType::Bottom ? *record->PlayerInfo2 : *record->PlayerInfo1;
      page = side.Pid() == record->WinPid() ? 2 : 3;
    }
  }
  platform::uitk::SelectPage(state, page);
}

// ---- ChampScheduleGroup ----

void ChampScheduleGroup::InitComponent() {
  // Collects the bracket's children by name. Level 0 is the single winner's slot and each further
  // level doubles the count, so level 3 has 8 slots named 3_1 to 3_8. This must have run before
  // Assign, which finds the slots only through these maps.
  platform::GComponent* root = Content();
  const int levels = config::ClientParameterTable::ChampGuessGroup;
  guessRoles.clear();
  guessLines.clear();
  // The limit of 16 keeps the shift in range whatever the setting says.
  for (int level = 0; level < levels && level < 16; ++level) {
    const int count = 1 << level;
    std::vector<ChampScheduleRole*>& roles = guessRoles[level];
    roles.assign(static_cast<std::size_t>(count), nullptr);
    for (int j = 1; j <= count; ++j) {
      const std::string path = std::to_string(level) + "_" + std::to_string(j);
      // Names count from 1 and the vector from 0. A missing child, or one of another class, stays
      // as a null entry, so the slots after it keep their indexes.
      roles[static_cast<std::size_t>(j - 1)] = root ? dynamic_cast<ChampScheduleRole*>(root->GetChild(path)) : nullptr;
    }
    // The winner's slot at level 0 leads nowhere further, so lines begin at level 1.
    if (level < 1) continue;
    std::vector<ChampScheduleLine*>& lines = guessLines[level];
    lines.assign(static_cast<std::size_t>(count), nullptr);
    for (int j = 1; j <= count; ++j) {
      const std::string path = "line" + std::to_string(level) + "_" + std::to_string(j);
      lines[static_cast<std::size_t>(j - 1)] = root ? dynamic_cast<ChampScheduleLine*>(root->GetChild(path)) : nullptr;
    }
  }
}

// Null covers an unknown level, an index out of range and a child that was not found, so Fill
// needs just one test and a smaller bracket is simply filled less.
ChampScheduleRole* ChampScheduleGroup::GetRole(int key, int index) const {
  const auto it = guessRoles.find(key);
  if (it == guessRoles.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.size()) return nullptr;
  return it->second[static_cast<std::size_t>(index)];
}

ChampScheduleLine* ChampScheduleGroup::GetLine(int key, int index) const {
  const auto it = guessLines.find(key);
  if (it == guessLines.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.size()) return nullptr;
  return it->second[static_cast<std::size_t>(index)];
}

// The number is set even when there is no record, so an empty slot still shows its place in the
// bracket.
void ChampScheduleGroup::Fill(int level, int index, const pbproto::ChampRoundInfo* record, ChampScheduleRoleType type, int num) {
  if (ChampScheduleRole* role = GetRole(level, index)) {
    role->Assign(record, type);
    role->SetNumber(num);
  }
}

void ChampScheduleGroup::FillLine(int level, int index, const pbproto::ChampRoundInfo* record, ChampScheduleRoleType type) {
  if (ChampScheduleLine* line = GetLine(level, index)) line->Assign(record, type);
}

void ChampScheduleGroup::Assign(int groupIndex, pbproto::ChampCombatRoundType round) {
  groupId = groupIndex;
  roundType = round;
  // The number on the outermost slots, halved at each level inwards: a first-stage group shows 64,
  // 32, 16 and 8, the final bracket 8, 4, 2 and 1.
  baseNum = round == pbproto::ChampCombatRoundType::Round32 ? 64 : 8;
  Refresh();
}

// The three steps write different slots and lines, from the outer edge to the centre, so none
// depends on another's result.
void ChampScheduleGroup::Refresh() {
  Refresh8();
  Refresh2();
  Refresh1();
}

// Fills the four outer matches: two player slots each at level 3 and the winner's slot at level 2.
// Match m = 1 fills slots 2 and 3 and puts its winner in slot 1.
void ChampScheduleGroup::Refresh8() {
  // The final bracket is identified by its last round, Champ, but its outer matches are those of
  // Round4. A first-stage bracket is identified by its first round, so that one is used as it is.
  const pbproto::ChampCombatRoundType round =
      roundType == pbproto::ChampCombatRoundType::Champ ? pbproto::ChampCombatRoundType::Round4 : roundType;
  for (int m = 0; m < 4; ++m) {
    const pbproto::ChampRoundInfo* record = ChampHelper::GetGroupInfo(groupId, m, round);
    Fill(3, 2 * m, record, ChampScheduleRoleType::Up, baseNum);
    Fill(3, 2 * m + 1, record, ChampScheduleRoleType::Bottom, baseNum);
    Fill(2, m, record, ChampScheduleRoleType::Win, baseNum / 2);
    FillLine(3, 2 * m, record, ChampScheduleRoleType::Up);
    FillLine(3, 2 * m + 1, record, ChampScheduleRoleType::Bottom);
  }
}

void ChampScheduleGroup::Refresh2() {
  // One round further in than the outer matches: Round16 for a first-stage group, Round2 for the
  // final bracket.
  const pbproto::ChampCombatRoundType round =
      roundType == pbproto::ChampCombatRoundType::Round32 ? pbproto::ChampCombatRoundType::Round16
      : roundType == pbproto::ChampCombatRoundType::Champ ? pbproto::ChampCombatRoundType::Round2
                                                          : roundType;
  for (int m = 0; m < 2; ++m) {
    const pbproto::ChampRoundInfo* record = ChampHelper::GetGroupInfo(groupId, m, round);
    Fill(1, m, record, ChampScheduleRoleType::Win, baseNum / 4);
    FillLine(2, 2 * m, record, ChampScheduleRoleType::Up);
    FillLine(2, 2 * m + 1, record, ChampScheduleRoleType::Bottom);
  }
}

void ChampScheduleGroup::Refresh1() {
  // The centre match is Round8 for a group, which leaves eight players over all groups, and Champ
  // itself for the final bracket.
  const pbproto::ChampCombatRoundType round =
      roundType == pbproto::ChampCombatRoundType::Round32 ? pbproto::ChampCombatRoundType::Round8 : roundType;
  const pbproto::ChampRoundInfo* record = ChampHelper::GetGroupInfo(groupId, 0, round);
  Fill(0, 0, record, ChampScheduleRoleType::Win, baseNum / 8);
  FillLine(1, 0, record, ChampScheduleRoleType::Up);
  FillLine(1, 1, record, ChampScheduleRoleType::Bottom);
}

// ---- ChampScheduleDialog ----

void ChampScheduleDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("type", type);
  f.Control("tabList2", tabList2);
  f.Control("tabList3", tabList3);
  f.Control("btnLeft", btnLeft);
  f.Control("btnRight", btnRight);
  f.Control("groupText", groupText);
  f.Control("curGroup", curGroup);
  f.Control("timeTitle", timeTitle);
  f.Wrap("time", time);
  f.Wrap("myGroup", myGroup);
  f.Wrap("money", money);
  f.Wrap("tabBtns", tabBtns);
  f.Control("helpBtn", helpBtn);
  f.Control("serverBtn", serverBtn);
  f.Wrap("group", group);
  f.Wrap("myRound", myRound);
  // This override replaces the base method, so the base dialog's own fields are described only
  // through this call.
  UIDialog::DescribeFields(f);
}

// The dialog reports ready only after the reward table has loaded, so code that runs afterwards
// can read it without waiting.
platform::Task<bool> ChampScheduleDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::ChampDegreeRewardTable>();
  co_return true;
}

// Connects handlers and renderers once; the content is drawn later by Show. The controls are
// tested for null, so a layout without one of them still works.
void ChampScheduleDialog::InitComponent() {
  if (type) type->OnChanged().Add([this](platform::EventContext&) { OnTypeChange(); });
  detail_ChampScheduleDialog::Click(helpBtn, [this] { ui::UIHelper::ShowHelp(*this); });
  detail_ChampScheduleDialog::Click(serverBtn, [this] { ShowServer(); });
  detail_ChampScheduleDialog::Click(btnLeft, [this] { ClickLeft(); });
  detail_ChampScheduleDialog::Click(btnRight, [this] { ClickRight(); });
  if (money) money->SetShowList(config::ClientParameterTable::ChampBattleMoneyList);
  if (tabBtns) tabBtns->Setup(FuncGroupId, nullptr);
  if (tabList2) {
    tabList2->SetItemRenderer([this](int index, platform::GObject* item) { RenderItem(index, item); });
    tabList2->OnClickItem().Add(
        [this](platform::EventContext& context) { OnTab2Click(detail_ChampScheduleDialog::ItemIndex(context)); });
  }
  if (tabList3) {
    // The first stage's bracket and the final bracket.
    tabList3->SetNumItems(2);
    tabList3->OnClickItem().Add(
        [this](platform::EventContext& context) { OnTab3Click(detail_ChampScheduleDialog::ItemIndex(context)); });
  }
  if (time) time->SetBaseFormat("");
}

// Opens on the final bracket as soon as battle data for Round4 exists, otherwise on the first
// group. Group numbers count from 1, and 0 stands for the final bracket, which has no groups. Both
// values must be set before Show, which draws from them.
void ChampScheduleDialog::OnOpen() {
  curGroupIndex = 1;
  roundType = pbproto::ChampCombatRoundType::Round32;
  const bool final = ChampHelper::HadBattleData(pbproto::ChampCombatRoundType::Round4);
  if (final) {
    curGroupIndex = 0;
    roundType = pbproto::ChampCombatRoundType::Champ;
  }
  if (tabList2) tabList2->SetSelectedIndex(0);
  if (tabList3) tabList3->SetSelectedIndex(final ? 1 : 0);
  Show();
}

// Requests the schedule whenever the dialog is shown. What is already held stays on screen until
// OnUpdate sees changed data.
void ChampScheduleDialog::OnShow() { ChampHelper::ReqFetchScheduleInfo(); }

void ChampScheduleDialog::OnUpdate() {
  if (detail_ChampScheduleDialog::Dirty<ChampPlayerData>()) Show();
  const std::int64_t roundStart = ChampHelper::RoundStartTime();
  const std::int64_t now = detail_ChampScheduleDialog::Now();
  // True once, when the round's start is passed, because RefreshTime then moves lastRefreshTime
  // forward. With a start at 1000 and a last refresh at 990, the frame at 1000 refreshes; after
  // that 1000 < 1000 is false.
  if (lastRefreshTime < roundStart && roundStart <= now) RefreshTime();
  // A change in the heroes affects only the red dot, so the bracket is not redrawn for it.
  if (detail_ChampScheduleDialog::Dirty<hero::HeroData>()) RefreshRedDot();
}

// The common redraw after opening, a tab or arrow click, or new data. It reads the current group
// and round and does not change them itself, so callers set both first.
void ChampScheduleDialog::Show() {
  RefreshCurGroup();
  RefreshGroupText();
  RefreshTime();
  RefreshRedDot();
  if (money) money->Refresh(true);
  if (group) group->Assign(curGroupIndex, roundType);
  // The player's own rounds are filled only while their page is selected; OnTypeChange fills them
  // when the page is opened later.
  if (myRound && type && type->SelectedIndex() == MyRoundPage) myRound->Assign();
  if (tabBtns) tabBtns->Refresh(false);
  if (tabList2) {
    tabList2->SetNumItems(config::ClientParameterTable::ChampGroupNum);
    // Tabs count from 0 and groups from 1, so group 3 selects tab 2. The final bracket's group 0
    // would give -1 and is mapped to the first tab.
    tabList2->SetSelectedIndex(curGroupIndex < 1 ? 0 : curGroupIndex - 1);
  }
  ChampViewHelper::AutoSetGroup();
}

void ChampScheduleDialog::RefreshCurGroup() {
  detail_ChampScheduleDialog::SetText(
      curGroup, player::UITextHelper::GetStr(roundType == pbproto::ChampCombatRoundType::Champ ? config::SystemTipID::ChampWin
                                                                                               : config::SystemTipID::Champ64));
}

void ChampScheduleDialog::RefreshGroupText() {
  detail_ChampScheduleDialog::SetText(
      groupText, player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::ChampGroupTip), curGroupIndex));
}

// Before the start the countdown runs to the start, and from the start onwards to the finish. With
// a start at 1000, a refresh at 990 targets 1000, and one at exactly 1000 already targets
// ChampFinishTime.
void ChampScheduleDialog::RefreshTime() {
  lastRefreshTime = detail_ChampScheduleDialog::Now();
  const bool running = lastRefreshTime >= ChampHelper::RoundStartTime();
  detail_ChampScheduleDialog::SetText(timeTitle, player::UITextHelper::GetStr(running ? config::SystemTipID::ChampRoundEnd
                                                                                      : config::SystemTipID::ChampRoundStart));
  if (time) time->SetEndTime(running ? ChampHelper::ChampFinishTime() : ChampHelper::RoundStartTime(), nullptr);
}

// Kept separate from Show so that a hero change can update the dot alone.
void ChampScheduleDialog::RefreshRedDot() {
  if (myGroup) myGroup->SetMode(ChampViewHelper::CheckQualityGroupRedDot());
}

// The tab's index is one less than its group number, so index 0 is titled as group 1. The dot
// marks a group in which the player has a round of their own.
void ChampScheduleDialog::RenderItem(int index, platform::GObject* item) {
  platform::GComponent* cell = item ? item->AsCom() : nullptr;
  if (!cell) return;
  detail_ChampScheduleDialog::SetText(
      dynamic_cast<platform::GTextField*>(cell->GetChild("title")),
      player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::ChampGroupTip), index + 1));
  platform::uitk::SelectPage(cell->GetController("redDot"),
                             ChampHelper::HasMyRoundInfo(detail_ChampScheduleDialog::OwnUid(), index + 1) ? 1 : 0);
}

// An event without an item index arrives as -1 and must not turn into group 0, which means the
// final bracket.
void ChampScheduleDialog::OnTab2Click(int index) {
  if (index < 0) return;
  curGroupIndex = index + 1;
  Show();
}

// Group and round are changed together, since a group number with the other bracket's round would
// look up the wrong matches. Any other index, including -1, leaves the screen as it is.
void ChampScheduleDialog::OnTab3Click(int index) {
  if (index == 0) {
    curGroupIndex = 1;
    roundType = pbproto::ChampCombatRoundType::Round32;
  } else if (index == 1) {
    curGroupIndex = 0;
    roundType = pbproto::ChampCombatRoundType::Champ;
  } else {
    return;
  }
  Show();
}

// Stops at the first group. In the final bracket the group stays 0, and the check below skips the
// scroll, which would otherwise ask for item -1.
void ChampScheduleDialog::ClickLeft() {
  if (curGroupIndex > 1) --curGroupIndex;
  Show();
  if (curGroupIndex >= 1 && tabList2) tabList2->ScrollToView(curGroupIndex - 1);
}

// Stops at the last group: with ChampGroupNum at 8, 7 goes to 8 and 8 stays. The scroll follows
// Show because Show sets the number of tabs.
void ChampScheduleDialog::ClickRight() {
  if (curGroupIndex < config::ClientParameterTable::ChampGroupNum) ++curGroupIndex;
  Show();
  if (curGroupIndex >= 1 && tabList2) tabList2->ScrollToView(curGroupIndex - 1);
}

void ChampScheduleDialog::OnTypeChange() {
  if (myRound && type && type->SelectedIndex() == MyRoundPage) myRound->Assign();
}

// The whole text must be a number: "2" selects page 2, while "2a", " 2", an empty text or a value
// too large for int is logged and leaves the page unchanged. from_chars reports errors without
// throwing, so bad jump data cannot interrupt the caller.
void ChampScheduleDialog::JumpIndex(const std::string& index) {
  int page = 0;
  const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), page);
  if (error != std::errc() || end != index.data() + index.size()) {
    core::Log::Warn("[ChampScheduleDialog] JumpIndex: not a page number: " + index);
    return;
  }
  platform::uitk::SelectPage(type, page);
}

void ChampScheduleDialog::ShowServer() {
  core::GameAgentBase* agent = detail_ChampScheduleDialog::Agent();
  if (agent) static_cast<void>(agent->Get<ChampData>());
}

}  // namespace contest
