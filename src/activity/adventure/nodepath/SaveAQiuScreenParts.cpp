/*
 * Resolves a record's hero and a page's season, with a fallback for each when the first choice is
 * absent.
 */
#include "activity/adventure/nodepath/SaveAQiuScreenParts.h"

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"

namespace activity::save_aqiu_screens {

hero::HeroWrapInfo HeroOf(std::int32_t heroId, const std::string& heroUid) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && !heroUid.empty()) {
    const auto& owned = agent->Get<hero::HeroData>().heroDict;
    auto it = owned.find(heroUid);
    // A uid that is unknown or has a null entry falls through to the configured hero.
    if (it != owned.end() && it->second) return hero::HeroWrapInfo(std::shared_ptr<const pbproto::IHeroInfo>(it->second));
  }
  return hero::HeroWrapInfo(heroId);
}

std::int32_t SeasonOf(const ActParam& param) {
  // Zero and negative ids both count as naming no season.
  return param.seasonID > 0 ? param.seasonID : ActivityTemplateData::ActivitySeasonId;
}

const config::ActivitySeason* SeasonRow(const ActParam& param) {
  return ActivityTemplateHelper::GetSeasonConfig(SeasonOf(param));
}

}  // namespace activity::save_aqiu_screens
