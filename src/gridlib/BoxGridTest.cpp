// The box grid's broad phase: every box a query overlaps or touches is among the answer, which
// is ascending and each box once, for reversed boxes, boxes outside the laid bounds, boxes and
// queries that are not finite, and bounds with no width or height; boxes taken out one by one
// are answered no more while the others still are.
#include "gridlib/BoxGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace gridlib {
namespace {

// Overlap or touch of the spans of two boxes, each taken between its two edges.
bool Meets(const Box& a, const Box& b) {
  auto lo = [](float p, float q) { return std::min(p, q); };
  auto hi = [](float p, float q) { return std::max(p, q); };
  return lo(a.left, a.right) <= hi(b.left, b.right) && lo(b.left, b.right) <= hi(a.left, a.right) &&
         lo(a.top, a.bottom) <= hi(b.top, b.bottom) && lo(b.top, b.bottom) <= hi(a.top, a.bottom);
}

void ExpectSuperset(const BoxGrid& grid, const std::vector<Box>& boxes, const Box& query) {
  const std::vector<std::uint32_t>& near = grid.Near(query);
  EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
  EXPECT_EQ(std::adjacent_find(near.begin(), near.end()), near.end()) << "a box twice";
  for (std::uint32_t i = 0; i < boxes.size(); ++i) {
    if (Meets(boxes[i], query)) {
      EXPECT_TRUE(std::binary_search(near.begin(), near.end(), i))
          << "box " << i << " meets the query at " << query.left << "," << query.top;
    }
  }
}

TEST(BoxGridTest, EveryBoxTheQueryMeetsIsAnsweredOnceInOrder) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-50, 1050), size(-30, 80);
  std::vector<Box> boxes;
  for (int i = 0; i < 300; ++i) {
    const float x = pos(rng), y = pos(rng);
    boxes.emplace_back(x, y, x + size(rng), y + size(rng));  // some reversed
  }
  boxes[17] = Box(std::numeric_limits<float>::quiet_NaN(), 0, 10, 10);
  boxes[40] = Box(0, 0, std::numeric_limits<float>::infinity(), 10);
  struct Case {
    const char* what;
    Box bounds;
    int columns, rows;
  };
  for (const Case& c :
       {Case{"the boxes' own bounds", BoxGrid::Bounds(boxes), 24, 24},
        Case{"bounds smaller than the boxes", Box(200, 200, 600, 600), 10, 7}, Case{"one cell", BoxGrid::Bounds(boxes), 1, 1},
        Case{"more cells than boxes", BoxGrid::Bounds(boxes), 400, 3}}) {
    SCOPED_TRACE(c.what);
    BoxGrid grid;
    grid.Build(boxes, c.bounds, c.columns, c.rows);
    for (int q = 0; q < 400; ++q) {
      const float x = pos(rng), y = pos(rng);
      ExpectSuperset(grid, boxes, Box(x, y, x + size(rng), y + size(rng)));
    }
    ExpectSuperset(grid, boxes, Box(-5000, -5000, 5000, 5000));
  }
}

TEST(BoxGridTest, QueriesOutsideOrNotFiniteAndBoundsWithoutExtent) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Box> boxes{Box(0, 0, 10, 10), Box(nan, 0, 5, 5), Box(20, 20, 30, 30)};
  EXPECT_EQ(BoxGrid::Bounds(boxes).right, 30);
  BoxGrid grid;
  grid.Build(boxes, BoxGrid::Bounds(boxes), 8, 8);
  EXPECT_EQ(grid.Near(Box(100, 100, 110, 110)), (std::vector<std::uint32_t>{1})) << "outside: only the unfiled box";
  EXPECT_EQ(grid.Near(Box(30, 30, 40, 40)), (std::vector<std::uint32_t>{1, 2})) << "touching the far corner";
  EXPECT_EQ(grid.Near(Box(nan, 0, 1, 1)), (std::vector<std::uint32_t>{0, 1, 2})) << "a query not finite meets all";

  // Every box at one point: the bounds have no extent and the grid is one cell.
  const std::vector<Box> point{Box(5, 5, 5, 5), Box(5, 5, 5, 5)};
  grid.Build(point, BoxGrid::Bounds(point), 16, 16);
  EXPECT_EQ(grid.Columns(), 1);
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(grid.Near(Box(5, 5, 6, 6)), (std::vector<std::uint32_t>{0, 1}));
  // No box at all.
  grid.Build({}, BoxGrid::Bounds({}), 4, 4);
  EXPECT_TRUE(grid.Near(Box(0, 0, 1, 1)).empty());
}

TEST(BoxGridTest, ABoxTakenOutIsAnsweredNoMoreAndTheOthersStillAre) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(-50, 1050), size(-30, 120);
  std::vector<Box> boxes;
  for (int i = 0; i < 200; ++i) {
    const float x = pos(rng), y = pos(rng);
    boxes.emplace_back(x, y, x + size(rng), y + size(rng));
  }
  boxes[3] = Box(std::numeric_limits<float>::quiet_NaN(), 0, 10, 10);
  boxes[4] = Box(0, 0, std::numeric_limits<float>::infinity(), 10);
  BoxGrid grid;
  grid.Build(boxes, BoxGrid::Bounds(boxes), 16, 16);
  EXPECT_FALSE(grid.Remove(200, boxes[0])) << "not filed";
  std::vector<std::uint32_t> order(boxes.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), rng);
  std::vector<bool> gone(boxes.size(), false);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::uint32_t out = order[k];
    ASSERT_TRUE(grid.Remove(out, boxes[out]));
    EXPECT_FALSE(grid.Remove(out, boxes[out])) << "taken out twice";
    gone[out] = true;
    for (int q = 0; q < 20; ++q) {
      const float x = pos(rng), y = pos(rng);
      const Box query(x, y, x + size(rng), y + size(rng));
      const std::vector<std::uint32_t>& near = grid.Near(query);
      EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
      for (std::uint32_t i : near) ASSERT_FALSE(gone[i]) << "box " << i << " answered after it was taken out";
      for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        if (!gone[i] && Meets(boxes[i], query)) {
          ASSERT_TRUE(std::binary_search(near.begin(), near.end(), i)) << i;
        }
      }
    }
    const std::vector<std::uint32_t>& all = grid.Near(Box(std::numeric_limits<float>::quiet_NaN(), 0, 1, 1));
    EXPECT_EQ(all.size(), boxes.size() - k - 1) << "a query not finite meets every box left";
  }
  // A new build files every box again.
  grid.Build(boxes, BoxGrid::Bounds(boxes), 16, 16);
  EXPECT_EQ(grid.Near(Box(std::numeric_limits<float>::quiet_NaN(), 0, 1, 1)).size(), boxes.size());
}

}  // namespace
}  // namespace gridlib
