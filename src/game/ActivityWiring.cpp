/*
 * Connects the season hub with the rest of the program: nodes go into the game agent module, and
 * the slots of the unlock, widget, home, profile, mode, quest and activity services get lambdas
 * that ask the hub or the agent's data. The current season is the static
 * ActivityTemplateData::ActivitySeasonId, read at each call, so a season change needs no new
 * install. Without a season, row or agent the slots fall back to an empty answer such as nullopt,
 * null, 0 or false.
 */
#include "game/ActivityWiring.h"

#include <optional>

#include "activity/ActivityData.h"
#include "activity/ActivityModule.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/BattlePassUpgradeDialog.h"
#include "activity/ServerListPresenter.h"
#include "activity/board/digging/DigTreasureData.h"
#include "activity/events/ParadiseData.h"
#include "commerce/BattlePassData.h"
#include "commerce/SeasonData.h"
#include "config/ActivityHeroMapTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/activity_params/Seasons.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "home/HomeServices.h"
#include "modes/ModeServices.h"
#include "quest/model/QuestHelper.h"
#include "quest/model/QuestServices.h"
#include "social/profile/PlayerInfoDialog.h"
#include "ui/UIDialogManager.h"
#include "unlock/UnlockServices.h"
#include "widget/SysFuncButton.h"

namespace game {

namespace {

using activity::ActivityTemplateData;
using activity::ActivityTemplateHelper;

// With `added` it asks for the Add flag alone, otherwise for any change, so a newly pushed season
// shows up in both forms. Without season data nothing has changed.
bool SeasonsChanged(bool added) {
  const ActivityTemplateData* data = ActivityTemplateHelper::Data();
  if (!data) return false;
  return added ? data->IsDirty(ActivityTemplateData::DirFlag::Add) : data->IsDirty();
}

// Null when the current season id has no config row, so callers test the result before they read
// it.
const config::ActivitySeason* CurrentSeason() {
  return ActivityTemplateHelper::GetSeasonConfig(ActivityTemplateData::ActivitySeasonId);
}

}  // namespace

void InstallActivity() {
  activity::RegisterActivityModule(core::AgentModule::Game());
  // The server-list dialog of the cross-server seasons the season node keeps.
  core::AgentModule::Game().AddNode<activity::ServerListPresenter>();
  DialogRegistry::Add(ui::MakeDialogType<activity::BattlePassUpgradeDialog>("BattlePassUpgradeDialog"));

  // The variable may share the namespace's name: a name in front of `::` is looked up among
  // namespaces and types only. The same holds for `modes` below.
  auto& unlock = unlock::UnlockServices::Get();
  unlock.activityAdded = [] { return SeasonsChanged(true); };
  unlock.activitySeasonId = [] { return ActivityTemplateData::ActivitySeasonId; };
  // Maps an activity id to its season id: with season 11 running for activity 100, 100 gives 11
  // and an unknown 101 gives 0.
  unlock.findSeasonId = [](std::int32_t group) { return ActivityTemplateHelper::FindSeasonId(group); };

  widget::ActivityEndTimes::Get().seasonLoopEnd = [](std::int32_t activityId) {
    return ActivityTemplateHelper::GetEndTimeByActivityID(activityId);
  };

  // Asks for any change, unlike activityAdded above, which reacts to added seasons only.
  home::HomeServices::Get().daily.activityTemplateChanged = [] { return SeasonsChanged(false); };
  // Another player's profile shows the medal his liveness reaches in the current season.
  social::PlayerInfoPanel::seasonLivenessIcon = [](std::int32_t liveness) {
    // The liveness is the other player's, but the season is the local one current at the call.
    return commerce::SeasonHelper::GetSeasonLivenessIconByValue(liveness, ActivityTemplateData::ActivitySeasonId);
  };

  auto& modes = modes::ModeServices::Get();
  modes.heroTestLevel = [] { return ActivityTemplateHelper::GetHeroTestLevel(); };
  modes.heroTestActivityId = []() -> std::optional<std::int32_t> {
    const config::ActivitySeason* season = CurrentSeason();
    return season ? std::optional<std::int32_t>(season->ActivityID) : std::nullopt;
  };
  modes.heroTestMapId = [](std::int32_t level) {
    const config::ActivitySeason* season = CurrentSeason();
    // Each link can be missing: the season, its nested table, or the row for this level. All three
    // end in 0 below, so callers can't tell them apart; a row 1,9001 turns level 1 into map 9001.
    const config::ActivityHeroMap* map =
        season && season->ActivityHeroMapTable() ? season->ActivityHeroMapTable()->Get(level) : nullptr;
    return map ? map->MapID : 0;
  };
  modes.heroTestOverTime = [] { return ActivityTemplateHelper::GetOverTime(); };
  modes.setHeroTestHeroes = [](const std::vector<pbproto::HeroInfo>& heroes) { ActivityTemplateHelper::SetHeroInfo(heroes); };
  modes.heroTestHeroes = []() -> const std::vector<pbproto::HeroInfo>* {
    // Has to stay a reference, on a getter that returns one: the pointer handed out below aims
    // into the hub's own list and must not outlive it.
    const std::vector<pbproto::HeroInfo>& held = ActivityTemplateHelper::GetHeroInfo();
    // An empty line-up is answered as null, so a non-null result has at least one hero.
    return held.empty() ? nullptr : &held;
  };
  modes.heroTestGroup = [] {
    // A missing group and a group without heroes both become an empty list.
    return ActivityTemplateHelper::GetHeroGroup().value_or(std::vector<const config::ActivityHero*>{});
  };
  modes.heroTestJump = []() -> std::optional<std::int32_t> {
    const config::ActivitySeason* season = CurrentSeason();
    const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
    // The parameters are read only from a loaded table; until then there is no jump, the same as
    // outside a season.
    if (!params || !params->IsLoaded()) return std::nullopt;
    return params->Seasons().HeroTestJump;
  };

  // The quest rules read the running window of an activity from the player's activity records.
  quest::QuestServices::Get().activityTime = [](std::int32_t activityId) -> std::optional<quest::ActivityTime> {
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent) return std::nullopt;
    const pbproto::ActivityInfo* info = agent->Get<activity::ActivityData>().Find(activityId);
    if (!info) return std::nullopt;
    // The window ends at EndTime; the record's ClosedTime isn't passed on.
    return quest::ActivityTime{info->StartTime, info->EndTime};
  };
  auto& seasons = activity::ActivityServices::Get();
  // Forget lets the request run on its own: the slot returns at once and nobody waits for the
  // reply.
  seasons.quest.sendShareReport = [] { quest::QuestHelper::SendQuestRequestShare().Forget(); };
  seasons.entry.othersChanged = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    // One changed node is enough, and the later ones aren't looked up once an earlier one reports
    // a change.
    return agent && (agent->Get<commerce::BattlePassData>().IsDirty() || agent->Get<activity::DigTreasureData>().IsDirty() ||
                     agent->Get<activity::ParadiseData>().IsDirty());
  };
}

}  // namespace game
