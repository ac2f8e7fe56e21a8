/*
 * Computes each remaining count on first request and caches it until the rows are loaded again or
 * unloaded.
 */
#include "config/WallSkinStarTable.h"

namespace config {

std::int32_t WallSkinStarTable::GetWallMaxCount(std::int32_t wallId, std::int32_t starLevel) const {
  const std::int32_t key = GetMaxKey(wallId, starLevel);
  if (const auto it = _wallMaxCount.find(key); it != _wallMaxCount.end()) return it->second;
  std::int64_t sum = 0;
  for (const WallSkinStar* row : Get(wallId)) {
    // The given star itself is excluded: from star 2, rows for stars 1 to 4 needing 10 each give
    // 20.
    if (row->Star > starLevel && row->NeedItems.size() >= 2) sum += row->NeedItems[1];
  }
  const auto total = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(sum)));
  _wallMaxCount.emplace(key, total);
  return total;
}

void WallSkinStarTable::Unload() {
  _wallMaxCount.clear();
  WallSkinStarTableGen::Unload();
}

void WallSkinStarTable::OnLoaded() {
  WallSkinStarTableGen::OnLoaded();
  _wallMaxCount.clear();
}

}  // namespace config
