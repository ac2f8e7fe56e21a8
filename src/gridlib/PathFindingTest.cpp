#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "gridlib/SearchGrid.h"

namespace {

using gridlib::Grid;
using gridlib::Point;
using platform::Vector3;

// A square grid of w × h cells of side 1 whose cell (0, 0) is centred at the
// world origin, blocked where `blocked` holds.
std::unique_ptr<Grid> PathGrid(int w, int h, const std::set<std::pair<int, int>>& blocked = {}) {
  auto grid = std::make_unique<Grid>();
  grid->gridType = gridlib::GridType::Square;
  grid->unit = 0.5f;
  grid->planeSizeX = static_cast<float>(w);
  grid->planeSizeY = static_cast<float>(h);
  grid->RefreshAll(false);
  auto blocks = grid->GetDataGrid<gridlib::StaticBlockData>(gridlib::CellDataType::StaticBlock);
  for (const auto& [x, y] : blocked) {
    auto b = std::make_shared<gridlib::StaticBlockData>();
    b->IsBlock = true;
    blocks->SetData({x, y}, b);
  }
  return grid;
}

std::vector<Point> Cells(Grid& grid, const std::vector<Vector3>& path) {
  std::vector<Point> cells;
  for (const Vector3& p : path) cells.push_back(grid.GetPoint(p));
  return cells;
}

// Consecutive points lie on one of the eight directions; every cell passed is
// walkable and no diagonal step after the first squeezes between two blocked corners.
std::string CheckPath(Grid& grid, const std::vector<Point>& cells) {
  for (std::size_t i = 1; i < cells.size(); ++i) {
    const Point d = cells[i] - cells[i - 1];
    if (d.X != 0 && d.Y != 0 && std::abs(d.X) != std::abs(d.Y)) return "no direction from " + cells[i - 1].ToString();
    const Point step((d.X > 0) - (d.X < 0), (d.Y > 0) - (d.Y < 0));
    for (Point p = cells[i - 1]; p != cells[i];) {
      const Point next = p + step;
      if (!grid.IsWalkable(next, 1)) return "blocked " + next.ToString();
      if (i > 1 && step.X != 0 && step.Y != 0 &&
          !(grid.IsWalkable({p.X + step.X, p.Y}, 1) && grid.IsWalkable({p.X, p.Y + step.Y}, 1))) {
        return "cuts the corner at " + p.ToString();
      }
      p = next;
    }
  }
  return "";
}

struct RejectFrom final : gridlib::IExtraCheck {
  std::function<bool(Point)> valid;
  bool CheckValid(gridlib::IGrid&, Point p) override { return valid(p); }
};

struct GoalWhen final : gridlib::IExtraGoal {
  std::function<bool(Point)> goal;
  bool CheckGoal(gridlib::IGrid&, Point p) override { return goal(p); }
};

TEST(SearchGridTest, EdgeCasesOfTheSearch) {
  struct Case {
    const char* what;
    int w, h;
    std::set<std::pair<int, int>> blocked;
    Point start, goal;
    std::optional<std::vector<Point>> path;  // nothing: no path
  };
  const Case cases[] = {
      {"start is the goal", 10, 10, {}, {4, 4}, {4, 4}, std::vector<Point>{{4, 4}}},
      {"a straight jump", 10, 10, {}, {0, 0}, {5, 0}, std::vector<Point>{{0, 0}, {5, 0}}},
      {"a diagonal jump", 10, 10, {}, {0, 0}, {3, 3}, std::vector<Point>{{0, 0}, {3, 3}}},
      {"the start cuts corners", 10, 10, {{1, 0}, {0, 1}}, {0, 0}, {1, 1}, std::vector<Point>{{0, 0}, {1, 1}}},
      {"a blocked goal from elsewhere", 10, 10, {{5, 5}}, {0, 0}, {5, 5}, std::nullopt},
      {"starting on a blocked goal", 10, 10, {{5, 5}}, {5, 5}, {5, 5}, std::vector<Point>{{5, 5}}},
      {"a goal outside the map", 10, 10, {}, {0, 0}, {12, 0}, std::nullopt},
      {"a walled-off goal",
       10,
       10,
       {{7, 0}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {7, 7}, {7, 8}, {7, 9}},
       {0, 0},
       {9, 9},
       std::nullopt},
  };
  for (const Case& c : cases) {
    auto grid = PathGrid(c.w, c.h, c.blocked);
    gridlib::SearchGrid search(1, *grid);
    const auto path = search.SearchPathSync(c.start, c.goal, nullptr, nullptr);
    ASSERT_EQ(path.has_value(), c.path.has_value()) << c.what;
    if (!path) continue;
    EXPECT_EQ(Cells(*grid, *path), *c.path) << c.what;
    for (std::size_t i = 0; i < path->size(); ++i) EXPECT_EQ((*path)[i], grid->GetCenterPos((*c.path)[i])) << c.what;
  }
}

TEST(SearchGridTest, PathsAroundWallsStayOnWalkableCells) {
  struct Case {
    const char* what;
    std::set<std::pair<int, int>> blocked;
    Point start, goal;
  };
  const Case cases[] = {
      {"a diagonal stopped by a corner", {{2, 1}}, {0, 0}, {3, 3}},
      {"a wall with a gap", {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 8}, {5, 9}}, {0, 0}, {9, 0}},
      {"from a blocked start", {{0, 0}, {3, 3}, {3, 4}}, {0, 0}, {8, 6}},
      {"a room with a door",
       {{3, 3}, {4, 3}, {5, 3}, {6, 3}, {3, 4}, {6, 4}, {3, 5}, {6, 5}, {3, 6}, {5, 6}, {6, 6}},
       {0, 0},
       {4, 4}},
  };
  for (const Case& c : cases) {
    auto grid = PathGrid(10, 10, c.blocked);
    gridlib::SearchGrid search(Grid::ANY_CAMP, *grid);
    const auto path = search.SearchPathSync(c.start, c.goal, nullptr, nullptr);
    ASSERT_TRUE(path) << c.what;
    const std::vector<Point> cells = Cells(*grid, *path);
    EXPECT_EQ(cells.front(), c.start) << c.what;
    EXPECT_EQ(cells.back(), c.goal) << c.what;
    EXPECT_EQ(CheckPath(*grid, cells), "") << c.what;
  }
}

