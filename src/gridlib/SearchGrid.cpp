/*
 * Adapts a Grid and a camp to the interface the pathfinders query, and turns their cell paths into
 * world positions. SearchPathSync passes this object to its own pathfinder, which calls back for
 * costs and walkability. The grid is held by pointer and must outlive this object.
 */
#include "gridlib/SearchGrid.h"

#include <cmath>

namespace gridlib {

SearchGrid::SearchGrid(std::int32_t campID, Grid& grid)
    : _campID(campID), _grid(&grid), _pathFinderSync(std::make_unique<JPSPathfinder>()) {}

SearchGrid::~SearchGrid() = default;

float SearchGrid::GetMoveCost(Point from, Point to) {
  return _grid->gridType == GridType::Hex ? 1.0f : BasePathfinder::AStarSquareMoveCost(from, to);
}

// On square grids (0, 0) to (3, 1) gives one diagonal and two straight steps, about 3.414.
float SearchGrid::Heuristic(Point from, Point to) {
  if (_grid->gridType == GridType::Square) return BasePathfinder::CardinalDistance(from, to);
  const std::int32_t dx = WrapSub(to.X, from.X);
  const std::int32_t dy = WrapSub(to.Y, from.Y);
  return std::sqrt(static_cast<float>(WrapAdd(WrapMul(dx, dx), WrapMul(dy, dy))));
}

// The order matters: between equally cheap routes, the one reached first wins.
void SearchGrid::IterNeighbours(Point point, std::vector<Point>& out) {
  out.clear();
  out.emplace_back(point.X, WrapAdd(point.Y, 1));
  out.emplace_back(WrapAdd(point.X, 1), point.Y);
  out.emplace_back(point.X, WrapSub(point.Y, 1));
  out.emplace_back(WrapSub(point.X, 1), point.Y);
}

std::optional<std::vector<platform::Vector3>> SearchGrid::SearchPathSync(Point start, Point end, IExtraCheck* extraGrid,
                                                                         IExtraGoal* extraGoal) {
  _pathFinderSync->Reset();
  const auto path = _pathFinderSync->FindPath(start, end, *this, extraGrid, extraGoal);
  if (!path) return std::nullopt;
  std::vector<platform::Vector3> positions;
  positions.reserve(path->size());
  // The pathfinder lists the final cell first, hence the reverse walk.
  for (auto it = path->rbegin(); it != path->rend(); ++it) positions.push_back(_grid->GetCenterPos(*it));
  return positions;
}

}  // namespace gridlib
