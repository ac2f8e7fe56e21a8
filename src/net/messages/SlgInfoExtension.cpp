/*
 * Computes what holds at a given moment from stored tiles, times and values: a unit's world
 * position, a camp's remaining build time, the attacks left on a monster and a defence value.
 * GetWorldPos leads moving units through CalculatePos and GetTime, and standing ones straight to
 * TileToWorld. No state is kept here; the map centre, the challenge limit and the default clock
 * are read from the rules in use.
 */
#include "net/messages/SlgInfoExtension.h"

#include <algorithm>
#include <limits>

#include "net/messages/SlgUnitRules.h"
#include "net/messages/slgworld.pb.h"

namespace pbproto {

namespace detail_SlgInfoExtension {

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  // Subtraction overflows only when a and b differ in sign, so the sign of b tells which end was
  // passed: taking away a negative runs over the top.
  return b < 0 ? kMax64 : kMin64;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b < 0 ? kMin64 : kMax64;
}

std::int64_t SaturatingMul(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) != (b < 0) ? kMin64 : kMax64;
}

}  // namespace detail_SlgInfoExtension

SlgWorldPos SlgInfoExtension::TileToWorld(std::int32_t tileIndex) {
  const auto& center = GetSlgUnitRules().Parameters().SlgWorldCenter;
  const float cx = center.size() > 0 ? center[0] : 0.0f;
  const float cy = center.size() > 1 ? center[1] : 0.0f;
  const float x = static_cast<float>(TileColumn(tileIndex));
  const float y = static_cast<float>(TileRow(tileIndex));
  // Columns and rows run diagonally: a column step moves (+1.3125, +0.875), a row step (-1.3125,
  // +0.875). With the centre at (0, 0), column 3 and row 1 give (2.625, 4.375).
  return {cx + (x - y) * 1.3125f, cy + (x + y) * 0.875f + 0.875f};
}

bool SlgInfoExtension::GetWorldPos(const ISlgUnitInfo* unitInfo, std::int64_t nowMs, SlgWorldPos& worldPos) {
  // A null unitInfo fails both casts and ends in the reset position and false.
  if (const auto* movable = dynamic_cast<const ISlgMovableUnitInfo*>(unitInfo)) {
    SlgWorldPos start, target;
    worldPos = CalculatePos(*movable, nowMs, start, target);
    return true;
  }
  if (const auto* aoi = dynamic_cast<const ISlgAoiUnitInfo*>(unitInfo)) {
    worldPos = TileToWorld(aoi->TileIndex());
    return true;
  }
  worldPos = {};
  return false;
}

SlgWorldPos SlgInfoExtension::CalculatePos(const ISlgMovableUnitInfo& unit, std::int64_t nowMs, SlgWorldPos& start,
                                           SlgWorldPos& target) {
  start = TileToWorld(unit.StartTileIndex());
  target = TileToWorld(unit.TargetTileIndex());
  float t = GetTime(unit, nowMs);
  if (t >= 1.0f) return target;
  // Before the start t is negative; the clamp holds the unit on its start tile.
  t = std::clamp(t, 0.0f, 1.0f);
  return {start.x + (target.x - start.x) * t, start.y + (target.y - start.y) * t};
}

float SlgInfoExtension::GetTime(const ISlgMovableUnitInfo& unit, std::int64_t nowMs) {
  const auto startMs = static_cast<std::int64_t>(static_cast<std::uint64_t>(unit.MoveStartTime()) * 1000u);
  const auto endMs = static_cast<std::int64_t>(static_cast<std::uint64_t>(unit.MoveEndTime()) * 1000u);
  const std::int64_t duration = endMs - startMs;
  // An empty or reversed span counts as arrived, which also keeps zero out of the division. The
  // result is otherwise unclamped: a move from 100 s to 110 s gives 0.25 at 102500 ms and 1.5 at
  // 115000 ms.
  if (duration < 1) return 1.0f;
  return static_cast<float>(detail_SlgInfoExtension::SaturatingSub(nowMs, startMs)) / static_cast<float>(duration);
}

bool SlgInfoExtension::IsBuilding(const ISlgTempCampInfo& info, std::int64_t time) {
  return time < static_cast<std::int64_t>(info.BuildEndTime());
}

std::int64_t SlgInfoExtension::GetBuildLeftDuration(const ISlgTempCampInfo& info, std::int64_t now) {
  return std::max<std::int64_t>(0, detail_SlgInfoExtension::SaturatingSub(info.BuildEndTime(), now));
}

std::int32_t SlgInfoExtension::GetLeftChallengeCount(const SlgMonsterDetailNotify& info) {
  // A limit of 3 with 5 passed gives -2, which the clamp turns into 0.
  const std::int64_t left = static_cast<std::int64_t>(GetSlgUnitRules().Parameters().SlgMonsterOneTeamChallengeTimes) -
                            static_cast<std::int64_t>(info.PassedTagTimes());
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max()));
}

std::int64_t SlgInfoExtension::GetCurrentDefenseValue(const ISlgDefenseInfo& info) {
  return GetCurrentDefenseValue(info, GetSlgUnitRules().UnixTimeSeconds());
}

std::int64_t SlgInfoExtension::GetCurrentDefenseValue(const ISlgDefenseInfo& info, std::int64_t nowSeconds) {
  using namespace detail_SlgInfoExtension;
  const std::int64_t stored = info.DefenseValue();
  const std::uint32_t last = info.LastDefenseDeltaTime();
  const std::int64_t delta = info.DefenseDeltaValue();
  // The early returns give the stored value as it is, without the bounds applied at the end.
  if (last == 0 || delta == 0) return stored;
  const std::int64_t elapsed = SaturatingSub(nowSeconds, last);
  const std::uint32_t period = info.DefenseCD();
  if (elapsed < 1 || period == 0) return stored;
  const std::int64_t periods = elapsed / period;
  if (periods < 1) return stored;
  // Only whole periods count: stored 500, delta 20, period 60, last 1000 and now 1150 give 2
  // periods and 540, or 530 when DefenseMax is 530. A negative delta lowers the value, but not
  // below 0.
  const std::int64_t value = SaturatingAdd(stored, SaturatingMul(periods, delta));
  if (value < 0) return 0;
  const std::int64_t max = info.DefenseMax();
  if (value > max) return max;
  return value;
}

}  // namespace pbproto
