/*
 * Finds paths on a grid by best-first search, with one shared loop and two ways to expand a node.
 * FindPath takes the open node with the lowest cost plus estimate, and IdentitySuccessors passes
 * its successors to EvalNode, which records cost and parent and queues them. AStarPathfinder
 * expands to adjacent cells, while JPSPathfinder scans along lines and queues only the cells where
 * a turn may matter. Nodes, table and queue belong to the pathfinder and are reused, so one
 * instance can run only one search at a time.
 */
#include "gridlib/BasePathfinder.h"

#include <algorithm>
#include <cstdlib>

namespace gridlib {

namespace {
std::int32_t Sign(std::int32_t d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); }
// The subtraction is done in 64 bits because the difference of two 32-bit coordinates may not fit
// in 32.
float AbsDiff(std::int32_t a, std::int32_t b) {
  return static_cast<float>(std::abs(static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b)));
}
}  // namespace

BasePathfinder::BasePathfinder() : nodeCache(128) {}

BasePathfinder::~BasePathfinder() = default;

// The length of the shortest eight-way walk on an open grid: diagonal steps cover the shorter side
// and straight steps the rest. For sides of 3 and 5 that is 3 diagonals and 2 straights, about
// 6.24.
float BasePathfinder::CardinalDistance(Point from, Point to) {
  const float dx = AbsDiff(to.X, from.X);
  const float dy = AbsDiff(to.Y, from.Y);
  return (Sqrt2 - 1.0f) * std::min(dx, dy) + std::max(dx, dy);
}

// Meant for neighbouring cells: the cost depends only on whether both coordinates change, not on
// how far.
float BasePathfinder::AStarSquareMoveCost(Point from, Point to) {
  return from.X != to.X && from.Y != to.Y ? MathfExt::SquareRootTwo : 1.0f;
}

// The grid and the check are borrowed from the caller of FindPath, so they are dropped here;
// IsWalkable can't be called again until the next FindPath sets the grid.
void BasePathfinder::Reset() {
  _grid = nullptr;
  _extraCheck = nullptr;
}

PathingNode& BasePathfinder::GetNewNodeFromCache() {
  // Growing moves only the owning pointers, so the raw node pointers held by the table, the queue
  // and Parent links stay valid.
  if (cacheCount >= nodeCache.size()) nodeCache.resize(nodeCache.size() * 2);
  std::unique_ptr<PathingNode>& slot = nodeCache[cacheCount];
  if (!slot) slot = std::make_unique<PathingNode>();
  ++cacheCount;
  return *slot;
}

void BasePathfinder::ResetCache() {
  // Only the first cacheCount slots are sure to hold a node. The nodes are wiped but kept, so
  // later searches need fewer allocations.
  for (std::size_t i = 0; i < cacheCount; ++i) nodeCache[i]->Reset();
  cacheCount = 0;
}

// One cell maps to one node within a search, so a cell reached by two routes has its costs
// compared on the same record.
PathingNode& BasePathfinder::GetNode(Point position) {
  if (PathingNode** found = _dict.Find(position)) return **found;
  PathingNode& node = GetNewNodeFromCache();
  node.Location = position;
  _dict.Insert(position, &node);
  return node;
}

bool BasePathfinder::IsWalkable(std::int32_t x, std::int32_t y) {
  const Point cell(x, y);
  // The extra check is left out in the exploring mode set by FindPath, because there the search
  // must be able to enter a cell that fails it.
  if (!_isDirExplore && _extraCheck && !_extraCheck->CheckValid(*_grid, cell)) return false;
  return _grid->IsWalkable(cell);
}

// The caller must have skipped closed nodes, since a closed node has left the queue but still
// counts as opened.
void BasePathfinder::EvalNode(PathingNode& node, PathingNode& newNode) {
  const float g = node.G + (GetCellCost(newNode.Location) + GetMoveCost(node.Location, newNode.Location));
  if (newNode.Opened && !(g < newNode.G)) return;  // an equal cost keeps the first parent
  newNode.G = g;
  // The estimate depends only on the cell and the goal, so it is computed once per node and
  // search.
  if (!newNode.hasH) {
    newNode.H = Heuristic(newNode.Location, _goal);
    newNode.hasH = true;
  }
  newNode.Parent = &node;
  newNode.F = newNode.G + newNode.H;
  if (newNode.Opened) {
    _open.UpdatePriority(&newNode, newNode.F);
  } else {
    _open.Enqueue(&newNode, newNode.F);
    newNode.Opened = true;
  }
}

