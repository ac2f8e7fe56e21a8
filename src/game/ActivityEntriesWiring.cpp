/*
 * Answers callback slots of other libraries with lambdas over the activity, commerce and world-map
 * code, and adds the season pop-ups to DialogRegistry. Installing only stores the lambdas: the
 * agent, season or draw pool is looked up when a slot is called, so no login is needed beforehand.
 * Slots that need a player go through GameAgent::Default and give a neutral value (0, false, an
 * empty list, no end) when there is none.
 */
#include "game/ActivityEntriesWiring.h"

#include "activity/ActivityData.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ads/AdComponent.h"
#include "activity/ads/AdPopups.h"
#include "activity/ads/SeasonPreviewDialog.h"
#include "activity/pages/SeasonBoxDialog.h"
#include "commerce/GachaScreens.h"
#include "commerce/SeasonData.h"
#include "commerce/TenGoodsDialog.h"
#include "config/ActivityDrawPoolTable.h"
#include "config/ActivitySeason.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "home/HomeServices.h"
#include "home/idle/TrainingQuickDialog.h"
#include "widget/SysFuncButton.h"
#include "worldmap/model/SlgData.h"

namespace game {

namespace detail_ActivityEntriesWiring {

// The seven-day rank events' answer of the default agent; `none` without one.
template <class R, class F>
R OnAgent(R none, F f) {
  core::GameAgent* agent = core::GameAgent::Default();
  // R is deduced from `none` alone, so the fallback's type also fixes the type of the answer; f
  // runs only with an agent and may take it by reference.
  return agent ? f(*agent) : none;
}

}  // namespace detail_ActivityEntriesWiring

void InstallActivityEntries() {
  // Bound by reference: a copy would take the assignment below and leave the shared slot empty.
  activity::ActivityServices::Variants& v = activity::ActivityServices::Get().variants;
  v.seasonPreviewRedDot = [](std::int32_t seasonId) {
    return commerce::SeasonHelper::GetSeasonPreviewDailyAwardRedDot(seasonId);
  };
  // The monster hunt's dot: the daily challenges left against the New Year monster's tag.
  activity::ActivityServices::Get().play.monsterChallengesLeft = [](std::int32_t tag) {
    core::GameAgent* agent = core::GameAgent::Default();
    // Without an agent 0 challenges are left, the same answer as a player who has used them all.
    return agent ? agent->Get<worldmap::SlgData>().GetSelfTeamDailyChallengeRemindTimesByTag(tag) : 0;
  };

  // The rewarded-video button of the summoning and idle quick-claim screens.
  commerce::GachaServices& gacha = commerce::GachaServices::Get();
  gacha.assignAd = [](platform::GComponent* adComp, std::int32_t adCount, std::int32_t adTimes, const std::string& uid,
                      std::function<void()> award) {
    // On gives a false result for a component that has no ad part; the offer is then dropped and
    // `award` is not stored. Otherwise the callback is moved on, as this lambda owns its own copy.
    if (auto ad = activity::AdComponent::On(adComp)) ad->Assign(adCount, adTimes, uid, std::move(award));
  };
  gacha.setAdTitle = [](platform::GComponent* adComp, const std::string& title) {
    if (auto ad = activity::AdComponent::On(adComp)) ad->SetTitle(title);
  };
  // The draw results' draw again on a season activity's pool: the season's first draw pool.
  commerce::TenGoodsServices& results = commerce::TenGoodsServices::Get();
  results.activityPool = []() -> std::optional<commerce::TenGoodsServices::ActivityPool> {
    const config::ActivityDrawPool* pool = activity::ActivityTemplateHelper::GetDrawPoolTable();
    const config::ActivitySeason* season =
        activity::ActivityTemplateHelper::GetSeasonConfig(activity::ActivityTemplateData::ActivitySeasonId);
    // Both the pool and the season row are needed; with one of them missing there is no pool to
    // draw from again.
    if (!pool || !season) return std::nullopt;
    // Hands out the season's ActivityID, not its row ID: a season row with ID 11 and ActivityID
    // 100 gives 100, the id that activityDrawCard takes back.
    return commerce::TenGoodsServices::ActivityPool{season->ActivityID, pool->Cost, pool->MaxNum};
  };
  results.activityEnoughBuy = [](const std::vector<std::int32_t>& cost, std::int32_t count) {
    return activity::ActivityTemplateHelper::IsEnoughBuy(cost, count);
  };
  results.activityDrawCard = [](std::int32_t activityId, std::int32_t pool, std::int32_t count) {
    // The use type is fixed here, so callers of the slot choose just activity, pool and count.
    activity::ActivityTemplateHelper::DrawCard(activityId, pool, count, pbproto::DrawUseType::DrawUseNormal);
  };
  home::TrainingQuickServices::Get().assignAd = [](platform::GComponent& adButton, const home::TrainingAdOffer& offer) {
    // The offer is const, so its award is passed on without being moved from and the caller's
    // offer stays whole.
    if (auto ad = activity::AdComponent::On(&adButton)) ad->Assign(offer.count, offer.maxCount, offer.placement, offer.award);
  };
  // The season activities' pop-up dialogs.
  for (const ui::DialogType& type : activity::ActivityAdDialogTypes()) DialogRegistry::Add(type);
  DialogRegistry::Add(ui::MakeDialogType<activity::SeasonBoxDialog>("SeasonBoxDialog"));
  DialogRegistry::Add(ui::MakeDialogType<activity::SeasonPreviewDialog>("SeasonPreviewDialog"));

  // The seven-day rank events: the buttons' count-downs and the rank entry's dots.
  using detail_ActivityEntriesWiring::OnAgent;
  // An activity without a record must look the same to the buttons as a missing agent: no end,
  // hence no count-down.
  widget::ActivityEndTimes::Get().recordEnd = [](std::int32_t activityId) {
    return OnAgent(activity::ActivityData::kNoEnd, [activityId](core::GameAgent& a) {
      return a.Get<activity::ActivityData>().GetEndTimeByActivityId(activityId);
    });
  };
  home::HomeServices::Activities& events = home::HomeServices::Get().activities;
  events.infos = [] {
    // The empty vector is spelled out because OnAgent deduces its return type from it.
    return OnAgent(std::vector<home::HomeServices::ActivityRecord>{}, [](core::GameAgent& a) {
      std::vector<home::HomeServices::ActivityRecord> out;
      for (const pbproto::ActivityInfo& i : a.Get<activity::ActivityData>().Infos) {
        // Ids and times are copied into the home library's own record, so a later push doesn't
        // alter a list already handed out. The claim state isn't part of it; the dots come from
        // drawRed and allGiftRed.
        home::HomeServices::ActivityRecord r;
        r.ID = i.ID;
        r.StartTime = i.StartTime;
        r.EndTime = i.EndTime;
        r.ClosedTime = i.ClosedTime;
        out.push_back(r);
      }
      return out;
    });
  };
  events.changed = [] { return OnAgent(false, [](core::GameAgent& a) { return a.Get<activity::ActivityData>().IsDirty(); }); };
  // The key is the GroupId of the activity table, not an activity id: with activity 7 in group 3,
  // the dot is asked for with 3.
  events.drawRed = [](std::int32_t group) {
    return OnAgent(false, [group](core::GameAgent& a) { return activity::ActivityHelper::GetDrawRed(a, group); });
  };
  events.allGiftRed = [](std::int32_t group) {
    return OnAgent(false, [group](core::GameAgent& a) { return activity::ActivityHelper::GetAllGiftRed(a, group); });
  };
}

}  // namespace game
