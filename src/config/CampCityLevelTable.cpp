/*
 * Records the highest level per season and overall at load, so that a season's cap is a single
 * lookup.
 */
#include "config/CampCityLevelTable.h"

#include <algorithm>

namespace config {

std::int32_t CampCityLevelTable::GetSeasonMaxLevel(std::int32_t seasonID) const {
  auto it = _seaconMaxDict.find(seasonID);
  return it != _seaconMaxDict.end() && it->second > 0 ? it->second : MaxCityLevel;
}

void CampCityLevelTable::OnLoaded() {
  CampCityLevelTableGen::OnLoaded();
  _seaconMaxDict.clear();
  // Starting from 0 means a table without rows answers 0 for every season.
  MaxCityLevel = 0;
  for (const CampCityLevel& row : _data) {
    auto [it, added] = _seaconMaxDict.emplace(row.Season, row.Level);
    if (!added) it->second = std::max(it->second, row.Level);
    MaxCityLevel = std::max(MaxCityLevel, row.Level);
  }
}

}  // namespace config
