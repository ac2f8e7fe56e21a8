/*
 * Pins down the exact results of the grid's small value types: points, cell sides and the
 * integer-backed cell and extra types. The cases fix wrap-around arithmetic, hash values, equality
 * rules and printed text, so a change to one of those formulas shows up here. Each test builds its
 * values itself and shares no state with the others.
 */
#include <gtest/gtest.h>

#include <climits>
#include <unordered_set>

#include "gridlib/CellType.h"
#include "gridlib/GridValues.h"

namespace {

using gridlib::CellSide;
using gridlib::CellSideType;
using gridlib::Point;
using gridlib::SquareCellNeighbours;
using gridlib::SquareCellSideNeighbours;

TEST(PointTest, EqualityHashAndWrapAround) {
  EXPECT_EQ(Point::Empty(), Point(INT32_MIN, INT32_MIN));
  EXPECT_NE(Point::Empty(), Point::Zero());
  // One matching coordinate is not enough: a point is empty when both are INT32_MIN.
  EXPECT_NE(Point::Empty(), Point(INT32_MIN, 0));
  // The hash is (X * 397) ^ Y: 397 ^ 2 = 399, as bit 1 of 397 is clear.
  EXPECT_EQ(Point(1, 2).GetHashCode(), 399);
  EXPECT_EQ(Point(-1, 0).GetHashCode(), -397);
  // Wrapping 32-bit arithmetic: no signed overflow (the sanitizers run these).
  EXPECT_EQ(Point(INT32_MAX, 0) + Point(1, 0), Point(INT32_MIN, 0));
  EXPECT_EQ(Point(INT32_MIN, 5) - Point(1, 6), Point(INT32_MAX, -1));
  // The product wraps to 0x7ffffe73 and the XOR sets the top bit, giving -397, the same hash as
  // Point(-1, 0).
  EXPECT_EQ(Point(INT32_MAX, INT32_MIN).GetHashCode(), static_cast<std::int32_t>(0x7fffffffu * 397u) ^ INT32_MIN);
  EXPECT_EQ(Point(3, 4).sqrMagnitude(), 25);
  EXPECT_FLOAT_EQ(Point(3, 4).magnitude(), 5.0f);
  EXPECT_EQ(Point(65536, 0).sqrMagnitude(), 0);  // 2^32 wraps to 0
  EXPECT_EQ(Point(-3, 12).ToString(), "(-3, 12)");
}

TEST(PointTest, CompareToGoesByHashAndIsNoOrder) {
  EXPECT_EQ(Point(1, 2).CompareTo(Point(1, 2)), 0);
  EXPECT_EQ(Point(0, 0).CompareTo(Point(1, 0)), -1);  // 0 < 397
  EXPECT_EQ(Point(1, 0).CompareTo(Point(0, 0)), 1);
  // Distinct points with one hash both compare as smaller.
  const Point a(0, 397 ^ 1);
  // Both hash to 396: 0 ^ (397 ^ 1) for a, and 397 ^ 1 for b.
  const Point b(1, 1);
  ASSERT_EQ(a.GetHashCode(), b.GetHashCode());
  // With a < b and b < a at once, CompareTo cannot serve std::sort or std::map, which need a
  // strict weak ordering.
  EXPECT_EQ(a.CompareTo(b), -1);
  EXPECT_EQ(b.CompareTo(a), -1);
}

TEST(PointTest, LibraryHashSpreadsNeighbours) {
  std::unordered_set<std::size_t> hashes;
  for (int x = -8; x < 8; ++x) {
    for (int y = -8; y < 8; ++y) hashes.insert(gridlib::PointHash{}(Point(x, y)) & 1023);
  }
  // A uniformly random hash would fill about 226 buckets, so 200 leaves some slack.
  EXPECT_GT(hashes.size(), 200u);  // of 256 cells over 1024 buckets
}

// The new index is (index + step) % mDirCnt with C++ truncation, so 0 - 1 of 8 stays -1 and is no
// array index. INT32_MAX + 1 wraps to INT32_MIN, whose remainder by 8 is 0.
TEST(CellSideTest, RotateKeepsTheSignOfTheDividend) {
  struct Case {
    CellSide side;
    int step;
    int index;
  };
  const Case cases[] = {
      {{7, 8, CellSideType::Square}, 1, 0},
      {{0, 8, CellSideType::Square}, -1, -1},
      {{0, 8, CellSideType::Square}, 9, 1},
      {{3, 4, CellSideType::SquareSide}, 6, 1},
      {{5, 0}, 3, 8},  // without directions the index only moves
      {{INT32_MAX, 8}, 1, INT32_MIN % 8},
      {{2, -1}, 1, 0},
  };
  for (const Case& c : cases) {
    CellSide side = c.side;
    side.RotateClockwise(c.step);
    EXPECT_EQ(side.mSideIdx, c.index) << c.side.mSideIdx << " + " << c.step << " of " << c.side.mDirCnt;
    EXPECT_EQ(side.mDirCnt, c.side.mDirCnt);
  }
}

TEST(CellSideTest, ConversionsEqualityAndText) {
  const CellSide left = SquareCellNeighbours::Left;
  EXPECT_EQ(left.mSideIdx, 7);
  EXPECT_EQ(left.mDirCnt, 8);
  EXPECT_EQ(left.mSideType, static_cast<int>(CellSideType::Square));
  const CellSide top = SquareCellSideNeighbours::Top;
  EXPECT_EQ(top.mSideIdx, 2);
  EXPECT_EQ(top.mDirCnt, 4);
  EXPECT_EQ(top.mSideType, static_cast<int>(CellSideType::SquareSide));
  EXPECT_EQ(CellSide(3, 4).mSideType, static_cast<int>(CellSideType::HexHorizontal));

  // Equality ignores the side type; the next pair differs through its direction count.
  EXPECT_EQ(CellSide(3, 8, CellSideType::Square), CellSide(3, 8, CellSideType::HexHorizontal));
  EXPECT_NE(CellSide(3, 4, CellSideType::SquareSide), CellSide(3, 8, CellSideType::Square));
  EXPECT_EQ(CellSide(3, 8).GetHashCode(), 803);
  EXPECT_EQ(CellSide(3, 4, CellSideType::SquareSide).ToString(), "Right");
  // Neither 9 nor -1 lies within 0 to 7, so the text is the bare number.
  EXPECT_EQ(CellSide(9, 8).ToString(), "9");
  EXPECT_EQ(CellSide(-1, 8).ToString(), "-1");
}

TEST(CellTypeTest, TextAndComparison) {
  EXPECT_EQ(gridlib::CellType(3).ToString(), "SquareFlow");
  EXPECT_EQ(gridlib::CellType(gridlib::CellDataType::NONE).ToString(), "NONE");
  // A number without an enumerator prints as itself.
  EXPECT_EQ(gridlib::CellType(9).ToString(), "9");
  EXPECT_EQ(gridlib::ExtraType(20).ToString(), "EvilRoom");
  EXPECT_EQ(gridlib::ExtraType(7).ToString(), "7");
  EXPECT_EQ(gridlib::CellType(2).GetHashCode(), 2);
  EXPECT_TRUE(gridlib::CellType::Equals(gridlib::CellDataType::StaticBlock, 2));
  EXPECT_EQ(gridlib::CellType::DefaultComparer.mType, 0);
  EXPECT_EQ(gridlib::ExtraType(gridlib::ExtraDataType::EvilBirth), gridlib::ExtraType(21));
  EXPECT_TRUE(gridlib::IntComparer::Equals(4, 4));
  EXPECT_EQ(gridlib::IntComparer::GetHashCode(-8), -8);
}

}  // namespace
