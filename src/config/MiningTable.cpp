/*
 * Answers season questions by scanning rows, whose Season holds an inclusive from and to.
 */
#include "config/MiningTable.h"

#include <algorithm>

#include "config/TableServices.h"

namespace config {

const Mining* MiningTable::GetIdBySeason(std::int32_t Id) const {
  const std::int32_t season = TableServices::Get().PlayerSeasonId().value_or(1);
  for (const Mining* row : Get(Id)) {
    // Season [2, 4] matches 2, 3 and 4; a row with fewer than two entries matches no season.
    if (row->Season.size() >= 2 && row->Season[0] <= season && season <= row->Season[1]) return row;
  }
  return nullptr;
}

std::int32_t MiningTable::LastSeason() const {
  if (!IsLoaded()) return 0;
  std::int32_t last = 0;
  for (const Mining& row : RawData()) {
    if (row.Season.size() >= 2) last = std::max(last, row.Season[1]);
  }
  return last;
}

}  // namespace config
