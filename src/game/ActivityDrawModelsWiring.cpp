#include "game/ActivityDrawModelsWiring.h"

#include "activity/ActivityServices.h"
#include "activity/draws/CollectionData.h"
#include "config/ActivitySeason.h"

namespace game {

void ActivityDrawModelsWiring::Install() {
  activity::ActivityServices& s = activity::ActivityServices::Get();
  s.dots.totemDrawNum = [](std::int32_t totemId) {
    const activity::CollectionData* data = activity::CollectionHelper::Data();
    if (!data) return 0;
    auto it = data->DrawData.find(totemId);
    return it == data->DrawData.end() ? 0 : it->second.totalNum;
  };
  s.variants.collectionRewardsRedDot = [](const config::ActivitySeason& season) {
    return activity::CollectionHelper::GetRewardsRedDot(&season);
  };
  s.variants.collectionChanged = [] {
    const activity::CollectionData* data = activity::CollectionHelper::Data();
    return data && data->IsDirty();
  };
}

}  // namespace game
