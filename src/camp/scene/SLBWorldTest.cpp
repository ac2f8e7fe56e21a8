#include "camp/scene/SLBWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "camp/scene/ModelHelper.h"
#include "camp/scene/SLBHelper.h"
#include "camp/testing/CampTestBed.h"
#include "config/Building.h"
#include "config/Camp.h"
#include "config/CampSkinTable.h"
#include "core/testing/LogCapture.h"
#include "data/params/CampScene.h"
#include "gridlib/GridFile.h"
#include "gridlib/testing/GridFileWriter.h"
#include "net/messages/building.pb.h"
#include "net/messages/camp.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "player/testing/PlayerTestBed.h"
#include "view/model/ModelRes.h"
#include "view/model/testing/ModelTestBed.h"

namespace camp {
namespace {

using platform::Vector2;
using platform::Vector3;

class SLBWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data::ClientParameterFields::SLBWorldCenter = {};  // the built-in (-1000, 0)
    ModelHelper::SetFactory();
    // Skin 5 has its own models, skin 6 an empty Model, skin 7 is marked default.
    player::LoadCsvText(config::CampSkinTable::Instance(),
                        "ID,IsDefault,Model,UpGradeModel\nint32,int32,string,string\na,b,c,d\n,,,\n"
                        "5,0,SP:skin5,SP:skin5_up\n6,0,,SP:skin6_up\n7,1,SP:skin7,SP:skin7_up\n");
  }
  void TearDown() override {
    ModelHelper::UnsetFactory();
    config::CampSkinTable::Instance().Unload();
    data::ClientParameterFields::SLBWorldCenter = {};
  }

  static config::Camp CampRow(std::int32_t id, std::vector<float> lockPos, std::vector<float> pos) {
    config::Camp row;
    row.ID = id;
    row.LockPos = std::move(lockPos);
    row.Pos = std::move(pos);
    row.UpGradePos = {7, 8, 0};
    row.LockModel = "SP:locked";
    row.Model = "SP:camp_row";
    row.UpGradeModel = "SP:camp_row_up";
    return row;
  }

  view::ModelTestBed bed_;
};

TEST_F(SLBWorldTest, BuildingsStandAtLockPosOrPosOrTheCentre) {
  struct Case {
    std::vector<float> lockPos, pos;
    Vector3 logic;
  };
  const Case cases[] = {
      {{}, {}, {0, 0, 0}},
      {{1, 2}, {3, 4}, {0, 0, 0}},        // two items are not a position
      {{1, 2}, {3, 4, 5}, {3, 4, 5}},     // a two-item LockPos uses Pos
      {{1, 2, 3}, {3, 4, 5}, {1, 2, 3}},  // a three-item LockPos wins
  };
  for (const Case& c : cases) {
    SLBWorld world(0);
    config::Camp row = CampRow(101, c.lockPos, c.pos);
    BuildingEntity copy = world.AddBuilding(row);
    EXPECT_EQ(copy.actor.position, SLBHelper::GetViewPos(c.logic));
    EXPECT_EQ(copy.actor.oriPos, copy.actor.position);
    EXPECT_EQ(copy.actor.res, "SP:locked");
    EXPECT_TRUE(copy.IsDirty);
    EXPECT_EQ(world.GetBuildingEntityByBuildID(101).BuildID(), 101);
  }
}

TEST_F(SLBWorldTest, RecordsChooseTheModelBySkinAndShowItAtPosThroughTheOffset) {
  // skin, UptBuildingInfo res, UptCampInfo res
  struct Case {
    std::int32_t skin;
    std::string viaBuilding, viaCamp;
  };
  const Case cases[] = {
      {5, "SP:skin5", "SP:skin5"},
      {6, "SP:camp_row", ""},  // the operations differ on an empty skin model
      {99, "SP:camp_row", "SP:camp_row"},
  };
  for (const Case& c : cases) {
    SLBWorld world(0);
    config::Camp row = CampRow(101, {1, 2, 3}, {4, 6, 3});
    world.AddBuilding(row);
    pbproto::CampInfo info;
    info.CampId = 101;
    info.Skin = c.skin;
    world.UptBuildingInfo(&info);
    BuildingEntity& e = world.GetBuildingEntityByBuildID(101);
    EXPECT_EQ(e.actor.res, c.viaBuilding) << c.skin;
    EXPECT_EQ(e.actor.position, SLBHelper::GetViewPos({1, 2, 3}));
    EXPECT_EQ(e.actor.offset, Vector3(3, 4, 0));
    ASSERT_NE(e.CampInfo(), nullptr);
    EXPECT_EQ(e.CampInfo()->Skin, c.skin);
    EXPECT_EQ(e.BuildingInfo(), nullptr);
    world.UptCampInfo(&info);
    EXPECT_EQ(e.actor.res, c.viaCamp) << c.skin;
  }
}

