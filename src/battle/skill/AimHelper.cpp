/*
 * Chooses targets and points on the field for skills. FindEnemy turns an aim mode into one of the
 * searches, which scan the unit list once from the front and return an index into it, or -1 when
 * nobody fits. They share the same test for who may be aimed at, and ties go to the unit earlier
 * in the list. The point functions draw from the world's generators or scan a grid of whole-number
 * points. Results depend on list order and on the number and order of random draws, so changing
 * either changes what a seeded battle does.
 */
#include "battle/skill/AimHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "battle/bullet/MathHelper.h"
#include "battle/core/Actor.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BattleWorld.h"
#include "core/Log.h"

namespace battle {

namespace detail_AimHelper {
// Squared distance over three axes, so callers compare it with a squared range and need no root; a
// difference in z counts as well.
float Dist2(platform::Vector3 a, platform::Vector3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}

// The common gate of the searches: aimable, not below minY (a unit exactly on it passes) and
// accepted by the filter. An empty filter accepts everyone, and a filter is called only for units
// that passed the other tests.
bool Accept(Actor& a, bool air, float minY, const AimHelper::EnemyFilter& filter) {
  return AimHelper::IsAimable(a, air) && a.body.pos.y >= minY && (!filter || filter(a));
}

// Attempts of GetRandomPosAtkRange before it settles for a point clamped onto the field.
constexpr int kMaxRandomPosAttempts = 64;
// Largest densest-point grid scanned (a 20 x 40 map has 861 points).
constexpr std::int64_t kMaxDensityCells = 1 << 20;

// The lowest and highest integer p in [gridLo, gridHi] with |c - p| <= r, as the scan tests it.
bool WindowSpan(float c, float r, int gridLo, int gridHi, int& lo, int& hi) {
  if (!std::isfinite(c)) return false;
  auto inside = [&](int p) { return std::fabs(c - static_cast<float>(p)) <= r; };
  // A first guess in double, clamped to the grid before the cast to int. For c = 2.3 and r = 1.5
  // it gives ceil(0.8) = 1 to floor(3.8) = 3; on a grid that ends at 2 the span is 1 to 2.
  double a = std::ceil(static_cast<double>(c) - r);
  double b = std::floor(static_cast<double>(c) + r);
  if (b < gridLo || a > gridHi) return false;
  lo = static_cast<int>(std::max<double>(a, gridLo));
  hi = static_cast<int>(std::min<double>(b, gridHi));
  // Settle the ends on the float test itself, so that rounding never moves an edge.
  while (lo - 1 >= gridLo && inside(lo - 1)) --lo;
  while (lo <= hi && !inside(lo)) ++lo;
  while (hi + 1 <= gridHi && inside(hi + 1)) ++hi;
  while (hi >= lo && !inside(hi)) --hi;
  // The span is empty when the window falls between two whole numbers: c = 0.5 and r = 0.2 give lo
  // = 1 and hi = 0.
  return lo <= hi;
}
}  // namespace detail_AimHelper

// Decides whether a unit may be a target at all: alive by status and by HP, and under none of the
// three statuses that hide it from aiming. With air set, ground and flying units both qualify;
// without it flying units are left out.
bool AimHelper::IsAimable(const Actor& a, bool air) {
  const Status& st = a.status;
  if (st.Get(config::StatusTag::Dead) >= 1) return false;
  // Written as a negated comparison so that an HP value that is not a number is turned away too.
  if (!(a.hp.val > 0)) return false;
  if (st.Get(config::StatusTag::NoAimed) >= 1 || st.Get(config::StatusTag::NoAimed2) >= 1 ||
      st.Get(config::StatusTag::NpcOnly) >= 1) {
    return false;
  }
  return air || !HasFlag(a.tags, config::UnitTag::Air);
}

// Needs both statuses at once: a unit that merely cannot move, or merely cannot use skills, does
// not count. The Control modes of FindEnemy use this as their filter.
bool AimHelper::IsUnderControl(Actor& actor) {
  return actor.status.Get(config::StatusTag::ForbidSkill) > 0 && actor.status.Get(config::StatusTag::ForbidMove) > 0;
}

bool AimHelper::HasEnemyInRange(std::int32_t aim, NpcList& npcList, platform::Vector3 pos, float range, bool air) {
  const auto mode = static_cast<AimMode>(aim);
  const bool byHeight = mode == AimMode::MinY || mode == AimMode::RandomPos || mode == AimMode::RandomX;
  // The small slack lets a unit exactly on the edge pass the strict comparison: range 5 gives
  // 25.001 against a squared distance of 25. The height test below has no slack, and it looks at y
  // alone, however far to the side the unit is.
  const float reach = range * range + 0.001f;
  for (int i = 0; i < npcList.Count(); ++i) {
    Actor& a = npcList.GetRawBuffer()[i].actor;
    if (!IsAimable(a, air)) continue;
    if (byHeight ? a.body.pos.y < pos.y + range : detail_AimHelper::Dist2(a.body.pos, pos) < reach) return true;
  }
  return false;
}

std::int32_t AimHelper::FindEnemy(NpcList& npcList, bool air, const EnemyFilter& filter) {
  // Here a missing filter is an error of the caller and throws; the overload that takes an aim
  // mode checks for it first and answers -1.
  if (!filter) throw std::invalid_argument("[AimHelper] FindEnemy filter == null");
  for (int i = 0; i < npcList.Count(); ++i) {
    Actor& a = npcList.GetRawBuffer()[i].actor;
    if (IsAimable(a, air) && filter(a)) return i;
  }
  return -1;
}

std::int32_t AimHelper::FindEnemy(std::int32_t aim, NpcList& npcList, platform::Vector3 pos, float range, bool air,
                                  IRandomSource& random, float minY, const EnemyFilter& filter) {
  static const EnemyFilter kControlled = &AimHelper::IsUnderControl;
  switch (static_cast<AimMode>(aim)) {
    case AimMode::None:
      if (!filter) {
        // A searching skill whose data gives it no aim mode: no target, not a thrown frame.
        core::Log::Error("[AimHelper] FindEnemy filter == null");
        return -1;
      }
      // With this mode the filter alone decides among aimable units: position, range and minY are
      // not passed on, and the first match in list order wins.
      return FindEnemy(npcList, air, filter);
    case AimMode::Nearest:
      return FindNearestEnemy(npcList, pos, range, air, minY, filter);
    case AimMode::Random:
      return FindRandomEnemy(npcList, pos, range, air, random, minY, filter);
    case AimMode::MinY:
      // The upper limit is relative to the shooter: pos.y = -8 and range 12 stop at 4.
      // MinY_RangeAsAbsMaxY below passes the range as the height itself, so the same numbers stop
      // at 12.
      return FindMinYEnemy(npcList, air, pos.y + range, minY, filter);
    case AimMode::HPMax:
      return FindHPMaxEnemy(npcList, pos, range, air, minY, filter);
    case AimMode::ControlNearest: {
      // The Control modes search twice, first among controlled units and then among everyone, so
      // they still find a target when nobody is under control.
      const std::int32_t i = FindNearestEnemy(npcList, pos, range, air, minY, kControlled);
      return i >= 0 ? i : FindNearestEnemy(npcList, pos, range, air, minY);
    }
    case AimMode::ControlRandom: {
      // A first pass that finds nobody makes no random draws, because FindRandomEnemy draws just
      // for units that qualify; the second pass then starts from an untouched sequence.
      const std::int32_t i = FindRandomEnemy(npcList, pos, range, air, random, minY, kControlled);
      return i >= 0 ? i : FindRandomEnemy(npcList, pos, range, air, random, minY);
    }
    case AimMode::ControlMinY: {
      const std::int32_t i = FindMinYEnemy(npcList, air, pos.y + range, minY, kControlled);
      return i >= 0 ? i : FindMinYEnemy(npcList, air, pos.y + range, minY);
    }
    case AimMode::Farest:
      return FindFarestEnemy(npcList, pos, range, air, minY, filter);
    case AimMode::MinY_RangeAsAbsMaxY:
      return FindMinYEnemy(npcList, air, range, minY, filter);
    default:
      // Modes that have no search here, RandomPos and RandomX among them, end up with no target.
      return -1;
  }
}

std::int32_t AimHelper::FindNearestEnemy(NpcList& npcList, platform::Vector3 pos, float range, bool air, float minY,
                                         const EnemyFilter& filter) {
  std::int32_t best = -1;
  // Starting the best distance at the range limit makes one comparison do both jobs: it keeps out
  // units beyond reach and finds the closest. The strict test leaves the earlier unit in place on
  // a tie.
  float bestD = range * range + 0.001f;
  for (int i = 0; i < npcList.Count(); ++i) {
    Actor& a = npcList.GetRawBuffer()[i].actor;
    if (!detail_AimHelper::Accept(a, air, minY, filter)) continue;
    const float d = detail_AimHelper::Dist2(a.body.pos, pos);
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  return best;
}

// The range parameter has no name and takes no part in the search. As the best distance starts at
// 0, a unit standing exactly on pos is not chosen.
std::int32_t AimHelper::FindFarestEnemy(NpcList& npcList, platform::Vector3 pos, float, bool air, float minY,
                                        const EnemyFilter& filter) {
  std::int32_t best = -1;
  float bestD = 0;
  for (int i = 0; i < npcList.Count(); ++i) {
    Actor& a = npcList.GetRawBuffer()[i].actor;
    if (!detail_AimHelper::Accept(a, air, minY, filter)) continue;
    const float d = detail_AimHelper::Dist2(a.body.pos, pos);
    if (d > bestD) {
      bestD = d;
      best = i;
    }
  }
  return best;
}

std::int32_t AimHelper::FindRandomEnemy(NpcList& npcList, platform::Vector3 pos, float range, bool air, IRandomSource& random,
                                        float minY, const EnemyFilter& filter) {
  std::int32_t best = -1;
  float bestV = -1;
  const float reach = range * range;
  for (int i = 0; i < npcList.Count(); ++i) {
    Actor& a = npcList.GetRawBuffer()[i].actor;
    if (!detail_AimHelper::Accept(a, air, minY, filter)) continue;
    if (detail_AimHelper::Dist2(a.body.pos, pos) > reach) continue;
    // Every qualifying unit in range gets one draw and the highest wins, which gives them equal
    // chances in a single pass without counting them first. Three candidates use up three draws,
    // so the range test has to stay ahead of this line. Starting from -1 lets even a draw of 0
    // win.
    const float v = static_cast<float>(random.Next(2147483647));
    if (v > bestV) {
      bestV = v;
      best = i;
    }
  }
  return best;
}

std::int32_t AimHelper::FindMinYEnemy(NpcList& npcList, bool air, float maxY, float minY, const EnemyFilter& filter) {
  std::int32_t best = -1;
  // The limit itself is excluded: a unit qualifies from minY up to, but not including, maxY.
  // Sideways distance plays no part.
  float bestY = maxY;
  for (int i = 0; i < npcList.Count(); ++i) {
    Actor& a = npcList.GetRawBuffer()[i].actor;
    if (!detail_AimHelper::Accept(a, air, minY, filter)) continue;
    if (a.body.pos.y < bestY) {
      bestY = a.body.pos.y;
      best = i;
    }
  }
  return best;
}

std::int32_t AimHelper::FindHPMaxEnemy(NpcList& npcList, platform::Vector3 pos, float range, bool air, float minY,
                                       const EnemyFilter& filter) {
  std::int32_t best = -1;
  double bestHp = -1;
  const float reach = range * range;
  for (int i = 0; i < npcList.Count(); ++i) {
    Actor& a = npcList.GetRawBuffer()[i].actor;
    if (!detail_AimHelper::Accept(a, air, minY, filter)) continue;
    if (detail_AimHelper::Dist2(a.body.pos, pos) > reach) continue;
    // Compares maximum HP, so a unit with 20 left of 420 is preferred to a full one with 120.
    if (a.hp.max > bestHp) {
      bestHp = a.hp.max;
      best = i;
    }
  }
  return best;
}

std::int32_t AimHelper::FindCircularSectorEnemy(NpcList& npcList, platform::Vector3 pos, platform::Vector3 playerDir, float range,
                                                float limitAngle, bool air) {
  std::int32_t best = -1;
  float bestD = range * range + 0.001f;
  for (int i = 0; i < npcList.Count(); ++i) {
    Actor& a = npcList.GetRawBuffer()[i].actor;
    if (!IsAimable(a, air)) continue;
    // Points from pos to the unit, since the sector has its tip at pos. The distance is tested
    // first, so the sector test runs just for units closer than the best so far.
    const platform::Vector3 v{a.body.pos.x - pos.x, a.body.pos.y - pos.y, a.body.pos.z - pos.z};
    const float d = v.x * v.x + v.y * v.y + v.z * v.z;
    if (d < bestD && MathHelper::IsPointInCircularSector(bestD, v, playerDir, limitAngle)) {
      bestD = d;
      best = i;
    }
  }
  return best;
}

// Collects the indices in list order for units from minY up to, but not including, maxY. The
// vector is emptied first, so nothing from an earlier call stays in it even when the answer is
// false.
bool AimHelper::FindAllEnemy(std::vector<std::int32_t>* result, NpcList& npcList, bool air, float maxY, float minY,
                             const EnemyFilter& filter) {
  if (!result) return false;
  result->clear();
  for (int i = 0; i < npcList.Count(); ++i) {
    Actor& a = npcList.GetRawBuffer()[i].actor;
    if (detail_AimHelper::Accept(a, air, minY, filter) && a.body.pos.y < maxY) result->push_back(i);
  }
  return !result->empty();
}

// ---- points on the field ------------------------------------------------------------

platform::Vector3 AimHelper::GetRandomPosYAxis(BattleWorld& world, platform::Vector3 pos, float range, float minY) {
  const float sx = world.map.mapSize.x, sy = world.map.mapSize.y;
  // Two draws in a fixed order, the first for x and the second for y. On a map 20 wide, r1 = 0.75
  // gives x = 10 * (1.5 - 1) = 5.
  const double r1 = world.random->NextDouble();
  const double r2 = world.random->NextDouble();
  const float x = static_cast<float>(sx / 2 * (2 * r1 - 1));
  // The lower bound is the highest of the map's bottom edge, minY and the player unit's height.
  const float low = std::max({-sy / 2, minY, world.player().actor.body.pos.y});
  const float high = std::min(sy / 2, pos.y + range);
  const float y = static_cast<float>(low + (high - low) * r2);
  return {x, y, 0};
}

platform::Vector3 AimHelper::GetRandomX(BattleWorld& world, platform::Vector3 pos, float range, float) {
  const float sx = world.map.mapSize.x, sy = world.map.mapSize.y;
  const double r = world.random->NextDouble();
  // Takes a single draw, for x; y is the top of the reach, cut off at the map's upper edge.
  return {static_cast<float>(sx / 2 * (2 * r - 1)), std::min(sy / 2, pos.y + range), 0};
}

platform::Vector3 AimHelper::GetRandomPosAtkRange(BattleWorld& world, platform::Vector3 pos, float range, float minY) {
  const float sx = world.map.mapSize.x, sy = world.map.mapSize.y;
  const float low = std::max({-sy / 2, minY, world.player().actor.body.pos.y});
  platform::Vector3 candidate = pos;
  for (int attempt = 0; attempt < detail_AimHelper::kMaxRandomPosAttempts; ++attempt) {
    // The angle is measured from straight up, which is why x uses the sine and y the cosine. An
    // angle of 30 degrees, range 10 and r = 0.5 land 2.5 to the side and about 4.33 up. An attempt
    // draws once from each of the two generators, so rejected attempts move both sequences on.
    const float theta = world.EngineRandom().Range(-90.0f, 90.0f) * 3.14159265358979f / 180.0f;
    const double r = world.random->NextDouble();
    candidate = {static_cast<float>(pos.x + std::sin(theta) * range * r), static_cast<float>(pos.y + std::cos(theta) * range * r),
                 pos.z};
    if (candidate.y >= low && candidate.x >= -sx / 2 && candidate.x <= sx / 2) return candidate;
  }
  // No reachable point on the field (reach below the lowest line, or a field without width):
  // the last candidate, pulled onto the field, instead of an endless draw.
  core::Log::Warn("[AimHelper] GetRandomPosAtkRange found no point on the field within reach; clamped");
  // The bounds are sorted before the clamp because std::clamp requires the low one not to exceed
  // the high one, which a negative width would break.
  candidate.x = std::clamp(candidate.x, std::min(-sx / 2, sx / 2), std::max(-sx / 2, sx / 2));
  candidate.y = std::max(candidate.y, low);
  return candidate;
}

// Finds the whole-number point whose square window (effectRange to either side in x and in y)
// holds the most units. Cost grows with the grid size plus the number of units, not with their
// product.
platform::Vector3 AimHelper::GetMaxDensityPos(BattleWorld& world, NpcList& npcList, bool air, float effectRange, float maxY,
                                              float minY, const EnemyFilter& filter) {
  const float sx = world.map.mapSize.x, sy = world.map.mapSize.y;
  // Rounded inwards so the points stay on the field: a width of 20 gives x from -10 to 10, which
  // is 21 columns.
  const double yLoF = std::ceil(std::max(-sy / 2, minY));
  const double yHiF = std::floor(std::min(sy / 2, maxY));
  const double xLoF = std::ceil(-sx / 2);
  const double xHiF = std::floor(sx / 2);
  // Has to come before the casts below, as converting a value that is not finite to an integer is
  // undefined.
  if (!std::isfinite(yLoF) || !std::isfinite(yHiF) || !std::isfinite(xLoF) || !std::isfinite(xHiF) ||
      !std::isfinite(effectRange)) {
    core::Log::Error("[AimHelper] GetMaxDensityPos: the map or the bounds are not finite");
    return {};
  }
  // An empty grid or a negative window gives the same default vector as the error cases and as
  // finding no unit, so the caller cannot tell these apart.
  if (yHiF < yLoF || xHiF < xLoF || effectRange < 0) return {};
  const std::int64_t w = static_cast<std::int64_t>(xHiF - xLoF) + 1;
  const std::int64_t h = static_cast<std::int64_t>(yHiF - yLoF) + 1;
  if (w * h > detail_AimHelper::kMaxDensityCells) {
    core::Log::Error("[AimHelper] GetMaxDensityPos: a grid of " + std::to_string(w) + " x " + std::to_string(h) +
                     " points is too large to scan");
    return {};
  }
  const int xLo = static_cast<int>(xLoF), xHi = static_cast<int>(xHiF);
  const int yLo = static_cast<int>(yLoF), yHi = static_cast<int>(yHiF);

  // Each enemy adds 1 to the rectangle of points whose window holds it: a 2-D
  // difference grid summed once gives every point's count, in the scan's order.
  thread_local std::vector<std::int32_t> grid;
  // One spare column, and below one spare row, take the closing marks of rectangles that reach the
  // last point. The assign clears what the previous call on this thread left behind.
  const std::size_t gw = static_cast<std::size_t>(w) + 1;
  grid.assign(gw * (static_cast<std::size_t>(h) + 1), 0);
  bool any = false;
  for (int i = 0; i < npcList.Count(); ++i) {
    Actor& a = npcList.GetRawBuffer()[i].actor;
    // minY and maxY limit the points, not the units: a unit outside that band still counts for
    // points whose window reaches it.
    if (!IsAimable(a, air) || (filter && !filter(a))) continue;
    int x0, x1, y0, y1;
    if (!detail_AimHelper::WindowSpan(a.body.pos.x, effectRange, xLo, xHi, x0, x1)) continue;
    if (!detail_AimHelper::WindowSpan(a.body.pos.y, effectRange, yLo, yHi, y0, y1)) continue;
    const std::size_t cx0 = static_cast<std::size_t>(x0 - xLo), cx1 = static_cast<std::size_t>(x1 - xLo) + 1;
    const std::size_t cy0 = static_cast<std::size_t>(y0 - yLo), cy1 = static_cast<std::size_t>(y1 - yLo) + 1;
    // Four corner marks stand for the whole rectangle. On one row, columns 1 to 2 get +1 at 1 and
    // -1 at 3, and the running sum reads 0, 1, 1, 0.
    grid[cy0 * gw + cx0] += 1;
    grid[cy0 * gw + cx1] -= 1;
    grid[cy1 * gw + cx0] -= 1;
    grid[cy1 * gw + cx1] += 1;
    any = true;
  }
  if (!any) return {};
  // Prefix sums in place, then the first strict maximum in scan order (y outer, x inner).
  std::int32_t best = 0;
  platform::Vector3 result;
  for (std::int64_t row = 0; row < h; ++row) {
    for (std::int64_t col = 0; col < w; ++col) {
      // Own mark plus the sums to the left and below in y, minus the diagonal one that both
      // contain. The neighbours must already be summed, so rows and columns have to go upwards.
      std::int32_t v = grid[row * gw + col];
      if (col > 0) v += grid[row * gw + col - 1];
      if (row > 0) v += grid[(row - 1) * gw + col];
      if (row > 0 && col > 0) v -= grid[(row - 1) * gw + col - 1];
      grid[row * gw + col] = v;
      // The strict test keeps the first of equal counts: the lowest y, then the lowest x. At least
      // one unit was marked, so some point reaches 1 and result is set.
      if (v > best) {
        best = v;
        result = {static_cast<float>(xLo + col), static_cast<float>(yLo + row), 0};
      }
    }
  }
  return result;
}

}  // namespace battle
