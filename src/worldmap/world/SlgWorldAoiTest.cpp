// The area of interest through the real start-up of the world: a test view
// enters the world, frames are stepped, and the local server's area feed
// answers the reports from its map fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/ParameterRows.h"
#include "config/SlgMapParameterTable.h"
#include "config/SlgVersion.h"
#include "core/EventManager.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/params/Bench.h"
#include "data/params/WorldmapWorld.h"
#include "devserver/WorldMapFeed.h"
#include "net/LoginSuccessEvent.h"
#include "net/NetClientNode.h"
#include "net/messages/slgorder.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgDataHelper.h"
#include "worldmap/model/SlgWorldEvents.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace {

using worldmap::EnumAoiDetailLevel;

class SlgWorldAoiTest : public ::testing::Test {
 protected:
  worldmap::CameraEntity& Camera() { return view_.Camera(); }
  worldmap::AoiEntity& Aoi() { return view_.Aoi(); }
  std::size_t Reports() { return bed_.Loop().Server().ReceivedOf("SlgReportAOIRequest").size(); }
  pbproto::SlgReportAOIRequest LastReport() { return bed_.Sent<pbproto::SlgReportAOIRequest>("SlgReportAOIRequest").back(); }
  void Step(float seconds) { view_.Step(seconds); }
  void Rest(float seconds) { view_.Rest(seconds); }

  worldmap::WorldViewTestBed view_;
  worldmap::WorldMapTestBed& bed_ = view_.Bed();
  worldmap::SlgWorldDriver* driver_ = &view_.Driver();
  platform::Camera* camera_ = &view_.EngineCamera();
  platform::GameObject* cameraObject_ = &view_.CameraObject();
};

TEST_F(SlgWorldAoiTest, EnteringAsksForTheSnapshotAndTheFirstReportFillsTheArea) {
  ASSERT_TRUE(bed_.WaitFor("SlgWorldEnterRequest", 1));
  ASSERT_TRUE(bed_.WaitFor("SlgReportAOIRequest", 1));
  bed_.Loop().Settle();
  worldmap::SlgData& slg = bed_.Slg();
  EXPECT_TRUE(slg.MovableUnitsStore.Contains("m-1"));
  EXPECT_EQ(slg.OwnerCampUnitsStore.Count(), 1);
  // The three units near the centre, not the one at (30, 30).
  EXPECT_TRUE(slg.AoiUnitsStore.Contains(65538));
  EXPECT_TRUE(slg.AoiUnitsStore.Contains(196611));
  EXPECT_TRUE(slg.AoiUnitsStore.Contains(131074));
  EXPECT_FALSE(slg.AoiUnitsStore.Contains(1966110));
  // Size 10 with the margin (1, 1): 2 x 10 x 0.46145833 + 2 x 2.625 wide, 23.5 high, on the camera.
  const pbproto::SlgReportAOIRequest r = LastReport();
  EXPECT_NEAR(r.MaxX - r.MinX, 2 * 10 * 0.46145833f + 2 * 2.625f, 1e-4);
  EXPECT_NEAR(r.MaxY - r.MinY, 23.5f, 1e-4);
  EXPECT_NEAR(r.MinX + r.MaxX, 0, 1e-4);
  EXPECT_NEAR(r.MinY + r.MaxY, 0, 1e-4);
  EXPECT_EQ(Aoi().DetailLevel().Value, EnumAoiDetailLevel::FullDetail);
  EXPECT_TRUE(Aoi().Tiles().Existing.count(65538));
  // The engine camera follows the entity, standing SlgCameraOffsetZ behind the map plane.
  EXPECT_EQ(camera_->orthographicSize, 10);
  EXPECT_FLOAT_EQ(cameraObject_->GetTransform().Position().z, -50);
}

