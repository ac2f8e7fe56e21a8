// Castles and protection lands through the entered world: the version's
// castle tables, the castle store filled by the local server, and the area of
// interest moved with the camera.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/SlgCastleTable.h"
#include "config/SlgCastlesMapTable.h"
#include "config/SlgDistrictsMapTable.h"
#include "data/ReadStream.h"
#include "platform/engine/GameObject.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgBuildingTempCampCtrl.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TileHelper.h"
#include "worldmap/world/TilePosHelper.h"

namespace {

using worldmap::TilePosHelper;

// Turns the text into an in-memory table stream. The tables below start with a header line and
// three empty lines before the first row, and cells that contain commas are quoted.
data::ReadStream CastlesCsv(const std::string& s) {
  return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end()));
}

// Each test starts with both castles in the tables and the camera on tile (0, 0).
class SlgWorldCastlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Castle 11: anchor (0, 7) off the view, only its footprint tile (1, 6) inside.
    // Castle 12: anchor (-2, -2) in view, 3 x 3 with land 3 + 2 + 1.
    view_.Version().SlgCastlesMapTable()->LoadCsv(
        CastlesCsv("Id,Res,Vfx,TilePos,Offset,Size,ExtendSize,ProtectSize,District\n\n\n\n"
                   "11,m:castle11,,\"0,7\",\"0,0\",\"3,3\",\"0,0\",\"0,0\",1\n"
                   "12,m:castle12,,\"-2,-2\",\"0.5,0.25\",\"3,3\",\"2,2\",\"1,1\",2\n"));
    // The rows share their ids with the map table above. Castle 12's ProsperityMax of 100 is what
    // the protection test's values of 100 and 40 are to be read against.
    view_.Version().SlgCastleTable()->LoadCsv(
        CastlesCsv("ID,Name,Level,Icon,Vfx,VfxShielded,VfxBurn,ProsperityMax,DefenseValue,CombatGroupIds\n\n\n\n"
                   "11,North,3,ui://castle,fx,shield,burn,100,500,\n12,South,1,ui://c2,fx2,sh2,bu2,100,50,\n"));
    view_.Rest(1.5f);
    MoveTo(TilePosHelper::TileToIndex(0, 0));
  }
  // Goes to the tile by way of a point 0.01 beside it, so the position changes even when the
  // camera already stands there, as it can in SetUp. Each 0.2 s step is longer than the 0.1 s the
  // area waits between collections, so both moves are collected; the short last step gives the
  // systems one more tick to follow.
  void MoveTo(std::int32_t tileIndex) {
    worldmap::CameraHelper::SetPosition(view_.Camera(), TilePosHelper::TileToWorld(tileIndex) + platform::Vector2(0.01f, 0));
    view_.Step(0.2f);
    worldmap::CameraHelper::SetPosition(view_.Camera(), TilePosHelper::TileToWorld(tileIndex));
    view_.Step(0.2f);
    view_.Step(0.02f);
  }
  worldmap::SlgWorld& World() { return view_.World(); }
  // Null when the castle is not on the map at the moment.
  worldmap::CastleEntity* Castle(std::int32_t id) { return World().CastlesIndex().GetEntity(id); }
  worldmap::CastleLandEntity* Land(std::int32_t id) { return World().CastleLandIndex().GetEntity(id); }

  // Must stay declared before bed_, which is a reference taken from it.
  worldmap::WorldViewTestBed view_;
  worldmap::WorldMapTestBed& bed_ = view_.Bed();
};

TEST_F(SlgWorldCastlesTest, ACastleWithJustAFootprintTileInViewShowsOnItsTiles) {
  // These two checks guard the premise: the anchor tile is outside the area and one footprint tile
  // is inside it. If the view size changed, the test could otherwise pass without trying the case.
  const worldmap::AoiBounds& bounds = view_.Aoi().Bounds();
  ASSERT_FALSE(bounds.Contains(TilePosHelper::TileToWorld(worldmap::SlgTilePos{0, 7})));
  ASSERT_TRUE(bounds.Contains(TilePosHelper::TileToWorld(worldmap::SlgTilePos{1, 6})));
  worldmap::CastleEntity* castle = Castle(11);
  ASSERT_NE(castle, nullptr);
  EXPECT_EQ(castle->CastleId(), 11);
  EXPECT_EQ(castle->Model().Res, "m:castle11");
  EXPECT_EQ(castle->Model().DisplayLevel, worldmap::EnumAoiDetailLevel::LowDetail);
  // Compares pointers, not contents: the entity shares the store's own object.
  EXPECT_EQ(castle->Unit().Info.get(), bed_.Slg().CastleStore.FindElement(11).get());
  EXPECT_EQ(worldmap::TileHelper::GetOccupant(World(), TilePosHelper::TileToIndex(1, 6)), castle);
  // Panning away removes it from the map and its tiles.
  MoveTo(TilePosHelper::TileToIndex(40, 40));
  // Looked up again by id, because the castle pointer from before the move may no longer be valid.
  EXPECT_EQ(Castle(11), nullptr);
  EXPECT_EQ(worldmap::TileHelper::GetOccupant(World(), TilePosHelper::TileToIndex(1, 6)), nullptr);
}

