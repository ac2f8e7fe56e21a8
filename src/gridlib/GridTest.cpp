/*
 * Exercises a whole Grid from the outside: placement around its anchor, look-ups between positions
 * and cells, walkability, sliding along walls, error texts, resizing and repeated refreshes. A
 * grid is configured through its fields and SetPosition, and RefreshAll then builds the map that
 * look-ups need. Cell data goes into stores fetched by type, which later queries on the grid read.
 * Without a map, IsOk and IsValid answer false while position look-ups throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gridlib/Grid.h"

namespace {

using gridlib::Grid;
using gridlib::Point;
using platform::Vector3;

// Returns a refreshed grid of 10 by 6 cells: unit is half the cell side, so 0.5 makes cells 1
// wide. The fields and the anchor have to be in place before RefreshAll, which builds the map from
// them.
std::unique_ptr<Grid> TenBySix(gridlib::MapCenterType centerType, Vector3 anchor = {}) {
  auto grid = std::make_unique<Grid>();
  grid->id = 7;
  grid->gridType = gridlib::GridType::Square;
  grid->unit = 0.5f;
  grid->planeSizeX = 10;
  grid->planeSizeY = 6;
  grid->centerType = centerType;
  grid->SetPosition(anchor);
  grid->RefreshAll(false);
  return grid;
}

void ExpectNearVec3(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Turns an expected failure into a comparable string. The closing marker makes a missing throw
// show up as a mismatch; an exception not derived from std::exception passes through and fails the
// test.
template <class F>
std::string ThrownMessage(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nothing thrown)";
}

// The rectangle starts half a cell before the anchor, at -0.5, so that the centre of cell (0, 0)
// and not its corner sits on the anchor.
TEST(GridPlacementTest, BottomLeftCellPutsCellZeroOnTheAnchor) {
  const auto grid = TenBySix(gridlib::MapCenterType::BottomLeftCell);
  ASSERT_TRUE(grid->IsOk());
  EXPECT_NEAR(grid->Map()->BottomLeft().x, -0.5f, 1e-6f);
  EXPECT_NEAR(grid->Map()->BottomLeft().y, -0.5f, 1e-6f);
  EXPECT_NEAR(grid->Map()->TopRight().x, 9.5f, 1e-6f);
  EXPECT_NEAR(grid->Map()->TopRight().y, 5.5f, 1e-6f);
  ExpectNearVec3(grid->GetCenterPos(Point(0, 0)), {0, 0, 0});
  ExpectNearVec3(grid->GetCenterPos(Point(3, 2)), {3, 2, 0});
  // An exclusive bound: the last valid cell is (9, 5), as the rows below show.
  EXPECT_EQ(grid->MaxPoint(), Point(10, 6));
  struct Case {
    Point p;
    bool valid;
  };
  const Case cases[] = {{{0, 0}, true},  {{9, 5}, true},   {{9, 0}, true},   {{0, 5}, true},         {{10, 0}, false},
                        {{0, 6}, false}, {{-1, 0}, false}, {{0, -1}, false}, {Point::Empty(), false}};
  for (const Case& c : cases) EXPECT_EQ(grid->IsValid(c.p), c.valid) << c.p.ToString();
}

TEST(GridPlacementTest, CenterCellAndAbsolute) {
  // The anchor becomes the centre of cell (10 / 2, 6 / 2) = (5, 3).
  const auto centred = TenBySix(gridlib::MapCenterType::CenterCell, {2, 1, 0});
  EXPECT_EQ(centred->GetPoint({2, 1, 0}), Point(5, 3));
  ExpectNearVec3(centred->GetCenterPos(Point(5, 3)), {2, 1, 0});

  // The anchor is the middle of the rectangle here: its bottom-left corner is (3 - 5, 4 - 3) =
  // (-2, 1), and half a cell further lies the centre of cell (0, 0), (-1.5, 1.5).
  const auto absolute = TenBySix(gridlib::MapCenterType::Absolute, {3, 4, 7});
  EXPECT_NEAR(absolute->Map()->Center().x, 3, 1e-6f);
  EXPECT_NEAR(absolute->Map()->Center().y, 4, 1e-6f);
  ExpectNearVec3(absolute->GetCenterPos(Point(0, 0)), {-1.5f, 1.5f, 0});  // z = 0 always
}

TEST(GridPlacementTest, MovingTheAnchor) {
  auto grid = TenBySix(gridlib::MapCenterType::BottomLeftCell);
  grid->SetPosition({0.000001f, 0, 0});  // within 1e-5: ignored
  ExpectNearVec3(grid->GetCenterPos(Point(0, 0)), {0, 0, 0});
  EXPECT_EQ(grid->Position().x, 0);
  grid->SetPosition({4, -2, 0});
  ExpectNearVec3(grid->GetCenterPos(Point(0, 0)), {4, -2, 0});
  // The left and bottom edges are now at 3.5 and -2.5, so both coordinates lie 1.1 cells in and
  // truncate to 1; the z of 3 plays no part.
  EXPECT_EQ(grid->GetPoint({4.6f, -1.4f, 3}), Point(1, 1));
  EXPECT_EQ(grid->MaxPoint(), Point(10, 6));
}

TEST(GridPlacementTest, PositionsTruncateTowardZero) {
  const auto grid = TenBySix(gridlib::MapCenterType::BottomLeftCell);
  // The left edge is at x = -0.5; cells are 1 wide.
  EXPECT_EQ(grid->GetPoint({-0.8f, 0, 0}).X, 0);   // 0.3 cell to the left: still cell 0
  EXPECT_EQ(grid->GetPoint({-1.8f, 0, 0}).X, -1);  // 1.3 cells to the left
  EXPECT_EQ(grid->GetPoint({2.49f, 3.51f, 0}), Point(2, 4));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(grid->GetPoint({nan, 1, 0}), Point::Empty());
  EXPECT_EQ(grid->GetPoint({1, std::numeric_limits<float>::infinity(), 0}), Point::Empty());
  EXPECT_EQ(grid->GetPoint({1e30f, 1, 0}), Point::Empty());
}

// A cell is closed by block data with IsBlock set, by holding a flow cell, or by lying outside the
// map. Block data with the flag off and a null entry leave it open, and the camps tried make no
// difference.
TEST(GridWalkabilityTest, BlocksAndWallsAndCamps) {
  auto grid = TenBySix(gridlib::MapCenterType::BottomLeftCell);
  auto& blocks = *grid->GetDataGrid<gridlib::StaticBlockData>(gridlib::CellDataType::StaticBlock);
  auto open = std::make_shared<gridlib::StaticBlockData>();
  auto shut = std::make_shared<gridlib::StaticBlockData>();
  shut->IsBlock = true;
  blocks.SetData({1, 1}, open);
  blocks.SetData({2, 1}, shut);
  blocks.SetData({3, 1}, nullptr);
  auto& flows = *grid->GetDataGrid<gridlib::SquareFlowCell>(gridlib::CellDataType::SquareFlow);
  flows.SetData({4, 1}, std::make_shared<gridlib::SquareFlowCell>());

  struct Case {
    Point p;
    bool walkable;
  };
  const Case cases[] = {{{0, 0}, true},  {{1, 1}, true},   {{2, 1}, false}, {{3, 1}, true},
                        {{4, 1}, false}, {{10, 1}, false}, {{-1, 1}, false}};
  for (const Case& c : cases) {
    for (const int camp : {Grid::ANY_CAMP, 1, 5, Grid::MAX_CAMP}) {
      EXPECT_EQ(grid->IsWalkable(c.p, camp), c.walkable) << c.p.ToString() << " camp " << camp;
    }
  }
  EXPECT_TRUE(grid->IsBlock({2, 1}));
  EXPECT_FALSE(grid->IsBlock({1, 1}));
  EXPECT_FALSE(grid->IsBlock({7, 7}));
  EXPECT_NE(grid->GetSquareFlowCell({4, 1}), nullptr);
  EXPECT_EQ(grid->GetSquareFlowCell({5, 1}), nullptr);
}

// In the cells that hold flow data, rawDir points away from the wall. A move away from it is kept,
// one against two wall neighbours returns the start, and one against a single neighbour is
// replaced by a slide from the start.
TEST(GridWallSlideTest, MoveAdjustWall) {
  auto grid = TenBySix(gridlib::MapCenterType::BottomLeftCell);
  auto& flows = *grid->GetDataGrid<gridlib::SquareFlowCell>(gridlib::CellDataType::SquareFlow);
  auto floor = std::make_shared<gridlib::SquareFlowCell>();  // a wall below, pointing up
  floor->rawDir = {0, 1, 0};
  floor->dir = {0, 1, 0};
  floor->neighbourCount = 1;
  flows.SetData({5, 2}, floor);
  auto corner = std::make_shared<gridlib::SquareFlowCell>();
  corner->rawDir = {0, 1, 0};
  corner->neighbourCount = 2;
  flows.SetData({2, 2}, corner);
  auto guided = std::make_shared<gridlib::SquareFlowCell>();  // straight against it: slide along dir
  guided->rawDir = {0, 1, 0};
  guided->dir = {-1, 0, 0};
  guided->neighbourCount = 1;
  flows.SetData({8, 2}, guided);

  const float speed = 2;
  const float dt = 0.25f;  // a slide moves speed × dt = 0.5
  const float r = 0.70710677f;
  struct Case {
    const char* what;
    Vector3 start;
    Vector3 end;
    Vector3 result;
  };
  // The slide length comes from speed × dt, not from the request: a diagonal step of 0.1 still
  // ends 0.5 to the side, with y kept at 2.2. The sideways part of the request picks left or
  // right. For a straight push dir decides if it differs from rawDir; with the two equal the push
  // goes right, while standing still goes left.
  const Case cases[] = {
      {"no flow cell", {0, 4, 0}, {1, 4, 0}, {1, 4, 0}},
      {"away from the wall", {5, 2, 0}, {5, 3, 0}, {5, 3, 0}},
      {"into a wall of two neighbours", {2, 2.4f, 0}, {2, 1.9f, 0}, {2, 2.4f, 0}},
      {"down-right along the wall", {5, 2.2f, 0}, {5 + r * 0.1f, 2.2f - r * 0.1f, 0}, {5.5f, 2.2f, 0}},
      {"down-left along the wall", {5, 2.2f, 0}, {5 - r * 0.1f, 2.2f - r * 0.1f, 0}, {4.5f, 2.2f, 0}},
      {"standing in a wall cell", {5, 2, 0}, {5, 2, 0}, {4.5f, 2, 0}},
      {"straight down, dir equal to rawDir", {5, 2.2f, 0}, {5, 2.1f, 0}, {5.5f, 2.2f, 0}},
      {"straight down, guided by dir", {8, 2.2f, 0}, {8, 2.1f, 0}, {7.5f, 2.2f, 0}},
  };
  for (const Case& c : cases) ExpectNearVec3(grid->MoveAdjustWall(c.start, c.end, speed, dt), c.result);
}

TEST(GridFailureTest, MessagesOfTheLookUps) {
  Grid fresh;
  fresh.id = 12;
  EXPECT_EQ(ThrownMessage([&] {
              fresh.GetPoint({0, 0, 0});
            }),
            "[GridBase] id:12 GetCellPointer  mGridMap 尚未初始化. Use Api 'IsOk' before or 组件按钮  'RefreshForce'");
  EXPECT_FALSE(fresh.IsOk());
  EXPECT_FALSE(fresh.IsValid({0, 0}));
  EXPECT_THROW(fresh.GetCenterPos(Point(0, 0)), std::runtime_error);
  EXPECT_THROW(fresh.GetCellPointer(Point(0, 0)), std::runtime_error);
  EXPECT_THROW(fresh.MoveAdjustWall({}, {1, 0, 0}, 1, 1), std::runtime_error);

  auto grid = TenBySix(gridlib::MapCenterType::BottomLeftCell);
  // Called for its effect: it registers StaticBlockData under this key, which the mismatch below
  // then reports.
  grid->GetDataGrid<gridlib::StaticBlockData>(gridlib::CellDataType::StaticBlock);
  EXPECT_EQ(ThrownMessage([&] { grid->GetDataGrid<gridlib::SquareFlowCell>(gridlib::CellDataType::StaticBlock); }),
            " input: SquareFlowCell !=  register: StaticBlockData ");
  EXPECT_EQ(ThrownMessage([&] { grid->GetDataGrid<gridlib::StaticBlockData>(9); }), " not register: 9 ");
  EXPECT_EQ(grid->FindDataGrid(9), nullptr);

  // First use creates an empty SceneObject list; asking again with another type throws and neither
  // replaces nor adds a container.
  EXPECT_TRUE(grid->GetExtraDataList<gridlib::SceneObject>(gridlib::ExtraDataType::SceneObj).empty());
  EXPECT_EQ(ThrownMessage([&] { grid->GetExtraDataList<gridlib::EvilRoom>(gridlib::ExtraDataType::SceneObj); }),
            "[ExtraGridExt] GetExtraDataContainer 注册类型不匹配 : SceneObj EvilRoom");
  EXPECT_EQ(grid->extraDict.size(), 1u);  // the stored container stays
}

TEST(GridFailureTest, RefreshRefusesDimensionsWithoutASquareMap) {
  struct Case {
    const char* what;
    gridlib::GridType type;
    float unit;
    float sizeX;
    float sizeY;
    const char* message;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Each row spoils one setting and keeps the rest usable, so the message can come from that check
  // alone. In the last, cells are 2e-6 wide, and 10000 / 2e-6 = 5e9 of them exceed even the
  // unsigned 32-bit range.
  const Case cases[] = {
      {"hex", gridlib::GridType::Hex, 0.5f, 10, 6, "[GridBase] id:7 grid type Hex has no addressing scheme"},
      {"rhombus", gridlib::GridType::Rhombus, 0.5f, 10, 6, "[GridBase] id:7 grid type Rhombus has no addressing scheme"},
      {"type 9", static_cast<gridlib::GridType>(9), 0.5f, 10, 6, "[GridBase] id:7 grid type 9 has no addressing scheme"},
      {"unit 0", gridlib::GridType::Square, 0, 10, 6, "[GridBase] id:7 unit 0 is not above 0"},
      {"negative unit", gridlib::GridType::Square, -1, 10, 6, "[GridBase] id:7 unit -1 is not above 0"},
      {"NaN unit", gridlib::GridType::Square, nan, 10, 6, "[GridBase] id:7 unit nan is not above 0"},
      {"negative size", gridlib::GridType::Square, 0.5f, -10, 6,
       "[GridBase] id:7 plane size -10 is not a finite size of 0 or more"},
      {"infinite size", gridlib::GridType::Square, 0.5f, 10, inf,
       "[GridBase] id:7 plane size inf is not a finite size of 0 or more"},
      {"too many cells", gridlib::GridType::Square, 1e-6f, 1e4f, 6,
       "[GridBase] id:7 plane size 10000 holds more cells than 32 bits count"},
  };
  for (const Case& c : cases) {
    // A new grid for each row, so that IsOk cannot be answered by a map built earlier.
    Grid grid;
    grid.id = 7;
    grid.gridType = c.type;
    grid.unit = c.unit;
    grid.planeSizeX = c.sizeX;
    grid.planeSizeY = c.sizeY;
    EXPECT_EQ(ThrownMessage([&] { grid.RefreshAll(false); }), c.message) << c.what;
    EXPECT_FALSE(grid.IsOk()) << c.what;
  }
  Grid empty;  // a plane of size 0 is a map without cells
  empty.gridType = gridlib::GridType::Square;
  empty.unit = 1;
  empty.RefreshAll(false);
  EXPECT_FALSE(empty.IsValid({0, 0}));
}

// RefreshAll(true) builds new stores for the new bounds but puts the existing data objects into
// them, so pointers to a kept cell's data stay good. Rows shrink from 6 to 4: (8, 1) and (1, 1)
// stay, while (9, 5) and (9, 4) fall outside.
TEST(GridResizeTest, TheCopySharesDataObjectsInsideTheNewBounds) {
  auto grid = TenBySix(gridlib::MapCenterType::BottomLeftCell);
  auto& blocks = *grid->GetDataGrid<gridlib::StaticBlockData>(gridlib::CellDataType::StaticBlock);
  auto inside = std::make_shared<gridlib::StaticBlockData>();
  auto outside = std::make_shared<gridlib::StaticBlockData>();
  blocks.SetData({8, 1}, inside);
  blocks.SetData({1, 1}, nullptr);
  blocks.SetData({9, 5}, outside);
  grid->GetDataGrid<gridlib::SquareFlowCell>(gridlib::CellDataType::SquareFlow)
      ->SetData({9, 4}, std::make_shared<gridlib::SquareFlowCell>());
  const auto oldBlocks = grid->FindDataGrid(gridlib::CellDataType::StaticBlock);
  const auto before = grid->BlockPointer().mScheme;

  grid->planeSizeY = 4;  // rows 0 to 3 remain
  grid->RefreshAll(true);
  const auto newBlocks = grid->GetDataGrid<gridlib::StaticBlockData>(gridlib::CellDataType::StaticBlock);
  EXPECT_NE(newBlocks, oldBlocks);
  EXPECT_EQ(newBlocks->GetData({8, 1}), inside);  // the same object
  // The null entry is carried over too, and still counts as present.
  EXPECT_TRUE(newBlocks->IsInside({1, 1}));
  EXPECT_FALSE(newBlocks->IsInside({9, 5}));
  EXPECT_EQ(grid->FindDataGrid(gridlib::CellDataType::SquareFlow), nullptr);  // none of its cells remain
  EXPECT_NE(grid->BlockPointer().mScheme, before);                            // the cached cursors were dropped
  EXPECT_EQ(grid->MaxPoint(), Point(10, 4));
}

TEST(GridRendererTest, FollowsTheMapAcrossRefreshes) {
  auto grid = TenBySix(gridlib::MapCenterType::BottomLeftCell);
  // Kept for comparison only; the next refresh may destroy the map it points to.
  gridlib::GridMap* first = grid->Map();
  grid->RefreshAll(false);
  EXPECT_NE(grid->Map(), first);
  grid->SetPosition({1, 1, 0});  // fires the new map's change, into the renderer
  EXPECT_TRUE(grid->IsOk());
}

}  // namespace
