/*
 * Converts between tiles of the diamond grid, world positions and packed tile indexes, and lists
 * the tiles of a rectangle. TileToWorld and WorldToTileFloat are a matched pair around
 * WorldCenter, so a change to a factor or offset in one needs the same change in the other.
 * WorldToTile rounds the float result. The two CollectTiles overloads compute the same start
 * corner and order, one giving packed indexes and the other positions.
 */
#include "worldmap/world/TilePosHelper.h"

#include <cmath>
#include <string>

#include "config/rules/WorldMap.h"
#include "core/ThrowHelper.h"
#include "data/params/WorldmapWorld.h"

namespace worldmap {

platform::Vector2 TilePosHelper::WorldCenter() {
  const std::vector<float>& c = config::ParameterTable::SlgWorldCenter;
  return platform::Vector2(c.size() > 0 ? c[0] : 0.0f, c.size() > 1 ? c[1] : 0.0f);
}

platform::Vector2 TilePosHelper::TileToWorld(float gridX, float gridY) {
  const platform::Vector2 c = WorldCenter();
  // With the centre at (0, 0), tile (10, 20) gives x = -10 * 1.3125 = -13.125 and y = 30 * 0.875 +
  // 0.875 = 27.125. The last 0.875 lifts the result from the tile's lowest vertex to its centre.
  return platform::Vector2(c.x + (gridX - gridY) * 1.3125f, c.y + (gridX + gridY) * 0.875f + 0.875f);
}

platform::Vector2 TilePosHelper::WorldToTileFloat(float worldPosX, float worldPosY) {
  const platform::Vector2 c = WorldCenter();
  const float e = (worldPosX - c.x) / 2.625f;
  const float f = (worldPosY - c.y) / 1.75f;
  // Going back from (-13.125, 27.125), e = -5 and f = 15.5, so the result is (10, 20). The -0.5 on
  // both axes undoes the half-tile lift of TileToWorld.
  return platform::Vector2(e + f - 0.5f, f - e - 0.5f);
}

SlgTilePos TilePosHelper::WorldToTile(float worldPosX, float worldPosY) {
  const platform::Vector2 t = WorldToTileFloat(worldPosX, worldPosY);
  return {static_cast<std::int32_t>(std::nearbyint(static_cast<double>(t.x))),
          static_cast<std::int32_t>(std::nearbyint(static_cast<double>(t.y)))};
}

std::int32_t TilePosHelper::TileToIndex(SlgTilePos cellPos) {
  // The test has to come before packing, because the two-argument overload cuts silently to 16
  // bits. The 0 answered on failure is also the index of tile (0, 0).
  if (!config::SlgTileIndex::InRange(cellPos.x, cellPos.y)) {
    core::ThrowHelper::Throw("cellPos(" + std::to_string(cellPos.x) + ", " + std::to_string(cellPos.y) +
                             ") is out of range. Both x and y must be between -32768 and 32767.");
    return 0;
  }
  return TileToIndex(cellPos.x, cellPos.y);
}

void TilePosHelper::CollectTiles(SlgTilePos pos, SlgTilePos size, std::vector<std::int32_t>& collection) {
  // Cleared before the size test, so an empty or negative size leaves no tiles of an earlier call
  // behind.
  collection.clear();
  if (size.x <= 0 || size.y <= 0) return;
  // For pos.x = 10, a width of 3 starts at 9 and covers 9 to 11, while a width of 4 also starts at
  // 9 and covers 9 to 12.
  const std::int32_t sx = pos.x - (size.x - 1) / 2, sy = pos.y - (size.y - 1) / 2;
  for (std::int32_t x = sx; x < sx + size.x; ++x) {
    // Uses the unchecked packing, so a rectangle reaching past the 16-bit range wraps instead of
    // reporting an error.
    for (std::int32_t y = sy; y < sy + size.y; ++y) collection.push_back(TileToIndex(x, y));
  }
}

std::vector<SlgTilePos> TilePosHelper::CollectTiles(SlgTilePos pos, SlgTilePos size) {
  std::vector<SlgTilePos> tiles;
  if (size.x <= 0 || size.y <= 0) return tiles;
  tiles.reserve(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
  const std::int32_t sx = pos.x - (size.x - 1) / 2, sy = pos.y - (size.y - 1) / 2;
  for (std::int32_t x = sx; x < sx + size.x; ++x) {
    for (std::int32_t y = sy; y < sy + size.y; ++y) tiles.push_back({x, y});
  }
  return tiles;
}

std::vector<SlgTilePos> TilePosHelper::IndexToTiles(std::span<const std::int32_t> indexes) {
  std::vector<SlgTilePos> tiles;
  tiles.reserve(indexes.size());
  for (const std::int32_t index : indexes) tiles.push_back(IndexToTile(index));
  return tiles;
}

bool TilePosHelper::Approximately(float a, float b) {
  // The comparison is strict: a difference equal to the epsilon does not count as close.
  return std::fabs(a - b) < data::ClientParameterFields::SlgMagnitudeEpsilon;
}

}  // namespace worldmap
