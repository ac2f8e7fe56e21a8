#include "game/ActivityEntriesWiring.h"

#include "activity/ActivityServices.h"
#include "commerce/SeasonData.h"
#include "core/GameAgent.h"
#include "worldmap/model/SlgData.h"

namespace game {

void InstallActivityEntries() {
  activity::ActivityServices::Variants& v = activity::ActivityServices::Get().variants;
  v.seasonPreviewRedDot = [](std::int32_t seasonId) { return commerce::SeasonHelper::GetSeasonPreviewDailyAwardRedDot(seasonId); };
  // The monster hunt's dot: the daily challenges left against the New Year monster's tag.
  activity::ActivityServices::Get().play.monsterChallengesLeft = [](std::int32_t tag) {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent ? agent->Get<worldmap::SlgData>().GetSelfTeamDailyChallengeRemindTimesByTag(tag) : 0;
  };
}

}  // namespace game
