/*
 * Derives MaxStar from a season, at load only when the player's season is already known.
 */
#include "config/HeroStarTable.h"

#include "config/TableServices.h"

namespace config {

void HeroStarTable::SetMaxStar(std::int32_t curSeasonId) {
  if (_data.empty()) return;
  MaxStar = _data.back().Star;
  for (const HeroStar& row : _data) {
    // Row order decides, not the largest Star, so the rows' order matters.
    if (row.Season <= curSeasonId) MaxStar = row.Star;
  }
}

void HeroStarTable::OnLoaded() {
  HeroStarTableGen::OnLoaded();
  if (const auto season = TableServices::Get().PlayerSeasonId()) SetMaxStar(*season);
}

}  // namespace config
