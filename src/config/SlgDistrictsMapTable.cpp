/*
 * Finds a tile's district by testing the rectangles of each row in table order. Corners are
 * decoded from Cells when the search first reaches them and then kept in a cache. The search stops
 * at the first hit, so later groups may stay undecoded.
 */
#include "config/SlgDistrictsMapTable.h"

#include "core/Log.h"

namespace config {

const SlgDistrictsMap* SlgDistrictsMapTable::GetByTileIndex(std::int32_t tileIndex) const {
  const SlgTile tile = SlgTileIndex::FromTileIndex(tileIndex);
  for (const SlgDistrictsMap& row : _data) {
    for (std::size_t i = 0; i < row.Cells.size(); i += 4) {
      std::string key = std::to_string(row.Id) + "_" + std::to_string(i);
      auto it = _dicDistric.find(key);
      if (it == _dicDistric.end()) {
        std::optional<std::pair<SlgTile, SlgTile>> rect;
        // Only the third cell is needed: with 7 cells the group at 4 still has its upper corner at
        // 6, with 6 cells it does not.
        if (i + 2 < row.Cells.size()) {
          rect.emplace(SlgTileIndex::FromTileIndex(row.Cells[i]), SlgTileIndex::FromTileIndex(row.Cells[i + 2]));
        } else {
          core::Log::Error([&] {
            return "[SlgDistrictsMapTable] district " + std::to_string(row.Id) + ": the group at " + std::to_string(i) +
                   " of Cells has no upper corner; skipped";
          });
        }
        it = _dicDistric.emplace(std::move(key), rect).first;
      }
      if (!it->second) continue;
      const auto& [lower, upper] = *it->second;
      // Both corners belong to the rectangle, so equal corners cover exactly one tile.
      if (lower.x <= tile.x && tile.x <= upper.x && lower.y <= tile.y && tile.y <= upper.y) return &row;
    }
  }
  return nullptr;
}

void SlgDistrictsMapTable::Unload() {
  _dicDistric.clear();
  SlgDistrictsMapTableGen::Unload();
}

void SlgDistrictsMapTable::OnLoaded() {
  // Keys hold only the row id and position, so corners kept from an earlier load would answer for
  // the new rows.
  _dicDistric.clear();
  SlgDistrictsMapTableGen::OnLoaded();
}

}  // namespace config
