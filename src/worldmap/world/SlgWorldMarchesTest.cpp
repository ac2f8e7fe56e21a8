// Marches, lines and skin previews through the entered world: the local
// server's snapshot and pushes fill the movable-unit store, frames are stepped
// and the march and line entities are read from the world.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "clan/ClanData.h"
#include "config/SlgSkinTable.h"
#include "config/rules/WorldMap.h"
#include "config/rules/WorldMap2.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "data/ClientParameterFields.h"
#include "net/messages/SlgUnitRules.h"
#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/testing/TestPlayer.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgWorldUnitRules.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/MovableUnitsSystem.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/UnitHelper.h"

namespace {

using worldmap::EnumAlignment;
using worldmap::TilePosHelper;

class SlgWorldMarchesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_.Rest(1.5f);
    PushMarch("m-2", {1, 2}, {3, 3}, 0, 600);
  }
  void TearDown() override { config::ParameterTable::SlgUnionSeason = 0; }
  worldmap::SlgWorld& World() { return view_.World(); }
  worldmap::MovableUnitEntity* March(const std::string& id) { return World().MovableUnitsIndex().GetEntity(id); }
  worldmap::LineEntity* Line(const std::string& id) { return World().LinesIndex().GetEntity(id); }
  // The client's clock (the server's at login), which the march times are compared with.
  static std::int64_t Now() { return core::GameTime::UnixTimeSeconds(); }
  // A march of another player from tile to tile, starting `start` and ending `end` seconds from now.
  void PushMarch(const std::string& id, worldmap::SlgTilePos from, worldmap::SlgTilePos to, int start, int end,
                 const std::string& clanUid = "clan-9") {
    const std::string fields = R"({"Id": ")" + id + R"(", "PlayerUid": "2002", "ClanUid": ")" + clanUid +
                               R"(", "PlayerName": "Cy", "ClanName": "Nine", "StartTileIndex": )" +
                               std::to_string(TilePosHelper::TileToIndex(from)) + R"(, "TargetTileIndex": )" +
                               std::to_string(TilePosHelper::TileToIndex(to)) + R"(, "MoveStartTime": )" +
                               std::to_string(Now() + start) + R"(, "MoveEndTime": )" + std::to_string(Now() + end) +
                               R"(, "SoliderNum": 5, "SkinId": 0, "PlanId": 0, "Power": 1, "CoachIndex": 0, "SoliderNumMax": 5})";
    bed_.Push("SlgCoachInfoNotify", fields);
  }
  // Moves the device clock on, and the game clock with it.
  void ShiftClock(std::int64_t ms) {
    platform::ManualDeviceClock& clock = bed_.Loop().Player().Clock();
    clock.SetUnixTimeNs(clock.UnixTimeNs() + ms * 1000000);
  }

  worldmap::WorldViewTestBed view_;
  worldmap::WorldMapTestBed& bed_ = view_.Bed();
};

TEST_F(SlgWorldMarchesTest, AMarchInViewHasItsEntityAndALineToItsTargetAndFacesItsWay) {
  worldmap::MovableUnitEntity* march = March("m-2");
  ASSERT_NE(march, nullptr);
  EXPECT_EQ(march->Model().LayerName, "SlgMovableUnit");
  EXPECT_EQ(march->Model().DisplayLevel, worldmap::EnumAoiDetailLevel::FullDetail);
  EXPECT_NE(march->Hud().Process, nullptr);
  worldmap::LineEntity* line = Line("m-2");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Line().End, TilePosHelper::TileToWorld(196611));
  EXPECT_EQ(line->Line().Start, march->Transform().WorldPos);
  // From (1, 2) to (3, 3) runs right on the map.
  ShiftClock(1000);
  view_.Step(0.02f);
  EXPECT_EQ(march->Transform().Facing, 1);
}

TEST_F(SlgWorldMarchesTest, AMarchIsHiddenUntilItsStartSecond) {
  PushMarch("later", {0, 1}, {2, 1}, 5, 60);
  ASSERT_TRUE(bed_.Slg().MovableUnitsStore.Contains("later"));
  EXPECT_EQ(March("later"), nullptr);
  EXPECT_EQ(Line("later"), nullptr);
  ShiftClock(6000);
  view_.Step(0.02f);
  EXPECT_NE(March("later"), nullptr);
  EXPECT_NE(Line("later"), nullptr);
}

TEST_F(SlgWorldMarchesTest, AMarchUnderASecondJumpsToItsTargetAndIsDropped) {
  PushMarch("quick", {0, 1}, {2, 1}, 0, 0);
  view_.Step(0.02f);
  EXPECT_FALSE(bed_.Slg().MovableUnitsStore.Contains("quick"));
  EXPECT_EQ(March("quick"), nullptr);
  EXPECT_EQ(Line("quick"), nullptr);
}

