#include "game/ActivityEntriesWiring.h"

#include "activity/ActivityServices.h"
#include "commerce/SeasonData.h"

namespace game {

void InstallActivityEntries() {
  activity::ActivityServices::Variants& v = activity::ActivityServices::Get().variants;
  v.seasonPreviewRedDot = [](std::int32_t seasonId) { return commerce::SeasonHelper::GetSeasonPreviewDailyAwardRedDot(seasonId); };
}

}  // namespace game
