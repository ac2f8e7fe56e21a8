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
  if (curve.size() < 2) return segments;
  segments.reserve(curve.size() - 1);
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) segments.emplace_back(curve[i], curve[i + 1]);
  return segments;
}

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
  if (Distance(p1, p3) < tol || Distance(p1, p4) < tol || Distance(p2, p3) < tol || Distance(p2, p4) < tol) return false;
  const float d1 = Direction(p3, p4, p1);
  const float d2 = Direction(p3, p4, p2);
  const float d3 = Direction(p1, p2, p3);
  const float d4 = Direction(p1, p2, p4);
  const bool straddles12 = (d1 > tol && d2 < -tol) || (d1 < -tol && d2 > tol);
  const bool straddles34 = (d3 > tol && d4 < -tol) || (d3 < -tol && d4 > tol);
  if (straddles12 && straddles34) return true;
  return (std::fabs(d1) <= tol && OnSegmentStrict(p3, p4, p1)) || (std::fabs(d2) <= tol && OnSegmentStrict(p3, p4, p2)) ||
         (std::fabs(d3) <= tol && OnSegmentStrict(p1, p2, p3)) || (std::fabs(d4) <= tol && OnSegmentStrict(p1, p2, p4));
}

bool MiniGame67Helper::HasSelfIntersection(const Curve67& curve) {
  if (curve.size() < 4) return false;
  const auto segments = GetCurveSegments(curve);
  const std::size_t n = segments.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;
      if (LineIntersection(segments[i].start, segments[i].end, segments[j].start, segments[j].end)) return true;
    }
  }
  return false;
}

bool MiniGame67Helper::CurvesIntersect(const Curve67& curve1, const Curve67& curve2) {
  if (curve1.size() < 2 || curve2.size() < 2) return false;
  const auto a = GetCurveSegments(curve1);
  const auto b = GetCurveSegments(curve2);
  for (const auto& s : a) {
    for (const auto& t : b) {
      if (LineIntersection(s.start, s.end, t.start, t.end)) return true;
    }
  }
  return false;
}

bool MiniGame67Helper::CheckCurveIntersectionWithExisting(const Curve67& newCurve, const std::vector<Curve67>& existingCurves) {
  return CheckCurveIntersectionWithExisting(newCurve, existingCurves, AllowSelfIntersection(), AllowLineIntersection());
}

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

float MiniGame67Helper::GetAngle(Vector2 from, Vector2 to) { return std::atan2(to.y - from.y, to.x - from.x); }

Vector2 MiniGame67Helper::GetGraphLocalPosition(const platform::GObject* graph) {
  if (!graph) {
    core::Log::Error("Graph组件为null");
    return Vector2::Zero();
  }
  return {graph->X() + graph->Width() * 0.5f, graph->Y() + graph->Height() * 0.5f};
}

std::map<int, std::vector<int>> MiniGame67Helper::BuildLogicalNodeGraph(const std::vector<LineData>& lines) {
  std::map<int, std::vector<int>> graph;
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
    link(from, to);
    link(to, from);
  }
  return graph;
}

bool MiniGame67Helper::IsConnectedByLogicalNodes(int sourceNodeId, int targetNodeId, const std::vector<LineData>& lines) {
  if (sourceNodeId == targetNodeId) return true;
  const auto graph = BuildLogicalNodeGraph(lines);
  if (!graph.contains(sourceNodeId) || !graph.contains(targetNodeId)) return false;
  std::deque<int> queue{sourceNodeId};
  std::set<int> reached{sourceNodeId};
  while (!queue.empty()) {
    const int id = queue.front();
    queue.pop_front();
    if (id == targetNodeId) return true;
    for (int next : graph.at(id)) {
      if (reached.insert(next).second) queue.push_back(next);
    }
  }
  return false;
}

}  // namespace minigame