TEST_F(SlgWorldMarchesTest, AnOffScreenTeamWhoseRouteCrossesTheViewShowsOnlyItsLine) {
  PushMarch("crossing", {-40, -40}, {40, 40}, 0, 600);
  PushMarch("away", {30, 30}, {35, 35}, 0, 600);
  view_.Step(0.02f);
  EXPECT_EQ(March("crossing"), nullptr);
  ASSERT_NE(Line("crossing"), nullptr);
  EXPECT_EQ(Line("crossing")->Alignment().Value, EnumAlignment::Enemy);
  EXPECT_EQ(March("away"), nullptr);
  EXPECT_EQ(Line("away"), nullptr);
  // The server's removal takes the line away at once.
  bed_.Push("SlgCoachDeleteNotify", R"({"Id": "crossing"})");
  EXPECT_FALSE(bed_.Slg().MovableUnitsStore.Contains("crossing"));
  EXPECT_EQ(Line("crossing"), nullptr);
}

TEST_F(SlgWorldMarchesTest, AClanChangeRecoloursTheLinesInThatFrame) {
  config::ParameterTable::SlgUnionSeason = 5;  // a clan season: alignment by clan uid
  PushMarch("seven", {0, 1}, {2, 1}, 0, 600, "clan-8");
  ASSERT_NE(Line("seven"), nullptr);
  EXPECT_EQ(Line("seven")->Alignment().Value, EnumAlignment::Enemy);
  bed_.Agent().Get<player::PlayerData>().info.ClanUid = "clan-8";
  bed_.Push("ClanInfoNotify", R"({"clanInfo": {"Uid": "clan-8", "Name": "Eight"}})");
  EXPECT_EQ(Line("seven")->Alignment().Value, EnumAlignment::Ally);
}

TEST_F(SlgWorldMarchesTest, OverviewRemovesTeamsAndEveryLineAndZoomingInRebuildsThem) {
  auto* preview = World().Context().CreateEntity<worldmap::LineEntity>();
  preview->Init(worldmap::CoachId::CoachOperationPreviewLine);
  preview->SetDirty();
  worldmap::CameraHelper::SetSize(view_.Camera(), 35);
  view_.Step(0.02f);
  EXPECT_EQ(World().Context().GetGroup<worldmap::MovableUnitEntity>().Count(), 0);
  EXPECT_EQ(World().Context().GetGroup<worldmap::LineEntity>().Count(), 0);
  worldmap::CameraHelper::SetSize(view_.Camera(), 10);
  view_.Rest(0.5f);
  EXPECT_NE(March("m-2"), nullptr);
  EXPECT_NE(Line("m-2"), nullptr);
}

TEST_F(SlgWorldMarchesTest, ACoachSkinPreviewWandersFromTheCameraTileAndGoesAtZero) {
  bed_.Push("SlgSelfCampInfoNotify", R"({"TileIndex": 327685, "SkinId": 0})");
  worldmap::SlgData& slg = bed_.Slg();
  slg.PreviewCoachSkinId.SetValue(3);
  view_.Step(0.02f);  // observers hear of it at the end of the frame
  view_.Step(0.02f);
  auto team =
      std::dynamic_pointer_cast<pbproto::SlgCoachInfoNotify>(slg.MovableUnitsStore.Get(worldmap::CoachId::CoachPreviewSkin));
  ASSERT_TRUE(team);
  EXPECT_EQ(team->SkinId, 3);
  EXPECT_EQ(team->StartTileIndex, view_.Camera().Transform().TileIndex());
  EXPECT_EQ(view_.Camera().Follow().UnitInfo, team);
  slg.PreviewCoachSkinId.SetValue(4);
  view_.Step(0.02f);  // observers hear of it at the end of the frame
  view_.Step(0.02f);
  auto again =
      std::dynamic_pointer_cast<pbproto::SlgCoachInfoNotify>(slg.MovableUnitsStore.Get(worldmap::CoachId::CoachPreviewSkin));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->SkinId, 4);
  slg.PreviewCoachSkinId.SetValue(0);
  view_.Step(0.02f);  // observers hear of it at the end of the frame
  view_.Step(0.02f);
  EXPECT_FALSE(slg.MovableUnitsStore.Contains(worldmap::CoachId::CoachPreviewSkin));
  EXPECT_EQ(March(worldmap::CoachId::CoachPreviewSkin), nullptr);
}

