/*
 * Drives the arena screen: it binds the controls, fills them from the arena node and from server
 * answers, and keeps them current by polling. InitComponent wires the clicks and the list
 * renderer; OnOpen sets arenaData, draws once and sends the ranking and record requests. After
 * that OnUpdate redraws the parts whose nodes are dirty. Code that needs arenaData checks it for
 * null, since it is unset until OnOpen finds an agent. Answers and awaited dialogs hold a weak
 * pointer and lock it on return, so one that comes after the dialog is gone changes nothing.
 */
#include "contest/arena/ArenaDialog.h"

#include <utility>

#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "config/ArenaDailyChallengeTable.h"
#include "contest/arena/ArenaBattlePassDialog.h"
#include "contest/arena/ArenaChallengeListDialog.h"
#include "contest/arena/ArenaData.h"
#include "contest/arena/ArenaHelper.h"
#include "contest/arena/ArenaServices.h"
#include "contest/arena/ArenaViewHelper.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/ContestArena.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "hero/data/HeroData.h"
#include "item/SystemJumpHelper.h"
#include "modes/lineup/ContestGroupDialogs.h"
#include "net/TimeHelper.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "quest/dialogs/CombatRecordDialog.h"
#include "replay/CombatData.h"
#include "social/rank/RankData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace contest {

namespace detail_ArenaDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Gives null for a missing button, so InitComponent can ask for every dot without checking first.
platform::Controller* RedDotOf(platform::GButton* button) { return button ? button->GetController("redDot") : nullptr; }

}  // namespace detail_ArenaDialog

void ArenaDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("btnBack", _btnBack);
  f.Control("btnHelp", _btnHelp);
  f.Control("btnChallenge", _btnChallenge);
  f.Control("btnAwards", _btnAwards);
  f.Control("btnGroup", _btnGroup);
  f.Control("btnPass", _btnPass);
  f.Control("btnShop", _btnShop);
  f.Control("serverbtn", _serverbtn);
  f.Wrap("btnRecord", _btnRecord);
  f.Control("txtFreeCount", _txtFreeCount);
  f.Wrap("time", _time);
  f.Wrap("challengeCost", _challengeCost);
  f.Control("moneyRes", _moneyRes, "MoneyResItem");
  f.Controller("state", _state);
  f.Controller("ctrlChallenge", _ctrlChallenge);
  f.Control("rankList", _rankList, "GList");
  f.Control("myRankItem", _myRankItem);
  f.Wrap("rewardCamp", _rewardCamp);
  // The override hides the base version, so the base dialog's own bindings are added only through
  // this call.
  UIDialog::DescribeFields(f);
}

platform::Task<bool> ArenaDialog::WaitReady() {
  // RefreshInfo walks this table's rows synchronously for the milestone track, so the load is
  // awaited here and not there.
  co_await data::TableHelper::LoadTable<config::ArenaDailyChallengeTable>();
  co_return true;
}

void ArenaDialog::InitComponent() {
  using detail_ArenaDialog::RedDotOf;
  _challengeRedDot = RedDotOf(_btnChallenge);
  _groupRedDot = RedDotOf(_btnGroup);
  _battlePassRedDot = RedDotOf(_btnPass);
  // Page 1 is the one OnRankAnswer selects for an empty ranking, so it shows until an answer
  // brings rows. The page count test keeps the index in range.
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnHelp) _btnHelp->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_btnChallenge) _btnChallenge->OnClick().Add([this](platform::EventContext&) { OnClickChallenge(); });
  if (_btnRecord) {
    // The wrapper can return no listener, hence a second check that the plain buttons do not need.
    if (platform::EventListener* click = _btnRecord->onClick()) {
      click->Add([this](platform::EventContext&) { OpenRecords().Forget(); });
    }
  }
  if (_btnGroup) _btnGroup->OnClick().Add([this](platform::EventContext&) { OpenGroup().Forget(); });
  if (_btnAwards) _btnAwards->OnClick().Add([this](platform::EventContext&) { OpenAwards().Forget(); });
  if (_btnPass) {
    _btnPass->OnClick().Add([](platform::EventContext&) {
      ui::UIHelper::OpenDialog<ArenaBattlePassDialog>(ArenaBattlePassDialog::DialogName).Forget();
    });
  }
  if (_btnShop) {
    _btnShop->OnClick().Add([](platform::EventContext&) {
      if (core::GameAgentBase* agent = detail_ArenaDialog::Agent()) item::SystemJumpHelper::Jump(*agent, 42).Forget();
    });
  }
  if (_serverbtn) {
    _serverbtn->OnClick().Add([this](platform::EventContext&) {
      // Read at the click and not captured, because OnOpen sets arenaData.
      if (!arenaData) return;
      const std::vector<std::int32_t>& servers = arenaData->ServerList.Value();
      ui::UIHelper::ShowServerDialog(&servers, arenaData->regionInfos).Forget();
    });
  }
  if (_moneyRes) {
    if (auto* add = dynamic_cast<platform::GButton*>(_moneyRes->GetChild("addBtn"))) {
      add->OnClick().Add([](platform::EventContext&) { ArenaViewHelper::OnClickMoneyAdd(); });
    }
  }
  if (_rankList) {
    // Cells are drawn by index from rankListData, so the index is checked against its present
    // size. The assign hook is looked up at each draw; with none set, the cell is left as it is.
    _rankList->SetItemRenderer([this](int i, platform::GObject* cell) {
      const auto& assign = ArenaServices::Get().assignRankItem;
      if (!assign || i < 0 || i >= static_cast<int>(rankListData.size())) return;
      assign(cell, rankType, &rankListData[static_cast<std::size_t>(i)], -1);
    });
  }
}

