/*
 * Holds the static steps the championship screens share: opening dialogs, deciding from ChampData
 * and the clock what is unlocked or marked, filling empty line-ups and formatting score texts.
 * Dialogs open asynchronously, and what they are to show is assigned once the open has finished.
 * The decisions compare server time with the ends of sign-up and of the qualifier, and apart from
 * NeedRefreshTab they only read. NeedRefreshTab keeps the last refresh in _lastRefreshTime, shared
 * by all its callers. AutoSetGroup saves a plan, so calling it can change the player's line-ups.
 */
#include "contest/champ/ChampViewHelper.h"

#include <memory>
#include <utility>

#include "config/rules/Contest.h"
#include "contest/ScoreDeltaText.h"
#include "contest/champ/ChampHelper.h"
#include "core/GameAgentBase.h"
#include "data/params/ContestChamp.h"
#include "hero/data/HeroPlanHelper.h"
#include "home/DialogByName.h"
#include "item/SystemJumpHelper.h"
#include "modes/lineup/ContestGroupDialogs.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "player/UITextHelper.h"
#include "quest/dialogs/CombatRecordDialog.h"
#include "replay/CombatData.h"
#include "replay/CombatProviders.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace contest {

namespace detail_ChampViewHelper {

constexpr std::int32_t kShopJumpId = 48;

std::int64_t Now() { return net::ServerTimeHelper::unixTime(); }

// Null without a default agent; CheckSignUp and CheckWorshipRedDot then answer false.
const ChampData* Champ() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<ChampData>() : nullptr;
}

// The plans are taken by value because the coroutine goes on after the call returns: past the
// co_await, a reference to the caller's list, such as the temporary one OnSet passes, could be
// dangling.
platform::Task<> RunChampGroupDialog(std::int32_t id, std::vector<pbproto::PlanDefine> showTeam) {
  std::shared_ptr<ui::UIDialog> dialog = co_await home::DialogByName::Open("ChampGroupDialog");
  auto* group = dynamic_cast<modes::ChampGroupDialog*>(dialog.get());
  // A failed open and a dialog of another type both end as null here, and nothing is shown.
  if (!group) co_return;
  // No plans given: the editor's own, the three knock-out line-ups.
  if (showTeam.empty()) {
    group->Show(id, std::nullopt);
  } else {
    group->Show(id, showTeam);
  }
}

void SetText(platform::GObject* view, const std::string& text) {
  // A missing child, or one that is not a text field, is skipped, so a row layout may leave out
  // num4 or num5.
  if (auto* field = dynamic_cast<platform::GTextField*>(view)) field->SetText(text);
}

}  // namespace detail_ChampViewHelper

// ---- Opening screens ----

platform::Task<bool> ChampViewHelper::OpenShopDialog() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // The same result as after a jump, so the returned value does not tell whether one took place.
  if (!agent) co_return true;
  co_await item::SystemJumpHelper::Jump(*agent, detail_ChampViewHelper::kShopJumpId);
  co_return true;
}

platform::Task<bool> ChampViewHelper::OpenAwardPreviewDialog() {
  co_await home::DialogByName::Open("ChampAwardPreviewDialog");
  co_return true;
}

platform::Task<bool> ChampViewHelper::OpenQualifyRecordDialog() {
  std::shared_ptr<quest::CombatRecordDialog> dialog =
      co_await ui::UIHelper::OpenDialog<quest::CombatRecordDialog>("CombatRecordDialog");
  if (dialog) {
    // The row callback writes the player's own score into each record row; a record without the
    // player's side gets no score from it.
    dialog->Assign(
        pbproto::CombatType::ChampQualify, &ChampViewHelper::OpenCombat,
        [](const pbproto::CombatRecordInfo& record, quest::CombatRecordItemView& row) {
          if (const pbproto::CombatRecordPlayerInfo* self = replay::CombatHelper::GetSelfInfoFromRecord(&record)) {
            OnScoreValueRender(*self, row);
          }
        },
        nullptr);
  }
  co_return true;
}

