#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "battle/units/PlayerBulletScan.h"

namespace battle {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Bodies inside larger records, as in the enemy list.
struct Record {
  char head[52];
  Body body;
  char tail[36];
};

Body MakeBody(float x, float y, float radius, float halfHeight) {
  Body b;
  b.pos = {x, y, 0};
  b.radius = radius;
  b.halfHeight = halfHeight;
  return b;
}

// Places and shapes the fast forms must take as the plain ones do: cell
// borders, the field's edges and beyond, values too large for an int, NaN,
// infinities, -0, boxes and circles, NaN and negative sizes.
std::vector<Body> Awkward() {
  return {
      MakeBody(0, 0, 0.4f, 0),
      MakeBody(-10, -20, 0.4f, 0),    // the grid's corner
      MakeBody(-8, -18, 0.5f, 1.5f),  // a cell border, a box
      MakeBody(-8.0001f, 3.9999f, 0.3f, -0.0f),
      MakeBody(9.99f, 19.99f, 2.5f, 0),  // the last cell
      MakeBody(10, 20, 0.1f, 3),         // just beyond
      MakeBody(500, -500, 0.2f, 0),
      MakeBody(-500, 500, 0.2f, 0),
      MakeBody(5e9f, 1, 0.2f, 0),  // too large for an int: column 0
      MakeBody(1, -5e9f, 0.2f, 0),
      MakeBody(3e9f, 3e9f, 0.2f, 0),
      MakeBody(kNaN, 1, 0.2f, 0),
      MakeBody(1, kNaN, 0.2f, 0),
      MakeBody(kInf, -kInf, 0.2f, 0),
      MakeBody(-0.0f, -0.0f, 0.2f, kNaN),
      MakeBody(2, 2, kNaN, 0),
      MakeBody(2, 2, kNaN, 4),
      MakeBody(2, 2, -1, -2),
      MakeBody(2, 2, 7, 9),  // the largest extent
      MakeBody(-3.5f, 6.25f, 0.4f, 0.2f),
      MakeBody(4, -7, 0, 0),
      MakeBody(kInf, 1, 0.2f, 0),
      MakeBody(-kInf, kNaN, 0.2f, 0),
  };
}

std::vector<Record> Records(const std::vector<Body>& bodies) {
  std::vector<Record> records(bodies.size());
  for (std::size_t i = 0; i < bodies.size(); ++i) records[i].body = bodies[i];
  return records;
}

bullet_scan::Bodies BodiesOf(const std::vector<Record>& records) { return {&records[0].body, sizeof(Record)}; }

TEST(PlayerBulletScanTest, CellsOfAwkwardPlaces) {
  const bullet_scan::CellGrid grid{-10, -20, 0.5f, 11, 21};
  struct Case {
    const char* name;
    float x;
    float y;
    int cell;
  };
  const Case cases[] = {
      {"corner", -10, -20, 0},
      {"one cell in", -7.9f, -17.9f, 1 * 11 + 1},
      {"a border is the next cell", -8, -18, 1 * 11 + 1},
      {"last cell", 9.99f, 19.99f, 19 * 11 + 9},
      {"beyond the far edges", 500, 500, 20 * 11 + 10},
      {"beyond the near edges", -500, -500, 0},
      {"too large for an int", 5e9f, 5e9f, 0},
      {"large, still an int", 3e9f, 3e9f, 20 * 11 + 10},
      {"NaN", kNaN, kNaN, 0},
      {"infinite", kInf, -kInf, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bullet_scan::CellOf(MakeBody(c.x, c.y, 1, 0), grid), c.cell);
  }
}

// The fast pass gives the plain pass's cells, moves and largest extent for
// every count (the lanes and the rest), from held cells partly right.
TEST(PlayerBulletScanTest, FastCellPassAgreesWithThePlainOne) {
  const std::vector<Body> awkward = Awkward();
  const bullet_scan::CellGrid grids[] = {{-10, -20, 0.5f, 11, 21}, {-32, -64, 0.5f, 64, 64}, {0, 0, 0.5f, 1, 1}};
  for (const bullet_scan::CellGrid& grid : grids) {
    for (std::size_t n = 0; n <= awkward.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "grid " << grid.gridW << "x" << grid.gridH << ", " << n << " bodies");
      std::vector<Body> bodies(awkward.begin(), awkward.begin() + static_cast<std::ptrdiff_t>(n));
      if (n == 0) bodies.push_back(awkward[0]);  // a valid first record; none is read
      const std::vector<Record> records = Records(bodies);
      const int count = static_cast<int>(n);
      // Held cells: every third one already right, the others off.
      std::vector<int> heldPlain(bodies.size());
      for (int i = 0; i < count; ++i) {
        heldPlain[i] = i % 3 == 0 ? bullet_scan::CellOf(bodies[i], grid) : 1000 + i;
      }
      std::vector<int> heldFast = heldPlain;
      std::vector<int> movedPlain(bodies.size(), -1), fromPlain(bodies.size(), -1);
      std::vector<int> movedFast(bodies.size(), -1), fromFast(bodies.size(), -1);
      float largestPlain = 0;
      float largestFast = 0;
      const int countPlain = bullet_scan::ScanCellsPlain(BodiesOf(records), 0, count, grid, heldPlain.data(), movedPlain.data(),
                                                         fromPlain.data(), 0, largestPlain);
      const int countFast =
          bullet_scan::ScanCells(BodiesOf(records), count, grid, heldFast.data(), movedFast.data(), fromFast.data(), largestFast);
      EXPECT_EQ(countFast, countPlain);
      EXPECT_EQ(heldFast, heldPlain);
      EXPECT_EQ(movedFast, movedPlain);
      EXPECT_EQ(fromFast, fromPlain);
      EXPECT_EQ(std::bit_cast<std::uint32_t>(largestFast), std::bit_cast<std::uint32_t>(largestPlain));
      // A second pass finds nothing moved.
      EXPECT_EQ(
          bullet_scan::ScanCells(BodiesOf(records), count, grid, heldFast.data(), movedFast.data(), fromFast.data(), largestFast),
          0);
    }
  }
  // The largest extent skips NaN radii and takes half heights above the radius.
  const std::vector<Record> records = Records(awkward);
  std::vector<int> held(awkward.size()), moved(awkward.size()), from(awkward.size());
  float largest = 0;
  bullet_scan::ScanCells(BodiesOf(records), static_cast<int>(awkward.size()), grids[0], held.data(), moved.data(), from.data(),
                         largest);
  EXPECT_EQ(largest, 9);
}

