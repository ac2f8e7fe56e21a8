// The season hub's hero trial: the stage reached in the current season, the next stage's hero
// group, configured heroes as HeroInfo records, and the trial line-up.
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "battle/modes/TestHeroLineUp.h"
#include "config/ActivityHeroMapTable.h"
#include "config/ActivityHeroTable.h"
#include "config/ActivitySeason.h"

namespace activity {

namespace {

// The line-up lives for the process; a login does not clear it.
std::vector<pbproto::HeroInfo>& HeldList() {
  static std::vector<pbproto::HeroInfo> held;
  return held;
}

}  // namespace

std::int32_t ActivityTemplateHelper::GetHeroTestLevel() {
  const config::ActivitySeason* season = GetSeasonConfig(ActivityTemplateData::ActivitySeasonId);
  const ActivityTemplateData* data = Data();
  if (!season || !data) return 0;
  std::int32_t level = 0;
  for (const pbproto::ActivityHeroStageInfo& stage : data->ActivityHeroStageInfos) {
    if (stage.ActivityID == season->ActivityID && stage.Turn == season->Turn) level = std::max(level, stage.ID);
  }
  return level;
}

std::optional<std::vector<const config::ActivityHero*>> ActivityTemplateHelper::GetHeroGroup() {
  const config::ActivitySeason* season = GetSeasonConfig(ActivityTemplateData::ActivitySeasonId);
  if (!season || !season->ActivityHeroMapTable() || !season->ActivityHeroTable()) return std::nullopt;
  const config::ActivityHeroMap* map = season->ActivityHeroMapTable()->Get(GetHeroTestLevel() + 1);
  if (!map) return std::nullopt;
  std::vector<const config::ActivityHero*> heroes;
  for (const config::ActivityHero& row : season->ActivityHeroTable()->RawData()) {
    if (row.Group == map->GroupId) heroes.push_back(&row);
  }
  return heroes;
}

pbproto::HeroInfo ActivityTemplateHelper::GetTestHeroInfo(const config::ActivityHero& data) {
  return battle::TestHeroLineUp::GetTestHeroInfo(data);
}

void ActivityTemplateHelper::SetHeroInfo(const std::vector<pbproto::HeroInfo>& infos) {
  std::vector<pbproto::HeroInfo>& held = HeldList();
  // Handed the list it holds, it keeps it: emptying it first would lose the line-up.
  if (&held == &infos) return;
  held = infos;
}

const std::vector<pbproto::HeroInfo>& ActivityTemplateHelper::GetHeroInfo() { return HeldList(); }

}  // namespace activity
