// Tile packing and conversions, the tile rectangle, occupancy records, the
// nearest free tile and the segment tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "config/rules/WorldMap.h"
#include "core/testing/LogCapture.h"
#include "platform/engine/testing/TestPlayer.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TileHelper.h"

namespace {

using worldmap::SlgTilePos;
using worldmap::TilePosHelper;

// The world centre is a global parameter that the conversions read. The fixture sets it to the
// origin for plain numbers and puts the saved value back, so other tests are not affected.
class CentreAtOrigin : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = config::ParameterTable::SlgWorldCenter;
    config::ParameterTable::SlgWorldCenter = {0.0f, 0.0f};
  }
  void TearDown() override { config::ParameterTable::SlgWorldCenter = saved_; }
  std::vector<float> saved_;
};

TEST(TilePosHelperTest, PackingTable) {
  struct Case {
    SlgTilePos tile;
    // Unsigned, because values such as 0xFFFE0003 do not fit a signed 32-bit literal inside
    // braces; the loop casts them to the signed index.
    std::uint32_t index;
  };
  // Each half is the two's complement of its coordinate: for (3, -2) the upper half is 0003 and
  // the lower FFFE. The last case takes both ends of the 16-bit range.
  const Case cases[] = {{{0, 0}, 0u},           {{1, 2}, 0x00010002u},  {{-1, -1}, 0xFFFFFFFFu},
                        {{3, -2}, 0x0003FFFEu}, {{-2, 3}, 0xFFFE0003u}, {{32767, -32768}, 0x7FFF8000u}};
  for (const Case& c : cases) {
    const auto index = static_cast<std::int32_t>(c.index);
    EXPECT_EQ(TilePosHelper::TileToIndex(c.tile), index) << c.tile.x << "," << c.tile.y;
    EXPECT_EQ(TilePosHelper::IndexToTile(index), c.tile) << c.index;
  }
}

TEST(TilePosHelperTest, OutOfRangeLogsAndGivesTileZeroButTheUncheckedFormCuts) {
  core::LogCapture log;
  EXPECT_EQ(TilePosHelper::TileToIndex(SlgTilePos{32768, 0}), 0);
  EXPECT_TRUE(log.Contains("cellPos(32768, 0) is out of range. Both x and y must be between -32768 and 32767."));
  // The overload taking two ints does no range check and keeps the low 16 bits. 32768 and -32768
  // are both 8000 in hex there, so they share an index.
  EXPECT_EQ(TilePosHelper::TileToIndex(32768, 0), TilePosHelper::TileToIndex(-32768, 0));
  EXPECT_EQ(TilePosHelper::TileToIndex(SlgTilePos{0, -32769}), 0);
  // Just the two calls with a SlgTilePos log; the unchecked calls in between must add nothing.
  EXPECT_EQ(log.ErrorCount(), 2u);
}

TEST_F(CentreAtOrigin, TileCentresAndTheWayBack) {
  // The expected numbers fit x = (tx - ty) * 1.3125 and y = (tx + ty + 1) * 0.875: for (1, 2) that
  // is -1.3125 and 4 * 0.875 = 3.5.
  const platform::Vector2 centre = TilePosHelper::TileToWorld(1.0f, 2.0f);
  EXPECT_FLOAT_EQ(centre.x, -1.3125f);
  EXPECT_FLOAT_EQ(centre.y, 3.5f);
  EXPECT_EQ(TilePosHelper::WorldToTile(-1.3125f, 3.5f), (SlgTilePos{1, 2}));
  EXPECT_EQ(TilePosHelper::TileToWorld(SlgTilePos{0, 0}), platform::Vector2(0, 0.875f));
  // The top vertex of tile (0, 0) lies halfway: ties go to the even tile.
  const platform::Vector2 top = TilePosHelper::WorldToTileFloat(0, 1.75f);
  EXPECT_FLOAT_EQ(top.x, 0.5f);
  EXPECT_FLOAT_EQ(top.y, 0.5f);
  EXPECT_EQ(TilePosHelper::WorldToTile(0, 1.75f), (SlgTilePos{0, 0}));
  // World y 3.5 is 1.5 on both tile axes and goes up to 2, while 0.5 above went down to 0. Only
  // the two cases together show rounding to even.
  EXPECT_EQ(TilePosHelper::WorldToTile(0, 3.5f), (SlgTilePos{2, 2}));
  // The view position repeats the world y as its z.
  EXPECT_EQ(TilePosHelper::WorldToView({2, 3}), platform::Vector3(2, 3, 3));
}

