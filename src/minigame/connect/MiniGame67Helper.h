// Plain geometry and graph tests of the connection puzzle: segment crossings of free-hand
// curves (a curve is its list of points; consecutive points form its segments), and whether
// two nodes are linked through accepted lines. No toolkit, no state.
//
//   bool refused = minigame::MiniGame67Helper::CheckCurveIntersectionWithExisting(stroke, drawn);
//   bool linked = minigame::MiniGame67Helper::IsConnectedByLogicalNodes(0, 2, lines);
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "minigame/connect/MiniGame67Config.h"
#include "minigame/connect/MiniGame67Data.h"
#include "platform/engine/Vector.h"

namespace platform {
class GObject;
}  // namespace platform

namespace minigame {

using Curve67 = std::vector<platform::Vector2>;

struct LineSegment {
  platform::Vector2 start;
  platform::Vector2 end;
  LineSegment() = default;
  LineSegment(platform::Vector2 s, platform::Vector2 e) : start(s), end(e) {}
};

// A record for detailed crossing reports.
class CurveIntersectionResult {
 public:
  bool HasIntersection() const { return hasIntersection_; }
  void SetHasIntersection(bool v) { hasIntersection_ = v; }
  const std::vector<platform::Vector2>& IntersectionPoints() const { return intersectionPoints_; }
  void SetIntersectionPoints(std::vector<platform::Vector2> v) { intersectionPoints_ = std::move(v); }
  const std::vector<std::pair<LineSegment, LineSegment>>& IntersectingSegments() const { return intersectingSegments_; }
  void SetIntersectingSegments(std::vector<std::pair<LineSegment, LineSegment>> v) { intersectingSegments_ = std::move(v); }

 private:
  bool hasIntersection_ = false;
  std::vector<platform::Vector2> intersectionPoints_;
  std::vector<std::pair<LineSegment, LineSegment>> intersectingSegments_;
};

class MiniGame67Helper {
 public:
  static const MiniGame67Config& Config() { return MiniGame67Config::Instance(); }
  static bool AllowSelfIntersection() { return Config().allowSelfIntersection; }
  static bool AllowLineIntersection() { return Config().allowLineIntersection; }
  static float IntersectionTolerance() { return Config().intersectionTolerance; }

  // One segment per pair of consecutive points; empty below 2 points.
  static std::vector<LineSegment> GetCurveSegments(const Curve67& curve);
  // (lineEnd - lineStart) x (point - lineStart): the side of the line the point lies on, 0 on it.
  static float Direction(platform::Vector2 lineStart, platform::Vector2 lineEnd, platform::Vector2 point);
  // The point lies inside the segment's box shrunk by epsilon and away from both ends, so an
  // axis-aligned segment never holds a point strictly.
  static bool OnSegmentStrict(platform::Vector2 lineStart, platform::Vector2 lineEnd, platform::Vector2 point);
  // Segment p1-p2 meets p3-p4; ends shared within the tolerance never count.
  static bool LineIntersection(platform::Vector2 p1, platform::Vector2 p2, platform::Vector2 p3, platform::Vector2 p4);
  // Non-neighbouring segments meet; the first and last segment (a closed loop's join) are not compared.
  static bool HasSelfIntersection(const Curve67& curve);
  static bool CurvesIntersect(const Curve67& curve1, const Curve67& curve2);
  // Whether the new curve is refused for crossing itself or an existing curve, by the
  // configured switches.
  static bool CheckCurveIntersectionWithExisting(const Curve67& newCurve, const std::vector<Curve67>& existingCurves);
  // The same with the two switches given.
  static bool CheckCurveIntersectionWithExisting(const Curve67& newCurve, const std::vector<Curve67>& existingCurves,
                                                 bool allowSelfIntersection, bool allowLineIntersection);
  static float Distance(platform::Vector2 p1, platform::Vector2 p2);
  // atan2 of to - from, in radians.
  static float GetAngle(platform::Vector2 from, platform::Vector2 to);

  // The control's centre in its parent's coordinates (position plus half its size); a missing
  // control logs an error and answers the zero vector.
  static platform::Vector2 GetGraphLocalPosition(const platform::GObject* graph);

  // Undirected neighbour lists of the lines' logical nodes; a line between two 0 ids is skipped.
  static std::map<int, std::vector<int>> BuildLogicalNodeGraph(const std::vector<LineData>& lines);
  // Breadth-first search over the lines; a node is linked to itself.
  static bool IsConnectedByLogicalNodes(int sourceNodeId, int targetNodeId, const std::vector<LineData>& lines);
};

}  // namespace minigame
