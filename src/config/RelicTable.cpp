/*
 * Groups the loaded relics by suit and quality; SetSeasonRelic then copies the quality groups,
 * limited to a season, into the separate set that GetQuaInfo reads.
 */
#include "config/RelicTable.h"

namespace config {

void RelicTable::SetSeasonRelic(std::int32_t curSeasonId) {
  if (QuaCount.empty()) return;
  _ShowQuaCount.clear();
  SeasonRelicCount = 0;
  for (const auto& [quality, ids] : QuaCount) {
    for (std::int32_t id : ids) {
      const Relic* relic = Get(id);
      if (relic == nullptr || relic->Season > curSeasonId) continue;
      _ShowQuaCount.Add(quality, *relic);
      ++SeasonRelicCount;
    }
  }
}

void RelicTable::Unload() {
  _ShowQuaCount.clear();
  RelicTableGen::Unload();
}

void RelicTable::OnLoaded() {
  RelicTableGen::OnLoaded();
  SuitInfo.clear();
  QuaCount.clear();
  for (const Relic& row : _data) {
    // Suit 0 means no suit: such a relic is grouped by quality alone.
    if (row.Suit != 0) SuitInfo.Add(row.Suit, row);
    QuaCount.Add(row.Quality, row);
  }
}

}  // namespace config
