/*
 * Indexes the castles by tile and by district while the table loads, so that both lookups are
 * single map searches. The maps hold pointers to the rows in _data and own nothing. They are
 * therefore valid only as long as those rows stay in place.
 */
#include "config/SlgCastlesMapTable.h"

#include <string>

#include "core/Log.h"

namespace config {

const SlgCastlesMap* SlgCastlesMapTable::GetByTileIndex(std::int32_t tileIndex) const {
  auto it = _tileIndexToCastle.find(tileIndex);
  return it == _tileIndexToCastle.end() ? nullptr : it->second;
}

const SlgCastlesMap* SlgCastlesMapTable::GetByDistrict(std::int32_t district) const {
  auto it = _districtToCastle.find(district);
  return it == _districtToCastle.end() ? nullptr : it->second;
}

void SlgCastlesMapTable::Unload() {
  // The pointers are dropped before the base class unloads the rows they refer to.
  _tileIndexToCastle.clear();
  _districtToCastle.clear();
  SlgCastlesMapTableGen::Unload();
}

void SlgCastlesMapTable::OnLoaded() {
  SlgCastlesMapTableGen::OnLoaded();
  _tileIndexToCastle.clear();
  _districtToCastle.clear();
  _tileIndexToCastle.reserve(_data.size());
  _districtToCastle.reserve(_data.size());
  for (const SlgCastlesMap& row : _data) {
    const SlgTile pos = row.Pos();
    // Checked first because ToTileIndex throws for a position off the map, which would stop the
    // load at one bad castle.
    if (SlgTileIndex::InRange(pos.x, pos.y)) {
      _tileIndexToCastle[SlgTileIndex::ToTileIndex(pos.x, pos.y)] = &row;
    } else {
      core::Log::Error([&] {
        return "[SlgCastlesMapTable] castle " + std::to_string(row.Id) + " stands off the map at (" + std::to_string(pos.x) +
               ", " + std::to_string(pos.y) + "): left out of the tile index";
      });
    }
    // Done for castles off the map too, so GetByDistrict still finds them.
    _districtToCastle[row.District] = &row;
  }
}

}  // namespace config
