/*
 * Turns map settings into a zig-zag path and keeps the snake's position on it as a time, not a
 * distance. The constructor lays the path once; Move then advances the head's time, and
 * GetCurrentPos places the other elements a fixed time behind it. Knock-backs are given in world
 * units, so the chain rules convert them with path length and total time before lowering that same
 * time. Those rules hold no state of their own: the caller passes in the push, the time and the
 * attribute record, and stores the returned time.
 */
#include "battle/modes/SnakePath.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "battle/core/BattleRows.h"
#include "core/Log.h"

namespace battle {

namespace detail_SnakePath {
// `stof` throws when there is no number or it is out of range, and the catch turns that into an
// empty result. It also accepts "inf" and "nan", which the finite check rejects.
std::optional<float> ParseFloat(std::string_view text) {
  try {
    std::size_t used = 0;
    const std::string s(text);
    const float v = std::stof(s, &used);
    if (used == 0 || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
}  // namespace detail_SnakePath

SnakeMapSettings SnakeMapSettings::Read(const config::MapParameterTable* parameters) {
  SnakeMapSettings out;
  if (!parameters) {
    core::Log::Error("Cannot find mapParameter");
    return out;
  }
  if (const config::MapParameter* duration = parameters->Get("SnakeMoveTotalDuration")) {
    if (const auto v = detail_SnakePath::ParseFloat(duration->sValue)) out.totalTime = *v;
  } else {
    core::Log::Error("Cannot find SnakeMoveTotalDuration in mapParameter");
  }
  if (const config::MapParameter* anger = parameters->Get("SnakeAngerTime")) {
    if (const auto v = detail_SnakePath::ParseFloat(anger->sValue)) out.angerTime = *v;
  }
  if (const config::MapParameter* pct = parameters->Get("SnakeAngerDistancePct")) {
    if (const auto v = detail_SnakePath::ParseFloat(pct->sValue)) out.angerDistancePct = *v;
  }
  return out;
}

SnakePath::SnakePath(float mapWidth, float mapHeight, float wallY, float totalTime)
    : start_(0.0f, mapHeight * 0.5f),
      end_(0.0f, wallY),
      currentPoint_(start_),
      totalTime_(totalTime > 0.0f && std::isfinite(totalTime) ? totalTime : 60.0f),
      path_(start_) {
  Build(mapWidth);
}

void SnakePath::Build(float mapWidth) {
  currentPoint_ = start_;
  // With a start at y 50 and the wall at -45, the 95 units less 5 of padding give six rows of 15.
  space_ = (std::fabs(end_.y - start_.y) - PaddingTop - PaddingBottom) / static_cast<float>(RowCount);
  const float side = mapWidth * 0.6f * 0.5f;
  for (int row = 0; row < RowCount; ++row) {
    const float y = currentPoint_.y;
    // The first row starts at x 0 and so runs to the right; after that the sides alternate.
    const float x = currentPoint_.x <= 0.0f ? side : -side;
    path_.AddLine({x, y});
    const float c = x > 0.0f ? x + Radius : x - Radius;
    // Two curves make the U-turn: out to Radius beyond the row's end at half the row height, then
    // back to the same x one row lower.
    path_.AddBezier({c, y - space_ * 0.5f}, {c, y}, BezierChords);
    path_.AddBezier({x, y - space_}, {c, y - space_}, BezierChords);
    currentPoint_ = {x, y - space_};
  }
  const float y = currentPoint_.y;
  path_.AddLine({currentPoint_.x > 0.0f ? 1.5f : -3.0f, y});
  path_.AddBezier({0.0f, y - Radius}, {0.0f, y}, BezierChords);
  path_.AddLine(end_);
  currentPoint_ = end_;
  const float length = path_.TotalLength();
  // Converts the spacing into time: on a path of 120 units and 60 s, 0.6 units become 0.3 s.
  intervalSec_ = length > 0.0f ? Interval / length * totalTime_ : totalTime_;
  currentTime = 0.0f;
}

bool SnakePath::Move(float deltaTime, float speedPct) {
  const float old = currentTime;
  currentTime += deltaTime * (1.0f + 0.5f * speedPct);
  if (currentTime > totalTime_) currentTime = totalTime_;
  return currentTime != old;
}

platform::Vector3 SnakePath::GetCurrentPos(int index) const {
  // At time 2 with 0.3 s spacing, element 10 is at -1 s and waits at the start.
  const float t = (currentTime - intervalSec_ * static_cast<float>(index)) / totalTime_;
  const platform::Vector2 p = t < 0.0f ? start_ : path_.GetPointAt(t);
  return {p.x, p.y, 0.0f};
}

bool SnakePath::IsAngry(float battleTime) const {
  if (angerTime >= 0.0f && battleTime >= angerTime) return true;
  return angerDistancePct >= 0.0f && currentTime / totalTime_ >= angerDistancePct;
}

float SnakeChainRules::StartChainPush(Push& push, float distance, float pushTime) {
  if (!(distance > 0.0f) || push.priority < 0) return 0.0f;
  if (!(pushTime > 0.0f)) return distance;
  push.needHandle = true;
  // Slowing evenly to zero halves the average speed, hence the factor 2: 6 units in 2 s start at
  // speed 6 and lose 3 per second.
  push.speed = 2.0f * distance / pushTime;
  push.id = 0;
  push.dir = platform::Vector3();
  push.flag = 0;
  push.deceleration = push.speed / pushTime;
  push.priority = 0;
  return 0.0f;
}

float SnakeChainRules::StepBack(float distance, float currentTime, float pathLength, float totalTime) {
  if (!(distance > 0.0f) || !(pathLength > 0.0f)) return currentTime;
  // 12 units on a 120-unit path of 60 s take back 6 s.
  return std::max(0.0f, currentTime - distance / pathLength * totalTime);
}

float SnakeChainRules::StepChainPush(Push& push, float dt, float currentTime, float pathLength, float totalTime) {
  const float v = push.speed;
  if (!(v > 0.0f)) return currentTime;
  const float v2 = v - push.deceleration * dt;
  // The average of the old and new speed gives the exact distance under even slowing. From 6 with
  // deceleration 3, a 0.5 s step averages 5.25 and moves 2.625 units.
  const float a = (v + v2) * 0.5f;
  if (a <= 0.0f) {
    push.speed = 0.0f;
    return currentTime;
  }
  push.speed = v2;
  if (a * dt > 0.0f) return StepBack(a * dt, currentTime, pathLength, totalTime);
  return currentTime;
}

void SnakeChainRules::LowerChainSpeed(std::shared_ptr<Attribute>& snakeAttribute, const Attribute& element, bool firstOfFrame) {
  if (!snakeAttribute) {
    snakeAttribute = std::make_shared<Attribute>(element);
    return;
  }
  // Starting afresh each frame lets an ended slow wear off; otherwise the minimum could never rise
  // again.
  if (firstOfFrame) {
    *snakeAttribute = element;
    return;
  }
  const double speed = element[AttributeType::SpeedPct];
  if (speed < (*snakeAttribute)[AttributeType::SpeedPct]) (*snakeAttribute)[AttributeType::SpeedPct] = speed;
}

}  // namespace battle
