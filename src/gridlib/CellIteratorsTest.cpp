/*
 * Checks three kinds of cell walk: the ring around one cell, rings spreading outward over a map,
 * and the cells along a segment. A scheme over an endless grid names the cells, and WalkCells
 * collects what an iterator yields for comparison with a written list or count. The hex test reads
 * computed sector fields without walking. Maps are declared before the iterators given their raw
 * pointer, so they outlive them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gridlib/CellIterators.h"

namespace {

using gridlib::Point;

using Endless = gridlib::EndlessDataGrid<gridlib::EmptyData>;
using Square = gridlib::SquareAdressingScheme<gridlib::EmptyData>;

// The endless grid counts every point as inside, so the scheme sets no limit: a bound on a walk
// has to come from the map or the iterator.
std::shared_ptr<Square> LineScheme() { return std::make_shared<Square>(std::make_shared<Endless>()); }

// A square map whose cell (0, 0) is centred at the world origin: world
// positions are cell coordinates (for cells 0 and up).
std::unique_ptr<gridlib::GridMap> WorldMap(float cells) {
  auto map = std::make_unique<gridlib::GridMap>(gridlib::GridType::Square, platform::Vector2(cells, cells), 4,
                                                platform::Vector2(0.5f, 0));
  // Puts the corner half a cell below the origin: a map of 20 cells reaches from -0.5 to 19.5,
  // with its centre at 9.5.
  map->SetBottomLeft({-0.5f, -0.5f});
  return map;
}

template <class Iterator>
std::vector<Point> WalkCells(Iterator& it, std::size_t limit = 1000) {
  std::vector<Point> cells;
  while (cells.size() < limit && it.MoveNext()) cells.push_back(it.GetAddress());
  return cells;
}

std::vector<Point> Shifted(std::vector<Point> cells, Point by) {
  for (Point& p : cells) p = p + by;
  return cells;
}

TEST(NeighbourCellsTest, WalksEightDirectionsThenEnds) {
  gridlib::NeighbourCells<gridlib::EmptyData, Point> it(LineScheme());
  it.SetAddress({0, 0});
  EXPECT_EQ(WalkCells(it), (std::vector<Point>{{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}));
  // A second walk without Reset does not end.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(it.MoveNext()) << i;
  it.Reset();
  it.SetAddress({3, 3});
  EXPECT_EQ(WalkCells(it).size(), 8u);
  EXPECT_EQ(LineScheme()->GetNeighbourhoodEnumerator()->mNeighboursCnt, 8);
}

TEST(MapCellsTest, RingsOutwardFromTheOrigin) {
  const auto map = WorldMap(100);
  gridlib::MapCells<gridlib::EmptyData, Point> it(map.get(), LineScheme());
  it.SetAddress({5, 5});
  // 25 is the origin plus rings of 8 and 16 cells, so the limit cuts the walk exactly where ring 2
  // closes.
  const std::vector<Point> rings = WalkCells(it, 25);
  const std::vector<Point> expected = {{0, 0},   {-1, -1}, {0, -1}, {1, -1}, {1, 0},  {1, 1},  {0, 1},  {-1, 1}, {-1, 0},
                                       {-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}, {2, -1}, {2, 0},  {2, 1},  {2, 2},
                                       {1, 2},   {0, 2},   {-1, 2}, {-2, 2}, {-2, 1}, {-2, 0}, {-2, -1}};
  EXPECT_EQ(rings, Shifted(expected, {5, 5}));
}

TEST(MapCellsTest, StopsTwoRingsBeyondTheLastAcceptedCell) {
  const auto map = WorldMap(3);  // cells 0 to 2
  gridlib::MapCells<gridlib::EmptyData, Point> it(map.get(), LineScheme());
  it.SetAddress({0, 0});
  // (0, 0), then ring 1's cells inside, ring 2's, and the walk ends in ring 3.
  const std::vector<Point> cells = WalkCells(it);
  // The origin, 3 cells of ring 1 and 5 of ring 2 make up the whole 3 by 3 map.
  EXPECT_EQ(cells.size(), 9u);
  EXPECT_EQ(cells.front(), Point(0, 0));

  int tested = 0;
  it.CheckFunc = [&](gridlib::MapCells<gridlib::EmptyData, Point>&, platform::Vector3) {
    ++tested;
    return false;
  };
  // SetAddress alone restarts the ended walk. Ring 2 around (1, 1) opens at (-1, -1), off the map,
  // so the count of 10 shows that CheckFunc is asked about outside cells too.
  it.SetAddress({1, 1});
  EXPECT_TRUE(WalkCells(it).empty());
  EXPECT_EQ(tested, 10);  // the origin, the first ring, the first cell of the second ring
}

TEST(MapCellsTest, FocusRecentresOnTheCellUnderAPosition) {
  const auto map = WorldMap(20);
  gridlib::MapCells<gridlib::EmptyData, Point> it(map.get(), LineScheme());
  EXPECT_EQ(it.mOriginCell, Point(10, 10));  // the map's centre (9.5, 9.5) lies in cell (10, 10)
  it.Focus({3.2f, 4.7f});
  ASSERT_TRUE(it.MoveNext());
  // 3.2 + 0.5 and 4.7 + 0.5 truncate to 3 and 5, and the first step yields the centre itself.
  EXPECT_EQ(it.GetAddress(), Point(3, 5));
}

TEST(LineCellsTest, CellsAlongASegment) {
  const auto map = WorldMap(1000);
  gridlib::LineCells<gridlib::EmptyData> line(map.get(), LineScheme());
  struct Case {
    platform::Vector3 end;
    std::vector<Point> cells;
  };
  // A line may yield a cell repeatedly: on the diagonal 0, 0.5, 1, 1.5, 2, 2.5, 3 round half to
  // even as 0, 0, 1, 2, 2, 2, 3. The end at x = -2.6 lies in cell -2, since -2.6 + 0.5 truncates
  // toward zero.
  const Case cases[] = {
      {{0.3f, 0.2f, 0}, {{0, 0}}},
      {{5, 0, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
      {{1, 2, 0}, {{0, 0}, {0, 1}, {1, 1}, {1, 2}}},
      {{3, 3, 0}, {{0, 0}, {0, 0}, {1, 1}, {2, 2}, {2, 2}, {2, 2}, {3, 3}}},  // halves go to the even neighbour
      {{-2.6f, 1, 9}, {{0, 0}, {-1, 0}, {-1, 1}, {-2, 1}}},                   // z plays no part
  };
  for (const Case& c : cases) {
    line.SetLine({0, 0, 5}, c.end);
    EXPECT_EQ(WalkCells(line), c.cells) << c.end.x << ", " << c.end.y;
  }
}

TEST(LineCellsTest, AMissedEndRunsToTheBound) {
  const auto map = WorldMap(1000);
  gridlib::LineCells<gridlib::EmptyData> line(map.get(), LineScheme());
  line.SetLine({0, 0, 0}, {10, 3, 0});
  const std::vector<Point> cells = WalkCells(line);
  const std::vector<Point> head = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {3, 1},  {4, 1},  {5, 1}, {6, 1},
                                   {7, 1}, {7, 2}, {8, 2}, {9, 2}, {10, 2}, {11, 2}, {11, 3}};
  // 499 is below the limit of WalkCells, so the iterator itself ended the walk. The assertion also
  // guards the slice of 15 cells below.
  ASSERT_EQ(cells.size(), 499u);
  EXPECT_EQ(std::vector<Point>(cells.begin(), cells.begin() + 15), head);
  // A new SetLine (or Reset) starts the walk again.
  line.Reset();
  EXPECT_EQ(WalkCells(line).size(), 499u);
}

// A hex scheme with horizontal cells whose ortho positions put (1, 1) at 10° from +Y.
class TiltedHexScheme final : public gridlib::Scheme<gridlib::EmptyData, Point> {
 public:
  TiltedHexScheme() : Scheme(std::make_shared<Endless>()) {}
  Point GetNeighbour(Point c, gridlib::CellSide) const override { return c; }
  Point ToDataGridCoord(Point c) const override { return c; }
  // The factors are the sine and cosine of 10°, so (1, 1) maps to a unit vector at that angle.
  platform::Vector2 GetOrthogonalPosition(Point a) const override {
    return {static_cast<float>(a.X) * 0.17364818f, static_cast<float>(a.Y) * 0.98480775f};
  }
  Point GetAddress(platform::Vector2) const override { return {}; }
  gridlib::CellAllignment GetCellAlignment() const override { return gridlib::CellAllignment::Horizontal; }
};

TEST(LineCellsTest, HorizontalHexSectors) {
  const auto map = WorldMap(10);
  gridlib::LineCells<gridlib::EmptyData> line(map.get(), std::make_shared<TiltedHexScheme>());
  EXPECT_EQ(line.mNeighboursCnt, 6);
  // The end must be set before SetAddress, which works out the sector from it.
  line.mEndPoint = {1, 1};
  line.SetAddress({0, 0});
  EXPECT_EQ(line.mMinIndex, 4);
  EXPECT_EQ(line.mMaxIndex, 3);
  // 10° is counted as 370° because its 60° sector starts at 330° and wraps past 0; the share is 40
  // / 60, about 0.667.
  EXPECT_NEAR(line.percenet, (370.0f - 330.0f) / 60.0f, 1e-4f);
  EXPECT_EQ(line.TransformVectorToPoint(line.TransformPointToVector({3, 5})), Point(3, 5));
}

}  // namespace
