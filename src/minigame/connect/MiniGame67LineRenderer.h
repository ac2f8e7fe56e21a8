// Turns the connection puzzle's finger strokes into lines on a canvas component: the stroke is
// recorded as a polyline (a point once the finger is more than minPathPointDistance from the
// last one) and shown as a grey preview whose end snaps to near connection points; on lift the
// connection points at both ends are looked up and a callback (the rules) decides. Accepted
// lines stay in blue; refused ones are shown in red and fade out.
//
//   minigame::MiniGame67LineRenderer renderer(gameArea);
//   renderer.StartPreviewLine(down);
//   renderer.UpdatePreviewLineWithMagneticSnap(move, points, -1);
//   bool accepted = renderer.FinishLineWithConnectionDetection(up, validate, points);
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "minigame/connect/MiniGame67Config.h"
#include "minigame/connect/MiniGame67Helper.h"
#include "platform/engine/Vector.h"
#include "platform/uitk/GLineShape.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/GTween.h"

namespace minigame {

struct DrawnLine {
  platform::Vector2 startPos;
  platform::Vector2 endPos;
  Curve67 pathPoints;
  std::shared_ptr<platform::GLineShape> lineGraph;
  bool isValid = true;
};

struct PreviewLine {
  platform::Vector2 startPos;
  platform::Vector2 currentPos;
  std::shared_ptr<platform::GLineShape> lineGraph;
};

class MiniGame67LineRenderer {
 public:
  // (start position, end position, start connection id, end connection id) -> accepted.
  using Validate = std::function<bool(platform::Vector2, platform::Vector2, int, int)>;
  using Points = std::map<int, platform::Vector2>;

  explicit MiniGame67LineRenderer(platform::GComponent* drawingCanvas) : canvas(drawingCanvas) {}
  ~MiniGame67LineRenderer() { Dispose(); }
  MiniGame67LineRenderer(const MiniGame67LineRenderer&) = delete;
  MiniGame67LineRenderer& operator=(const MiniGame67LineRenderer&) = delete;

  void StartPreviewLine(platform::Vector2 startPosition);
  // A negative radius means magneticSnapRadius.
  void UpdatePreviewLineWithMagneticSnap(platform::Vector2 currentPosition, const Points& connectionPoints, float magneticRadius);
  bool FinishLineWithConnectionDetection(platform::Vector2 endPosition, const Validate& validateLineWithConnections,
                                         const Points& connectionPoints);
  // The nearest point within reach (a negative distance means connectionDetectionRadius); the
  // earlier entry wins a tie; {-1, zero} when none is in reach.
  static std::pair<int, platform::Vector2> FindNearestConnectionPoint(platform::Vector2 position, const Points& connectionPoints,
                                                                      float maxDistance);
  void DrawPathOnGraph(platform::GLineShape& graph, const Curve67& pathPoints, const platform::Color& color) const;
  void CreateValidPath(Curve67 pathPoints);
  void ShowInvalidPathAndRemove(Curve67 pathPoints);
  void ClearPreviewLine();
  bool CheckPathIntersectionWithExisting(const Curve67& newPath) const;
  // Copies of the accepted lines' points, without non-finite points; lines left with fewer
  // than 2 points are skipped.
  std::vector<Curve67> GetAllDrawnPaths() const;
  void ClearAllLines();
  // Clears every line, ends the fading refused lines and drops the canvas.
  void Dispose();

  const MiniGame67Config& config = MiniGame67Config::Instance();
  platform::GComponent* canvas = nullptr;
  std::vector<DrawnLine> drawnLines;
  std::optional<PreviewLine> previewLine;
  Curve67 currentPath;

  // Refused lines still fading, with their tweens.
  std::size_t FadingCount() const { return fading_.size(); }

 private:
  std::shared_ptr<platform::GLineShape> NewShape() const;
  static void RemoveShape(const std::shared_ptr<platform::GLineShape>& shape);

  std::vector<std::pair<std::shared_ptr<platform::GLineShape>, std::shared_ptr<platform::GTweener>>> fading_;
};

}  // namespace minigame
