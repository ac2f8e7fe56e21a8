/*
 * Derives MaxStar from row order and season, on load or on request.
 */
#include "config/ArtifactStarTable.h"

#include "config/TableServices.h"

namespace config {

void ArtifactStarTable::SetMaxStar(std::int32_t curSeasonId) {
  if (_data.empty()) return;
  std::int32_t star = _data.back().Star;
  for (const ArtifactStar& row : _data) {
    // No early exit, as later matches win: NeedSeason 1, 3, 5 in season 4 gives the second row's
    // Star.
    if (row.NeedSeason <= curSeasonId) star = row.Star;
  }
  MaxStar = star;
}

void ArtifactStarTable::OnLoaded() {
  ArtifactStarTableGen::OnLoaded();
  // With no player season, MaxStar keeps its earlier value.
  if (std::optional<std::int32_t> season = TableServices::Get().PlayerSeasonId()) SetMaxStar(*season);
}

}  // namespace config
