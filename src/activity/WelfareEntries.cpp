/*
 * Decides when the welfare entries of a season are unlocked, when they carry a dot and what a tap
 * does. The lock checks join a time window with the general unlock rule, and dots are recomputed
 * only when forced or when the data they read has changed. RegisterWelfareEntries ties the classes
 * to their unlock ids, so handlers have to be created after it has run.
 */
#include "activity/WelfareEntries.h"

#include "activity/EntryRuleParts.h"
#include "activity/events/DiamondReturnData.h"
#include "activity/events/ParadiseData.h"
#include "activity/events/RechargeData.h"
#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "config/SystemTipID.h"
#include "config/SystemUnlockID.h"
#include "quest/model/QuestData.h"
#include "ui/UIHelper.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace activity {

namespace detail_WelfareEntries {

using H = ActivityTemplateHelper;
namespace de = detail_entries;

}  // namespace detail_WelfareEntries

namespace dwf = detail_WelfareEntries;

// ---- recharge ----

bool TemplateRechargeSysFunc::OnClicked(ui::UIDialog::Args arg) {
  // The first tap of the day stores the day and puts the reminder out at once.
  if (RechargeHelper::CheckTodayLoginRedDot()) {
    // The day is stored first because the recompute asks CheckTodayLoginRedDot again; force is
    // passed so that it runs even if RechargeData has not changed.
    RechargeHelper::MarkTodayLoginSeen();
    UpdateRedPoint(true);
  }
  return ActBaseSysFunc::OnClicked(std::move(arg));
}

bool TemplateRechargeSysFunc::CheckUnlock() {
  return !dwf::de::OutOfSeasonWindow(Config(), SeasonID()) && DefaultSysFunc::CheckUnlock();
}

void TemplateRechargeSysFunc::UpdateRedPoint(bool force) {
  if (!force && !dwf::de::AnyDirty<RechargeData>()) return;
  // Either source is enough, so a claimable charge reward keeps the dot lit after the day's first
  // tap.
  SetRedDot(RechargeHelper::CheckChargeRedDot(SeasonID()) || RechargeHelper::CheckTodayLoginRedDot(), false);
}

// ---- sign-in and rebate ----

bool TemplateSignInSysFunc::CheckUnlock() {
  return !dwf::de::OutOfSeasonWindow(Config(), SeasonID()) && DefaultSysFunc::CheckUnlock();
}

void TemplateSignInSysFunc::UpdateRedPoint(bool force) {
  if (!force && !dwf::de::AnyDirty<ParadiseSignInData>()) return;
  SetRedDot(ParadiseHelper::GetSignInRedPointState(SeasonID()), false);
}

bool TemplateDiamondReturnSysFunc::CheckUnlock() {
  return !dwf::de::OutOfSeasonWindow(Config(), SeasonID()) && DefaultSysFunc::CheckUnlock();
}

void TemplateDiamondReturnSysFunc::UpdateRedPoint(bool force) {
  if (!force && !dwf::de::AnyDirty<DiamondReturnData>()) return;
  SetRedDot(DiamondReturnHelper::CheckDiamondReturnRedDot(SeasonID()), false);
}

// ---- season target ----

void ActivityTemplateSeasonTargetSysFunc::UpdateRedPoint(bool force) {
  // The dot reads both quests and the pass, so a change in either one must trigger it; dropping a
  // type here would leave a stale dot.
  if (!force && !dwf::de::AnyDirty<quest::QuestData, commerce::BattlePassData>()) return;
  const std::int32_t season = FindSeason();
  core::GameAgent* agent = core::GameAgent::Default();
  // Without a default agent the pass part counts as nothing to collect, and the quest rewards
  // alone decide.
  SetRedDot(dwf::H::HasQuestReward(season, 1) || dwf::H::HasQuestReward(season, 2) ||
                (agent && commerce::BattlePassHelper::HadFreeSeasonItem(*agent, season)),
            false);
}

// ---- gift chain ----

platform::Task<bool> TemplateGiftChainSysFunc::WaitReady() { return dwf::de::LoadSeasonNests(SeasonID()); }

bool TemplateGiftChainSysFunc::OnClicked(ui::UIDialog::Args arg) {
  // After play has ended only a row tagged OutTimeMain still opens. Other rows show the finished
  // tip and return false, even while they are still unlocked.
  if (!dwf::H::IsOutTime() || dwf::de::RowHolds(Config(), config::ActivitySysTag::OutTimeMain))
    return ActBaseSysFunc::OnClicked(std::move(arg));
  ui::UIHelper::ShowTipWithKey(config::SystemTipID::ActivityFinish);
  return false;
}

bool TemplateGiftChainSysFunc::TriggerUnlockCheck() { return dwf::de::SeasonDataDirty(); }

// Unlike the entries above, the end of this lock depends on the row's tags: an untagged row locks
// at the close time, a DurationTime row already at the end of play, and an OutTimeMain row is
// still open at the close time.
bool TemplateGiftChainSysFunc::CheckUnlock() {
  return !dwf::de::OutOfPlayWindow(Config(), SeasonID()) && DefaultSysFunc::CheckUnlock();
}

void RegisterWelfareEntries() {
  using Id = config::SystemUnlockID;
  using unlock::SysFuncImplAttribute;
  SysFuncImplAttribute::Register<TemplateRechargeSysFunc>({Id::TemplateRecharge});
  SysFuncImplAttribute::Register<TemplateSignInSysFunc>({Id::TemplateSignIn});
  SysFuncImplAttribute::Register<TemplateDiamondReturnSysFunc>({Id::TemplateDiamondReturn});
  SysFuncImplAttribute::Register<ActivityTemplateSeasonTargetSysFunc>({Id::ActSeasonTarget});
  // Three ids share one class; what sets their handlers apart is the config row each reads through
  // Config().
  SysFuncImplAttribute::Register<TemplateGiftChainSysFunc>(
      {Id::TemplateGiftChain, Id::TemplateGiftChain1, Id::TemplateGiftChain2});
}

}  // namespace activity