// The path runs from the reached cell back to the start, both included. Under JPSPathfinder it
// lists the jump points, not the cells between them.
std::vector<Point> BasePathfinder::Trace(const PathingNode& node) {
  std::size_t length = 0;
  for (const PathingNode* n = &node; n; n = n->Parent) ++length;
  std::vector<Point> path;
  path.reserve(length);
  for (const PathingNode* n = &node; n; n = n->Parent) path.push_back(n->Location);
  return path;
}

// Returns no value when the queue runs dry. If start and goal are the same the result is that
// single point, and the start is never tested for being walkable.
std::optional<std::vector<Point>> BasePathfinder::FindPath(Point start, Point goal, IGrid& grid, IExtraCheck* extraCheck,
                                                           IExtraGoal* extraGoal) {
  _start = start;
  _goal = goal;
  _grid = &grid;
  _extraCheck = extraCheck;
  _dict.Clear();
  ResetCache();

  // The start node stands apart from the table: a later visit of its cell gets a node of its own.
  _startNode.Reset();
  _startNode.Location = start;
  _startNode.Opened = true;
  _open.Clear();
  _open.Enqueue(&_startNode, 0);

  // A goal that fails the extra check switches the search to exploring: it ignores the check while
  // moving and ends at the first dequeued cell that fails it too.
  _isDirExplore = extraCheck && !extraCheck->CheckValid(grid, goal);

  while (_open.Count() > 0) {
    PathingNode& node = *_open.Dequeue();
    node.Closed = true;
    if (node.Location == goal || (extraGoal && extraGoal->CheckGoal(grid, node.Location)) ||
        (_isDirExplore && !extraCheck->CheckValid(grid, node.Location))) {
      return Trace(node);
    }
    IdentitySuccessors(node);
  }
  return std::nullopt;
}

void AStarPathfinder::Neighbours(const PathingNode& node, std::vector<Point>& out) {
  out.clear();
  _grid->IterNeighbours(node.Location, _gridNeighbours);
  for (const Point p : _gridNeighbours) {
    if (IsWalkable(p)) out.push_back(p);
  }
}

void AStarPathfinder::IdentitySuccessors(PathingNode& node) {
  Neighbours(node, _neighbours);
  for (const Point p : _neighbours) {
    // Point::Empty() marks "no cell", so it never becomes a node.
    if (p == Point::Empty()) continue;
    PathingNode& next = GetNode(p);
    if (!next.Closed) EvalNode(node, next);
  }
}

void JPSPathfinder::Neighbours(const PathingNode& node, std::vector<Point>& out) {
  out.clear();
  const std::int32_t x = node.Location.X;
  const std::int32_t y = node.Location.Y;
  const auto add = [&](std::int32_t ax, std::int32_t ay) { out.emplace_back(ax, ay); };
  if (!node.Parent) {
    // The start yields every walkable cell around it, diagonals whatever their corners.
    for (const Point d : FullDirections) {
      const Point p = node.Location + d;
      if (IsWalkable(p)) out.push_back(p);
    }
    return;
  }
  // The parent may be many cells away after a jump, so only the direction is kept: from (2,2) to
  // (5,5) gives (1,1).
  const Point diff = node.Location - node.Parent->Location;
  const std::int32_t dx = Sign(diff.X);
  const std::int32_t dy = Sign(diff.Y);
  const auto W = [this](std::int32_t ax, std::int32_t ay) { return IsWalkable(ax, ay); };
  // After a diagonal move, the next diagonal is offered only if both cells beside it are open, so
  // the path doesn't cut a corner.
  if (dx != 0 && dy != 0) {
    const bool vertical = W(x, WrapAdd(y, dy));
    const bool horizontal = W(WrapAdd(x, dx), y);
    if (vertical) add(x, WrapAdd(y, dy));
    if (horizontal) add(WrapAdd(x, dx), y);
    if (vertical && horizontal && W(WrapAdd(x, dx), WrapAdd(y, dy))) add(WrapAdd(x, dx), WrapAdd(y, dy));
  } else if (dy == 0 && dx != 0) {
    if (W(WrapAdd(x, dx), y)) add(WrapAdd(x, dx), y);
    // A side cell is worth visiting only if the cell behind it is blocked, as otherwise the parent
    // reaches it as cheaply. Moving right at (5,5) with (4,6) blocked adds (5,6) and (6,6) where
    // walkable.
    if (!W(WrapSub(x, dx), WrapAdd(y, 1))) {
      if (W(x, WrapAdd(y, 1))) add(x, WrapAdd(y, 1));
      if (W(WrapAdd(x, dx), WrapAdd(y, 1))) add(WrapAdd(x, dx), WrapAdd(y, 1));
    }
    if (!W(WrapSub(x, dx), WrapSub(y, 1))) {
      if (W(x, WrapSub(y, 1))) add(x, WrapSub(y, 1));
      if (W(WrapAdd(x, dx), WrapSub(y, 1))) add(WrapAdd(x, dx), WrapSub(y, 1));
    }
  } else if (dx == 0 && dy != 0) {
    if (W(x, WrapAdd(y, dy))) add(x, WrapAdd(y, dy));
    if (!W(WrapSub(x, 1), WrapSub(y, dy))) {
      if (W(WrapSub(x, 1), y)) add(WrapSub(x, 1), y);
      if (W(WrapSub(x, 1), WrapAdd(y, dy))) add(WrapSub(x, 1), WrapAdd(y, dy));
    }
    if (!W(WrapAdd(x, 1), WrapSub(y, dy))) {
      if (W(WrapAdd(x, 1), y)) add(WrapAdd(x, 1), y);
      if (W(WrapAdd(x, 1), WrapAdd(y, dy))) add(WrapAdd(x, 1), WrapAdd(y, dy));
    }
  }
}