TEST(SearchGridTest, ExtraChecksAndGoals) {
  auto grid = PathGrid(10, 10);
  gridlib::SearchGrid search(1, *grid);
  // A check that accepts the goal narrows the walkable cells: column 4 only at row 9.
  RejectFrom column;
  column.valid = [](Point p) { return p.X != 4 || p.Y == 9; };
  auto around = search.SearchPathSync({0, 0}, {8, 0}, &column, nullptr);
  ASSERT_TRUE(around);
  for (const Point p : Cells(*grid, *around)) EXPECT_TRUE(p.X != 4 || p.Y == 9) << p.ToString();

  // A check that rejects the goal ends the search at the first dequeued cell it rejects.
  gridlib::AStarPathfinder astar;
  RejectFrom farSide;
  farSide.valid = [](Point p) { return p.X < 3; };
  const auto stopped = astar.FindPath({0, 0}, {5, 0}, search, &farSide, nullptr);
  ASSERT_TRUE(stopped);
  EXPECT_EQ(stopped->front(), Point(3, 0));  // the final cell first
  EXPECT_EQ(stopped->back(), Point(0, 0));

  // An extra goal ends it at the first dequeued cell it accepts.
  GoalWhen row;
  row.goal = [](Point p) { return p.Y == 2; };
  const auto reached = astar.FindPath({0, 0}, {9, 9}, search, nullptr, &row);
  ASSERT_TRUE(reached);
  EXPECT_EQ(reached->front(), Point(0, 2));
  GoalWhen corner;  // the jump-point search meets only jump points
  corner.goal = [](Point p) { return p == Point(5, 5); };
  const auto jumped = search.SearchPathSync({0, 0}, {9, 0}, nullptr, &corner);
  ASSERT_TRUE(jumped);
  EXPECT_EQ(Cells(*grid, *jumped).back(), Point(9, 0));
}

TEST(SearchGridTest, TheAStarModeWalksIterNeighbours) {
  auto grid = PathGrid(3, 3);
  gridlib::SearchGrid search(1, *grid);
  std::vector<Point> around;
  search.IterNeighbours({1, 1}, around);
  EXPECT_EQ(around, (std::vector<Point>{{1, 2}, {2, 1}, {1, 0}, {0, 1}}));
  gridlib::AStarPathfinder astar;
  const auto path = astar.FindPath({0, 0}, {1, 1}, search, nullptr, nullptr);
  ASSERT_TRUE(path);
  // Both routes cost 2; the one reached first, through (0, 1), keeps its parent.
  EXPECT_EQ(*path, (std::vector<Point>{{1, 1}, {0, 1}, {0, 0}}));
  EXPECT_FLOAT_EQ(search.Heuristic({0, 0}, {3, 1}), 3.4142135f);
  EXPECT_FLOAT_EQ(search.GetMoveCost({0, 0}, {7, 7}), 1.4142135f);  // whatever the length
  EXPECT_FLOAT_EQ(search.GetMoveCost({0, 0}, {0, 9}), 1.0f);
  EXPECT_FLOAT_EQ(search.GetCellCost({0, 0}), 0.0f);
}

// Exposes the open queue's room.
class OpenAStar final : public gridlib::AStarPathfinder {
 public:
  std::int32_t OpenRoom() const { return _open.MaxSize(); }
};

