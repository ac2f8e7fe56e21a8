/*
 * Decides whether free-hand curves cross and whether nodes are linked through lines. Curves are
 * split into segments and grouped into runs with bounding boxes, so LineIntersection is called
 * only for segments of runs that lie close together. CheckCurveIntersectionWithExisting combines
 * the self test and the curve-to-curve test under two switches. The graph part turns lines into
 * neighbour lists and searches them breadth-first. Nothing is kept between calls; tolerances and
 * default switches come from the shared configuration.
 */
#include "minigame/connect/MiniGame67Helper.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include "core/Log.h"
#include "platform/uitk/GObject.h"

namespace minigame {

using platform::Vector2;

std::vector<LineSegment> MiniGame67Helper::GetCurveSegments(const Curve67& curve) {
  std::vector<LineSegment> segments;
  // Also keeps curve.size() - 1 from wrapping around for an empty curve.
  if (curve.size() < 2) return segments;
  segments.reserve(curve.size() - 1);
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) segments.emplace_back(curve[i], curve[i + 1]);
  return segments;
}

// The value grows with the segment's length as well as the point's distance from the line: for
// (0,0) to (10,0) and the point (5,3) it is 10 * 3 = 30. A tolerance applied to it is therefore
// not a plain distance.
float MiniGame67Helper::Direction(Vector2 lineStart, Vector2 lineEnd, Vector2 point) {
  return (lineEnd.x - lineStart.x) * (point.y - lineStart.y) - (lineEnd.y - lineStart.y) * (point.x - lineStart.x);
}

bool MiniGame67Helper::OnSegmentStrict(Vector2 lineStart, Vector2 lineEnd, Vector2 point) {
  const float eps = Config().epsilon;
  if (Distance(point, lineStart) < eps || Distance(point, lineEnd) < eps) return false;
  return std::min(lineStart.x, lineEnd.x) + eps <= point.x && point.x <= std::max(lineStart.x, lineEnd.x) - eps &&
         std::min(lineStart.y, lineEnd.y) + eps <= point.y && point.y <= std::max(lineStart.y, lineEnd.y) - eps;
}

bool MiniGame67Helper::LineIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
  const float tol = IntersectionTolerance();
  // Segments whose boxes lie apart cannot meet: a crossing point or a touching end lies in
  // both boxes. The cheap test spares the all-pairs loops of long curves most of the work.
  if (std::max(p1.x, p2.x) + tol < std::min(p3.x, p4.x) || std::max(p3.x, p4.x) + tol < std::min(p1.x, p2.x) ||
      std::max(p1.y, p2.y) + tol < std::min(p3.y, p4.y) || std::max(p3.y, p4.y) + tol < std::min(p1.y, p2.y)) {
    return false;
  }
  // Lines that leave the same point must not count as crossing there, so this has to come before
  // the side tests.
  if (Distance(p1, p3) < tol || Distance(p1, p4) < tol || Distance(p2, p3) < tol || Distance(p2, p4) < tol) return false;
  const float d1 = Direction(p3, p4, p1);
  const float d2 = Direction(p3, p4, p2);
  const float d3 = Direction(p1, p2, p3);
  const float d4 = Direction(p1, p2, p4);
  // A proper crossing needs each segment's ends on opposite sides of the other. For (0,0)-(10,10)
  // and (0,10)-(10,0), d1 and d2 are -100 and 100, d3 and d4 are 100 and -100, so both tests hold
  // if the tolerance is below 100.
  const bool straddles12 = (d1 > tol && d2 < -tol) || (d1 < -tol && d2 > tol);
  const bool straddles34 = (d3 > tol && d4 < -tol) || (d3 < -tol && d4 > tol);
  if (straddles12 && straddles34) return true;
  // No clean crossing, but an end of one segment may still lie on the inner part of the other, as
  // in a T.
  return (std::fabs(d1) <= tol && OnSegmentStrict(p3, p4, p1)) || (std::fabs(d2) <= tol && OnSegmentStrict(p3, p4, p2)) ||
         (std::fabs(d3) <= tol && OnSegmentStrict(p1, p2, p3)) || (std::fabs(d4) <= tol && OnSegmentStrict(p1, p2, p4));
}