std::vector<clan::RankPageSetting> ChampViewHelper::RankPages() {
  // Style and ranking go together: page 0 ranks by score, page 1 by bet win rate.
  std::vector<clan::RankPageSetting> pages(2);
  pages[0].Style = 0;
  pages[0].ValueTitle = player::UITextHelper::GetStr("RankValueTitle_Mining");
  pages[0].RankType = pbproto::RankType::RankChampScore;
  pages[1].Style = 1;
  pages[1].ValueTitle = player::UITextHelper::GetStr("BetWinRate");
  pages[1].RankType = pbproto::RankType::RankChampBetWinRate;
  return pages;
}

platform::Task<bool> ChampViewHelper::OpenRankDialog() {
  std::shared_ptr<ui::UIDialog> dialog = co_await home::DialogByName::Open("ChampRankDialog");
  // The dialog is reached through an interface, so this code needs no concrete rank screen. A
  // failed open makes the cast null and assigns nothing.
  if (auto* ranks = dynamic_cast<clan::IRankPagesDialog*>(dialog.get())) ranks->Assign(RankPages(), 0);
  co_return true;
}

void ChampViewHelper::OpenChampGroupDialog(std::int32_t id, const std::vector<pbproto::PlanDefine>& showTeam) {
  detail_ChampViewHelper::RunChampGroupDialog(id, showTeam).Forget();
}

void ChampViewHelper::OpenChampMatchDialog(const std::string& combatUid) {
  home::DialogByName::Open("ChampMatchDialog", ui::UIDialog::Args(combatUid)).Forget();
}

void ChampViewHelper::OpenCombat(const pbproto::CombatFrameInfo& info, const pbproto::CombatRecordInfo& result) {
  std::make_shared<replay::ChampProvider>(info, result, true)->Enter().Forget();
}

void ChampViewHelper::JumpToBattleDialog() {
  // The qualifier screen needs both a signed-up player and the end of sign-up; in every other case
  // the sign-up screen opens.
  home::DialogByName::Open(BattleCampUnlock() ? "ChampBattleDialog" : "ChampSignUpDialog").Forget();
  std::shared_ptr<ui::UIDialog> tabs = ui::UIDialogManager::Instance().GetDialog("ChampTabWidget");
  // Without an open tab bar the cast gives null, and the jump only opens the screen.
  if (auto* bar = dynamic_cast<IChampTabWidget*>(tabs.get())) bar->RefreshIndex(0);
}

void ChampViewHelper::CloseAllDialog() {
  // The bar's back button closes exactly the names in this list, so a new championship screen has
  // to be added here or it stays open.
  for (const char* name : {"ChampSignUpDialog", "ChampScheduleDialog", "ChampBattleDialog", "ChampWorshipDialog",
                           "ChampTabWidget", "ChampGuessDialog"}) {
    ui::UIDialogManager::Instance().Close(name);
  }
}

// ---- Decisions ----

EScheduleState ChampViewHelper::GetBattleState() {
  // The second in which the qualifier ends already counts as battle.
  return detail_ChampViewHelper::Now() >= ChampHelper::QualityEndTime() ? EScheduleState::Battle : EScheduleState::NoStart;
}

bool ChampViewHelper::InBattle() {
  const std::int32_t rank = ChampHelper::GetRank();
  // Rank 0 has to be ruled out on its own, since it would pass any positive limit. A rank equal to
  // the limit is still in.
  return rank != 0 && rank <= config::ClientParameterTable::InChampBattle;
}

bool ChampViewHelper::BattleCampUnlock() {
  return ChampHelper::isSignUp() && detail_ChampViewHelper::Now() >= ChampHelper::SignUpEndTime();
}

bool ChampViewHelper::CheckSignUp() {
  const ChampData* champ = detail_ChampViewHelper::Champ();
  if (!champ) return false;
  const std::int64_t now = detail_ChampViewHelper::Now();
  // Both ends are exclusive: with a start of 100 and an end of 200, the times 101 to 199 count. A
  // start of 0 never counts, nor does a player who has already signed up.
  return champ->startTime > 0 && champ->startTime < now && now < champ->signUpEndTime && !champ->isSignUp;
}