TEST_F(SlgWorldAoiTest, MovesCloserThanTheIntervalCollectOnceItHasPassed) {
  Rest(1);
  const float x0 = Aoi().Bounds().Value.x;
  worldmap::CameraHelper::SetPosition(Camera(), Camera().Transform().WorldPos + platform::Vector2(5, 0));
  Step(0.02f);  // collects at once: the last collection is long past
  const float x1 = Aoi().Bounds().Value.x;
  EXPECT_NEAR(x1, x0 + 5, 1e-3);
  worldmap::CameraHelper::SetPosition(Camera(), Camera().Transform().WorldPos + platform::Vector2(5, 0));
  Step(0.05f);  // 0.05 s after the first: waits
  EXPECT_NEAR(Aoi().Bounds().Value.x, x1, 1e-3);
  Step(0.04f);  // still under 0.1 s
  EXPECT_NEAR(Aoi().Bounds().Value.x, x1, 1e-3);
  Step(0.02f);  // 0.11 s after the first: the flag kept, now it collects
  EXPECT_NEAR(Aoi().Bounds().Value.x, x1 + 5, 1e-3);
}

TEST_F(SlgWorldAoiTest, OverviewEmptiesTheAreaWithOneZeroReportAndZoomingInReportsAgain) {
  Rest(1.5f);
  ASSERT_EQ(bed_.Slg().AoiUnitsStore.Count(), 3);
  const std::size_t before = Reports();
  worldmap::CameraHelper::SetSize(Camera(), 35);  // Overview
  Step(0.02f);
  EXPECT_EQ(Aoi().DetailLevel().Value, EnumAoiDetailLevel::Overview);
  EXPECT_TRUE(Aoi().Tiles().Existing.empty());
  Rest(3);
  ASSERT_EQ(Reports(), before + 1);
  pbproto::SlgReportAOIRequest zero = LastReport();
  EXPECT_EQ(zero.MinX, 0);
  EXPECT_EQ(zero.MaxX, 0);
  EXPECT_EQ(zero.MinY, 0);
  EXPECT_EQ(zero.MaxY, 0);
  EXPECT_EQ(bed_.Slg().AoiUnitsStore.Count(), 0);  // the feed took them away
  // Zooming out further changes the area but sends no second zero report.
  worldmap::CameraHelper::SetSize(Camera(), 40);
  Rest(3);
  EXPECT_EQ(Reports(), before + 1);
  worldmap::CameraHelper::SetSize(Camera(), 10);
  Rest(2);
  ASSERT_EQ(Reports(), before + 2);
  EXPECT_GT(LastReport().MaxX, 0);
  EXPECT_EQ(bed_.Slg().AoiUnitsStore.Count(), 3);
}

TEST_F(SlgWorldAoiTest, WithNoCameraEntityAChangedAreaIsNotReported) {
  Rest(1.5f);
  const std::size_t before = Reports();
  Camera().Destroy();
  Aoi().Bounds().SetDirty();
  Rest(3);
  EXPECT_EQ(Reports(), before);
}

TEST_F(SlgWorldAoiTest, ADragReportsOnlyWhenItStops) {
  Rest(1.5f);
  const std::size_t before = Reports();
  for (int i = 0; i < 90; ++i) {  // 3 s of dragging, a move every frame
    worldmap::CameraHelper::DragCamera(&Camera(), platform::Vector2(2, 0));
    Step(1.0f / 30);
  }
  bed_.Loop().Settle(std::chrono::milliseconds(0));
  EXPECT_EQ(Reports(), before);
  Rest(0.5f);
  EXPECT_EQ(Reports(), before + 1);
}

TEST_F(SlgWorldAoiTest, ReloginWhileEnteredAsksAgainAndReportsAtOnce) {
  Rest(1.5f);
  const std::size_t enters = bed_.Loop().Server().ReceivedOf("SlgWorldEnterRequest").size();
  const std::size_t reports = Reports();
  bed_.Loop().Server().ClearReceived();
  // What the network node raises on every successful game login.
  core::EventManager::Fire(net::LoginSuccessEvent{});
  ASSERT_TRUE(bed_.WaitFor("SlgReportAOIRequest", 1));
  const auto& received = bed_.Loop().Server().Received();
  std::vector<std::string> names;
  for (const auto& frame : received) names.push_back(frame.messageName);
  // Both went out together, in this order, with no wait for the throttle.
  const auto enter = std::find(names.begin(), names.end(), "SlgWorldEnterRequest");
  ASSERT_NE(enter, names.end());
  ASSERT_NE(enter + 1, names.end());
  EXPECT_EQ(*(enter + 1), "SlgReportAOIRequest");
  EXPECT_GE(enters, 1u);
  EXPECT_GE(reports, 1u);
}