TEST_F(SLBWorldTest, ARecordWithoutSkinShowsTheSkinThePlayerWears) {
  // The row's model is the worn skin's when the player wears one: a record whose skin is cleared
  // (a preview taken back) shows what the player really wears, not the row's bare model.
  config::CampSkinModels::SetSource([](std::int32_t id) { return id == 101 ? std::string("SP:worn") : std::string(); });
  SLBWorld world(0);
  config::Camp row = CampRow(101, {}, {4, 6, 0});
  world.AddBuilding(row);
  BuildingEntity& e = world.GetBuildingEntityByBuildID(101);
  pbproto::CampInfo info;
  info.CampId = 101;
  for (std::int32_t skin : {0, 99}) {  // no skin, a skin without a row
    info.Skin = skin;
    world.UptCampInfo(&info);
    EXPECT_EQ(e.actor.res, "SP:worn") << skin;
    world.UptBuildingInfo(&info);
    EXPECT_EQ(e.actor.res, "SP:worn") << skin;
    world.UptUpGradeState(101, false);
    EXPECT_EQ(e.actor.res, "SP:worn") << skin;
    world.UptUpGradeState(101, true);
    EXPECT_EQ(e.actor.res, "SP:camp_row_up") << skin;
  }
  info.Skin = 6;  // a skin row with an empty model: the camp record shows none
  world.UptCampInfo(&info);
  EXPECT_EQ(e.actor.res, "");
  world.UptBuildingInfo(&info);
  EXPECT_EQ(e.actor.res, "SP:worn");
  // A visited base never shows the visitor's skins: the bare row model.
  SLBWorld visited(1);
  visited.ownBase = false;
  visited.AddBuilding(row);
  info.Skin = 0;
  visited.UptCampInfo(&info);
  EXPECT_EQ(visited.GetBuildingEntityByBuildID(101).actor.res, "SP:camp_row");
  config::CampSkinModels::SetSource(nullptr);
}

TEST_F(SLBWorldTest, MissingRecordsAndUnknownIdsChangeNothing) {
  SLBWorld world(0);
  config::Camp row = CampRow(101, {}, {});
  world.AddBuilding(row);
  world.UptCampInfo(nullptr);
  pbproto::CampInfo stranger;
  stranger.CampId = 555;
  world.UptCampInfo(&stranger);
  EXPECT_EQ(world.GetBuildingEntityByBuildID(555).BuildID(), 0);
  world.UptUpGradeState(101, true);  // no record yet
  BuildingEntity& e = world.GetBuildingEntityByBuildID(101);
  EXPECT_EQ(e.Info, nullptr);
  EXPECT_EQ(e.actor.res, "SP:locked");
}

TEST_F(SLBWorldTest, UpgradeStateSwitchesModelAndPositionBySkin) {
  struct Case {
    std::int32_t skin;
    std::string upgrading, normal;
  };
  const Case cases[] = {
      {5, "SP:skin5_up", "SP:skin5"},
      {7, "SP:camp_row_up", "SP:camp_row"},  // a default skin shows the row's models
      {99, "SP:camp_row_up", "SP:camp_row"},
  };
  for (const Case& c : cases) {
    SLBWorld world(0);
    config::Camp row = CampRow(101, {}, {4, 6, 0});
    world.AddBuilding(row);
    pbproto::CampInfo info;
    info.CampId = 101;
    info.Skin = c.skin;
    world.UptCampInfo(&info);
    BuildingEntity& e = world.GetBuildingEntityByBuildID(101);
    e.IsDirty = false;
    world.UptUpGradeState(101, true);
    EXPECT_EQ(e.actor.res, c.upgrading);
    EXPECT_EQ(e.actor.offset, Vector3(3, 2, 0));  // UpGradePos (7, 8) from Pos (4, 6)
    EXPECT_TRUE(e.IsDirty);
    world.UptUpGradeState(101, false);
    EXPECT_EQ(e.actor.res, c.normal);
    EXPECT_EQ(e.actor.offset, Vector3(0, 0, 0));
  }
}

