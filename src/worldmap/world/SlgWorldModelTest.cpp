// Display objects and the camera through the entered world: what each detail
// level shows, reuse of unchanged resources, camp effects, temporary-camp
// animations, the ground backgrounds, camp placement and following a march.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameTime.h"
#include "data/params/WorldmapWorld.h"
#include "net/messages/slgaoi.pb.h"
#include "net/messages/slgcamp.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"
#include "view/model/ModelObject.h"
#include "view/scene/BackgroundMapComp.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/ModelHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace {

using worldmap::EnumAoiDetailLevel;

class SlgWorldModelTest : public ::testing::Test {
 protected:
  template <class E>
  E* Make(EnumAoiDetailLevel displayLevel, const std::string& res = "m:slgunit") {
    auto* e = view_.World().Context().CreateEntity<E>();
    e->Model().Res = res;
    e->Model().DisplayLevel = displayLevel;
    e->SetDirty();
    return e;
  }
  void Zoom(float size) {
    worldmap::CameraHelper::SetSize(view_.Camera(), size);
    view_.Step(0.02f);
  }
  std::int64_t Now() const { return core::GameTime::UtcNow().ToUnixTimeSeconds(); }
  // A march "run" from tile 0 to (600, 600) in two seconds (525 units a second), in the store and
  // followed. It sets off on a whole second, so that it starts where the camera is.
  std::shared_ptr<pbproto::SlgCoachInfoNotify> FollowARunawayMarch() {
    view_.Rest(1.5f);  // the snapshot has replaced the marches
    platform::ManualDeviceClock& clock = view_.Bed().Loop().Player().Clock();
    clock.SetUnixTimeNs((clock.UnixTimeNs() / 1'000'000'000 + 1) * 1'000'000'000);
    auto march = std::make_shared<pbproto::SlgCoachInfoNotify>();
    march->Id = "run";
    march->StartTileIndex = 0;
    march->TargetTileIndex = worldmap::TilePosHelper::TileToIndex(600, 600);
    march->MoveStartTime = static_cast<std::uint32_t>(Now());
    march->MoveEndTime = static_cast<std::uint32_t>(Now() + 2);
    view_.Bed().Slg().MovableUnitsStore.AddOrUpdate("run", march);
    worldmap::CameraHelper::Follow(&view_.Camera(), march);
    return march;
  }

  worldmap::WorldViewTestBed view_;
};

TEST_F(SlgWorldModelTest, EachDetailLevelShowsWhatItsDisplayLevelAllows) {
  // The world login's own march (on its way from the login on) leaves the store once the
  // snapshot has brought it: the marches counted below are the test's.
  view_.Rest(1.5f);
  ASSERT_TRUE(view_.Bed().Slg().MovableUnitsStore.Remove("m-1"));
  auto* unit = Make<worldmap::AoiUnitEntity>(EnumAoiDetailLevel::FullDetail);
  auto* march = Make<worldmap::MovableUnitEntity>(EnumAoiDetailLevel::FullDetail);
  auto* mark = Make<worldmap::MarkEntity>(EnumAoiDetailLevel::FullDetail);
  auto* decoration = Make<worldmap::DecorationEntity>(EnumAoiDetailLevel::MidDetail);
  auto* castle = Make<worldmap::CastleEntity>(EnumAoiDetailLevel::LowDetail);
  auto* land = Make<worldmap::CastleLandEntity>(EnumAoiDetailLevel::LowDetail);
  view_.Step(0.02f);
  for (worldmap::IModel* e : std::initializer_list<worldmap::IModel*>{unit, march, mark, decoration, castle, land}) {
    EXPECT_TRUE(e->Model().Object);
  }
  Zoom(15);  // MidDetail
  EXPECT_FALSE(unit->Model().Object);
  EXPECT_FALSE(march->Model().Object);
  EXPECT_FALSE(mark->Model().Object);
  EXPECT_TRUE(decoration->Model().Object);
  EXPECT_TRUE(castle->Model().Object);
  EXPECT_TRUE(land->Model().Object);
  Zoom(35);  // Overview
  for (worldmap::IModel* e : std::initializer_list<worldmap::IModel*>{unit, march, mark, decoration, castle, land}) {
    EXPECT_FALSE(e->Model().Object);
  }
  Zoom(10);
  // The march system dropped the march at Overview (it is in no store to be rebuilt from).
  EXPECT_EQ(view_.World().Context().GetGroup<worldmap::MovableUnitEntity>().Count(), 0);
  for (worldmap::IModel* e : std::initializer_list<worldmap::IModel*>{unit, mark, decoration, castle, land}) {
    EXPECT_TRUE(e->Model().Object);
  }
  // Leaving drops every object and keeps the entities; entering again rebuilds them.
  view_.Driver().SetVisible(false);
  EXPECT_FALSE(castle->Model().Object);
  view_.Driver().SetVisible(true);
  EXPECT_TRUE(castle->Model().Object);
}

TEST_F(SlgWorldModelTest, AnUnchangedResourceKeepsItsObjectAndAnEmptyOneDropsIt) {
  auto* unit = Make<worldmap::AoiUnitEntity>(EnumAoiDetailLevel::FullDetail, "m:slgcamp");
  unit->Transform().WorldPos = platform::Vector2(2, 3);
  view_.Step(0.02f);
  const std::shared_ptr<view::IModelObject> first = unit->Model().Object;
  ASSERT_TRUE(first);
  const std::int32_t id = first->ID();                       // the factory numbers every object it makes
  EXPECT_EQ(first->Position(), platform::Vector3(2, 3, 3));  // depth follows the map y
  worldmap::ModelHelper::SetRes(unit->Model(), "m:slgcamp");
  EXPECT_FALSE(unit->Model().isDirty());
  unit->SetDirty();  // a change elsewhere on the entity
  view_.Step(0.02f);
  ASSERT_EQ(unit->Model().Object, first);
  EXPECT_EQ(unit->Model().Object->ID(), id);
  worldmap::ModelHelper::SetRes(unit->Model(), "m:slgcamp2");
  view_.Step(0.02f);
  ASSERT_TRUE(unit->Model().Object);
  EXPECT_NE(unit->Model().Object->ID(), id);
  EXPECT_EQ(unit->Model().Object->Res()->rawRes, "m:slgcamp2");
  worldmap::ModelHelper::SetRes(unit->Model(), "");
  view_.Step(0.02f);
  EXPECT_FALSE(unit->Model().Object);
}

TEST_F(SlgWorldModelTest, CampEffectsFollowShieldAndDefence) {
  auto* camp = Make<worldmap::AoiUnitEntity>(EnumAoiDetailLevel::FullDetail, "m:slgcamp");
  auto info = std::make_shared<pbproto::SlgAoiCampUnitInfoNotify>();
  info->SetBornInvincible(true);
  info->SetDefenseValue(5);
  info->SetDefenseMax(10);
  info->SetDefenseDeltaValue(-1);
  camp->Unit().SetInfo(info);
  camp->SetDirty();
  view_.Step(0.02f);
  view_.Step(0.02f);  // the effect chosen in one frame loads in the next
  EXPECT_EQ(camp->Model().Vfx, data::ClientParameterFields::SlgCampVfxShielded);
  EXPECT_TRUE(camp->Model().VfxObject);
  auto burning = std::make_shared<pbproto::SlgAoiCampUnitInfoNotify>(*info);
  burning->SetBornInvincible(false);
  camp->Unit().SetInfo(burning);
  view_.Step(0.02f);
  EXPECT_EQ(camp->Model().Vfx, data::ClientParameterFields::SlgCampVfxBurn);
  auto full = std::make_shared<pbproto::SlgAoiCampUnitInfoNotify>(*burning);
  full->SetDefenseValue(10);
  camp->Unit().SetInfo(full);
  view_.Step(0.02f);
  view_.Step(0.02f);
  EXPECT_TRUE(camp->Model().Vfx.empty());
  EXPECT_FALSE(camp->Model().VfxObject);
}

TEST_F(SlgWorldModelTest, TemporaryCampTurnsIdleTheFrameAfterItsBuildEnds) {
  auto* camp = Make<worldmap::AoiUnitEntity>(EnumAoiDetailLevel::FullDetail, "slgtempcamp");
  auto info = std::make_shared<pbproto::SlgAoiTempCampUnitInfoNotify>();
  info->BuildEndTime = static_cast<std::uint32_t>(Now() + 3);
  camp->Unit().SetInfo(info);
  camp->SetDirty();
  view_.Step(0.02f);
  view_.Step(0.02f);
  ASSERT_TRUE(camp->Model().Object);
  auto* body = dynamic_cast<view::ISpriteBody*>(camp->Model().Object->Body());
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Acton(), "building");
  view_.Step(1.0f);
  EXPECT_EQ(body->Acton(), "building");
  view_.Step(2.5f);
  EXPECT_EQ(body->Acton(), "idle");
}

