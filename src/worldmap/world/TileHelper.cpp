/*
 * Keeps the record of which entities cover which tile and answers questions about it, and provides
 * the segment tests on the map plane. Tiles store creation indexes instead of pointers, so an
 * occupant lookup resolves each id through the world's context and passes over entities that are
 * gone. Adding and removing both walk the tiles of the entity's current Occupant, so an entity has
 * to be removed before its Occupant changes, or its id stays on the old tiles. The rectangle test
 * builds on the segment test, which rejects parallel lines before the crossing point is divided
 * out.
 */
#include "worldmap/world/TileHelper.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <utility>

#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/world/SlgWorld.h"

namespace worldmap {

namespace detail_TileHelper {
// Up, down, left, right: the order ties are broken in.
constexpr std::array<SlgTilePos, 4> Directions{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
// Gives std::set a strict order: x first, then y, so (1, 5) comes before (2, 0).
struct TileLess {
  bool operator()(SlgTilePos a, SlgTilePos b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};
// The queue and the set below live for the whole program and are shared by every search, so each
// search has to clear both before using them.
std::deque<SlgTilePos>& Queue() {
  static std::deque<SlgTilePos> queue;
  return queue;
}
std::set<SlgTilePos, TileLess>& Set() {
  static std::set<SlgTilePos, TileLess> set;
  return set;
}
}  // namespace detail_TileHelper

TileEntity* TileHelper::GetOrCreateTile(ISlgWorld& world, std::int32_t tileIndex) {
  if (TileEntity* tile = world.TilesIndex().GetEntity(tileIndex)) return tile;
  auto* tile = world.Context().CreateEntity<TileEntity>();
  tile->Init(tileIndex);
  // Follows Init, so the tile index is already set when the entity is marked for the index.
  tile->SetDirty();
  return tile;
}

TileEntity* TileHelper::GetTile(ISlgWorld& world, SlgTilePos tilePos) {
  return GetTile(world, TilePosHelper::TileToIndex(tilePos));
}

TileEntity* TileHelper::GetTile(ISlgWorld& world, std::int32_t tileIndex) { return world.TilesIndex().GetEntity(tileIndex); }

void TileHelper::AddUnitToTile(ISlgWorld& world, IOccupant& entity) {
  const std::uint32_t id = entity.CreationIndex();
  for (const std::int32_t index : entity.Occupant().Tiles) {
    TileEntity* tile = GetOrCreateTile(world, index);
    std::vector<std::uint32_t>& list = tile->Units().List;
    // A repeated add leaves the list untouched and does not mark the tile's units dirty.
    if (std::find(list.begin(), list.end(), id) != list.end()) continue;
    list.push_back(id);
    tile->Units().SetDirty();
  }
}

void TileHelper::RemoveUnitFromTile(ISlgWorld& world, IOccupant& entity) {
  const std::uint32_t id = entity.CreationIndex();
  for (const std::int32_t index : entity.Occupant().Tiles) {
    TileEntity* tile = GetTile(world, index);
    if (!tile) continue;
    std::vector<std::uint32_t>& list = tile->Units().List;
    const auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) continue;
    // Erasing in place keeps the other ids in their order, which decides whom GetOccupant finds
    // first. The tile entity itself stays, even with an empty list.
    list.erase(it);
    tile->Units().SetDirty();
  }
}

IOccupant* TileHelper::GetOccupant(ISlgWorld& world, std::int32_t tileIndex) {
  TileEntity* tile = GetTile(world, tileIndex);
  if (!tile) return nullptr;
  for (const std::uint32_t id : tile->Units().List) {
    // A stale id gives null here, and dynamic_cast of null is null, so the loop simply moves on to
    // the next id.
    if (auto* occupant = dynamic_cast<IOccupant*>(world.Context().GetEntity(id))) return occupant;
  }
  return nullptr;
}

bool TileHelper::IsSameOccupant(ISlgWorld& world, std::int32_t tileIndexA, std::int32_t tileIndexB) {
  if (tileIndexA == tileIndexB) return true;
  return GetOccupant(world, tileIndexA) == GetOccupant(world, tileIndexB);
}

SlgTilePos TileHelper::GetNearestEmptyTile(ISlgWorld& world, SlgTilePos pos) {
  using namespace detail_TileHelper;
  auto& queue = Queue();
  auto& seen = Set();
  queue.clear();
  seen.clear();
  queue.push_back(pos);
  seen.insert(pos);
  while (!queue.empty()) {
    const SlgTilePos p = queue.front();
    queue.pop_front();
    TileEntity* tile = GetTile(world, p);
    // Judges by the list alone: a tile that still lists an id counts as taken, even where
    // GetOccupant would return null.
    if (!tile || tile->Units().List.empty()) return p;
    for (const SlgTilePos offset : Directions) {
      const SlgTilePos n{p.x + offset.x, p.y + offset.y};
      // Positions are marked when queued, not when visited, so a tile reachable from two
      // neighbours is queued once.
      if (seen.insert(n).second) queue.push_back(n);
    }
  }
  return pos;
}

bool GeometryHelper::IsIntersecting(platform::Vector2 a, platform::Vector2 b, platform::Vector2 c, platform::Vector2 d) {
  // d1 and d2 tell on which side of line AB the points C and D lie; d3 and d4 do the same for A
  // and B against CD. Both pairs need opposite signs. For (0,0)-(2,2) and (0,2)-(2,0) they are 4,
  // -4 and -4, 4, so the segments cross. A zero means a point on the line, which is rejected.
  const float d1 = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  const float d2 = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
  if (d1 * d2 >= 0) return false;
  const float d3 = (a.y - c.y) * (d.x - c.x) - (a.x - c.x) * (d.y - c.y);
  const float d4 = (b.y - c.y) * (d.x - c.x) - (b.x - c.x) * (d.y - c.y);
  return d3 * d4 < 0;
}

bool GeometryHelper::IsIntersecting(platform::Vector2 a, platform::Vector2 b, platform::Vector2 c, platform::Vector2 d,
                                    platform::Vector2& intersection) {
  if (!IsIntersecting(a, b, c, d)) {
    // A real crossing can also lie at (0, 0), so callers must go by the return value.
    intersection = platform::Vector2::Zero();
    return false;
  }
  intersection = CalIntersection(a, b, c, d);
  return true;
}

platform::Vector2 GeometryHelper::CalIntersection(platform::Vector2 a, platform::Vector2 b, platform::Vector2 c,
                                                  platform::Vector2 d) {
  // t is the fraction of the way from A to B. For (0,0)-(2,2) and (0,2)-(2,0) it is 4 / 8 = 0.5,
  // giving (1, 1). The divisor is zero for parallel lines.
  const float t =
      ((a.x - c.x) * (d.y - c.y) - (a.y - c.y) * (d.x - c.x)) / ((b.y - a.y) * (d.x - c.x) - (b.x - a.x) * (d.y - c.y));
  return a + (b - a) * t;
}

bool GeometryHelper::IsLineIntersectingRect(platform::Vector2 lineStart, platform::Vector2 lineEnd, const SlgRect& rectangle) {
  platform::Vector2 ignored;
  return IsLineIntersectingRect(lineStart, lineEnd, rectangle, ignored);
}

bool GeometryHelper::IsLineIntersectingRect(platform::Vector2 lineStart, platform::Vector2 lineEnd, const SlgRect& r,
                                            platform::Vector2& intersection) {
  // The first corner is repeated at the end so that corners i and i + 1 also form the closing left
  // edge.
  const platform::Vector2 corners[5] = {
      {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}, {r.xMin(), r.yMin()}};
  for (int i = 0; i < 4; ++i) {
    // Returns the first hit in edge order, which need not be the one nearest to lineStart when the
    // segment passes right through.
    if (IsIntersecting(lineStart, lineEnd, corners[i], corners[i + 1], intersection)) return true;
  }
  intersection = platform::Vector2::Zero();
  return false;
}

}  // namespace worldmap
