/*
 * Groups the gifts by rank type once the base step has run. Rows of rank type 0 join no group.
 */
#include "config/SevenRankGiftTable.h"

namespace config {

std::optional<std::vector<const SevenRankGift*>> SevenRankGiftTable::GetRankTypeData(std::int32_t RankType) const {
  return RankTypeData.GetValues(*this, static_cast<pbproto::RankType>(RankType));
}

void SevenRankGiftTable::OnLoaded() {
  SevenRankGiftTableGen::OnLoaded();
  // Clearing first keeps a repeated load from adding each gift twice.
  RankTypeData.clear();
  for (const SevenRankGift& row : _data) {
    if (static_cast<std::int32_t>(row.RankType) != 0) RankTypeData.Add(row.RankType, row);
  }
}

}  // namespace config
