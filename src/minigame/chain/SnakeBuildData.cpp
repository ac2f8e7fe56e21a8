/*
 * Turns a panel size or a list of points into one MixedPath that Evaluate samples by fraction. A
 * constructor hands its input to one of three builders, which records the end points, starts the
 * path with BeginAt and extends it through AddLine and AddBezier. These keep _currentPoint at the
 * end of the path, and the serpentine reads it to place the next piece, so the order of calls
 * shapes the path.
 */
#include "minigame/chain/SnakeBuildData.h"

#include <algorithm>
#include <cmath>

#include "minigame/chain/ChainGameState.h"
#include "minigame/chain/MiniGame37Chain.h"

namespace minigame {

using platform::Vector2;

SnakeBuildData::SnakeBuildData(float mapWidth, float mapHeight) {
  BuildSerpentine(mapWidth, mapHeight, MiniGame4Helper::Get().RowCount, MiniGame4Helper::Get().levelType == 1);
}

Snake44BuildData::Snake44BuildData(float mapWidth, float mapHeight) {
  BuildSerpentine(mapWidth, mapHeight, MiniGame44Helper::Get().RowCount, false);
}

SnakeBuildData2::SnakeBuildData2(const std::vector<Vector2>& points) {
  RowCount = MiniGame4Helper::Get().RowCount;
  BuildPolyline(points);
}

Snake37BuildData::Snake37BuildData(const std::vector<Vector2>& points) {
  RowCount = MiniGame37Helper::RowCount;
  BuildRounded(points, CornerLimit);
}

Snake75BuildData::Snake75BuildData(const std::vector<Vector2>& points) { BuildRounded(points, CornerLimit); }

Vector2 Snake75BuildData::GetSGridPosition(int index) {
  // Cells run row by row: 1 is (0, 0), 18 is (886, 0) and 19 opens the second row at (0, 36.36).
  const int k = index - 1;
  return {static_cast<float>(k % GridColumns) * (886.0f / 17.0f), static_cast<float>(k / GridColumns) * (400.0f / 11.0f)};
}

std::vector<Vector2> Snake75BuildData::GridPoints(const std::vector<int>& cells, int initDir) {
  std::vector<Vector2> points;
  points.reserve(cells.size());
  for (int cell : cells) points.push_back(GetSGridPosition(cell));
  if (!points.empty()) points.front().x += static_cast<float>(initDir) * 200.0f;
  return points;
}

Vector2 SnakeBuildData::Evaluate(float value) const { return snakePath_ ? snakePath_->GetPointAt(value) : Vector2::Zero(); }

void SnakeBuildData::BeginAt(Vector2 start) {
  snakePath_ = std::make_shared<view::MixedPath>(start);
  _currentPoint = start;
}

void SnakeBuildData::AddLine(Vector2 pos) {
  if (!snakePath_) BeginAt(_currentPoint);
  snakePath_->AddLine(pos);
  _currentPoint = pos;
}

void SnakeBuildData::AddBezier(Vector2 pos, Vector2 control) {
  if (!snakePath_) BeginAt(_currentPoint);
  snakePath_->AddBezier(pos, control, BezierSteps);
  _currentPoint = pos;
}

float SnakeBuildData::RowFactor(int i, int rowCount, bool widening) {
  if (!widening || rowCount <= 0) return 1.0f;
  // With 4 rows the factors are 0.125, 0.375, 0.625 (i = 2 is not yet past the middle) and 1.25.
  const float s = i > rowCount / 2 ? 2.0f : 0.5f;
  return (static_cast<float>(i) + s) / static_cast<float>(rowCount);
}

void SnakeBuildData::BuildSerpentine(float mapWidth, float mapHeight, int rowCount, bool widening) {
  RowCount = rowCount;
  _mapWidth = mapWidth;
  _mapHeight = mapHeight;
  _centerX = mapWidth / 2;
  _startPoint = {_centerX, StartDistance};
  _endPoint = {_centerX, mapHeight - EndDistance};
  BeginAt(_startPoint);
  // The 300 held back is the room below the last row: 100 for the closing curve and 200 for the
  // straight run. Height 1500 with 5 rows: -100 to 1200 is 1300, less 300 leaves 1000, so rows lie
  // 200 apart.
  _space = RowCount > 0 ? (std::fabs(_endPoint.y - _startPoint.y) - 300.0f) / static_cast<float>(RowCount) : 0.0f;
  for (int i = 0; i < RowCount; ++i) {
    const float hw = mapWidth * 0.6f * 0.5f * RowFactor(i, RowCount, widening);
    const float cy = _currentPoint.y;
    // The row crosses to the other side of the centre; the first starts on the centre itself, and
    // <= sends it right.
    const float x = _currentPoint.x <= _centerX ? _centerX + hw : _centerX - hw;
    AddLine({x, cy});
    // Two curves of half a row each form the U-turn and bring the path back to x, one _space
    // lower.
    const float bx = x > _centerX ? x + Radius : x - Radius;
    AddBezier({bx, cy + _space / 2}, {bx, cy});
    AddBezier({x, cy + _space}, {bx, cy + _space});
  }
  const float cy = _currentPoint.y;
  AddLine({_currentPoint.x > _centerX ? _centerX + Radius : _centerX - Radius, cy});
  AddBezier({_centerX, cy + Radius}, {_centerX, cy});
  AddLine(_endPoint);
}

void SnakeBuildData::BuildPolyline(const std::vector<Vector2>& points) {
  if (points.size() < 2) return;
  _startPoint = points.front();
  _endPoint = points.back();
  BeginAt(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) AddLine(points[i]);
}

void SnakeBuildData::BuildRounded(const std::vector<Vector2>& points, float limit) {
  if (points.size() < 2) return;
  _startPoint = points.front();
  _endPoint = points.back();
  BeginAt(points.front());
  // Repeated points give a leg of length zero; the zero direction avoids dividing by it.
  const auto direction = [](Vector2 d, float length) { return length > 0.00001f ? d / length : Vector2::Zero(); };
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector2 a = points[i - 1];
    const Vector2 b = points[i];
    // The last point has no outgoing leg: c = b makes rOut 0, so the final curve ends exactly on
    // b.
    const Vector2 c = i + 1 < points.size() ? points[i + 1] : b;
    const float dIn = Vector2::Distance(a, b);
    const float dOut = Vector2::Distance(b, c);
    const Vector2 uIn = direction(b - a, dIn);
    const Vector2 uOut = direction(c - b, dOut);
    // At most half a leg is cut, so the curves at its two ends cannot overlap. With limit 60, legs
    // of 100 and 200 lose 50 and 60.
    const float rIn = std::min(dIn / 2, limit);
    const float rOut = std::min(dOut / 2, limit);
    AddLine(b - uIn * rIn);
    AddBezier(b + uOut * rOut, b);
  }
}

}  // namespace minigame