TEST_F(CentreAtOrigin, ShiftedCentreMovesEveryTile) {
  // Changed in the middle of the test, so the conversions must read the parameter on each call.
  // TearDown still restores the value saved in SetUp.
  config::ParameterTable::SlgWorldCenter = {100.0f, 50.0f};
  const platform::Vector2 c = TilePosHelper::TileToWorld(SlgTilePos{1, 2});
  EXPECT_FLOAT_EQ(c.x, 100 - 1.3125f);
  EXPECT_FLOAT_EQ(c.y, 53.5f);
  EXPECT_EQ(TilePosHelper::WorldToTile(c), (SlgTilePos{1, 2}));
}

TEST(TilePosHelperTest, RectanglesAroundATile) {
  const std::vector<SlgTilePos> odd = TilePosHelper::CollectTiles({10, 20}, {3, 3});
  std::vector<SlgTilePos> want;
  // The order matters in the comparison: x is the outer loop and y the inner one.
  for (int x = 9; x <= 11; ++x) {
    for (int y = 19; y <= 21; ++y) want.push_back({x, y});
  }
  EXPECT_EQ(odd, want);
  // An even size has no middle tile, so the extra one goes to the higher side: size 2 at 10 covers
  // 10 and 11, whereas size 3 covers 9 to 11.
  EXPECT_EQ(TilePosHelper::CollectTiles({10, 20}, {2, 2}), (std::vector<SlgTilePos>{{10, 20}, {10, 21}, {11, 20}, {11, 21}}));
  // A side of zero or less gives no tiles, whatever the other side is.
  EXPECT_TRUE(TilePosHelper::CollectTiles({10, 20}, {0, 3}).empty());
  EXPECT_TRUE(TilePosHelper::CollectTiles({10, 20}, {3, -1}).empty());
  const std::vector<std::int32_t> indexes{65538, -1};
  EXPECT_EQ(TilePosHelper::IndexToTiles(indexes), (std::vector<SlgTilePos>{{1, 2}, {-1, -1}}));
}

TEST(TilePosHelperTest, ApproximatelyUsesTheEpsilon) {
  // The two values lie just either side of a tolerance of about 0.001.
  EXPECT_TRUE(TilePosHelper::Approximately(1.0f, 1.0009f));
  EXPECT_FALSE(TilePosHelper::Approximately(1.0f, 1.0011f));
  // A difference in y alone is enough to make two vectors unequal.
  EXPECT_FALSE(TilePosHelper::Approximately(platform::Vector2(0, 0), platform::Vector2(0, 0.01f)));
}

class TileHelperTest : public ::testing::Test {
 protected:
  // Creates an entity whose Occupant covers the given rectangle but does not enter it on the
  // tiles; each test calls AddUnitToTile itself.
  worldmap::AoiUnitEntity* Unit(SlgTilePos at, SlgTilePos size) {
    auto* unit = world_.Context().CreateEntity<worldmap::AoiUnitEntity>();
    unit->Occupant().Update(TilePosHelper::TileToIndex(at), size);
    unit->SetDirty();
    return unit;
  }
  // Declared before world_, so it is constructed first and outlives the world.
  platform::TestPlayer player_;
  worldmap::SlgWorld world_;
};

TEST_F(TileHelperTest, OccupantsAreRecordedOncePerTileAndRemoved) {
  auto* camp = Unit({5, 5}, {2, 1});
  worldmap::TileHelper::AddUnitToTile(world_, *camp);
  // The second add is deliberate: the list below must still hold the id once.
  worldmap::TileHelper::AddUnitToTile(world_, *camp);
  const std::int32_t a = TilePosHelper::TileToIndex(5, 5), b = TilePosHelper::TileToIndex(6, 5);
  ASSERT_NE(worldmap::TileHelper::GetTile(world_, a), nullptr);
  EXPECT_EQ(worldmap::TileHelper::GetTile(world_, a)->Units().List, (std::vector<std::uint32_t>{camp->CreationIndex()}));
  EXPECT_EQ(worldmap::TileHelper::GetOccupant(world_, b), camp);
  // The camp is 2 wide and 1 high at (5, 5), so it covers (5, 5) and (6, 5), and both tiles lead
  // to the same entity.
  EXPECT_TRUE(worldmap::TileHelper::IsSameOccupant(world_, a, b));
  // Two different empty tiles have the same (no) occupant.
  EXPECT_TRUE(worldmap::TileHelper::IsSameOccupant(world_, TilePosHelper::TileToIndex(0, 0), 77));
  EXPECT_FALSE(worldmap::TileHelper::IsSameOccupant(world_, a, 77));
  worldmap::TileHelper::RemoveUnitFromTile(world_, *camp);
  // Dereferences the tile without a check, which relies on the tile entity surviving the removal
  // of its last unit.
  EXPECT_TRUE(worldmap::TileHelper::GetTile(world_, a)->Units().List.empty());
  EXPECT_EQ(worldmap::TileHelper::GetOccupant(world_, a), nullptr);
}

