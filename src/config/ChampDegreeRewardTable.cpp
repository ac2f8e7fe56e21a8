/*
 * Finds the first row of a key that is valid in a season, and empties the per-season lists around
 * load and unload because they point into the table's rows.
 */
#include "config/ChampDegreeRewardTable.h"

namespace config {

const ChampDegreeReward* ChampDegreeRewardTable::GetBySeason(std::int32_t id, std::int32_t seasonId) const {
  for (const ChampDegreeReward* row : Get(id)) {
    if (ChampRewardSeasons<ChampDegreeReward>::ValidIn(*row, seasonId)) return row;
  }
  return nullptr;
}

void ChampDegreeRewardTable::Unload() {
  seasons_.Clear();
  ChampDegreeRewardTableGen::Unload();
}

void ChampDegreeRewardTable::OnLoaded() {
  seasons_.Clear();
  ChampDegreeRewardTableGen::OnLoaded();
}

}  // namespace config