TEST_F(SLBWorldTest, TheMapKeepsACopyOfTheRecordItWasGiven) {
  // The camp data's list is replaced by a push and only the changed records are given again: the
  // map reads its copy, not the freed record (AddressSanitizer shows a read of it).
  SLBWorld world(0);
  config::Camp row = CampRow(101, {}, {4, 6, 0});
  world.AddBuilding(row);
  auto list = std::make_unique<std::vector<pbproto::CampInfo>>(1);
  list->front().CampId = 101;
  list->front().Skin = 5;
  world.UptCampInfo(&list->front());
  list.reset();
  world.UptUpGradeState(101, true);
  BuildingEntity& e = world.GetBuildingEntityByBuildID(101);
  EXPECT_EQ(e.actor.res, "SP:skin5_up");
  ASSERT_NE(e.CampInfo(), nullptr);
  EXPECT_EQ(e.CampInfo()->Skin, 5);
}

TEST_F(SLBWorldTest, RefreshKeepsAModelOfTheSameResourceAndReplacesAnother) {
  SLBWorld world(0);
  config::Camp row = CampRow(101, {1, 2, 3}, {4, 6, 3});
  world.AddBuilding(row);
  BuildingEntity& e = world.GetBuildingEntityByBuildID(101);
  SLBWorld::RefreshModel(e.actor, view::InitFlag::None);
  ASSERT_TRUE(e.actor.obj);
  const auto first = e.actor.obj;
  EXPECT_EQ(first->Position(), e.actor.position);
  pbproto::CampInfo info;
  info.CampId = 101;
  info.Skin = 6;  // empty skin model: what is shown stays
  world.UptCampInfo(&info);
  SLBWorld::RefreshModel(e.actor, view::InitFlag::None);
  EXPECT_EQ(e.actor.obj, first);
  e.actor.res = "SP:locked";
  e.actor.obj->SetPosition({0, 0, 0});
  SLBWorld::RefreshModel(e.actor, view::InitFlag::None);
  EXPECT_EQ(e.actor.obj, first);  // same resource: neither replaced nor moved
  EXPECT_EQ(first->Position(), Vector3(0, 0, 0));
  world.UptBuildingInfo(&info);  // the row's model, at Pos
  SLBWorld::RefreshModel(e.actor, view::InitFlag::None);
  ASSERT_TRUE(e.actor.obj);  // the factory may hand the pooled object back: compare resources
  EXPECT_EQ(e.actor.obj->Res()->rawRes, "SP:camp_row");
  EXPECT_EQ(e.actor.obj->Position(), SLBHelper::GetViewPos({4, 6, 3}));
  e.actor.closeLoad = true;
  e.actor.res = "SP:other";
  const auto shown = e.actor.obj;
  SLBWorld::RefreshModel(e.actor, view::InitFlag::None);
  EXPECT_EQ(e.actor.obj, shown);
  BuildingEntity::Reset(e);
  EXPECT_FALSE(e.actor.obj);
  EXPECT_EQ(e.BuildID(), 101);
}

TEST_F(SLBWorldTest, WithoutAFactoryNothingIsMade) {
  ModelHelper::UnsetFactory();
  SLBWorld world(0);
  world.SetActorRes("slb_background");
  EXPECT_FALSE(world.bgActor.obj);
  EXPECT_EQ(world.bgActor.position, Vector3(-1000, 0, 0));
  ModelHelper::PlayOneShot("M:vfx#time:1", {});
}

// A scene unload destroys the display-object manager before the base scene's own teardown
// releases its actors' models: those releases find no factory and touch nothing freed.
TEST_F(SLBWorldTest, ModelsReleasedAfterTheManagerWentTouchNothing) {
  SLBWorld world(0);
  world.SetCloudActor("SP:slbcloud");
  ASSERT_TRUE(world.cloudActor.obj);
  ASSERT_NE(ModelHelper::Factory(), nullptr);
  platform::Object::DestroyImmediate(bed_.ManagerObject());
  EXPECT_EQ(ModelHelper::Factory(), nullptr);
  world.SetCloudActor("");
  EXPECT_FALSE(world.cloudActor.obj);
  EXPECT_FALSE(ModelHelper::Create("SP:slbcloud", view::InitFlag::None));
  ModelHelper::PlayOneShot("M:vfx#time:1", {});
  ModelHelper::StopOneShot("M:vfx#time:1");
}