TEST_F(TileHelperTest, GoneEntitiesAreNoOccupants) {
  auto* camp = Unit({1, 1}, {1, 1});
  worldmap::TileHelper::AddUnitToTile(world_, *camp);
  // Destroyed without a call to RemoveUnitFromTile, so the lookup must give null even if the id is
  // still listed.
  camp->Destroy();
  EXPECT_EQ(worldmap::TileHelper::GetOccupant(world_, TilePosHelper::TileToIndex(1, 1)), nullptr);
}

TEST_F(TileHelperTest, NearestEmptyTileSearchesBreadthFirstUpFirst) {
  EXPECT_EQ(worldmap::TileHelper::GetNearestEmptyTile(world_, {3, 3}), (SlgTilePos{3, 3}));
  auto* block = Unit({10, 10}, {3, 3});
  worldmap::TileHelper::AddUnitToTile(world_, *block);
  // The block covers 9 to 11 on both axes, so the four neighbours of (10, 10) are taken. The first
  // of them, (10, 11), is expanded first and tries up first, which queues (10, 12) ahead of the
  // other tiles two steps away.
  EXPECT_EQ(worldmap::TileHelper::GetNearestEmptyTile(world_, {10, 10}), (SlgTilePos{10, 12}));
  // A tile whose units left counts as empty.
  worldmap::TileHelper::RemoveUnitFromTile(world_, *block);
  EXPECT_EQ(worldmap::TileHelper::GetNearestEmptyTile(world_, {10, 10}), (SlgTilePos{10, 10}));
}

TEST(GeometryHelperTest, StrictCrossingsOnly) {
  using V = platform::Vector2;
  // Starts at a value that no case yields, so the checks on hit prove that it was written.
  platform::Vector2 hit(9, 9);
  EXPECT_TRUE(worldmap::GeometryHelper::IsIntersecting(V(0, 0), V(2, 2), V(0, 2), V(2, 0), hit));
  EXPECT_EQ(hit, V(1, 1));
  // C equals B here, so its side value against AB is 0 and the strict test fails; hit is reset
  // from (1, 1) to (0, 0).
  EXPECT_FALSE(worldmap::GeometryHelper::IsIntersecting(V(0, 0), V(1, 1), V(1, 1), V(2, 0), hit));  // touching end
  EXPECT_EQ(hit, V(0, 0));
  EXPECT_FALSE(worldmap::GeometryHelper::IsIntersecting(V(0, 0), V(2, 0), V(1, 0), V(3, 0)));  // collinear overlap
  EXPECT_FLOAT_EQ(worldmap::GeometryHelper::Cross(V(1, 0), V(0, 1)), 1);
}

TEST(GeometryHelperTest, SegmentLeavingARectangleCrossesOneEdge) {
  using V = platform::Vector2;
  const worldmap::SlgRect rect{0, 0, 10, 4};
  platform::Vector2 hit;
  // The start is inside the rectangle, which spans 0 to 10 by 0 to 4, and the end is outside. The
  // right edge is met halfway, at x = 5 + 0.5 * 10 = 10.
  EXPECT_TRUE(worldmap::GeometryHelper::IsLineIntersectingRect(V(5, 2), V(15, 2), rect, hit));
  EXPECT_EQ(hit, V(10, 2));  // the right edge
  EXPECT_TRUE(worldmap::GeometryHelper::IsLineIntersectingRect(V(5, 2), V(5, -3), rect, hit));
  EXPECT_EQ(hit, V(5, 0));  // the bottom edge
  // Both ends are inside, so no edge is crossed and the answer is false: the function tests the
  // outline, not whether the segment overlaps the area.
  EXPECT_FALSE(worldmap::GeometryHelper::IsLineIntersectingRect(V(1, 1), V(9, 3), rect, hit));
  EXPECT_EQ(hit, V(0, 0));
  EXPECT_FALSE(worldmap::GeometryHelper::IsLineIntersectingRect(V(1, 1), V(9, 3), rect));
}

}  // namespace