TEST_F(SlgWorldCastlesTest, ACastleTheStoreLacksStillShowsByItsRowsIdWithoutALand) {
  // Holds both when the store has no element 12 and when it has one without info.
  ASSERT_FALSE(bed_.Slg().CastleStore.FindElement(12) && bed_.Slg().CastleStore.FindElement(12)->Info());
  worldmap::CastleEntity* castle = Castle(12);
  ASSERT_NE(castle, nullptr);
  EXPECT_EQ(castle->CastleId(), 12);
  // The position is the anchor tile's world point plus the row's Offset, (0.5, 0.25).
  EXPECT_EQ(castle->Transform().WorldPos,
            TilePosHelper::TileToWorld(worldmap::SlgTilePos{-2, -2}) + platform::Vector2(0.5f, 0.25f));
  EXPECT_EQ(Land(12), nullptr);
}

TEST_F(SlgWorldCastlesTest, AProtectingCastlesLandIsScaledToItsLandSizeAndGoesWhenProtectionEnds) {
  // The two messages differ only in ProsperityValue: at 100, the row's maximum, the land shows,
  // and at 40 it goes while the castle stays.
  bed_.Push("SlgCastleTinyInfoNotify",
            R"({"TileIndex": -65538, "CastleId": 12, "OccupyClanUid": "", "OccupyClanName": "", "DefenseValue": 50,
                "ProsperityValue": 100})");
  view_.Step(0.02f);
  worldmap::CastleLandEntity* land = Land(12);
  ASSERT_NE(land, nullptr);
  // The land is 3 + 2 + 1 = 6 tiles wide, so the expected scale is 6 / 3 * 1.025 = 2.05.
  EXPECT_FLOAT_EQ(land->Transform().Scale, 6.0f / 3.0f * 1.025f);
  EXPECT_EQ(land->Model().Res, "slgcastleland");
  EXPECT_EQ(land->Model().LayerName, "SlgSelected");
  EXPECT_EQ(land->Model().DisplayLevel, worldmap::EnumAoiDetailLevel::LowDetail);
  bed_.Push("SlgCastleTinyInfoNotify",
            R"({"TileIndex": -65538, "CastleId": 12, "OccupyClanUid": "", "OccupyClanName": "", "DefenseValue": 50,
                "ProsperityValue": 40})");
  view_.Step(0.02f);
  EXPECT_EQ(Land(12), nullptr);
  EXPECT_NE(Castle(12), nullptr);
}

TEST_F(SlgWorldCastlesTest, APlacementMarkerIsRedOverAUnitOrCastleLandAndGreenOnOwnedGround) {
  // District 2 (castle 12's) spans (-8, -8) to (8, 8).
  view_.Version().SlgDistrictsMapTable()->LoadCsv(CastlesCsv("Id,Cells\n\n\n\n2,\"" +
                                                             std::to_string(TilePosHelper::TileToIndex(-8, -8)) + ",0," +
                                                             std::to_string(TilePosHelper::TileToIndex(8, 8)) + ",0\"\n"));
  // Gives the store info for castle 12, so that district 2 has a known owner; without it the green
  // case below would have none.
  bed_.Push("SlgCastleTinyInfoNotify",
            R"({"TileIndex": -65538, "CastleId": 12, "OccupyClanUid": "", "OccupyClanName": "", "DefenseValue": 50})");
  auto* building = World().Context().CreateEntity<worldmap::BuildingEntity>();
  // Standing on the view's centre tile already, the placement system leaves its tiles as set here.
  building->Transform().WorldPos = TilePosHelper::TileToWorld(view_.Camera().Transform().TileIndex());
  building->Occupant().Size = worldmap::SlgTilePos{2, 2};
  // Four separate tiles rather than a real 2 x 2 block, so that one building tries four cases at
  // once. (4, 4) lies inside the district but off the land, and (12, 12) lies beyond the
  // district's edge at 8.
  building->Occupant().Tiles = {65538, TilePosHelper::TileToIndex(-2, -2), TilePosHelper::TileToIndex(4, 4),
                                TilePosHelper::TileToIndex(12, 12)};
  // The fields above were written in place, so the change is flagged by hand.
  building->SetDirty();
  auto* marker = platform::GameObject::Create("Placement")->AddComponent<worldmap::SlgBuildingTempCampCtrl>();
  view_.Step(0.02f);
  using M = worldmap::SlgBuildingTempCampCtrl::Marker;
  // Markers follow the order of Occupant().Tiles. The ASSERT ends the test on a wrong count,
  // before the indexing below could run past the end.
  ASSERT_EQ(marker->Markers().size(), 4u);
  EXPECT_EQ(marker->Markers()[0], M::Red);    // the feed's monster stands there
  EXPECT_EQ(marker->Markers()[1], M::Red);    // castle 12's land
  EXPECT_EQ(marker->Markers()[2], M::Green);  // owned ground off the land
  EXPECT_EQ(marker->Markers()[3], M::Red);    // no known castle owns it
}

}  // namespace