TEST_F(SlgWorldMarchesTest, ThePreviewedCampSkinAndTeamSkinAreDrawnOnTheMap) {
  worldmap::SlgWorldUnitRules::Install();  // the records' looks from the world-map rules, as at start-up
  player::LoadCsvText(config::SlgSkinTable::Instance(), "ID,Model\nint32,string\na,b\n,\n3,coach_skin_3\n7,camp_skin_7\n");
  const std::int32_t tile = TilePosHelper::TileToIndex(0, 1);  // in view
  auto camp = std::make_shared<pbproto::SlgAoiCampUnitInfoNotify>();
  camp->TileIndex = tile;
  camp->PlayerUid = "1001";  // the player's own camp
  worldmap::SlgData& slg = bed_.Slg();
  slg.AoiUnitsStore.AddOrUpdate(tile, camp);
  bed_.Push("SlgSelfCampInfoNotify", R"({"TileIndex": )" + std::to_string(tile) + R"(, "SkinId": 0})");
  view_.Step(0.02f);
  ASSERT_NE(World().AoiUnitsIndex().GetEntity(tile), nullptr);
  const std::string before = World().AoiUnitsIndex().GetEntity(tile)->Model().Res;
  slg.PreviewCampSkinId.SetValue(7);
  slg.PreviewCoachSkinId.SetValue(3);
  view_.Step(0.02f);  // observers hear of it at the end of the frame
  view_.Step(0.02f);
  view_.Step(0.02f);
  ASSERT_NE(World().AoiUnitsIndex().GetEntity(tile), nullptr);
  EXPECT_EQ(World().AoiUnitsIndex().GetEntity(tile)->Model().Res, "camp_skin_7");
  worldmap::MovableUnitEntity* team = March(worldmap::CoachId::CoachPreviewSkin);
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(team->Model().Res, "coach_skin_3");
  // The preview over: the camp shows its own look again and the team goes.
  slg.PreviewCampSkinId.SetValue(0);
  slg.PreviewCoachSkinId.SetValue(0);
  view_.Step(0.02f);
  view_.Step(0.02f);
  view_.Step(0.02f);
  ASSERT_NE(World().AoiUnitsIndex().GetEntity(tile), nullptr);
  EXPECT_EQ(World().AoiUnitsIndex().GetEntity(tile)->Model().Res, before);
  EXPECT_EQ(March(worldmap::CoachId::CoachPreviewSkin), nullptr);
  config::SlgSkinTable::Instance().Unload();
  pbproto::SetSlgUnitRules(nullptr);
}

// The wandering target of a preview team: a tile inside the bounds (upper bounds excluded), and
// its straight tile distance at PreviewSkinCoachSpeed tiles a second.
TEST_F(SlgWorldMarchesTest, APreviewTeamsTargetLiesInsideTheMapBoundsAndTakesItsDistanceAtTheSpeed) {
  const float savedSpeed = data::ClientParameterFields::PreviewSkinCoachSpeed;
  bool reachedTop = false;
  for (const float speed : {1.0f, 2.5f}) {
    data::ClientParameterFields::PreviewSkinCoachSpeed = speed;
    for (int i = 0; i < 400; ++i) {
      float duration = -1;
      const worldmap::SlgTilePos t = worldmap::UnitHelper::RandomPreviewSkinCoachTargetPos({3, 4}, duration);
      ASSERT_GE(t.x, -100);
      ASSERT_LT(t.x, 100);
      ASSERT_GE(t.y, -100);
      ASSERT_LT(t.y, 100);
      reachedTop = reachedTop || t.x > 50;
      EXPECT_NEAR(duration, std::hypot(static_cast<float>(t.x - 3), static_cast<float>(t.y - 4)) / speed, 1e-3f);
    }
  }
  EXPECT_TRUE(reachedTop);  // the picks spread over the map, not one tile
  data::ClientParameterFields::PreviewSkinCoachSpeed = savedSpeed;
}

// The camp-placement preview sits on the tile at the view's centre with the temporary camp's
// footprint, snaps to the next tile when the view is dragged, and goes when the world is left.
TEST_F(SlgWorldMarchesTest, ThePlacementPreviewFollowsTheViewsCentreTileAndGoesWithTheWorld) {
  // The footprint the world's systems were made with.
  const auto& size = config::ParameterTable::SlgTempCampUnitSize;
  const std::size_t tiles = static_cast<std::size_t>((size.size() > 0 ? size[0] : 1) * (size.size() > 1 ? size[1] : 1));
  worldmap::SlgWorldDriver& driver = view_.Driver();
  auto* building = World().Context().CreateEntity<worldmap::BuildingEntity>();
  building->SetDirty();
  view_.Step(0.02f);
  const std::int32_t centre = view_.Camera().Transform().TileIndex();
  EXPECT_EQ(building->Transform().TileIndex(), centre);
  EXPECT_EQ(building->Occupant().Tiles.size(), tiles);
  EXPECT_TRUE(World().IsBuilding());

  worldmap::SlgTilePos next = worldmap::TilePosHelper::IndexToTile(centre);
  next.x += 3;
  worldmap::CameraHelper::SetPosition(view_.Camera(), worldmap::TilePosHelper::TileToWorld(next));
  view_.Step(0.02f);
  EXPECT_EQ(building->Transform().TileIndex(), view_.Camera().Transform().TileIndex());
  EXPECT_NE(building->Transform().TileIndex(), centre);

  driver.SetVisible(false);
  view_.Step(0.02f);
  EXPECT_FALSE(World().IsBuilding());
}

}  // namespace
