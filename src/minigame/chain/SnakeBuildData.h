// The path a chain of enemies crawls along, built once from the panel's layout, and the point at
// a fraction of its length (0 the start, 1 the end; below 0 the start, above 1 the end).
//
// - SnakeBuildData / Snake44BuildData: the serpentine of a panel's size: rows running left and
//   right, U-turns bulging 100 units outward, a last curve down the middle to the end point.
// - SnakeBuildData2: straight lines through the given points.
// - Snake37BuildData / Snake75BuildData: lines through the points with each corner rounded over
//   at most 60 (80) units of both legs.
//
//   minigame::SnakeBuildData2 data({{0, 0}, {100, 0}});
//   if (data.snakePath()) platform::Vector2 p = data.Evaluate(0.5f);   // (50, 0)
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Vector.h"
#include "view/render/MixedPath.h"

namespace minigame {

class SnakeBuildData {
 public:
  static constexpr float Interval = 0.007f;  // path fraction between two neighbouring segments
  static constexpr float Speed = 0.05f;      // forward fraction per second
  static constexpr float BackSpeed = 0.2f;   // backward fraction per second
  static constexpr float Radius = 100.0f;    // bulge of a serpentine turn
  static constexpr float StartDistance = -100.0f;
  static constexpr float EndDistance = 300.0f;
  static constexpr int BezierSteps = 100;

  // The serpentine of mini-game 4: its rows and widening layout from MiniGame4Helper.
  SnakeBuildData(float mapWidth, float mapHeight);
  virtual ~SnakeBuildData() = default;

  // The point at `value` of the path's length; the origin when there is no path.
  platform::Vector2 Evaluate(float value) const;
  void AddLine(platform::Vector2 pos);
  void AddBezier(platform::Vector2 pos, platform::Vector2 control);

  // The half-width factor of serpentine row i: 1, or with the widening layout (i + s) / rows,
  // s = 2 past the middle row and 0.5 before it.
  static float RowFactor(int i, int rowCount, bool widening);

  // The built path; null when fewer than two points were given.
  const view::MixedPath* snakePath() const { return snakePath_.get(); }
  void setSnakePath(std::shared_ptr<view::MixedPath> path) { snakePath_ = std::move(path); }

  int RowCount = 0;
  float _mapWidth = 0, _mapHeight = 0, _centerX = 0;
  platform::Vector2 _startPoint, _endPoint, _currentPoint;
  float _space = 0;  // row distance of the serpentine; 0 for point-built paths

 protected:
  SnakeBuildData() = default;
  // Rows of `rowCount`; `widening`: the half width grows row by row (mini-game 4's level type 1).
  void BuildSerpentine(float mapWidth, float mapHeight, int rowCount, bool widening);
  void BeginAt(platform::Vector2 start);
  // Straight lines through the points; fewer than two leave no path.
  void BuildPolyline(const std::vector<platform::Vector2>& points);
  // Lines with each corner rounded over at most `limit` units of both legs.
  void BuildRounded(const std::vector<platform::Vector2>& points, float limit);

 private:
  std::shared_ptr<view::MixedPath> snakePath_;
};

// The serpentine of mini-game 44 (MiniGame44Helper::RowCount rows, never widening).
class Snake44BuildData : public SnakeBuildData {
 public:
  Snake44BuildData(float mapWidth, float mapHeight);
};

// Straight lines through the points (mini-game 8).
class SnakeBuildData2 : public SnakeBuildData {
 public:
  explicit SnakeBuildData2(const std::vector<platform::Vector2>& points);
};

// Rounded corners of at most 60 units (mini-game 37).
class Snake37BuildData : public SnakeBuildData {
 public:
  static constexpr float Interval = 0.02f;
  static constexpr float CornerLimit = 60.0f;
  explicit Snake37BuildData(const std::vector<platform::Vector2>& points);
};

// Rounded corners of at most 80 units (mini-game 75), through cells of an 18-column grid.
class Snake75BuildData : public SnakeBuildData {
 public:
  static constexpr float BackSpeed = 0.15f;
  static constexpr float CornerLimit = 80.0f;
  static constexpr int GridColumns = 18;
  explicit Snake75BuildData(const std::vector<platform::Vector2>& points);
  // The panel position of grid cell number `index` (from 1): 886 / 17 apart sideways, 400 / 11 down.
  static platform::Vector2 GetSGridPosition(int index);
  // The points of the cell numbers, the first moved sideways by initDir × 200.
  static std::vector<platform::Vector2> GridPoints(const std::vector<int>& cells, int initDir);
};

}  // namespace minigame
