// The path-search facade of a grid: binds one Grid and one camp to a jump-point
// search and returns paths as cell centres in world space (z = 0), start first.
// Consecutive points are jump points, not every cell walked; they always lie
// on one of the eight directions from each other. No path gives nothing.
//
//   gridlib::SearchGrid search(1, *grid);
//   if (auto path = search.SearchPathSync(grid->GetPoint(from), grid->GetPoint(to), nullptr, nullptr)) Walk(*path);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gridlib/BasePathfinder.h"
#include "gridlib/Grid.h"

namespace gridlib {

class SearchGrid : public IGrid {
 public:
  SearchGrid(std::int32_t campID, Grid& grid);
  ~SearchGrid() override;

  std::optional<std::vector<platform::Vector3>> SearchPathSync(Point start, Point end, IExtraCheck* extraGrid,
                                                               IExtraGoal* extraGoal);

  bool IsWalkable(Point point) override { return _grid->IsWalkable(point, _campID); }
  float GetCellCost(Point) override { return MathfExt::Zero; }
  float GetMoveCost(Point from, Point to) override;
  float Heuristic(Point from, Point to) override;
  // (X, Y+1), (X+1, Y), (X, Y−1), (X−1, Y); only the A* search reads it.
  void IterNeighbours(Point point, std::vector<Point>& out) override;

 private:
  std::int32_t _campID;
  Grid* _grid;
  std::unique_ptr<AStarPathfinder> _pathFinderSync;
};

}  // namespace gridlib