TEST_F(SLBWorldTest, CloudActorShowsAndClears) {
  SLBWorld world(0);
  world.SetCloudActor("SP:slbcloud");
  ASSERT_TRUE(world.cloudActor.obj);
  world.SetCloudActor("");
  EXPECT_FALSE(world.cloudActor.obj);
  EXPECT_EQ(world.cloudActor.res, "");
}

TEST_F(SLBWorldTest, ActiveIdsListOnlyBuiltHomeBuildingsInTheSameList) {
  SLBWorld world(0);
  config::Building home1, home2;
  home1.ID = 3;
  home2.ID = 4;
  config::Camp camp = CampRow(101, {}, {});
  world.AddBuilding(home1);
  world.AddBuilding(camp);
  world.AddBuilding(home2);
  pbproto::BuildingInfo built;
  built.ID = 4;
  world.SetInfo(&built);
  pbproto::CampInfo campInfo;
  campInfo.CampId = 101;
  world.UptCampInfo(&campInfo);
  const std::vector<std::int32_t>& ids = world.GetActiveIDs();
  EXPECT_EQ(ids, std::vector<std::int32_t>{4});
  EXPECT_EQ(&world.GetActiveIDs(), &ids);
  EXPECT_TRUE(world.GetBuildingEntityByBuildID(4).IsBuilding());
  EXPECT_FALSE(world.GetBuildingEntityByBuildID(101).IsBuilding());
  world.SetCloseLoad(101, true);
  EXPECT_TRUE(world.GetBuildingEntityByBuildID(101).actor.closeLoad);
}

TEST_F(SLBWorldTest, ClampCollapsesToTheMiddleWhenZoomedOutPastTheBounds) {
  data::ClientParameterFields::SLBWorldCenter = {0, 0};
  CameraEntity e;
  e.boundMin = {-10, -10};
  e.boundMax = {10, 10};
  struct Case {
    Vector3 pos;
    bool outside;
  };
  for (const Case& c : {Case{{0, 0, 2}, false}, Case{{3, 0, 0}, true}, Case{{0, -0.5f, 0}, true}, Case{{-40, 40, 0}, true}}) {
    Vector3 result;
    EXPECT_EQ(SLBHelper::ClampPositionToBounds(e, c.pos, {-15, -15}, result), c.outside);
    EXPECT_EQ(result, Vector3(0, 0, c.pos.z));
  }
  Vector3 result;  // zoomed in: the range widens by ext
  EXPECT_FALSE(SLBHelper::ClampPositionToBounds(e, {12, -11, 0}, {3, 3}, result));
  data::ClientParameterFields::SLBWorldCenter = {-1000, 0};
  EXPECT_TRUE(SLBHelper::ClampPositionToBounds(e, {12, -11, 0}, {0, 0}, result));
  EXPECT_EQ(result, Vector3(-990, -10, 0));
}

TEST_F(SLBWorldTest, CameraStartsAtThePositionPlusCentreAndTakesTheSize) {
  auto* cam = platform::GameObject::Create("SLBCamera")->AddComponent<platform::Camera>();
  SLBWorld world(0);
  world.SetCamera(cam, 12, {1, 2}, true);
  EXPECT_EQ(world.cameraEntity.position, Vector2(-999, 2));
  EXPECT_FLOAT_EQ(cam->orthographicSize, 12);
  EXPECT_EQ(cam->GetGameObject().GetTransform().Position(), Vector3(-999, 2, -50));
  EXPECT_FLOAT_EQ(world.cameraEntity.GetExt().y, 3);
  EXPECT_FLOAT_EQ(world.cameraEntity.GetExt().x, 3 / 2.167043f);
  world.SetCamera(cam, 15, {5, 5}, false);
  EXPECT_EQ(world.cameraEntity.position, Vector2(-999, 2));
  platform::Object::DestroyImmediate(&cam->GetGameObject());
}