bool ChampViewHelper::CheckQualityGroupRedDot() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  // The line-ups are looked at last, so CheckGroupNum runs only after the qualifier, for a
  // signed-up player whose rank is in the battle.
  return detail_ChampViewHelper::Now() >= ChampHelper::QualityEndTime() && InBattle() && ChampHelper::isSignUp() &&
         hero::HeroPlanHelper::CheckGroupNum(*agent, ChampPlanDefine());
}

bool ChampViewHelper::CheckWorshipRedDot() {
  const ChampData* champ = detail_ChampViewHelper::Champ();
  if (!champ) return false;
  // A finish time of 0 means not finished; without that test it would count as long past. The mark
  // goes out once today's count reaches the maximum.
  return champ->champFinishedTime != 0 && champ->champFinishedTime < detail_ChampViewHelper::Now() &&
         champ->todayWorshipNum < config::ParameterTable::ChampTodayWorshipMaxNum;
}

// Answers true once for each end of sign-up. With an end of 1000 and a reset at 900, calls up to
// 999 give false; the call at 1000 finds 900 before the end, stores 1000 and gives true; at 1001
// the stored 1000 is no longer before the end. A reset at 1200 stores a time past the end, so
// nothing is due. An end that moves to a later time arms it again.
bool ChampViewHelper::NeedRefreshTab(bool reset) {
  const std::int64_t now = detail_ChampViewHelper::Now();
  if (reset) _lastRefreshTime = now;
  const std::int64_t signUpEnd = ChampHelper::SignUpEndTime();
  if (now < signUpEnd) return false;
  if (_lastRefreshTime >= signUpEnd) return false;
  // Without this store the answer would stay true, and a tab bar on tab 0 would open the qualifier
  // screen on every update.
  _lastRefreshTime = now;
  return true;
}

void ChampViewHelper::AutoSetGroup() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const bool battle = GetBattleState() == EScheduleState::Battle;
  const pbproto::PlanDefine target =
      battle ? pbproto::PlanDefine::PlaneDefineChampRound1 : pbproto::PlanDefine::PlaneDefineChampQualifier;
  const pbproto::PlanInfo* current = hero::HeroPlanHelper::GetPlanInfo(*agent, target);
  // A line-up that has heroes is never overwritten; only a missing or empty one is filled.
  if (current && !current->HeroUidList.empty()) return;
  // Each stage copies from the one before it: the first round from the qualifier, the qualifier
  // from the arena plan.
  const pbproto::PlanDefine source =
      battle ? pbproto::PlanDefine::PlaneDefineChampQualifier : pbproto::PlanDefine::PlanDefineArena;
  // Both stay unset when the source plan is missing, and the save is still called. A source that
  // exists but is empty passes empty lists instead.
  std::optional<std::vector<std::string>> heroes;
  std::optional<std::vector<std::int32_t>> skills;
  if (const pbproto::PlanInfo* from = hero::HeroPlanHelper::GetPlanInfo(*agent, source)) {
    heroes = from->HeroUidList;
    skills = from->WallSkillList;
  }
  hero::HeroPlanHelper::ForceSavePlan(heroes, skills, target, std::nullopt);
}

std::vector<pbproto::PlanDefine> ChampViewHelper::ChampPlanDefine() { return config::ClientParameterTable::ChampPlanDefine; }

// ---- Texts ----

std::string ChampViewHelper::GetTitleName(pbproto::ChampCombatRoundType roundType) {
  // The text key is the enum's name followed by Title, so a new round type needs a text under that
  // key.
  return player::UITextHelper::GetStr(std::string(pbproto::EnumName(roundType)) + "Title");
}

std::string ChampViewHelper::FormatScoreDelta(std::int64_t value) { return ScoreDeltaText(value); }

void ChampViewHelper::OnScoreValueRender(const pbproto::CombatRecordPlayerInfo& playerInfo, platform::GComponent& view) {
  // Page 2 is selected only where the controller has at least three pages; the two texts are set
  // either way.
  if (platform::Controller* style = view.GetController("style"); style && style->PageCount() > 2) {
    style->SetSelectedIndex(2);
  }
  detail_ChampViewHelper::SetText(view.GetChild("num4"), player::UITextHelper::GetFight(playerInfo.Value));
  detail_ChampViewHelper::SetText(view.GetChild("num5"), FormatScoreDelta(playerInfo.ValueDelta));
}

}  // namespace contest