TEST_F(SlgWorldModelTest, TheOverviewGroundReplacesTheDetailedOneFromOverviewOn) {
  view_.Step(0.02f);
  auto& camera = view_.EngineCamera();
  const auto buffers = [&] { return camera.GetCommandBuffers(platform::CameraEvent::BeforeForwardOpaque); };
  ASSERT_EQ(buffers().size(), 1u);
  const auto detail = buffers()[0];
  Zoom(35);
  ASSERT_EQ(buffers().size(), 1u);
  EXPECT_NE(buffers()[0], detail);
  Zoom(10);
  ASSERT_EQ(buffers().size(), 1u);
  EXPECT_EQ(buffers()[0], detail);
  // Leaving the world takes the ground off the camera, which stays.
  view_.Driver().SetVisible(false);
  EXPECT_TRUE(buffers().empty());
}

TEST_F(SlgWorldModelTest, TheCameraGoesToTheCampOnceItIsKnown) {
  view_.Bed().Push("SlgSelfCampInfoNotify", R"({"TileIndex": 655370})");  // (10, 10)
  view_.Step(0.02f);
  EXPECT_TRUE(view_.Camera().InitPosAndSize);
  EXPECT_EQ(view_.Camera().Transform().WorldPos, worldmap::TilePosHelper::TileToWorld(worldmap::SlgTilePos{10, 10}));
  // Placed once: a later camp record does not move it.
  view_.Bed().Push("SlgSelfCampInfoNotify", R"({"TileIndex": 0})");
  view_.Step(0.02f);
  EXPECT_EQ(view_.Camera().Transform().WorldPos, worldmap::TilePosHelper::TileToWorld(worldmap::SlgTilePos{10, 10}));
}