TEST_F(SLBWorldTest, OneShotRestartsOnlyPastTheReplayFraction) {
  const std::string res = "M:vfx_ui_camp_burn_b#time:2";
  ModelHelper::PlayOneShot(res, {1, 2, 0}, 2.0f);
  auto first = ModelHelper::Factory()->GetOneShotObjectByRes(res);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Position(), SLBHelper::GetViewPos({1, 2, 0}));
  bed_.Step(5, 0.1f);  // 0.5 s of 2: a quarter played
  ModelHelper::PlayOneShot(res, {1, 2, 0}, 2.0f, {}, false, 0.5f);
  EXPECT_EQ(ModelHelper::Factory()->GetOneShotObjectByRes(res), first);
  bed_.Step(10, 0.1f);  // 1.5 s: three quarters
  ModelHelper::PlayOneShot(res, {1, 2, 0}, 2.0f, {}, false, 0.5f);
  const auto& list = bed_.Manager().OneShotList();
  EXPECT_EQ(list.size(), 2u);
  ModelHelper::StopOneShot(res);
  EXPECT_EQ(bed_.Manager().OneShotList().size(), 1u);
}

TEST_F(SLBWorldTest, OneShotWithoutAnyDurationIsRefusedWithAnError) {
  core::LogCapture log;
  ModelHelper::PlayOneShot("M:vfx_ui_camp_burn_b", {});
  EXPECT_TRUE(log.Contains("[SLBHelper] PlayOneShot M:vfx_ui_camp_burn_b 必须有#time字段"));
  EXPECT_TRUE(bed_.Manager().OneShotList().empty());
}

TEST_F(SLBWorldTest, SceneObjectsComeFromTheGridInOrder) {
  auto sample = gridlib::testing::MakeSampleGrid();
  SLBWorld world(0);
  world.LoadGrid(gridlib::testing::WriteGridFile(*sample));
  world.InitSceneObjs();
  ASSERT_EQ(world.sceneObjs.Count(), 2);
  EXPECT_EQ(world.sceneObjs.Ref(0).res, "tree_01");
  EXPECT_EQ(world.sceneObjs.Ref(0).position, SLBHelper::GetViewPos({1.5f, -2.25f, 3}));
  EXPECT_EQ(world.sceneObjs.Ref(1).res, "");
}

// The demo's base map (testdata/gridlib/base.grid, published as the package's "data_SlbMap"):
// it stays the file the camp test bed makes, it is placed by its centre cell, and the world reads
// its scene objects.
TEST(SLBBaseMapFixtureTest, TheDemoBaseMapIsCentredAndHoldsTheSceneObjects) {
  const std::vector<std::uint8_t> file = gridlib::testing::ReadFixture("base.grid");
  ASSERT_FALSE(file.empty()) << gridlib::testing::FixturePath("base.grid");
  EXPECT_EQ(file, CampTestBed::BaseMapFile()) << "run the disabled WriteTheDemoBaseMap after a format change";
  SLBWorld world(0);
  world.LoadGrid(file);
  ASSERT_TRUE(world.grid);
  ASSERT_TRUE(world.grid->IsOk());
  EXPECT_EQ(world.grid->centerType, gridlib::MapCenterType::CenterCell);
  // The cell under the map's centre, (5, 3) of the 10 x 6 cells, is centred on the origin; the
  // first cell lies five cells left of it and three below.
  EXPECT_EQ(world.grid->GetCenterPos(gridlib::Point(5, 3)), platform::Vector3(0, 0, 0));
  EXPECT_EQ(world.grid->GetCenterPos(gridlib::Point(0, 0)), platform::Vector3(-5, -3, 0));
  EXPECT_EQ(world.grid->GetPoint(platform::Vector3(0.2f, -0.3f, 0)), gridlib::Point(5, 3));
  world.InitSceneObjs();
  ASSERT_EQ(world.sceneObjs.Count(), 2);
  EXPECT_EQ(world.sceneObjs.Ref(0).res, "tree_01");
  EXPECT_EQ(world.sceneObjs.Ref(0).position, SLBHelper::GetViewPos({1.5f, -2.25f, 3}));
}

// Writes the demo's base map (run by hand after a format change:
// camp_tests --gtest_also_run_disabled_tests --gtest_filter=*WriteTheDemoBaseMap).
TEST(SLBBaseMapFixtureTest, DISABLED_WriteTheDemoBaseMap) {
  const std::vector<std::uint8_t> file = CampTestBed::BaseMapFile();
  std::ofstream(gridlib::testing::FixturePath("base.grid"), std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

}  // namespace
}  // namespace camp
