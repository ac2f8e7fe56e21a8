/*
 * Joins segments end to start and answers points by walked distance. A path query turns its
 * fraction into a distance, adds up segment lengths in the order they were added until one holds
 * it, and hands that segment the remainder. A line divides the remainder by its length; a curve
 * looks it up in a table of running lengths filled once by its constructor. The vector helpers at
 * the end share no state with the path.
 */
#include "view/render/MixedPath.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"

namespace view {

using platform::Vector2;
using platform::Vector3;

Vector2 LineSegment::GetPointAt(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  return start_ + (end_ - start_) * t;
}

Vector2 LineSegment::GetPointByDistance(float distance) const {
  const float length = Length();
  // The negated comparison sends a NaN length down this return as well as zero, so the division
  // below never sees either.
  if (!(length > 0.0f)) return start_;
  return GetPointAt(distance / length);
}

BezierSegment::BezierSegment(Vector2 start, Vector2 control, Vector2 end, int segmentCount)
    : start_(start), control_(control), end_(end), segmentCount_(std::max(1, segmentCount)) {
  // One entry more than there are steps: entry 0 stays 0, so step i runs from entry i to entry i +
  // 1.
  arcLengths_.assign(static_cast<std::size_t>(segmentCount_) + 1, 0.0f);
  Vector2 prev = GetPointAt(0.0f);
  float sum = 0.0f;
  for (int i = 1; i <= segmentCount_; ++i) {
    const Vector2 p = GetPointAt(static_cast<float>(i) / static_cast<float>(segmentCount_));
    sum += Vector2::Distance(prev, p);
    arcLengths_[static_cast<std::size_t>(i)] = sum;
    prev = p;
  }
  length_ = sum;
}

Vector2 BezierSegment::GetPointAt(float t) const {
  const float u = 1.0f - t;
  return start_ * (u * u) + control_ * (2.0f * u * t) + end_ * (t * t);
}

Vector2 BezierSegment::GetPointByDistance(float distance) const {
  const float n = static_cast<float>(segmentCount_);
  float t = 1.0f;
  for (int i = 0; i < segmentCount_; ++i) {
    const float a = arcLengths_[static_cast<std::size_t>(i)];
    const float b = arcLengths_[static_cast<std::size_t>(i) + 1];
    // The first match wins, so a distance on a border belongs to the earlier step. With entries 0,
    // 1, 3, 6, 10, distance 2 lies halfway through step 1 (t 0.25 to 0.5) and gives t = 0.375.
    if (a <= distance && distance <= b) {
      const float t0 = static_cast<float>(i) / n;
      const float t1 = static_cast<float>(i + 1) / n;
      // A step of length 0 answers its own start rather than a point that is no number.
      t = b > a ? t0 + (distance - a) / (b - a) * (t1 - t0) : t0;
      break;
    }
  }
  return GetPointAt(t);
}

void MixedPath::AddLine(Vector2 end) {
  auto seg = std::make_unique<LineSegment>(lastPoint_, end);
  // The length is read before the move, which leaves seg null.
  totalLength_ += seg->Length();
  segments_.push_back(std::move(seg));
  lastPoint_ = end;
}

void MixedPath::AddBezier(Vector2 end, Vector2 control, int segmentCount) {
  auto seg = std::make_unique<BezierSegment>(lastPoint_, control, end, segmentCount);
  totalLength_ += seg->Length();
  segments_.push_back(std::move(seg));
  lastPoint_ = end;
}

Vector2 MixedPath::GetPointAt(float t) const { return GetPointByDistance(totalLength_ * t); }

Vector2 MixedPath::GetPointByDistance(float distance) const {
  if (segments_.empty()) {
    core::Log::Error("[MixedPath] the path has no segment to answer a point");
    return lastPoint_;
  }
  float sum = 0.0f;
  for (const auto& seg : segments_) {
    // With lengths 4 and 6, distance 7 passes the first segment and asks the second for 3. A
    // negative distance goes unchanged to the first segment, which applies its own rule.
    if (distance <= sum + seg->Length()) return seg->GetPointByDistance(distance - sum);
    sum += seg->Length();
  }
  return segments_.back()->GetPointByDistance(segments_.back()->Length());
}

float TransformUtil::GetDistance(Vector3 start, Vector3 end) { return Vector3::Distance(start, end); }

float TransformUtil::GetDistance(Vector2 start, Vector2 end) { return Vector2::Distance(start, end); }

// Fills offset in both modes; isSqr only skips the square root, so an offset of (0, 2, 0) answers
// 4 instead of 2.
float TransformUtil::GetDistance(Vector3 start, Vector3 end, bool isSqr, Vector3& offset) {
  offset = end - start;
  return isSqr ? offset.SqrMagnitude() : offset.Magnitude();
}

float TransformUtil::GetDistance_F(float startX, float startY, float endX, float endY) {
  const float dx = endX - startX, dy = endY - startY;
  return std::sqrt(dx * dx + dy * dy);
}

Vector3 TransformUtil::GetBetweenPointForDistance(Vector3 start, Vector3 end, float distance) {
  const Vector3 d = end - start;
  const float m = d.Magnitude();
  if (m <= 0.00001f) return start;
  return start + d * (distance / m);
}

Vector3 TransformUtil::GetBetweenPointForPercent(Vector3 start, Vector3 end, float percent) {
  const Vector3 d = end - start;
  const float m = d.Magnitude();
  if (m <= 0.00001f) return start;
  // Percent is not clamped: 8 on the way from x = 1 to x = 2 gives x = 9.
  return start + d / m * (m * percent);
}

}  // namespace view
