/*
 * Rebuilds the sorted list of distinct tile resources after each load.
 */
#include "config/MapTable.h"

#include <algorithm>
#include <unordered_set>

namespace config {

void MapTable::OnLoaded() {
  MapTableGen::OnLoaded();
  _allTileResList.clear();
  std::unordered_set<std::string> seen;
  for (const Map& row : _data) {
    // Texts b, a, b are stored as b, a, then sorted to a, b.
    if (!row.TileRes.empty() && seen.insert(row.TileRes).second) _allTileResList.push_back(row.TileRes);
  }
  std::ranges::sort(_allTileResList);
}

}  // namespace config
