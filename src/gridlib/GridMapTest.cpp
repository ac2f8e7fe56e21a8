/*
 * Pins down the geometry under a grid with literal numbers: how a fractional cell position becomes
 * an address, which neighbour a direction yields, how cell cursors move over a shared scheme, and
 * how shapes and the map convert between cell units and world positions. The tests build their own
 * schemes, shapes and maps, so no state passes between them. Listeners that count OnChange calls
 * show which operations notify and which stay silent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gridlib/CellPointer.h"
#include "gridlib/GridMap.h"

namespace {

using gridlib::CellSide;
using gridlib::Point;
using platform::Vector2;

template <class T>
std::shared_ptr<gridlib::SquareAdressingScheme<T>> SquareScheme(std::shared_ptr<gridlib::DataGrid<T>> grid) {
  return std::make_shared<gridlib::SquareAdressingScheme<T>>(std::move(grid));
}

auto EndlessScheme() {
  return SquareScheme<gridlib::EmptyData>(std::make_shared<gridlib::EndlessDataGrid<gridlib::EmptyData>>());
}

void ExpectNearVec(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6f);
  EXPECT_NEAR(actual.y, expected.y, 1e-6f);
}

// The finite rows fit one rule: add 0.5, then cut toward zero. So 1.49 becomes 1.99 and reads 1,
// 2.5 becomes 3, and -1.6 becomes -1.1 and reads -1. One unusable coordinate turns the whole
// address into Empty, even when the other is 0.
TEST(SquareAdressingSchemeTest, AddressesTruncateTowardZero) {
  const auto scheme = EndlessScheme();
  struct Case {
    Vector2 ortho;
    Point address;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {{1.49f, 2.5f}, {1, 3}},    {{0.49f, 0.5f}, {0, 1}},
      {{-0.7f, 0}, {0, 0}},       {{-1.2f, 0}, {0, 0}},  // -0.7 truncates to 0: up to a cell below 0 still reads 0
      {{-1.6f, 0}, {-1, 0}},      {{std::nanf(""), 0}, Point::Empty()},
      {{0, inf}, Point::Empty()}, {{3e9f, 0}, Point::Empty()},  // beyond 32 bits
  };
  for (const Case& c : cases) EXPECT_EQ(scheme->GetAddress(c.ortho), c.address) << c.ortho.x << ", " << c.ortho.y;
  EXPECT_EQ(scheme->GetCellAlignment(), gridlib::CellAllignment::Vertical);
  EXPECT_EQ(scheme->sideCnt, 8);
  EXPECT_EQ(scheme->gridType, gridlib::GridType::Square);
}

TEST(SquareAdressingSchemeTest, NeighboursByDirection) {
  const auto scheme = EndlessScheme();
  // Listed in the index order of SquareCellNeighbours, counter-clockwise from BottomLeft with y
  // pointing up.
  const Point expected[] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(scheme->GetNeighbour({0, 0}, CellSide(i, 8)), expected[i]) << i;
  // Index 3 of 8 would be Right, so the count is part of the match.
  EXPECT_EQ(scheme->GetNeighbour({0, 0}, CellSide(3, 4)), Point(-1, -1));  // wrong count: BottomLeft
  // One step right of the largest X wraps to the smallest instead of overflowing.
  EXPECT_EQ(scheme->GetNeighbour({INT32_MAX, 0}, gridlib::SquareCellNeighbours::Right), Point(INT32_MIN, 0));

  auto side = std::make_shared<gridlib::SquareSideAdressingScheme<gridlib::EmptyData>>(
      std::make_shared<gridlib::EndlessDataGrid<gridlib::EmptyData>>());
  EXPECT_EQ(side->sideCnt, 4);
  const Point sides[] = {{2, 1}, {3, 2}, {2, 3}, {1, 2}};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(side->GetNeighbour({2, 2}, CellSide(i, 4)), sides[i]) << i;
  // Unlike the eight-way scheme, which falls back to BottomLeft, this one answers an unknown side
  // with the start cell.
  EXPECT_EQ(side->GetNeighbour({2, 2}, CellSide(5, 8)), Point(2, 2));  // none of the four: unchanged
}

TEST(CellPointerTest, OrthoPositionsAndTryGetData) {
  auto blocks = std::make_shared<gridlib::DynamicDataGrid<gridlib::StaticBlockData>>();
  auto block = std::make_shared<gridlib::StaticBlockData>();
  blocks->SetData({2, 4}, block);
  gridlib::CellPointer<gridlib::StaticBlockData, Point> cell(SquareScheme<gridlib::StaticBlockData>(blocks));
  EXPECT_EQ(cell.GetAddress(), Point(0, 0));
  // 2.4 + 0.5 truncates to 2 and 3.6 + 0.5 to 4; reading the position back gives the whole
  // address, without the fraction.
  cell.SetOrthogonalPosition({2.4f, 3.6f});
  EXPECT_EQ(cell.GetAddress(), Point(2, 4));
  ExpectNearVec(cell.GetOrthogonalPosition(), {2, 4});
  EXPECT_TRUE(cell.IsValid());
  EXPECT_EQ(cell.GetData(), block);

  // Filled beforehand so that a failed look-up writing null would show.
  std::shared_ptr<gridlib::StaticBlockData> out = block;
  EXPECT_FALSE(cell.TryGetData({9, 9}, out));
  EXPECT_EQ(out, block);                      // left as the caller set it
  EXPECT_EQ(cell.GetAddress(), Point(9, 9));  // moved all the same
  out.reset();
  EXPECT_TRUE(cell.TryGetData({2, 4}, out));
  EXPECT_EQ(out, block);

  // Value cursors: copies are independent, the scheme is shared.
  gridlib::StructCellPointer<gridlib::StaticBlockData, Point> a(cell.mScheme, {1, 1});
  auto b = a;
  b.SetOrthogonalPosition({5.2f, -0.4f});
  EXPECT_EQ(a.GetAddress(), Point(1, 1));
  EXPECT_EQ(b.GetAddress(), Point(5, 0));
  EXPECT_EQ(a.mScheme, b.mScheme);
}

// With apothem 0.5 the square has side 1 and radius √0.5, and TT scales by 1, so cell units equal
// world units.
TEST(ShapeGeometryTest, SquareWithApothemHalf) {
  gridlib::RegularShapeGeometry square(4);
  int changes = 0;
  square.OnChange.Add([&] { ++changes; });
  square.SetApothem(0.5f);
  square.SetApothem(0.5f);  // the same value: nothing rebuilt
  EXPECT_EQ(changes, 1);
  EXPECT_FLOAT_EQ(square.SideLength(), 1.0f);
  EXPECT_FLOAT_EQ(square.Radius(), 0.70710677f);
  EXPECT_FLOAT_EQ(square.Area(), 1.0f);
  ExpectNearVec(square.TT({3, 2}), {3, 2});
  ASSERT_EQ(square.Vertices().size(), 4u);
  ExpectNearVec(square.Vertices()[0], {-0.5f, -0.5f});
  ExpectNearVec(square.Vertices()[1], {0.5f, -0.5f});
  ExpectNearVec(square.Vertices()[2], {0.5f, 0.5f});
  ExpectNearVec(square.Vertices()[3], {-0.5f, 0.5f});
}

TEST(ShapeGeometryTest, HexagonAndRhombus) {
  // The second unit acts as the hexagon's radius: 1 gives an apothem of √3/2 ≈ 0.866, and the
  // offset is (radius, apothem).
  gridlib::GridMap hexMap(gridlib::GridType::Hex, {10, 10}, 6, {0, 1});
  auto& hex = hexMap.CellShape();
  EXPECT_NEAR(hex.Apothem(), 0.8660254f, 1e-6f);
  EXPECT_NEAR(static_cast<gridlib::RegularShapeGeometry&>(hex).SideLength(), 1.0f, 1e-6f);
  ExpectNearVec(hex.Offset(), {1, 0.8660254f});

  gridlib::RhombusShapeGeometry rhombus(2, 1);
  // These results fit x = 2(X - Y), y = X + Y; so (1, 1) lands on (0, 2), which InvertTT takes
  // back.
  ExpectNearVec(rhombus.TT({1, 0}), {2, 1});
  ExpectNearVec(rhombus.TT({0, 1}), {-2, 1});
  ExpectNearVec(rhombus.InvertTT({0, 2}), {1, 1});
  EXPECT_EQ(rhombus.SideCount(), 4);
  ExpectNearVec(gridlib::MathfExt::XZToTSVector2({1, 2, 3}), {1, 2});
}

TEST(GridMapTest, PlacingAndStrictInsideTests) {
  gridlib::GridMap map(gridlib::GridType::Square, {10, 6}, 4, {0.5f, 0});
  int changes = 0;
  map.OnChange.Add([&] { ++changes; });
  map.SetCenter({0, 0});
  EXPECT_EQ(changes, 1);
  ExpectNearVec(map.BottomLeft(), {-5, -3});
  ExpectNearVec(map.TopRight(), {5, 3});
  EXPECT_FALSE(map.IsInside(Vector2(5, 0)));
  EXPECT_TRUE(map.IsInside(Vector2(4.99f, 0)));
  EXPECT_FALSE(map.IsInside(Vector2(0, -3), 10.0f));  // enlarge does not widen
  map.SetBottomLeft({1, 1});
  // SetBottomLeft moves silently, so the count still stems from SetCenter alone.
  EXPECT_EQ(changes, 1);
  ExpectNearVec(map.TopRight(), {11, 7});
  ExpectNearVec(map.Center(), {6, 4});

  // Cell (X, Y) is centred u × (2X + 1) from the bottom-left corner.
  ExpectNearVec(map.TransformOrthoToMap({0, 0}), {1.5f, 1.5f});
  ExpectNearVec(map.TransformOrthoToMap({3, 2}), {4.5f, 3.5f});
  ExpectNearVec(map.TransformMapToOrtho({4.5f, 3.5f}), {3, 2});

  auto scheme = EndlessScheme();
  gridlib::StructCellPointer<gridlib::EmptyData, Point> cell(scheme);
  // Less the corner (1, 1) and the offset (0.5, 0.5) this is (3.4, 1.6), which reads as cell (3,
  // 2).
  map.SetCellTo(cell, {4.9f, 3.1f});
  EXPECT_EQ(cell.GetAddress(), Point(3, 2));
  ExpectNearVec(map.GetCenterPos(cell), {4.5f, 3.5f});
  EXPECT_TRUE(map.IsPartiallyInside(cell));
  cell.SetAddress({10, 0});  // centre (11.5, 1.5): outside
  EXPECT_FALSE(map.IsPartiallyInside(cell));
}

// Asking for the centre of a Horizontal cell is not a pure read: GetCenterPos sets the shape's
// rotation, which rebuilds it and notifies the map's listeners. The centre returned stays the
// same, as neither TT nor the offset changes with the rotation.
TEST(GridMapTest, HorizontalCellsRotateTheShapeOnly) {
  gridlib::GridMap map(gridlib::GridType::Hex, {10, 10}, 6, {0, 1});
  struct Horizontal : gridlib::ICellPointer {
    Vector2 GetOrthogonalPosition() const override { return {1, 1}; }
    void SetOrthogonalPosition(Vector2) override {}
    gridlib::CellAllignment GetAlignment() const override { return gridlib::CellAllignment::Horizontal; }
  } cell;
  const Vector2 before = map.TransformOrthoToMap({1, 1});
  int changes = 0;
  map.OnChange.Add([&] { ++changes; });
  ExpectNearVec(map.GetCenterPos(cell), before);
  EXPECT_FLOAT_EQ(static_cast<gridlib::RegularShapeGeometry&>(map.CellShape()).Rotation(),
                  gridlib::GridMap::HexHorizontalRotationOffset);
  EXPECT_EQ(changes, 1);  // the rebuilt shape fires the map's change
}

}  // namespace
