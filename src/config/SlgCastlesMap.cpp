/*
 * Computes a castle's tiles from its centre and size columns. Pos and Entry read the columns, Rect
 * lays out the tiles, and Tiles and LandTiles keep what Rect gives them. The caches are filled
 * inside const methods and are not refreshed if the columns change later.
 */
#include "config/SlgCastlesMap.h"

#include <limits>
#include <string>

#include "core/Log.h"

namespace config {

namespace detail_SlgCastlesMap {
// The label naming row and column is built only when the entry is missing, so ordinary reads cost
// no string work.
std::int32_t Entry(const SlgCastlesMap& row, const std::vector<std::int32_t>& list, std::size_t i, const char* column) {
  if (i < list.size()) return list[i];
  return SlgTileIndex::EntryOr0(list, i, "SlgCastlesMap " + std::to_string(row.Id) + " " + column);
}
}  // namespace detail_SlgCastlesMap

SlgTile SlgCastlesMap::Pos() const {
  return {detail_SlgCastlesMap::Entry(*this, TilePos, 0, "TilePos"), detail_SlgCastlesMap::Entry(*this, TilePos, 1, "TilePos")};
}

// An even size reaches one tile further on the high side: around x = 10, width 3 covers 9 to 11
// and width 4 covers 9 to 12. A zero or negative size gives no tiles.
std::vector<SlgTile> SlgCastlesMap::Rect(SlgTile center, std::int32_t width, std::int32_t height) {
  std::vector<SlgTile> out;
  if (width <= 0 || height <= 0) return out;
  if (width > 65536 || height > 65536) {
    core::Log::Error("[SlgCastlesMap] a rectangle of " + std::to_string(width) + " x " + std::to_string(height) +
                     " tiles is larger than the map: no tiles");
    return out;
  }
  // 64-bit corners: a hostile size or position cannot overflow; the range check comes later.
  const std::int64_t x0 = std::int64_t{center.x} - (std::int64_t{width} - 1) / 2;
  const std::int64_t y0 = std::int64_t{center.y} - (std::int64_t{height} - 1) / 2;
  out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // Column by column (x outer, y inner), the order of the world map's rectangle rule.
  for (std::int64_t dx = 0; dx < width; ++dx) {
    for (std::int64_t dy = 0; dy < height; ++dy) {
      out.push_back({static_cast<std::int32_t>(x0 + dx), static_cast<std::int32_t>(y0 + dy)});
    }
  }
  return out;
}

const std::vector<SlgTile>& SlgCastlesMap::Tiles() const {
  if (!_tilesPos) {
    _tilesPos =
        Rect(Pos(), detail_SlgCastlesMap::Entry(*this, Size, 0, "Size"), detail_SlgCastlesMap::Entry(*this, Size, 1, "Size"));
  }
  return *_tilesPos;
}

const std::vector<std::int32_t>& SlgCastlesMap::LandTiles() const {
  if (!_landTiles) {
    // Added in 64 bits, so two large columns cannot overflow before the size check below.
    const std::int64_t w = std::int64_t{detail_SlgCastlesMap::Entry(*this, Size, 0, "Size")} +
                           detail_SlgCastlesMap::Entry(*this, ExtendSize, 0, "ExtendSize");
    const std::int64_t h = std::int64_t{detail_SlgCastlesMap::Entry(*this, Size, 1, "Size")} +
                           detail_SlgCastlesMap::Entry(*this, ExtendSize, 1, "ExtendSize");
    // A land wider than the whole map cannot fit in it: its tiles leave the 16-bit range.
    const SlgTile c = Pos();
    // Called for its exception alone, as the largest int lies outside the 16-bit range. Without it
    // Rect would only log and return no tiles, and that empty list would be kept as the land.
    if (w > 65536 || h > 65536) SlgTileIndex::ToTileIndex(std::numeric_limits<std::int32_t>::max(), c.y);
    // Filled as a local list first: if ToTileIndex throws, _landTiles stays unset and the next
    // call computes it again.
    std::vector<std::int32_t> tiles;
    for (const SlgTile& t : Rect(c, static_cast<std::int32_t>(w), static_cast<std::int32_t>(h))) {
      tiles.push_back(SlgTileIndex::ToTileIndex(t.x, t.y));
    }
    _landTiles = std::move(tiles);
  }
  return *_landTiles;
}

std::int32_t SlgCastlesMap::LandSize() const {
  // Here 0 means not yet computed, so a land size that really is 0 is added up again on each call.
  if (_landSize == 0) {
    const std::int64_t size = std::int64_t{detail_SlgCastlesMap::Entry(*this, Size, 0, "Size")} +
                              detail_SlgCastlesMap::Entry(*this, ExtendSize, 0, "ExtendSize") +
                              detail_SlgCastlesMap::Entry(*this, ProtectSize, 0, "ProtectSize");
    _landSize = static_cast<std::int32_t>(size);
  }
  return _landSize;
}

}  // namespace config