TEST(SearchGridTest, LongScansAndCrowdedQueues) {
  // A corridor of 100,000 cells is one straight scan.
  auto corridor = PathGrid(100000, 1);
  gridlib::SearchGrid straight(1, *corridor);
  const auto far = straight.SearchPathSync({0, 0}, {99999, 0}, nullptr, nullptr);
  ASSERT_TRUE(far);
  EXPECT_EQ(Cells(*corridor, *far), (std::vector<Point>{{0, 0}, {99999, 0}}));

  // Pillars on every other cell make every cell beside them a jump point.
  std::set<std::pair<int, int>> pillars;
  for (int x = 1; x < 120; x += 2) {
    for (int y = 1; y < 120; y += 2) pillars.insert({x, y});
  }
  // A search toward a blocked goal across 300 × 300 open cells holds over 500 open nodes at once.
  auto open = PathGrid(300, 300, {{299, 299}});
  gridlib::SearchGrid exhaustive(1, *open);
  OpenAStar crowded;
  EXPECT_FALSE(crowded.FindPath({0, 0}, {299, 299}, exhaustive, nullptr, nullptr));
  EXPECT_GT(crowded.OpenRoom(), 500);  // the queue grew instead of overrunning

  auto grid = PathGrid(120, 120, pillars);
  gridlib::SearchGrid search(1, *grid);
  gridlib::JPSPathfinder finder;
  const auto path = finder.FindPath({0, 0}, {118, 118}, search, nullptr, nullptr);
  ASSERT_TRUE(path);
  std::vector<Point> cells(path->rbegin(), path->rend());
  EXPECT_EQ(CheckPath(*grid, cells), "");
  // The reused pathfinder answers a second search alike.
  EXPECT_EQ(finder.FindPath({0, 0}, {118, 118}, search, nullptr, nullptr), path);
}

struct QNode : gridlib::FastPriorityQueueNode {
  int id = 0;
};

std::vector<int> Drain(gridlib::FastPriorityQueue<QNode>& q) {
  std::vector<int> ids;
  while (q.Count() > 0) ids.push_back(q.Dequeue()->id);
  return ids;
}

TEST(FastPriorityQueueTest, TiesRemovalAndUpdates) {
  std::vector<QNode> nodes(8);
  for (int i = 0; i < 8; ++i) nodes[i].id = i;
  gridlib::FastPriorityQueue<QNode> q(4);
  const float priorities[] = {3, 1, 3, 1, 2, 3, 0.5f, 2};
  for (int i = 0; i < 8; ++i) q.Enqueue(&nodes[i], priorities[i]);  // past its first room of 4
  EXPECT_EQ(q.Count(), 8);
  q.Remove(&nodes[4]);
  q.UpdatePriority(&nodes[0], 0.25f);                            // up
  q.UpdatePriority(&nodes[6], 9);                                // down
  EXPECT_EQ(Drain(q), (std::vector<int>{0, 1, 3, 7, 2, 5, 6}));  // equal priorities in enqueue order

  // The enqueue counter keeps running across Clear: a re-enqueued node goes after older equals.
  q.Enqueue(&nodes[0], 1);
  q.Enqueue(&nodes[1], 1);
  q.Clear();
  EXPECT_EQ(q.Count(), 0);
  q.Enqueue(&nodes[2], 1);
  q.Enqueue(&nodes[3], 1);
  EXPECT_LT(nodes[2].InsertionIndex, nodes[3].InsertionIndex);
  EXPECT_EQ(nodes[2].InsertionIndex, 10);
  std::vector<int> inOrder;
  for (const QNode* n : q) inOrder.push_back(n->id);
  EXPECT_EQ(inOrder, (std::vector<int>{2, 3}));
  q.Remove(&nodes[3]);  // the last slot
  EXPECT_EQ(Drain(q), (std::vector<int>{2}));
}

TEST(PathingNodeTest, ResetKeepsTheQueueFields) {
  gridlib::PathingNode n;
  n.Location = {3, 4};
  n.G = n.H = n.F = 2;
  n.Opened = n.Closed = n.hasH = true;
  n.Priority = 7;
  n.QueueIndex = 3;
  n.InsertionIndex = 9;
  n.Reset();
  EXPECT_EQ(n.Location, Point(3, 4));
  EXPECT_FALSE(n.Opened || n.Closed || n.hasH);
  EXPECT_EQ(n.G + n.H + n.F, 0);
  EXPECT_EQ(n.Priority, 7);
  EXPECT_EQ(n.QueueIndex, 3);
  EXPECT_EQ(n.InsertionIndex, 9);
  EXPECT_FLOAT_EQ(gridlib::BasePathfinder::CardinalDistance({0, 0}, {-2, 5}), 5.828427f);
}

}  // namespace
