/*
 * Loading derives the ID list and the season map that the lookup reads.
 */
#include "config/BeautyTable.h"

namespace config {

std::int32_t BeautyTable::GetSeaonRankBeautyId(std::int32_t seasonId) const {
  auto it = SeasonRankBeautyIds.find(seasonId);
  return it == SeasonRankBeautyIds.end() ? 0 : it->second;
}

void BeautyTable::OnLoaded() {
  BeautyTableGen::OnLoaded();
  AllBeautyIds.clear();
  SeasonRankBeautyIds.clear();
  for (const Beauty& row : _data) {
    AllBeautyIds.push_back(row.ID);
    // emplace keeps the first entry: if rows 3 and 8 list one season, 3 stays.
    for (std::int32_t season : row.SevenRankSeason) SeasonRankBeautyIds.emplace(season, row.ID);
  }
}

}  // namespace config
