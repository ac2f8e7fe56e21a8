// Tile positions of the world map's diamond grid: a tile is a pair of signed
// 16-bit numbers; its index packs x into the high 16 bits and y into the low
// 16 bits. Conversions between tiles and world positions use the world centre
// (ParameterTable.SlgWorldCenter: the lowest vertex of tile (0, 0)).
//
//   std::int32_t index = worldmap::TilePosHelper::TileToIndex(worldmap::SlgTilePos{10, 20});
//   platform::Vector2 centre = worldmap::TilePosHelper::TileToWorld(10.0f, 20.0f);
#pragma once

#include <cstdint>
#include <vector>

#include "config/SlgTileIndex.h"
#include "platform/engine/Vector.h"

namespace worldmap {

// A 2D integer vector: a tile position or a size in tiles.
using SlgTilePos = config::SlgTile;

class TilePosHelper {
 public:
  static platform::Vector2 WorldCenter();
  // The centre of the tile.
  static platform::Vector2 TileToWorld(float gridX, float gridY);
  static platform::Vector2 WorldToTileFloat(float worldPosX, float worldPosY);
  // Rounded to the nearest tile, ties to even.
  static SlgTilePos WorldToTile(float worldPosX, float worldPosY);
  // Checked: a coordinate outside 16 bits logs the range error and answers 0.
  static std::int32_t TileToIndex(SlgTilePos cellPos);
  // Unchecked: coordinates are cut to their low 16 bits.
  static std::int32_t TileToIndex(std::int32_t x, std::int32_t y) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(x) << 16) | (static_cast<std::uint32_t>(y) & 0xFFFFu));
  }
  static SlgTilePos IndexToTile(std::int32_t index) { return config::SlgTileIndex::FromTileIndex(index); }
  // The size.x x size.y rectangle around pos (odd sizes centred, even ones
  // reaching one tile further up), x-major, into `collection` as indexes.
  static void CollectTiles(SlgTilePos pos, SlgTilePos size, std::vector<std::int32_t>& collection);
};

}  // namespace worldmap
