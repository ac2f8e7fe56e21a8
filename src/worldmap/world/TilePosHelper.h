// Tile positions of the world map's diamond grid: a tile is a pair of signed
// 16-bit numbers; its index packs x into the high 16 bits and y into the low
// 16 bits. Conversions between tiles and world positions use the world centre
// (ParameterTable.SlgWorldCenter: the lowest vertex of tile (0, 0)).
//
//   std::int32_t index = worldmap::TilePosHelper::TileToIndex(worldmap::SlgTilePos{10, 20});
//   platform::Vector2 centre = worldmap::TilePosHelper::TileToWorld(10.0f, 20.0f);
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "config/SlgTileIndex.h"
#include "platform/engine/Vector.h"

namespace worldmap {

// A 2D integer vector: a tile position or a size in tiles.
using SlgTilePos = config::SlgTile;

class TilePosHelper {
 public:
  static constexpr float TileWidth = 2.625f;
  static constexpr float TileHeight = 1.75f;
  static constexpr float HalfTileWidth = 1.3125f;
  static constexpr float HalfTileHeight = 0.875f;
  static constexpr std::int16_t MinValue = -32768;
  static constexpr std::int16_t MaxValue = 32767;

  // Read again at every use; a parameter shorter than two entries reads 0 for what is missing.
  static platform::Vector2 WorldCenter();
  // The centre of the tile; fractional coordinates give points between centres.
  static platform::Vector2 TileToWorld(float gridX, float gridY);
  static platform::Vector2 TileToWorld(platform::Vector2 cellPos) { return TileToWorld(cellPos.x, cellPos.y); }
  static platform::Vector2 TileToWorld(SlgTilePos cellPos) {
    return TileToWorld(static_cast<float>(cellPos.x), static_cast<float>(cellPos.y));
  }
  static platform::Vector2 TileToWorld(std::int32_t tileIndex) { return TileToWorld(IndexToTile(tileIndex)); }
  // The exact inverse of TileToWorld.
  static platform::Vector2 WorldToTileFloat(float worldPosX, float worldPosY);
  static platform::Vector2 WorldToTileFloat(platform::Vector2 worldPos) { return WorldToTileFloat(worldPos.x, worldPos.y); }
  // Rounded to the nearest tile, ties to even.
  static SlgTilePos WorldToTile(float worldPosX, float worldPosY);
  static SlgTilePos WorldToTile(platform::Vector2 worldPos) { return WorldToTile(worldPos.x, worldPos.y); }
  // The engine position of an object standing at the point: its depth is its map y.
  static platform::Vector3 WorldToView(platform::Vector2 worldPos) {
    return platform::Vector3(worldPos.x, worldPos.y, worldPos.y);
  }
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
  // The same rectangle as positions.
  static std::vector<SlgTilePos> CollectTiles(SlgTilePos pos, SlgTilePos size);
  static std::vector<SlgTilePos> IndexToTiles(std::span<const std::int32_t> indexes);
  // Within SlgMagnitudeEpsilon (x tested first for points).
  static bool Approximately(float a, float b);
  static bool Approximately(platform::Vector2 a, platform::Vector2 b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y);
  }
};

}  // namespace worldmap