void ArenaDialog::OnOpen() {
  core::GameAgentBase* agent = detail_ArenaDialog::Agent();
  if (!agent) return;
  arenaData = &agent->Get<ArenaData>();
  // The results are dropped here; these are the three nodes OnUpdate polls for changes.
  agent->Get<player::MoneyData>();
  agent->Get<hero::HeroData>();
  agent->Get<commerce::BattlePassData>();
  // The formats go in before RefreshInfo hands over the end time, so the countdown has them when
  // it starts.
  if (_time) {
    _time->SetFormat(widget::TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, "");
    _time->SetFormat(widget::TimeType::Hour, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  }
  RefreshInfo();
  ArenaViewHelper::SetMoney(_moneyRes);
  RequestRank();
  RequestRecords();
}

// Redraws all that hangs on the arena node. It runs on opening and again whenever that node is
// dirty, so each step must be repeatable.
void ArenaDialog::RefreshInfo() {
  if (!arenaData) return;
  const ArenaState state = arenaData->CheckState();
  if (_time) _time->SetEndTime(arenaData->StateTargetTime(state), {});
  // Only the text in use is refreshed. With 2 free challenges a day and 1 made, the free text
  // reads "1/2"; after the second, the ticket cost is set instead.
  if (arenaData->HasFreeChallengeTimes()) {
    ArenaViewHelper::SetFreeTimes(_txtFreeCount, *arenaData);
  } else {
    ArenaViewHelper::SetChallengeCost(_challengeCost.get());
  }
  if (_rewardCamp) {
    // Cleared first, or each refresh would add the rows again. The entries point at the table's
    // own rows, so they hold only while the table stays loaded.
    _milestones.clear();
    for (const config::ArenaDailyChallenge& row : config::ArenaDailyChallengeTable::Instance().RawData())
      _milestones.push_back(&row);
    // The claimed test captures the node and not the dialog, and reads ReadyDrawID each time it is
    // called.
    ArenaData* arena = arenaData;
    // ReadyDrawID acts as a high-water mark: each milestone with an id up to it counts as claimed.
    // With ReadyDrawID 3 and 4 points, milestone 3 is received and milestone 6 is still out of
    // reach. The click ignores which box was hit, since one request claims for the whole track.
    _rewardCamp->Assign(
        _milestones, arenaData->ChallengePoint.Value(),
        [arena](const config::IRewardCampData* data) { return data && arena->ReadyDrawID.Value() >= data->Id(); },
        [](const config::IRewardCampData*) { ArenaHelper::RequestDailyReward(); }, nullptr, true);
  }
  // The state doubles as the page index: 0 before the turn starts, 1 with free challenges left, 2
  // when tickets are needed. A value without a page leaves the controller alone.
  const std::int32_t challengeState = arenaData->GetChallengeState();
  if (_ctrlChallenge && challengeState >= 0 && challengeState < _ctrlChallenge->PageCount()) {
    _ctrlChallenge->SetSelectedIndex(challengeState);
  }
  // Only a free challenge in the challenge state lights the dot; one that would cost tickets does
  // not.
  platform::uitk::SelectPage(_challengeRedDot, state == ArenaState::Challenge && arenaData->HasFreeChallengeTimes() ? 1 : 0);
  SetGroupRedDot();
  SetBattlePassRedDot();
}

void ArenaDialog::SetGroupRedDot() {
  if (!arenaData) return;
  // Lit while challenges are open and the arena line-up fails its check.
  platform::uitk::SelectPage(_groupRedDot, arenaData->CheckState() == ArenaState::Challenge && !ArenaHelper::CheckPlan() ? 1 : 0);
}

void ArenaDialog::SetBattlePassRedDot() {
  core::GameAgentBase* agent = detail_ArenaDialog::Agent();
  if (!agent || !arenaData) return;
  // The pass asked about depends on season and turn, as the first turn of the first season has a
  // pass of its own.
  platform::uitk::SelectPage(_battlePassRedDot,
                             commerce::BattlePassHelper::HadFreeItem(*agent, ArenaViewHelper::PassType(*arenaData)) ? 1 : 0);
}

void ArenaDialog::OnUpdate() {
  core::GameAgentBase* agent = detail_ArenaDialog::Agent();
  if (!agent || !arenaData) return;
  // Called ahead of the dirty test with its result dropped, so whatever it changes in the node is
  // drawn in the same frame.
  arenaData->CheckState();
  if (arenaData->IsDirty()) RefreshInfo();
  // The ranking follows every challenge.
  if (arenaData->TodayChallengeNum.isDirty()) RequestRank();
  // Tickets are an item the player owns, so a change touches both the counter and the cost
  // display.
  if (agent->Get<player::MoneyData>().IsDirty()) {
    ArenaViewHelper::SetMoney(_moneyRes);
    ArenaViewHelper::SetChallengeCost(_challengeCost.get());
  }
  // A hero change can make the line-up pass or fail its check.
  if (agent->Get<hero::HeroData>().IsDirty()) SetGroupRedDot();
  if (agent->Get<commerce::BattlePassData>().IsDirty()) SetBattlePassRedDot();
}

void ArenaDialog::RequestRank() {
  core::GameAgentBase* agent = detail_ArenaDialog::Agent();
  if (!agent || !Content) return;
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  social::RankHelper::ReqList(
      *agent, rankType,
      [self] {
        // An expired pointer locks to null and the cast passes null on. Content is tested again
        // because it may have gone while the request was out.
        auto dialog = std::dynamic_pointer_cast<ArenaDialog>(self.lock());
        if (dialog && dialog->Content) dialog->OnRankAnswer();
      },
      self);
}

void ArenaDialog::OnRankAnswer() {
  core::GameAgentBase* agent = detail_ArenaDialog::Agent();
  if (!agent) return;
  ++rankAnswers;
  myRankData = social::RankHelper::GetMyRank(*agent, rankType);
  auto list = social::RankHelper::GetRankList(*agent, rankType);
  // The rows are copied, so the renderer does not depend on the helper's list; no list counts as
  // an empty one.
  rankListData = list ? *list : std::vector<pbproto::RankInfo>{};
  // Must follow the assignment above, as the renderer reads rankListData by index.
  if (_rankList) _rankList->SetNumItems(static_cast<int>(rankListData.size()));
  const ArenaServices& services = ArenaServices::Get();
  if (_myRankItem && services.assignRankItem) services.assignRankItem(_myRankItem, rankType, myRankData.get(), -1);
  // No own entry and a rank of 0 both count as unranked.
  if (_myRankItem && services.rankItemHadRank) services.rankItemHadRank(_myRankItem, myRankData && myRankData->Rank > 0);
  platform::uitk::SelectPage(_state, rankListData.empty() ? 1 : 0);
}

void ArenaDialog::RequestRecords() {
  pbproto::CombatRecordRequest request;
  request.CombatType = pbproto::CombatType::Arena;
  request.SetLen(config::ClientParameterTable::CombatRecordLength);
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  replay::CombatHelper::RequestCombatRecord(request, [self](const std::vector<pbproto::CombatRecordInfo>& list) {
    if (auto dialog = std::dynamic_pointer_cast<ArenaDialog>(self.lock())) dialog->OnRecords(list);
  });
}

void ArenaDialog::OnRecords(const std::vector<pbproto::CombatRecordInfo>& list) {
  // An empty answer leaves the earlier records and the dot untouched.
  if (list.empty()) return;
  combatRecordInfos = list;
  bool red = false;
  for (const pbproto::CombatRecordInfo& record : combatRecordInfos) {
    if (!record.IsNew()) continue;
    // A new record lights the dot only if the player was the defender, found by matching the own
    // uid with the defending side's. Fights the player started do not count.
    const pbproto::CombatRecordPlayerInfo* self = replay::CombatHelper::GetSelfInfoFromRecord(&record);
    if (self && record.DefensePlayerInfo && record.DefensePlayerInfo->PlayerUid == self->PlayerUid) red = true;
  }
  if (_btnRecord)
    _btnRecord->SetMode(red ? widget::ButtonWithRedDot::RedDotType::Notice : widget::ButtonWithRedDot::RedDotType::None);
}

void ArenaDialog::OnClickChallenge() {
  if (!arenaData) return;
  auto open = [] { ui::UIHelper::OpenDialog<ArenaChallengeListDialog>(ArenaChallengeListDialog::DialogName).Forget(); };
  // When the check passes it returns true without calling open, so the list is opened here. The
  // callback serves the case where the check asks first and the player agrees. The line-up is not
  // checked for this button.
  if (ArenaViewHelper::CheckChallenge(*arenaData, true, false, open)) open();
}

void ArenaDialog::JumpIndex(const std::string& index) {
  if (index == "1") {
    // Runs without tips, so no question can appear and no callback is needed. An incomplete
    // line-up simply opens nothing.
    if (arenaData && ArenaViewHelper::CheckChallenge(*arenaData, false, true, {})) {
      ui::UIHelper::OpenDialog<ArenaChallengeListDialog>(ArenaChallengeListDialog::DialogName).Forget();
    }
  } else if (index == "2") {
    OpenRecords().Forget();
  }
}

platform::Task<> ArenaDialog::OpenRecords() {
  // Taken before the first co_await, since this dialog may be closed and destroyed while the other
  // one opens.
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  auto dialog = co_await ui::UIHelper::OpenDialog<quest::CombatRecordDialog>("CombatRecordDialog");
  if (!dialog) co_return;
  dialog->Assign(
      pbproto::CombatType::Arena,
      [](const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& record) {
        ArenaHelper::OpenCombat(info, record);
      },
      [](const pbproto::CombatRecordInfo& record, quest::CombatRecordItemView& item) {
        // Scores are drawn from the player's own side of the record, whether attacking or
        // defending.
        if (const pbproto::CombatRecordPlayerInfo* own = replay::CombatHelper::GetSelfInfoFromRecord(&record)) {
          ArenaViewHelper::OnScoreValueRender(*own, item);
        }
      },
      nullptr);
  auto me = std::dynamic_pointer_cast<ArenaDialog>(self.lock());
  // Reached only if the record screen did open, so a failed opening keeps the dot.
  if (me && me->_btnRecord) me->_btnRecord->SetMode(widget::ButtonWithRedDot::RedDotType::None);
}

platform::Task<> ArenaDialog::OpenGroup() {
  std::weak_ptr<ui::UIDialog> self = weak_from_this();
  // Holding the shared pointer keeps the line-up dialog's state readable in the wait below, even
  // after it has closed.
  auto group = co_await ui::UIHelper::OpenDialog<modes::ArenaGroupDialog>("ArenaGroupDialog");
  if (!group) co_return;
  // The ranking is asked again once the line-up screen is gone (a new line-up may change it).
  while (group->state != ui::State::Close && group->state != ui::State::None) co_await platform::Yield();
  if (auto me = std::dynamic_pointer_cast<ArenaDialog>(self.lock())) me->RequestRank();
}

platform::Task<> ArenaDialog::OpenAwards() {
  // There is no co_await in this coroutine, so arenaData cannot change between this check and its
  // use below.
  const auto& open = ArenaServices::Get().openRankRewardList;
  if (!open || !arenaData) co_return;
  core::GameAgentBase* agent = detail_ArenaDialog::Agent();
  const std::int32_t season = agent ? agent->Get<player::PlayerData>().info.seasonID : 0;
  // The two pages differ in their end: the daily one closes at the next day's start, the weekly
  // one at the arena's EndTime.
  std::vector<clan::RankRewardPageSetting> pages{
      {player::UITextHelper::GetStr("ArenaRankAwardTitleDaily"), rankType, pbproto::RankAwardTimeType::RankAwardTimeDaily,
       net::TimeHelper::BJZeroTimeNextDay(), season},
      {player::UITextHelper::GetStr("ArenaRankAwardTitleWeekly"), rankType, pbproto::RankAwardTimeType::RankAwardTimeWeekly,
       arenaData->EndTime.Value(), season}};
  open(std::move(pages), 0);
}

}  // namespace contest
