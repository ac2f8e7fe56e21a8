// A 2D path of straight lines and quadratic Bezier curves joined end to start,
// walked by arc length: t in 0..1 maps to the point at that fraction of the
// total length, so a steadily growing t moves at constant speed. Lengths are
// measured once when a piece is added; queries allocate nothing.
//
//   view::MixedPath path({0, 0});
//   path.AddLine({4, 0});
//   path.AddBezier({8, 4}, {8, 0}, 16);   // end first, then the control point
//   platform::Vector2 p = path.GetPointAt(0.5f);
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Vector.h"

namespace view {

class IPathSegment {
 public:
  virtual ~IPathSegment() = default;
  virtual float Length() const = 0;
  virtual platform::Vector2 GetPointAt(float t) const = 0;
  virtual platform::Vector2 GetPointByDistance(float distance) const = 0;
};

class LineSegment final : public IPathSegment {
 public:
  LineSegment(platform::Vector2 start, platform::Vector2 end) : start_(start), end_(end) {}
  float Length() const override { return platform::Vector2::Distance(start_, end_); }
  // t clamped to 0..1.
  platform::Vector2 GetPointAt(float t) const override;
  // The fraction distance / length, clamped; a line of length 0 answers its start.
  platform::Vector2 GetPointByDistance(float distance) const override;

 private:
  platform::Vector2 start_;
  platform::Vector2 end_;
};

class BezierSegment final : public IPathSegment {
 public:
  // Measured with `segmentCount` straight steps (at least 1).
  BezierSegment(platform::Vector2 start, platform::Vector2 control, platform::Vector2 end, int segmentCount);
  float Length() const override { return length_; }
  // B(t), not clamped.
  platform::Vector2 GetPointAt(float t) const override;
  // t interpolated inside the step that holds the distance; the end (t = 1)
  // for a distance outside 0..length.
  platform::Vector2 GetPointByDistance(float distance) const override;

 private:
  platform::Vector2 start_;
  platform::Vector2 control_;
  platform::Vector2 end_;
  float length_ = 0.0f;
  std::vector<float> arcLengths_;
  int segmentCount_ = 1;
};

class MixedPath {
 public:
  explicit MixedPath(platform::Vector2 start) : lastPoint_(start) {}

  void AddLine(platform::Vector2 end);
  void AddBezier(platform::Vector2 end, platform::Vector2 control, int segmentCount);
  float TotalLength() const { return totalLength_; }
  int SegmentCount() const { return static_cast<int>(segments_.size()); }

  // GetPointByDistance(TotalLength() × t); t is not clamped.
  platform::Vector2 GetPointAt(float t) const;
  // The point on the first piece whose end reaches the distance; the path's end
  // beyond the total length. A path without pieces logs an error and answers its start.
  platform::Vector2 GetPointByDistance(float distance) const;

 private:
  std::vector<std::unique_ptr<IPathSegment>> segments_;
  platform::Vector2 lastPoint_;
  float totalLength_ = 0.0f;
};

// Stateless distance and interpolation helpers.
class TransformUtil {
 public:
  static float GetDistance(platform::Vector3 start, platform::Vector3 end);
  static float GetDistance(platform::Vector2 start, platform::Vector2 end);
  static float GetDistance(platform::Vector3 start, platform::Vector3 end, bool isSqr, platform::Vector3& offset);
  static float GetDistance_F(float startX, float startY, float endX, float endY);
  // start + unit direction × distance; `start` when the points are within 0.00001.
  static platform::Vector3 GetBetweenPointForDistance(platform::Vector3 start, platform::Vector3 end, float distance);
  // The point at `percent` of the way (any percent); `start` when the points are within 0.00001.
  static platform::Vector3 GetBetweenPointForPercent(platform::Vector3 start, platform::Vector3 end, float percent);
};

}  // namespace view
