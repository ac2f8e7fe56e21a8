/*
 * Answers overlap, sector and strip questions from positions and sizes alone, and fits points to a
 * map that reaches half its size to each side of the origin. GenRectCollision and GenLineCollision
 * prepare a strip's sine, cosine and half extents once, so that CheckLineCollision can test many
 * points without trigonometry. The map functions raise the lower y bound to minY when that lies
 * above the map's bottom edge. Only GetRandomPos changes the world, by advancing its generator.
 */
#include "battle/core/BodyHelper.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleWorld.h"

namespace battle {

namespace detail_BodyHelper {
constexpr float kDeg2Rad = 0.0174532924f;
constexpr float kRad2Deg = 57.29578f;

// Keeps cosines inside acos's domain: rounding can give a value just above 1, for which acos
// returns NaN.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace detail_BodyHelper

bool BodyHelper::CheckCollision(const Body& a, const Body& b) {
  const float dx = b.pos.x - a.pos.x;
  const float dy = b.pos.y - a.pos.y;
  if (a.halfHeight == 0 && b.halfHeight == 0) {
    const float r = a.radius + b.radius;
    return dx * dx + dy * dy <= r * r;
  }
  // A circle meeting a box is treated as a square of its radius, and rotation plays no part. The
  // strict comparisons below let touching edges count as a hit.
  const float ha = a.GetHalfHeight();
  const float hb = b.GetHalfHeight();
  if (b.pos.x - b.radius > a.pos.x + a.radius) return false;
  if (a.pos.x - a.radius > b.pos.x + b.radius) return false;
  if (b.pos.y - hb > a.pos.y + ha) return false;
  if (a.pos.y - ha > b.pos.y + hb) return false;
  return true;
}

bool BodyHelper::CheckSectorCollision(const Body& a, const Body& b, float angle) {
  using namespace detail_BodyHelper;
  const float dx = b.pos.x - a.pos.x;
  const float dy = b.pos.y - a.pos.y;
  const float r = a.radius + b.radius;
  const float sq = dx * dx + dy * dy;
  if (sq > r * r) return false;
  float f = 0;
  const float len = std::sqrt(sq);
  // Bodies at the same place have no direction between them; f stays 0 and the division by zero is
  // avoided.
  if (len >= 1e-15f) f = std::acos(Clamp(dy / len, -1.0f, 1.0f)) * kRad2Deg;
  // acos cannot tell left from right, so the +x side is made negative: a target at dx 3, dy 0
  // gives 90, then -90.
  if (dx > 0) f = -f;
  return angle >= std::fabs(a.rotation - f);
}

bool BodyHelper::CheckSectorCollision2(const Body& a, const Body& b, float angle) {
  using namespace detail_BodyHelper;
  const platform::Vector3 delta = b.pos - a.pos;
  const float r = a.radius + b.radius;
  if (delta.SqrMagnitude() > r * r) return false;
  const platform::Vector3 d = delta.Normalized();
  const float rad = a.rotation * kDeg2Rad;
  // Rotation 0 faces +x here but +y in CheckSectorCollision, so the two read the same rotation
  // differently.
  const platform::Vector3 facing(std::cos(rad), std::sin(rad), 0.0f);
  const float denom = d.Magnitude() * facing.Magnitude();
  if (denom < 1e-15f) return angle >= 0;
  const float between = std::acos(Clamp(platform::Vector3::Dot(d, facing) / denom, -1.0f, 1.0f)) * kRad2Deg;
  return angle >= between;
}

LineCollision BodyHelper::GenRectCollision(platform::Vector3 center, float width, float high, float angle) {
  const float rad = angle * detail_BodyHelper::kDeg2Rad;
  LineCollision c;
  c.sin = std::sin(rad);
  c.cos = std::cos(rad);
  c.ext = {width / 2, high / 2, 0};
  c.center = center;
  return c;
}

LineCollision BodyHelper::GenLineCollision(platform::Vector3 start, platform::Vector3 end, float width, float addLength) {
  // x goes first so that 0 means +y, as LineCollision expects: from (0, 0) to (3, 0) gives 90
  // degrees, sin 1 and cos 0.
  const float theta = std::atan2(end.x - start.x, end.y - start.y);
  LineCollision c;
  c.sin = std::sin(theta);
  c.cos = std::cos(theta);
  c.center = (start + end) / 2.0f;
  // The centre stays midway, so addLength is shared by both ends: distance 6 plus 2 gives a half
  // length of 4.
  c.ext = {width / 2, (platform::Vector3::Distance(start, end) + addLength) / 2, 0};
  return c;
}

bool BodyHelper::CheckLineCollision(const LineCollision& c, platform::Vector3 pos) {
  const float dx = pos.x - c.center.x;
  const float dy = pos.y - c.center.y;
  // Turns the offset into the strip's own axes; with sin 1 and cos 0, an offset of (2, 0) becomes
  // across 0, along 2.
  const float across = dx * c.cos - dy * c.sin;
  const float along = dx * c.sin + dy * c.cos;
  return std::fabs(across) <= c.ext.x && std::fabs(along) <= c.ext.y;
}

platform::Vector3 BodyHelper::GetRandomPos(BattleWorld& world, float minY) {
  const float w = world.map.mapSize.x;
  const float h = world.map.mapSize.y;
  const float y0 = std::max(minY, -h / 2);
  // The x draw comes before the y draw; swapping them gives other positions for the same seed.
  const auto r1 = static_cast<float>(world.random->NextDouble());
  const auto r2 = static_cast<float>(world.random->NextDouble());
  // With height 20 and minY 4, y runs from 4 to 10, and a draw of 0.5 gives 7.
  return {w * r1 - w / 2, y0 + (h / 2 - y0) * r2, 0};
}

platform::Vector3 BodyHelper::GetLimitPos(const BattleWorld& world, platform::Vector3 pos, float minY, float extWidth) {
  const float w = world.map.mapSize.x;
  const float h = world.map.mapSize.y;
  const float xMax = w / 2 + extWidth;
  pos.x = std::min(std::max(pos.x, -xMax), xMax);
  if (pos.y > h / 2) {
    pos.y = h / 2;
  } else {
    pos.y = std::max(pos.y, std::max(minY, -h / 2));
  }
  return pos;
}

// Takes extWidth before minY, the reverse of GetLimitPos; both are floats, so the compiler accepts
// them swapped.
bool BodyHelper::CheckInMapRange(const BattleWorld& world, platform::Vector3 pos, float extWidth, float minY) {
  const float w = world.map.mapSize.x;
  const float h = world.map.mapSize.y;
  if (pos.y > h / 2) return false;
  if (std::fabs(pos.x) > w / 2 + extWidth) return false;
  if (pos.y < std::max(minY, -h / 2)) return false;
  return true;
}

bool BodyHelper::CheckOnEdge(const BattleWorld& world, const Actor& actor, platform::Vector3& bouncedir, float minY) {
  const float w = world.map.mapSize.x;
  const float h = world.map.mapSize.y;
  const float r = actor.body.radius;
  const platform::Vector3 p = actor.body.pos;
  bouncedir = actor.move.dir;
  bool bounced = false;
  // The direction test keeps a unit that still overlaps the edge but already heads inward from
  // being turned back out on the next check.
  if (p.x + r >= w / 2 && bouncedir.x >= 0) {
    bouncedir.x = -bouncedir.x;
    bounced = true;
  }
  if (-w / 2 >= p.x - r && bouncedir.x < 0) {
    bouncedir.x = -bouncedir.x;
    bounced = true;
  }
  if (h / 2 <= p.y + r && bouncedir.y >= 0) {
    bouncedir.y = -bouncedir.y;
    bounced = true;
  }
  if (std::max(minY, -h / 2) >= p.y - r && bouncedir.y < 0) {
    bouncedir.y = -bouncedir.y;
    bounced = true;
  }
  return bounced;
}

}  // namespace battle
