/*
 * Rebuilds the season map from the rows after each load.
 */
#include "config/BabelTowerTable.h"

namespace config {

void BabelTowerTable::OnLoaded() {
  BabelTowerTableGen::OnLoaded();
  _seasonMaxDict.clear();
  for (const BabelTower& row : _data) {
    auto [it, added] = _seasonMaxDict.emplace(row.Season, row.ID);
    // emplace leaves an existing season alone, so IDs 3, 7, 5 end at 7.
    if (!added && row.ID >= it->second) it->second = row.ID;
  }
}

}  // namespace config
