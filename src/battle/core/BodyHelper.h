// Geometry of unit bodies and of the map's bounds: circle and box overlap,
// facing sectors, rotated strips, random and clamped positions, and edge
// bounces. The map is centred on the origin with size map.mapSize.
//
//   if (battle::BodyHelper::CheckCollision(bullet.actor.body, enemy.actor.body)) ...
//   platform::Vector3 p = battle::BodyHelper::GetLimitPos(world, pos, wallY, 0);
#pragma once

#include "battle/core/Actor.h"
#include "battle/core/Body.h"

namespace battle {

class BattleWorld;

class BodyHelper {
 public:
  // Circles when both half heights are 0, else boxes (touching counts).
  static bool CheckCollision(const Body& a, const Body& b);
  // Within reach and within `angle` degrees of a's rotation, measured on the plane from +y.
  static bool CheckSectorCollision(const Body& a, const Body& b, float angle);
  // The same in space, with a's facing (cos, sin) of its rotation.
  static bool CheckSectorCollision2(const Body& a, const Body& b, float angle);
  static LineCollision GenRectCollision(platform::Vector3 center, float width, float high, float angle);
  static LineCollision GenLineCollision(platform::Vector3 start, platform::Vector3 end, float width, float addLength);
  static bool CheckLineCollision(const LineCollision& c, platform::Vector3 pos);
  // Two draws from the world's general generator.
  static platform::Vector3 GetRandomPos(BattleWorld& world, float minY);
  static platform::Vector3 GetLimitPos(const BattleWorld& world, platform::Vector3 pos, float minY, float extWidth);
  static bool CheckInMapRange(const BattleWorld& world, platform::Vector3 pos, float extWidth, float minY);
  // The movement direction mirrored at the edges it is heading through; whether it was.
  static bool CheckOnEdge(const BattleWorld& world, const Actor& actor, platform::Vector3& bouncedir, float minY);
};

}  // namespace battle