// A login made while the map is off screen (a silent relogin after a drop) makes the next
// showing ask for the snapshot again: the old session's castles and marches are not kept as they
// were. Without a login in between, showing again asks for none.
TEST_F(SlgWorldAoiTest, ReloginWhileOffScreenAsksForTheSnapshotAtTheNextShowing) {
  Rest(1.5f);
  ASSERT_EQ(bed_.Loop().Server().ReceivedOf("SlgWorldEnterRequest").size(), 1u);
  driver_->SetVisible(false);
  bed_.Loop().Settle();
  bed_.Loop().Server().ClearReceived();
  core::EventManager::Fire(net::LoginSuccessEvent{});
  bed_.Loop().Settle();
  EXPECT_TRUE(bed_.Loop().Server().ReceivedOf("SlgWorldEnterRequest").empty());  // nothing while off screen
  driver_->SetVisible(true);
  ASSERT_TRUE(bed_.WaitFor("SlgWorldEnterRequest", 1));
  driver_->SetVisible(false);
  driver_->SetVisible(true);
  Rest(1.5f);
  EXPECT_EQ(bed_.Loop().Server().ReceivedOf("SlgWorldEnterRequest").size(), 1u);
}

TEST_F(SlgWorldAoiTest, PacketBudgetHoldsWhileEnteredOnly) {
  auto& net = bed_.Agent().Get<net::NetClientNode>();
  EXPECT_EQ(net.mainConn.ConfiguredPerFrameCount(), data::ClientParameterFields::HandlePacketCountPerFrame);
  Rest(1.5f);
  const std::size_t before = Reports();
  driver_->SetVisible(false);
  EXPECT_EQ(net.mainConn.ConfiguredPerFrameCount(), 0);
  bed_.Loop().Settle();
  ASSERT_EQ(Reports(), before + 1);  // leaving sends the zero report
  EXPECT_EQ(LastReport().MaxX, 0);
  driver_->SetVisible(true);
  EXPECT_EQ(net.mainConn.ConfiguredPerFrameCount(), data::ClientParameterFields::HandlePacketCountPerFrame);
  // Showing again asks for no second snapshot from the same world.
  Rest(1.5f);
  EXPECT_EQ(bed_.Loop().Server().ReceivedOf("SlgWorldEnterRequest").size(), 1u);
  EXPECT_EQ(Reports(), before + 2);
}

TEST_F(SlgWorldAoiTest, AShortMarginListIsLoggedAndItsMissingMarginIsZero) {
  Rest(0.5f);
  data::ClientParameterFields::SlgAoiBuffer = {2};
  core::LogCapture log;
  worldmap::CameraHelper::SetPosition(Camera(), Camera().Transform().WorldPos + platform::Vector2(1, 0));
  Step(0.2f);
  EXPECT_TRUE(log.Contains("SlgAoiBuffer has 1 entries, needs 2"));
  const worldmap::SlgRect bounds = Aoi().Bounds().Value;
  EXPECT_NEAR(bounds.width, 2 * 10 * 0.46145833f + 2 * 2 * 2.625f, 1e-4);
  EXPECT_NEAR(bounds.height, 20, 1e-4);
}

TEST_F(SlgWorldAoiTest, UnitDetailComesFromTheFixtureElseInvalid) {
  std::vector<std::shared_ptr<const pbproto::ISlgUnitDetailInfo>> details;
  struct Listener {
    std::vector<std::shared_ptr<const pbproto::ISlgUnitDetailInfo>>* out;
    void On(const worldmap::SlgUnitDetailNotifyEvent& e) { out->push_back(e.Info); }
  } listener{&details};
  const auto handler = core::EventHandler<worldmap::SlgUnitDetailNotifyEvent>::Bind<&Listener::On>(&listener);
  core::EventManager::Subscribe(handler);
  worldmap::SlgDataHelper::RequestUnitDetailInfo(65538);
  worldmap::SlgDataHelper::RequestUnitDetailInfo(999);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return details.size() >= 2; }));
  core::EventManager::UnSubscribe(handler);
  EXPECT_NE(dynamic_cast<const pbproto::SlgMonsterDetailNotify*>(details[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<const pbproto::SlgDetailInvalidNotify*>(details[1].get()), nullptr);
}

}  // namespace
