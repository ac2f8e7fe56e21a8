/*
 * These handlers decide when a season entry shows its red dot, when it is locked, and whether the
 * login pop-ups may offer it. UpdateRedPoint usually runs in the same order: leave early unless
 * forced or a watched source changed, find the entry's season, clear the dot once that season
 * closed, else join the reward checks with "or". Features built elsewhere plug in through the
 * optional callbacks of ActivityServices, and an unset callback counts as "no".
 * RegisterSeasonEntryVariants ties the handler classes to their entry ids.
 */
#include "activity/SeasonEntryVariants.h"

#include <cmath>
#include <span>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ActivityTemplateRankData.h"
#include "activity/EntryRuleParts.h"
#include "activity/events/ParadiseData.h"
#include "activity/pages/ActivitySignIn.h"
#include "commerce/BattlePassData.h"
#include "commerce/PayInfoData.h"
#include "config/ActivityDaySignInTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/SystemPopup.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "item/ItemData.h"
#include "player/MoneyData.h"
#include "player/PlayerValueData.h"
#include "quest/model/QuestData.h"
#include "unlock/SysFuncHelper.h"

namespace activity {

namespace detail_SeasonEntryVariants {

using H = ActivityTemplateHelper;

using detail_entries::AnyDirty;

}  // namespace detail_SeasonEntryVariants

// The template list names the data nodes whose change this frame asks for a new dot. The
// othersChanged callback adds sources that this list does not know; it may be unset and is asked
// only when none of the nodes changed. A reward check added to an entry that uses this gate needs
// its data node here, or its dot stays stale until a forced update.
bool SeasonEntryNodesDirty() {
  using namespace detail_SeasonEntryVariants;
  const auto& others = ActivityServices::Get().entry.othersChanged;
  return AnyDirty<ActivityTemplateData, item::ItemData, player::MoneyData, quest::QuestData, commerce::BattlePassData,
                  commerce::PayInfoData, ActivityTemplateRankData, ParadiseData>() ||
         (others && others());
}

namespace detail_SeasonEntryVariants {

// An empty std::function throws when called, so the slot is tested first and an unset one answers
// false.
bool Ask(const std::function<bool()>& slot) { return slot && slot(); }
bool Ask(const std::function<bool(std::int32_t)>& slot, std::int32_t id) { return slot && slot(id); }

}  // namespace detail_SeasonEntryVariants

namespace dv = detail_SeasonEntryVariants;

// The fallback 0 goes through the same season lookup as a real id, so a bad row needs no branch of
// its own.
bool SeasonOfPopupRuns(const config::SystemPopup& cfg) {
  // The popup's activity id is a float of its row: one no int holds (or NaN) names no activity.
  const std::int32_t season = dv::H::FindSeasonId(core::ServerNumber::Or<std::int32_t>(cfg.CValue1, 0, "popup activity id"));
  // The season test comes first, so the close time is asked only for a season that was found. With
  // season 11 of activity 100 closing at 900, a row with 100 passes at 899 and fails at 900.
  return season >= 1 && !dv::H::IsOutCloseTime(season);
}

// The farm is marked before the dot is computed, so the new dot can already take the mark into
// account. The forced update skips the change test, which might not fire for a mark made in this
// same call. The base handler comes last, because it takes over the arguments and its result is
// the answer.
bool ActivityTemplate5SysFunc::OnClicked(ui::UIDialog::Args args) {
  if (const auto& checked = ActivityServices::Get().variants.chickenChecked) checked();
  UpdateRedPoint(true);
  return ActEnterSysFunc::OnClicked(std::move(args));
}

void ActivityTemplate8SysFunc::UpdateRedPoint(bool force) {
  const ActivityServices::Variants& v = ActivityServices::Get().variants;
  // The collection's own data is not among the shared nodes, so its callback is asked as well;
  // without it a collection change alone would leave the dot as it was.
  if (!force && !SeasonEntryNodesDirty() && !dv::Ask(v.collectionChanged)) return;
  const std::int32_t id = FindSeason();
  if (dv::H::IsOutCloseTime(id)) {
    SetRedDot(false, false);
    return;
  }
  const config::ActivitySeason* season = dv::H::GetSeasonConfig(id);
  // The callback takes the season row by reference, so a missing row skips it while the remaining
  // checks still run by id. The chain stops at the first true check, so none of them may be relied
  // on for a side effect.
  const bool red = (season && v.collectionRewardsRedDot && v.collectionRewardsRedDot(*season)) || dv::H::EnoughCollection(id) ||
                   dv::H::HadShopFreeItem(id, 0) || dv::H::HadBattlePassFreeItem(id) || dv::H::HasQuestReward(id, 1) ||
                   dv::H::HasQuestReward(id, 2) || dv::H::HadRankAward(id, 0) || dv::H::HadHeroStarGift(id);
  SetRedDot(red, false);
}

// Only the two preview callbacks matter here. The close time is not asked, so the dot follows the
// query even after the season closed.
void ActSeasonPreviewSysFunc::UpdateRedPoint(bool force) {
  const ActivityServices::Variants& v = ActivityServices::Get().variants;
  if (!force && !dv::Ask(v.seasonPreviewChanged)) return;
  SetRedDot(dv::Ask(v.seasonPreviewRedDot, FindSeason()), false);
}

bool ActSeasonPreviewSysFunc::CanPop(const config::SystemPopup& cfg) { return SeasonOfPopupRuns(cfg); }

// Three tests must pass in turn: the entry row exists and names a parameter, the chain still has a
// reward to take, and the base unlock rule agrees. With no callback set the chain counts as
// unfinished, and the base rule decides.
bool GiftChainPreviewSysFunc::CheckUnlock() {
  const config::SystemUnlock* row = Config();
  if (!row || row->Param.empty()) return false;
  if (dv::Ask(ActivityServices::Get().variants.giftChainAllRewardGot, FindSeason())) return false;
  return ActEnterSysFunc::CheckUnlock();
}

void GiftChainPreviewSysFunc::UpdateRedPoint(bool force) {
  const ActivityServices::Variants& v = ActivityServices::Get().variants;
  if (!force && !dv::Ask(v.giftChainChanged)) return;
  SetRedDot(dv::Ask(v.giftChainHadFreeItem, FindSeason()), false);
}

bool GiftChainPreviewSysFunc::CanPop(const config::SystemPopup& cfg) { return SeasonOfPopupRuns(cfg); }

void ActSignInSysFunc::UpdateRedPoint(bool force) {
  if (!force && !dv::AnyDirty<ParadiseSignInData>()) return;
  SetRedDot(ParadiseHelper::GetSignInRedPointState(FindSeason()), false);
}

// Shares the change test of the full season entry, so it may recompute for a change that none of
// its own checks reads; that costs work but gives the same dot.
void ActivityXDJSysFunc::UpdateRedPoint(bool force) {
  if (!force && !SeasonEntryNodesDirty()) return;
  const std::int32_t id = FindSeason();
  if (dv::H::IsOutCloseTime(id)) {
    SetRedDot(false, false);
    return;
  }
  const bool red = dv::H::IsEnoughCost(id) || dv::H::HadBattlePassFreeItem(id) || dv::H::HasQuestReward(id, 1) ||
                   dv::H::HasQuestReward(id, 2) || dv::H::HadRankAward(id, 0) || dv::H::HadHeroStarGift(id);
  SetRedDot(red, false);
}

void ActivityAct30SignInSysFunc::UpdateRedPoint(bool force) {
  // The gate names this entry's own three nodes in place of the shared season list, so quest or
  // item changes do not recompute it.
  if (!force && !dv::AnyDirty<ActivitySignData, commerce::PayInfoData, player::PlayerValueData>()) return;
  const std::int32_t id = FindSeason();
  if (dv::H::IsOutCloseTime(id)) {
    SetRedDot(false, false);
    return;
  }
  const config::ActivitySeason* season = dv::H::GetSeasonConfig(id);
  const config::ActivityDaySignInTable* table = season ? season->ActivityDaySignInTable() : nullptr;
  // Stands in for the pay ids when the season or its sign-in table is missing. It must live as
  // long as the span built below, which only points at the strings.
  const std::vector<std::string> none;
  const std::vector<std::string>& payIds = table ? table->PayIds() : none;
  SetRedDot(ActivitySignInHelper::CheckSignHighInRedDot(id, std::span<const std::string>(payIds)), false);
}

// Class and id numbers do not run in step: ActivityTemplate2SysFunc serves the id
// ActivityTemplate3, and so on up to ActivityTemplate5SysFunc for ActivityTemplate6, while 7 and 8
// match. Check the pair, not the number, when adding a line.
void RegisterSeasonEntryVariants() {
  using Id = config::SystemUnlockID;
  using unlock::SysFuncImplAttribute;
  SysFuncImplAttribute::Register<ActivityTemplate2SysFunc>({Id::ActivityTemplate3});
  SysFuncImplAttribute::Register<ActivityTemplate3SysFunc>({Id::ActivityTemplate4});
  SysFuncImplAttribute::Register<ActivityTemplate4SysFunc>({Id::ActivityTemplate5});
  SysFuncImplAttribute::Register<ActivityTemplate5SysFunc>({Id::ActivityTemplate6});
  // One class serves four entry ids, so a change to it reaches all four entries.
  SysFuncImplAttribute::Register<ActivityTemplate7SysFunc>(
      {Id::ActivityTemplate7, Id::ActivityNewYear, Id::ActivitySpring, Id::ActKitchen});
  SysFuncImplAttribute::Register<ActivityTemplate8SysFunc>({Id::ActivityTemplate8});
  SysFuncImplAttribute::Register<ActSeasonPreviewSysFunc>({Id::ActSeasonPreview});
  SysFuncImplAttribute::Register<TemplateSeasonBoxSysFunc>({Id::TemplateSeasonBox});
  SysFuncImplAttribute::Register<TemplateHalloweenBPSysFunc>({Id::TemplateHalloweenBP});
  SysFuncImplAttribute::Register<ActHuntingSysFunc>({Id::ActHunting});
  SysFuncImplAttribute::Register<TemplateMultiPassSysFunc>({Id::TemplateMultiPass});
  SysFuncImplAttribute::Register<TemplateCollectionSysFunc>({Id::TemplateCollectionGift});
  SysFuncImplAttribute::Register<GiftChainPreviewSysFunc>({Id::GiftChainPreview});
  SysFuncImplAttribute::Register<ActSignInSysFunc>({Id::ActSignIn});
  SysFuncImplAttribute::Register<ActivityXDJSysFunc>({Id::ActivityXDJ});
  SysFuncImplAttribute::Register<ActivityAct30SignInSysFunc>({Id::Act30SignIn});
}

}  // namespace activity
