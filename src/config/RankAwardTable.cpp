/*
 * Filters a rank type's rewards down to one season on first request and keeps the list, even an
 * empty one, until a load or unload clears the cache.
 */
#include "config/RankAwardTable.h"

#include "config/ChampRewardSeasons.h"

namespace config {

const std::vector<const RankAward*>& RankAwardTable::GetBySeason(std::int32_t type, std::int32_t seasonId) const {
  const std::int32_t key = TypeKey(type, seasonId);
  if (auto it = _rankAwardCache.find(key); it != _rankAwardCache.end()) return it->second;
  std::vector<const RankAward*> rows;
  for (const RankAward* row : Get(static_cast<pbproto::RankType>(type))) {
    if (ChampRewardSeasons<RankAward>::ValidIn(*row, seasonId)) rows.push_back(row);
  }
  // Values of an unordered_map stay in place when others are added, so a returned list stays valid
  // until the cache is cleared.
  return _rankAwardCache.emplace(key, std::move(rows)).first->second;
}

void RankAwardTable::Unload() {
  _rankAwardCache.clear();
  RankAwardTableGen::Unload();
}

void RankAwardTable::OnLoaded() {
  _rankAwardCache.clear();
  RankAwardTableGen::OnLoaded();
}

}  // namespace config