namespace detail_mg67 {

// The box around a run of consecutive segments. Two runs whose boxes lie apart (by more than the
// tolerance) hold no pair of segments that can meet, since each segment lies in its run's box and
// `LineIntersection` refuses pairs whose boxes lie apart; so the all-pairs loops below test the
// segments of close runs only, with the same answers.
struct RunBox {
  float minX, minY, maxX, maxY;
};
// Run r holds the segments from r * kRun up to, but not including, (r + 1) * kRun, cut off at the
// end of the list. RunBoxes and the loops below must share this value, or a box would describe the
// wrong segments.
constexpr std::size_t kRun = 16;

// 40 segments give three boxes, for 0-15, 16-31 and 32-39; no segments give none.
std::vector<RunBox> RunBoxes(const std::vector<LineSegment>& segments) {
  std::vector<RunBox> boxes;
  boxes.reserve(segments.size() / kRun + 1);
  for (std::size_t first = 0; first < segments.size(); first += kRun) {
    // Starts from a real point, so the box is not stretched to include the origin.
    RunBox box{segments[first].start.x, segments[first].start.y, segments[first].start.x, segments[first].start.y};
    const std::size_t last = std::min(segments.size(), first + kRun);
    for (std::size_t i = first; i < last; ++i) {
      for (const Vector2 p : {segments[i].start, segments[i].end}) {
        box.minX = std::min(box.minX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxX = std::max(box.maxX, p.x);
        box.maxY = std::max(box.maxY, p.y);
      }
    }
    boxes.push_back(box);
  }
  return boxes;
}

// Uses the same tolerance and strict comparison as the box test in LineIntersection. A stricter
// tolerance here would skip pairs that LineIntersection could still report.
bool Apart(const RunBox& a, const RunBox& b, float tol) {
  return a.maxX + tol < b.minX || b.maxX + tol < a.minX || a.maxY + tol < b.minY || b.maxY + tol < a.minY;
}

}  // namespace detail_mg67

bool MiniGame67Helper::HasSelfIntersection(const Curve67& curve) {
  using detail_mg67::kRun;
  // Three points make two segments, which are neighbours and are never compared.
  if (curve.size() < 4) return false;
  const auto segments = GetCurveSegments(curve);
  const std::size_t n = segments.size();
  const auto boxes = detail_mg67::RunBoxes(segments);
  const float tol = IntersectionTolerance();
  for (std::size_t a = 0; a < boxes.size(); ++a) {
    // Starting at a visits each pair of runs once, including a run against itself, since a curve
    // can cross within one run.
    for (std::size_t b = a; b < boxes.size(); ++b) {
      if (detail_mg67::Apart(boxes[a], boxes[b], tol)) continue;
      const std::size_t iEnd = std::min(n, (a + 1) * kRun);
      const std::size_t jEnd = std::min(n, (b + 1) * kRun);
      for (std::size_t i = a * kRun; i < iEnd; ++i) {
        // Neighbours share a point, so j starts two past i. The maximum matters at run borders:
        // for i = 15 and the run starting at 16, j starts at 17.
        for (std::size_t j = std::max(i + 2, b * kRun); j < jEnd; ++j) {
          if (i == 0 && j == n - 1) continue;
          if (LineIntersection(segments[i].start, segments[i].end, segments[j].start, segments[j].end)) return true;
        }
      }
    }
  }
  return false;
}

bool MiniGame67Helper::CurvesIntersect(const Curve67& curve1, const Curve67& curve2) {
  using detail_mg67::kRun;
  if (curve1.size() < 2 || curve2.size() < 2) return false;
  const auto a = GetCurveSegments(curve1);
  const auto b = GetCurveSegments(curve2);
  const auto boxesA = detail_mg67::RunBoxes(a);
  const auto boxesB = detail_mg67::RunBoxes(b);
  const float tol = IntersectionTolerance();
  for (std::size_t ra = 0; ra < boxesA.size(); ++ra) {
    for (std::size_t rb = 0; rb < boxesB.size(); ++rb) {
      // Both curves are cut into runs on their own, so each run of one is checked against each run
      // of the other.
      if (detail_mg67::Apart(boxesA[ra], boxesB[rb], tol)) continue;
      const std::size_t iEnd = std::min(a.size(), (ra + 1) * kRun);
      const std::size_t jEnd = std::min(b.size(), (rb + 1) * kRun);
      for (std::size_t i = ra * kRun; i < iEnd; ++i) {
        for (std::size_t j = rb * kRun; j < jEnd; ++j) {
          if (LineIntersection(a[i].start, a[i].end, b[j].start, b[j].end)) return true;
        }
      }
    }
  }
  return false;
}

bool MiniGame67Helper::CheckCurveIntersectionWithExisting(const Curve67& newCurve, const std::vector<Curve67>& existingCurves) {
  return CheckCurveIntersectionWithExisting(newCurve, existingCurves, AllowSelfIntersection(), AllowLineIntersection());
}

// True means the curve is refused. The self test comes first and depends only on its own switch,
// so a curve that crosses itself can be refused even where crossing other lines is allowed.
bool MiniGame67Helper::CheckCurveIntersectionWithExisting(const Curve67& newCurve, const std::vector<Curve67>& existingCurves,
                                                          bool allowSelfIntersection, bool allowLineIntersection) {
  if (!allowSelfIntersection && HasSelfIntersection(newCurve)) return true;
  if (allowLineIntersection) return false;
  for (const auto& existing : existingCurves) {
    if (CurvesIntersect(newCurve, existing)) return true;
  }
  return false;
}

float MiniGame67Helper::Distance(Vector2 p1, Vector2 p2) { return Vector2::Distance(p1, p2); }

// Two equal points give 0, since atan2 of two zeros is defined.
float MiniGame67Helper::GetAngle(Vector2 from, Vector2 to) { return std::atan2(to.y - from.y, to.x - from.x); }

Vector2 MiniGame67Helper::GetGraphLocalPosition(const platform::GObject* graph) {
  if (!graph) {
    core::Log::Error("Graph组件为null");
    return Vector2::Zero();
  }
  // A control at x 100 with width 40 has its centre at x 120.
  return {graph->X() + graph->Width() * 0.5f, graph->Y() + graph->Height() * 0.5f};
}

std::map<int, std::vector<int>> MiniGame67Helper::BuildLogicalNodeGraph(const std::vector<LineData>& lines) {
  std::map<int, std::vector<int>> graph;
  // Repeated lines between the same two nodes leave a single entry in each list.
  auto link = [&graph](int a, int b) {
    auto& list = graph[a];
    if (std::find(list.begin(), list.end(), b) == list.end()) list.push_back(b);
  };
  for (const auto& line : lines) {
    const int from = line.fromLogicalNodeId;
    const int to = line.toLogicalNodeId;
    if (from == 0 && to == 0) continue;
    graph[from];
    graph[to];
    // Linking both ways makes every neighbour a key of the map as well, which the search relies
    // on.
    link(from, to);
    link(to, from);
  }
  return graph;
}

bool MiniGame67Helper::IsConnectedByLogicalNodes(int sourceNodeId, int targetNodeId, const std::vector<LineData>& lines) {
  // Answered before the graph is built, so a node that no line touches is still linked to itself.
  if (sourceNodeId == targetNodeId) return true;
  const auto graph = BuildLogicalNodeGraph(lines);
  if (!graph.contains(sourceNodeId) || !graph.contains(targetNodeId)) return false;
  std::deque<int> queue{sourceNodeId};
  std::set<int> reached{sourceNodeId};
  while (!queue.empty()) {
    const int id = queue.front();
    queue.pop_front();
    if (id == targetNodeId) return true;
    // at() cannot throw here: the source was checked above, and each neighbour has its own list.
    for (int next : graph.at(id)) {
      if (reached.insert(next).second) queue.push_back(next);
    }
  }
  return false;
}

}  // namespace minigame