// The fast touch test lists what the plain one lists, in the same order, for
// runs of every length and for circle, box, -0 and NaN bullets.
TEST(PlayerBulletScanTest, FastTouchTestAgreesWithThePlainOne) {
  std::vector<Body> bodies = Awkward();
  // Enemies close around the bullets' places, circles and boxes.
  for (int i = 0; i < 24; ++i) {
    const float x = -2.0f + 0.37f * static_cast<float>(i % 7);
    const float y = -1.5f + 0.45f * static_cast<float>(i / 7);
    bodies.push_back(MakeBody(x, y, 0.1f + 0.05f * static_cast<float>(i % 5), i % 4 == 0 ? 0.6f : (i % 4 == 1 ? -0.0f : 0)));
  }
  const std::vector<Record> records = Records(bodies);
  std::vector<int> items;
  // Every body, in an order other than the list's (as the cells hold them).
  for (int i = static_cast<int>(bodies.size()) - 1; i >= 0; i -= 2) items.push_back(i);
  for (int i = 0; i < static_cast<int>(bodies.size()); i += 2) items.push_back(i);
  const Body bullets[] = {
      MakeBody(0, 0, 0.3f, 0),    MakeBody(-1, 0.5f, 0.5f, 0.8f), MakeBody(0.2f, -0.4f, 0.4f, -0.0f),
      MakeBody(1, 1, 0.3f, kNaN), MakeBody(2, 2, 0.2f, 0),        MakeBody(kNaN, 0, 0.3f, 0),
  };
  int listed = 0;
  for (const Body& bullet : bullets) {
    const bullet_scan::Shape shape(bullet);
    for (int begin = 0; begin < 6; ++begin) {
      for (int end = begin; end <= static_cast<int>(items.size()); ++end) {
        SCOPED_TRACE(testing::Message() << "bullet at " << bullet.pos.x << "," << bullet.pos.y << " half height "
                                        << bullet.halfHeight << ", entries " << begin << " to " << end);
        std::vector<int> plain(items.size() + 2, -1);
        std::vector<int> fast(items.size() + 2, -1);
        plain[0] = fast[0] = 77;  // listed before: kept
        const int countPlain = bullet_scan::TouchingPlain(BodiesOf(records), items.data(), begin, end, shape, plain.data(), 1);
        const int countFast = bullet_scan::Touching(BodiesOf(records), items.data(), begin, end, shape, fast.data(), 1);
        ASSERT_EQ(countFast, countPlain);
        for (int t = 0; t < countPlain; ++t) EXPECT_EQ(fast[t], plain[t]) << "at " << t;
        listed += countPlain - 1;
      }
    }
  }
  EXPECT_GT(listed, 1000) << "the cases touch";
}

}  // namespace
}  // namespace battle
