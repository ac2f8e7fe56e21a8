// Which entities stand on which tile of the world map: one TileEntity per tile
// that has held a unit since it was last cleaned up, listing the creation
// indexes of the entities covering it, in the order they were added.
//
//   worldmap::TileHelper::AddUnitToTile(world, *camp);          // on every tile of camp->Occupant()
//   if (worldmap::TileHelper::GetOccupant(world, index) == nullptr) ...
//   worldmap::SlgTilePos free = worldmap::TileHelper::GetNearestEmptyTile(world, pos);
#pragma once

#include <cstdint>

#include "worldmap/world/TilePosHelper.h"

namespace worldmap {

class ISlgWorld;
class IOccupant;
class TileEntity;
struct SlgRect;

class TileHelper {
 public:
  // The indexed tile entity, or a new one marked dirty (so the tiles index holds it).
  static TileEntity* GetOrCreateTile(ISlgWorld& world, std::int32_t tileIndex);
  // Checked packing: a position outside 16 bits logs the range error and looks up tile 0.
  static TileEntity* GetTile(ISlgWorld& world, SlgTilePos tilePos);
  static TileEntity* GetTile(ISlgWorld& world, std::int32_t tileIndex);
  // Records the entity once on every tile of its Occupant.
  static void AddUnitToTile(ISlgWorld& world, IOccupant& entity);
  static void RemoveUnitFromTile(ISlgWorld& world, IOccupant& entity);
  // The first entity listed on the tile that is still in the context and an occupant.
  static IOccupant* GetOccupant(ISlgWorld& world, std::int32_t tileIndex);
  // Equal indexes, or the same occupant (two empty tiles included).
  static bool IsSameOccupant(ISlgWorld& world, std::int32_t tileIndexA, std::int32_t tileIndexB);
  // Breadth-first over the four neighbours (up, down, left, right); `pos` itself when nothing is free.
  // Not re-entrant: the search state is shared.
  static SlgTilePos GetNearestEmptyTile(ISlgWorld& world, SlgTilePos pos);
};

// Segment tests on the map plane; crossings are strict (touching ends and
// collinear overlaps do not count).
//
//   platform::Vector2 hit;
//   if (worldmap::GeometryHelper::IsLineIntersectingRect(centre, camp, view, hit)) PlaceArrow(hit);
class GeometryHelper {
 public:
  static float Cross(platform::Vector2 a, platform::Vector2 b) { return a.x * b.y - a.y * b.x; }
  static bool IsIntersecting(platform::Vector2 a, platform::Vector2 b, platform::Vector2 c, platform::Vector2 d);
  // The crossing point in `intersection`, (0, 0) when they do not cross.
  static bool IsIntersecting(platform::Vector2 a, platform::Vector2 b, platform::Vector2 c, platform::Vector2 d,
                             platform::Vector2& intersection);
  // The crossing of the lines through AB and CD; only after a successful strict test.
  static platform::Vector2 CalIntersection(platform::Vector2 a, platform::Vector2 b, platform::Vector2 c, platform::Vector2 d);
  // Edges tested bottom, right, top, left; the first crossing edge decides.
  static bool IsLineIntersectingRect(platform::Vector2 lineStart, platform::Vector2 lineEnd, const SlgRect& rectangle);
  static bool IsLineIntersectingRect(platform::Vector2 lineStart, platform::Vector2 lineEnd, const SlgRect& rectangle,
                                     platform::Vector2& intersection);
};

}  // namespace worldmap
