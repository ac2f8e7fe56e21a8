/*
 * Carries a stroke from finger-down to its final shape on the canvas. Starting seeds currentPath
 * and a preview shape, moves extend and redraw them, and finishing hands the path either to
 * drawnLines or to the fading list before clearing the preview. Moves and lifts without a started
 * preview are ignored. Shapes are held by the preview, a drawn line or a fading entry, and go
 * through RemoveShape when they end, so that they also leave the canvas.
 */
#include "minigame/connect/MiniGame67LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/CompositeFormat.h"
#include "core/Log.h"

namespace minigame {

using platform::Vector2;

namespace detail_mg67 {
platform::UIColor ToUi(const platform::Color& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace detail_mg67

// The shape covers the whole canvas and takes no touches, so stacked lines do not get in the way
// of the next stroke. Without a canvas a detached shape is still returned, so callers can draw on
// it without a null check.
std::shared_ptr<platform::GLineShape> MiniGame67LineRenderer::NewShape() const {
  auto shape = std::make_shared<platform::GLineShape>();
  if (canvas) {
    shape->SetSize(canvas->Width(), canvas->Height());
    shape->SetTouchable(false);
    canvas->AddChild(shape);
  }
  return shape;
}

void MiniGame67LineRenderer::RemoveShape(const std::shared_ptr<platform::GLineShape>& shape) {
  if (!shape) return;
  if (auto* parent = shape->Parent()) parent->RemoveChild(shape.get(), true);
  // Reached undisposed by a shape without a parent, such as one made while there was no canvas.
  if (!shape->IsDisposed()) shape->Dispose();
}

void MiniGame67LineRenderer::StartPreviewLine(Vector2 startPosition) {
  // Must come before currentPath is set, because clearing the preview empties the path as well.
  if (previewLine) ClearPreviewLine();
  currentPath = {startPosition};
  previewLine = PreviewLine{startPosition, startPosition, NewShape()};
}

void MiniGame67LineRenderer::UpdatePreviewLineWithMagneticSnap(Vector2 currentPosition, const Points& connectionPoints,
                                                               float magneticRadius) {
  if (!previewLine) return;
  if (magneticRadius < 0) magneticRadius = config.magneticSnapRadius;
  Vector2 position = currentPosition;
  const auto [id, snapped] = FindNearestConnectionPoint(currentPosition, connectionPoints, magneticRadius);
  // An id of -1 means that nothing is in reach, and the finger's own position is kept.
  if (id != -1) position = snapped;
  previewLine->currentPos = position;
  // The distance is taken from the snapped position. While the finger stays near one connection
  // point the position does not change, so the distance is 0 and the point is recorded once.
  if (currentPath.empty() || Vector2::Distance(currentPath.back(), position) > config.minPathPointDistance) {
    currentPath.push_back(position);
  }
  if (previewLine->lineGraph) {
    // The whole path is drawn again on each move, so the previous drawing goes first. With a
    // single recorded point the shape stays empty.
    previewLine->lineGraph->Clear();
    DrawPathOnGraph(*previewLine->lineGraph, currentPath, config.previewLineColor);
  }
}

std::pair<int, Vector2> MiniGame67LineRenderer::FindNearestConnectionPoint(Vector2 position, const Points& connectionPoints,
                                                                           float maxDistance) {
  if (maxDistance < 0) maxDistance = MiniGame67Config::Instance().connectionDetectionRadius;
  int bestId = -1;
  Vector2 best = Vector2::Zero();
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& [id, point] : connectionPoints) {
    const float d = Vector2::Distance(position, point);
    // Reach is inclusive, while the strict comparison keeps the lower id when two points are
    // equally near, as the map runs in id order. A NaN distance fails both tests, so such a point
    // is not chosen.
    if (d <= maxDistance && d < bestDistance) {
      bestId = id;
      best = point;
      bestDistance = d;
    }
  }
  return {bestId, best};
}

bool MiniGame67LineRenderer::FinishLineWithConnectionDetection(Vector2 endPosition, const Validate& validateLineWithConnections,
                                                               const Points& connectionPoints) {
  if (!previewLine) return false;
  // A lift within 1 unit of the last recorded point adds nothing, which avoids a tiny final
  // segment after a snap.
  if (!currentPath.empty() && Vector2::Distance(currentPath.back(), endPosition) > 1.0f) currentPath.push_back(endPosition);
  // Both ends are taken from the recorded path. The start was stored as the finger touched,
  // without snapping, so it is matched to a connection point only here.
  const Vector2 start = currentPath.empty() ? previewLine->startPos : currentPath.front();
  const Vector2 end = currentPath.empty() ? endPosition : currentPath.back();
  const float radius = config.connectionDetectionRadius;
  const auto [startId, startPoint] = FindNearestConnectionPoint(start, connectionPoints, radius);
  const auto [endId, endPoint] = FindNearestConnectionPoint(end, connectionPoints, radius);

  // The callback comes last on purpose: it may record the connection on its side, as
  // MiniGame67Logic does, so nothing may refuse the stroke after it has agreed. An empty callback
  // counts as a refusal.
  bool accepted = false;
  if (startId == -1 || endId == -1) {
    core::Log::Info(core::CompositeFormat::Format(
        "连线失败：未找到有效的连接口 - startPos:{0}, endPos:{1}, startConnection:{2}, endConnection:{3}", start.ToString(),
        end.ToString(), startId, endId));
  } else if (startId == endId) {
    core::Log::Info("连线失败：不能连接到同一个连接口");
  } else if (CheckPathIntersectionWithExisting(currentPath)) {
    core::Log::Info("连线失败：曲线与现有线条相交");
  } else if (validateLineWithConnections && validateLineWithConnections(startPoint, endPoint, startId, endId)) {
    accepted = true;
  }
  if (accepted) {
    CreateValidPath(currentPath);
  } else {
    ShowInvalidPathAndRemove(currentPath);
  }
  // Empties currentPath, so it has to follow the two calls above, which take the path by value.
  ClearPreviewLine();
  return accepted;
}

void MiniGame67LineRenderer::DrawPathOnGraph(platform::GLineShape& graph, const Curve67& pathPoints,
                                             const platform::Color& color) const {
  if (pathPoints.size() < 2) return;
  graph.DrawPolyline(pathPoints, config.lineWidth, detail_mg67::ToUi(color), true);
}

// Stores the path without checking it. An empty path or a single point still gets an entry and a
// shape, but nothing is drawn on it.
void MiniGame67LineRenderer::CreateValidPath(Curve67 pathPoints) {
  DrawnLine line;
  if (!pathPoints.empty()) {
    line.startPos = pathPoints.front();
    line.endPos = pathPoints.back();
  }
  line.lineGraph = NewShape();
  DrawPathOnGraph(*line.lineGraph, pathPoints, config.validLineColor);
  // Moved only after the ends were read and the line was drawn, since the vector is no longer
  // usable afterwards.
  line.pathPoints = std::move(pathPoints);
  line.isValid = true;
  drawnLines.push_back(std::move(line));
}

void MiniGame67LineRenderer::ShowInvalidPathAndRemove(Curve67 pathPoints) {
  auto shape = NewShape();
  DrawPathOnGraph(*shape, pathPoints, config.invalidLineColor);
  auto tween = platform::GTween::To(1.0f, 0.0f, config.invalidLineFadeTime);
  // fading_ owns the shape; the tween callbacks hold only a weak reference, so they do not keep it
  // alive after its entry is gone.
  std::weak_ptr<platform::GLineShape> weak = shape;
  tween->OnUpdate([weak](Vector2 v) {
    if (auto s = weak.lock()) s->SetAlpha(v.x);
  });
  // The callback uses this, so the tween must not outlive the renderer. The local s keeps the
  // shape alive while it leaves the canvas and its entry is looked up by pointer.
  tween->OnComplete([this, weak] {
    auto s = weak.lock();
    RemoveShape(s);
    std::erase_if(fading_, [&s](const auto& entry) { return entry.first == s; });
  });
  fading_.emplace_back(std::move(shape), std::move(tween));
}

void MiniGame67LineRenderer::ClearPreviewLine() {
  if (previewLine) {
    RemoveShape(previewLine->lineGraph);
    previewLine.reset();
  }
  currentPath.clear();
}

// A path of fewer than two points has no segment and cannot cross. The switches are left at their
// configured values, and with both of them on, as MiniGame67HelperTest expects, no crossing is
// reported.
bool MiniGame67LineRenderer::CheckPathIntersectionWithExisting(const Curve67& newPath) const {
  if (newPath.size() < 2) return false;
  std::vector<Curve67> existing;
  for (const auto& line : drawnLines) {
    if (line.pathPoints.size() > 1) existing.push_back(line.pathPoints);
  }
  return MiniGame67Helper::CheckCurveIntersectionWithExisting(newPath, existing);
}

std::vector<Curve67> MiniGame67LineRenderer::GetAllDrawnPaths() const {
  std::vector<Curve67> paths;
  for (const auto& line : drawnLines) {
    if (line.pathPoints.size() < 2) continue;
    Curve67 copy;
    copy.reserve(line.pathPoints.size());
    for (const auto& p : line.pathPoints) {
      // Dropping a point joins its neighbours directly: (0, 0), (NaN, 1), (5, 5) becomes the
      // single segment from (0, 0) to (5, 5).
      if (std::isfinite(p.x) && std::isfinite(p.y)) copy.push_back(p);
    }
    if (copy.size() >= 2) paths.push_back(std::move(copy));
  }
  return paths;
}

// Refused lines that are still fading are left to finish; only Dispose ends them early.
void MiniGame67LineRenderer::ClearAllLines() {
  for (auto& line : drawnLines) RemoveShape(line.lineGraph);
  drawnLines.clear();
  ClearPreviewLine();
}

// Also runs from the destructor. A second call finds empty lists and changes nothing.
void MiniGame67LineRenderer::Dispose() {
  ClearAllLines();
  // The fading refused lines end with the renderer: their tweens would otherwise call back
  // into a renderer that is gone.
  auto fading = std::move(fading_);
  fading_.clear();
  for (auto& [shape, tween] : fading) {
    // The tween is stopped before its shape goes, so no update arrives for a removed shape.
    if (tween) tween->Kill();
    RemoveShape(shape);
  }
  canvas = nullptr;
}

}  // namespace minigame