void JPSPathfinder::IdentitySuccessors(PathingNode& node) {
  Neighbours(node, _jumpNeighbours);
  for (const Point p : _jumpNeighbours) {
    // The neighbour only sets the direction; the node that gets queued is the cell where the scan
    // stops.
    const Point j = Jump(p, node.Location);
    if (j == Point::Empty()) continue;
    PathingNode& next = GetNode(j);
    if (!next.Closed) EvalNode(node, next);
  }
}

// A straight scan as a loop: each step is the call the scan would recurse into.
Point JPSPathfinder::JumpStraight(Point current, Point proposed) {
  // `proposed` is the cell the scan came from, so the difference is the step to repeat.
  const std::int32_t dx = WrapSub(current.X, proposed.X);
  const std::int32_t dy = WrapSub(current.Y, proposed.Y);
  if (dx == 0 && dy == 0) return Point::Empty();  // no direction: the scan would never move
  for (;;) {
    const std::int32_t cx = current.X;
    const std::int32_t cy = current.Y;
    // This comes before the goal test, so a goal that isn't walkable is never returned.
    if (!IsWalkable(cx, cy)) return Point::Empty();
    if (current == _goal) return current;
    const std::int32_t px = WrapSub(cx, dx);
    const std::int32_t py = WrapSub(cy, dy);
    if (dy == 0) {
      // Stops where a side cell is open but the one behind it is blocked: moving right at (5,5),
      // open (5,6) and blocked (4,6) return (5,5).
      if ((IsWalkable(cx, WrapAdd(cy, 1)) && !IsWalkable(px, WrapAdd(cy, 1))) ||
          (IsWalkable(cx, WrapSub(cy, 1)) && !IsWalkable(px, WrapSub(cy, 1)))) {
        return current;
      }
    } else {
      if ((IsWalkable(WrapAdd(cx, 1), cy) && !IsWalkable(WrapAdd(cx, 1), py)) ||
          (IsWalkable(WrapSub(cx, 1), cy) && !IsWalkable(WrapSub(cx, 1), py))) {
        return current;
      }
    }
    current = {WrapAdd(cx, dx), WrapAdd(cy, dy)};
  }
}

// The diagonal scan as a loop; its straight side scans are loops of their own,
// so the scan's depth no longer grows with the distance it covers.
Point JPSPathfinder::Jump(Point current, Point proposed) {
  const std::int32_t dx = WrapSub(current.X, proposed.X);
  const std::int32_t dy = WrapSub(current.Y, proposed.Y);
  if (dx == 0 || dy == 0) return JumpStraight(current, proposed);
  for (;;) {
    const std::int32_t cx = current.X;
    const std::int32_t cy = current.Y;
    if (!IsWalkable(cx, cy)) return Point::Empty();
    if (current == _goal) return current;
    // If a straight scan to either side finds something, the path may have to turn here, so this
    // cell becomes the jump point and not the one the scan found.
    if (JumpStraight({WrapAdd(cx, dx), cy}, current) != Point::Empty()) return current;
    if (JumpStraight({cx, WrapAdd(cy, dy)}, current) != Point::Empty()) return current;
    // The same corner rule as in Neighbours: from (3,3) the step to (4,4) needs both (4,3) and
    // (3,4) open.
    if (!(IsWalkable(WrapAdd(cx, dx), cy) && IsWalkable(cx, WrapAdd(cy, dy)))) return Point::Empty();
    current = {WrapAdd(cx, dx), WrapAdd(cy, dy)};
  }
}

}  // namespace gridlib
