// Best-first search over cell addresses. `AStarPathfinder` expands the
// neighbours the grid enumerates; `JPSPathfinder` expands only jump points over
// eight directions (the start cuts corners; a jump costs what the grid's move
// cost says of its two ends, whatever its length). A search returns the path
// from the final cell back to the start, or nothing. Nodes, table and queue are
// kept and reused by every later search.
//
//   gridlib::JPSPathfinder finder;
//   if (auto path = finder.FindPath(start, goal, grid, nullptr, nullptr)) ...   // goal first
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gridlib/FastPriorityQueue.h"
#include "gridlib/FlatPointMap.h"
#include "gridlib/GridMap.h"
#include "gridlib/GridValues.h"

namespace gridlib {

struct PathingNode : FastPriorityQueueNode {
  Point Location;
  bool hasH = false;
  float H = 0;
  float F = 0;
  float G = 0;
  bool Opened = false;
  bool Closed = false;
  PathingNode* Parent = nullptr;

  // Leaves Location, Priority, InsertionIndex and QueueIndex as they are.
  void Reset() {
    Parent = nullptr;
    Opened = Closed = hasH = false;
    H = F = G = 0;
  }
};

// What a search asks of the map.
class IGrid {
 public:
  virtual ~IGrid() = default;
  virtual bool IsWalkable(Point point) = 0;
  virtual float Heuristic(Point from, Point to) = 0;
  virtual float GetCellCost(Point to) = 0;
  virtual float GetMoveCost(Point from, Point to) = 0;
  // Replaces out with the neighbours of point, in the grid's order.
  virtual void IterNeighbours(Point point, std::vector<Point>& out) = 0;
};

class IExtraCheck {
 public:
  virtual ~IExtraCheck() = default;
  virtual bool CheckValid(IGrid& iGrid, Point point) = 0;
};

class IExtraGoal {
 public:
  virtual ~IExtraGoal() = default;
  virtual bool CheckGoal(IGrid& iGrid, Point address) = 0;
};

class BasePathfinder {
 public:
  static constexpr float Sqrt2 = MathfExt::SquareRootTwo;

  BasePathfinder();
  virtual ~BasePathfinder();

  // The path from the final node back to the start (goal first), or nothing.
  std::optional<std::vector<Point>> FindPath(Point start, Point goal, IGrid& grid, IExtraCheck* extraCheck,
                                             IExtraGoal* extraGoal);
  // Forgets the grid and the extra check.
  void Reset();

  // Octile distance: (√2 − 1) × min(dx, dy) + max(dx, dy), in float.
  static float CardinalDistance(Point from, Point to);
  // √2 when both coordinates differ, else 1: the length of a step plays no part.
  static float AStarSquareMoveCost(Point from, Point to);

 protected:
  virtual float GetMoveCost(Point from, Point to) { return _grid->GetMoveCost(from, to); }
  virtual float GetCellCost(Point to) { return _grid->GetCellCost(to); }
  virtual float Heuristic(Point from, Point to) { return _grid->Heuristic(from, to); }
  virtual void IdentitySuccessors(PathingNode& node) = 0;

  // The search's view of walkability (the extra check narrows it unless it rejects the goal).
  bool IsWalkable(std::int32_t x, std::int32_t y);
  bool IsWalkable(Point p) { return IsWalkable(p.X, p.Y); }
  PathingNode& GetNode(Point position);
  void EvalNode(PathingNode& node, PathingNode& newNode);

  Point _goal;
  Point _start;
  IGrid* _grid = nullptr;
  FastPriorityQueue<PathingNode> _open{500};
  FlatPointMap<PathingNode*> _dict;
  std::vector<std::unique_ptr<PathingNode>> nodeCache;
  std::size_t cacheCount = 0;
  IExtraCheck* _extraCheck = nullptr;
  bool _isDirExplore = false;

 private:
  PathingNode& GetNewNodeFromCache();
  void ResetCache();
  static std::vector<Point> Trace(const PathingNode& node);

  PathingNode _startNode;
};

class AStarPathfinder : public BasePathfinder {
 protected:
  void IdentitySuccessors(PathingNode& node) override;
  // The grid's neighbours of the node that the search may walk.
  virtual void Neighbours(const PathingNode& node, std::vector<Point>& out);

 private:
  std::vector<Point> _neighbours;
  std::vector<Point> _gridNeighbours;
};

class JPSPathfinder : public AStarPathfinder {
 public:
  static constexpr Point FullDirections[8] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

 protected:
  void IdentitySuccessors(PathingNode& node) override;
  void Neighbours(const PathingNode& node, std::vector<Point>& out) override;
  // The jump point reached scanning from proposed through current, or Point.Empty.
  Point Jump(Point current, Point proposed);

 private:
  Point JumpStraight(Point current, Point proposed);
  std::vector<Point> _jumpNeighbours;
};

}  // namespace gridlib