TEST_F(SlgWorldModelTest, ASmoothMoveApproachesAndEndsWhereItArrived) {
  view_.Rest(0.5f);
  worldmap::CameraEntity& camera = view_.Camera();
  const platform::Vector2 target = worldmap::TilePosHelper::TileToWorld(worldmap::SlgTilePos{20, 20});
  worldmap::CameraHelper::MoveTo(&camera, worldmap::SlgTilePos{20, 20});
  view_.Step(1.0f / 60);
  const float first = (camera.Transform().WorldPos - target).Magnitude();
  EXPECT_GT(first, 0.1f);
  EXPECT_GT(camera.Smooth().Factor, 0);
  for (int i = 0; i < 600 && camera.Smooth().Factor > 0; ++i) view_.Step(1.0f / 60);
  EXPECT_EQ(camera.Smooth().Factor, 0);  // arrived: cleared
  EXPECT_NEAR((camera.Transform().WorldPos - target).Magnitude(), 0, 0.01f);
  // A move to where it already is ends in its first frame.
  worldmap::CameraHelper::SetSmoothMove(&camera, camera.Transform().WorldPos, camera.Size().OrthographicSize);
  view_.Step(1.0f / 60);
  EXPECT_EQ(camera.Smooth().Factor, 0);
}

TEST_F(SlgWorldModelTest, AnEntityWithoutAProcessIsScaledAndFlaggedOnly) {
  auto* unit = Make<worldmap::AoiUnitEntity>(EnumAoiDetailLevel::FullDetail);
  view_.Step(0.02f);
  EXPECT_TRUE(unit->Hud().Init);
  EXPECT_FLOAT_EQ(unit->Hud().GetScale(), 2 * 10 / 1920.0f);
  for (int slot = 0; slot < worldmap::Hud::MaxPartCount; ++slot) {
    EXPECT_FALSE(unit->Hud().HasPart(static_cast<worldmap::HudPartIndex>(slot)));
  }
}

TEST_F(SlgWorldModelTest, FollowingARunawayMarchSpeedsUpAndItsRemovalEndsTheFollow) {
  FollowARunawayMarch();
  view_.Step(1.0f / 60);  // measures the distance
  view_.Step(1.0f / 60);  // the march got further away: x1.2
  const float factor = view_.Camera().Follow().Factor;
  EXPECT_NEAR(factor, 8 * 1.2f, 1e-3);
  view_.Step(1.0f / 60);
  EXPECT_NEAR(view_.Camera().Follow().Factor, factor * 1.2f, 1e-3);
  view_.Bed().Slg().MovableUnitsStore.Remove("run");
  EXPECT_EQ(view_.Camera().Follow().UnitInfo, nullptr);
}

TEST_F(SlgWorldModelTest, AFollowedMarchWhoseRecordAPushReplacesStaysFollowedUntilItGoes) {
  std::shared_ptr<pbproto::SlgCoachInfoNotify> march = FollowARunawayMarch();
  worldmap::SlgUnitsStore<std::string, pbproto::ISlgMovableUnitInfo>& store = view_.Bed().Slg().MovableUnitsStore;
  view_.Step(1.0f / 60);
  // The march's next push: a new record of the same march, the store's old one let go of.
  auto pushed = std::make_shared<pbproto::SlgCoachInfoNotify>(*march);
  store.AddOrUpdate("run", pushed);
  march.reset();
  const platform::Vector2 before = view_.Camera().Transform().WorldPos;
  // The map's entities take the new record and let go of the old one. Stepped, not rested: a
  // rest's settle runs frames for a stretch of real time, which can outlast the 2 s march.
  view_.Step(0.25f);
  EXPECT_EQ(view_.Camera().Follow().UnitInfo, pushed);
  EXPECT_NE(view_.Camera().Transform().WorldPos, before);  // the camera still goes with the march
  store.Remove("run");
  EXPECT_EQ(view_.Camera().Follow().UnitInfo, nullptr);
}

}  // namespace
