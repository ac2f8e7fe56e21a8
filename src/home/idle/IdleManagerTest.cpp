#include <gtest/gtest.h>

#include "core/testing/LogCapture.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleManager.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleSystemRegistry.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/graph/FSMBundleHelper.h"
#include "battle/graph/testing/GraphDocs.h"
#include "battle/modes/BattleSettingServices.h"
#include "battle/modes/IdleSystems.h"
#include "battle/result/BattleResultServices.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/InMemoryBattleTables.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/CameraSystem.h"
#include "battle/units/UnitServices.h"
#include "config/MapTable.h"
#include "core/ISystem.h"
#include "core/LocalStorage.h"
#include "data/params/HomeIdle.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HeroServices.h"
#include "home/idle/IdleHelper.h"
#include "home/idle/IdleManager.h"
#include "home/idle/IdleNode.h"
#include "home/testing/HomeStateTestBed.h"
#include "modes/ModesModule.h"
#include "modes/chapter/ChapterData.h"
#include "net/messages/battle.pb.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tasks/Delay.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "unlock/UnlockServices.h"

namespace home {
namespace {

std::string SeatedHero(const std::string& uid, std::int32_t id, std::int32_t star, std::int32_t seat, std::int32_t skin = 0) {
  return "{\"HeroUid\": \"" + uid + "\", \"HeroID\": " + std::to_string(id) + ", \"Star\": " + std::to_string(star) +
         ", \"Grade\": 0, \"Level\": 30, \"Seat\": " + std::to_string(seat) + ", \"Force\": 900, \"CreateTime\": 0" +
         (skin ? ", \"Skin\": " + std::to_string(skin) : std::string()) + "}";
}

// The idle battle on the local game server's session: chapter 3 (map 300) and hard chapter 2
// (map 500200), heroes 11 and 12 of the battle tables, the map rows of both idle maps.
class IdleManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedAttack_ = config::ClientParameterTable::DefaultHeroAttack;
    savedSetup_ = battle::BattleManager::DefaultSetup();
    config::ClientParameterTable::DefaultHeroAttack = 250;
    auto tables = std::make_shared<battle::testkit::InMemoryBattleTables>();
    battle::testkit::AddStandardMap(*tables);
    for (std::int32_t id : {300, 500200, 555}) {
      config::Map map;
      map.ID = id;
      map.Duration = 180;
      map.MapStyle = 1;
      map.TileRes = "tile_" + std::to_string(id);
      tables->Add(map);
    }
    for (std::int32_t id : {11, 12, 13}) {
      config::Hero hero;
      hero.ID = id;
      hero.Name = "H" + std::to_string(id);
      tables->Add(hero);
    }
    battle::BattleManager::DefaultSetup().services.tables = tables;
    player::LoadCsvText(config::MapTable::Instance(), "ID,TileRes\nint32,string\ni,t\n,\n300,tile_300\n500200,tile_h\n");
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    player::UserLocalStorageHelper::Init("t-ann");
    bed_.Agent().Get<modes::ChapterData>().currentChapterId = 3;
    bed_.Agent().Get<modes::HardChapterData>().currentChapterId = 2;
  }
  void TearDown() override {
    if (go_) platform::Object::Destroy(go_);
    bed_.Loop().StepFrames(2);
    config::ClientParameterTable::DefaultHeroAttack = savedAttack_;
    battle::BattleManager::DefaultSetup() = savedSetup_;
    battle::IdleMapSystem::LoadMap() = nullptr;
    config::MapTable::Instance().Unload();
    player::UserLocalStorageHelper::SetInt(IdleNode::BattleTypeKey(), 1, core::DataValidityType::Permanent);
    if (modeSlots_) {
      battle::BattleSettingServices::Install(nullptr);
      hero::HeroServices::Reset();
      unlock::UnlockServices::Get() = savedUnlocks_;
      battle::BattleResultServices::Installed() = savedResult_;
      battle::UnitServices::Installed() = savedUnits_;
    }
  }
  void Heroes(const std::string& list) {
    ASSERT_TRUE(bed_.Push("HeroNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"));
  }
  IdleNode& Node() { return bed_.Agent().Get<IdleNode>(); }
  // The modes' fill of the battle settings and line-ups, as the start-up makes it; undone at the end.
  void UseModeSlots() {
    savedUnlocks_ = unlock::UnlockServices::Get();
    savedResult_ = battle::BattleResultServices::Installed();
    savedUnits_ = battle::UnitServices::Installed();
    modeSlots_ = true;
    modes::InstallModeSlots();
  }
  // Places the manager as the home scene does and steps until its world runs or it gave up.
  void StartManager() {
    go_ = platform::GameObject::Create("IdleManager");
    go_->AddComponent<IdleManager>();
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Node().world || Node().errorCode != IdleNode::None; }));
  }

  HomeStateTestBed bed_{{"testdata/server/training.json"}};
  platform::GameObject* go_ = nullptr;
  bool modeSlots_ = false;
  unlock::UnlockServices savedUnlocks_;
  battle::BattleResultServices savedResult_;
  battle::UnitServices savedUnits_;
  double savedAttack_ = 0;
  battle::BattleManager::Setup savedSetup_;
};

TEST_F(IdleManagerTest, TheInitialDataSeatsTheHeroesOnTheRememberedChaptersMap) {
  // Seat 2 is taken twice: the later hero wins. Stars are capped at IdleBattleStar (5).
  Heroes(SeatedHero("a", 11, 7, 2) + ", " + SeatedHero("b", 12, 3, 0) + ", " + SeatedHero("c", 13, 4, 2) + ", " +
         SeatedHero("d", 12, 6, 4, 88));
  auto init = IdleHelper::CreateIdleData(&bed_.Agent());
  ASSERT_TRUE(init);
  EXPECT_EQ(init->battleType, pbproto::BattleType::BattleIdle);
  EXPECT_EQ(init->param1, 300);
  EXPECT_EQ(init->battleUid, "Idle-300");
  ASSERT_EQ(init->heroList.size(), 4u);
  EXPECT_EQ(init->heroList[0].heroId, 0);
  EXPECT_EQ(init->heroList[1].heroId, 13);
  EXPECT_EQ(init->heroList[1].star, 4);
  EXPECT_EQ(init->heroList[3].heroId, 12);
  EXPECT_EQ(init->heroList[3].star, 5);
  EXPECT_EQ(init->heroList[3].skin, 88);
  EXPECT_EQ(init->heroList[3].uid, "d");
  ASSERT_TRUE(init->heroList[3].attribute);
  EXPECT_EQ((*init->heroList[3].attribute)[battle::AttributeType::Attack], 250);

  // A stored hard chapter type moves the idle map to the hard chapter's.
  Node().SetBattleType(IdleHelper::BattleHardSection);
  EXPECT_EQ(IdleHelper::GetIdleMapID(), config::ClientParameterTable::HardChapterToSectionOffset + 200);
  Node().SetBattleType(IdleHelper::BattleSection);
  EXPECT_EQ(IdleHelper::GetIdleMapID(), 300);
}

// A seat past the client's seats (HeroSeatMaxID, 5) sizes no list: the hero is left out with a
// logged refusal, and the seated heroes keep their places.
TEST_F(IdleManagerTest, ASeatPastTheKnownSeatsIsRefusedNotAllocated) {
  core::LogCapture log;
  Heroes(SeatedHero("a", 11, 5, 2) + ", " + SeatedHero("b", 12, 5, 2000000000) + ", " + SeatedHero("c", 13, 5, 6));
  auto init = IdleHelper::CreateIdleData(&bed_.Agent());
  ASSERT_TRUE(init);
  ASSERT_EQ(init->heroList.size(), 2u);
  EXPECT_EQ(init->heroList[1].heroId, 11);
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[ServerNumber] idle battle seat 2000000000 refused"));
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[ServerNumber] idle battle seat 6 refused"));
}

// A hero put into the running idle battle at its own saved seat: a seat past the known ones is
// refused with a logged warning instead of sizing the world's hero list.
TEST_F(IdleManagerTest, AHeroCreatedAtItsOwnSeatKeepsToTheKnownSeats) {
  Heroes(SeatedHero("a", 11, 5, 1) + ", " + SeatedHero("b", 12, 5, 2000000000) + ", " + SeatedHero("c", 13, 5, 4));
  StartManager();
  ASSERT_NE(Node().world, nullptr);
  const std::int32_t listed = Node().world->heroList.Count();
  struct Case {
    std::string uid;
    std::int32_t seat;       // passed to CreateHero; 0 = the hero's own seat
    std::int32_t createdAt;  // 0: nothing created
  };
  const Case cases[] = {{"b", 0, 0}, {"c", 0, 4}, {"a", 6, 0}, {"a", 3, 3}};
  for (const Case& c : cases) {
    core::LogCapture log;
    const pbproto::HeroInfo* hero = nullptr;
    for (const auto& h : bed_.Agent().Get<hero::HeroData>().heroList) {
      if (h->HeroUid == c.uid) hero = h.get();
    }
    ASSERT_NE(hero, nullptr);
    IdleHelper::CreateHero(&bed_.Agent(), hero, c.seat);
    if (c.createdAt > 0) {
      EXPECT_EQ(IdleHelper::GetHeroID(&bed_.Agent(), c.createdAt), hero->HeroID) << c.uid;
    } else {
      EXPECT_TRUE(log.Contains(platform::LogType::Warning, "idle battle seat")) << c.uid;
    }
    EXPECT_LE(Node().world->heroList.Count(), std::max(listed, 5)) << c.uid;
  }
}

TEST_F(IdleManagerTest, TheManagerBuildsTheIdleWorldAndALineUpRefreshKeepsItUntilTheChapterComesBack) {
  Heroes(SeatedHero("a", 11, 5, 1) + ", " + SeatedHero("b", 12, 5, 3));
  StartManager();
  ASSERT_NE(Node().world, nullptr);
  EXPECT_EQ(Node().errorCode, IdleNode::None);
  battle::BattleWorld* world = Node().world;
  EXPECT_EQ(world->battleUid, "Idle-300");
  EXPECT_EQ(world->battleType, pbproto::BattleType::BattleIdle);
  EXPECT_TRUE(IdleManager::IsMapLoaded);
  EXPECT_EQ(IdleHelper::GetHeroID(&bed_.Agent(), 1), 11);
  EXPECT_EQ(IdleHelper::GetHeroID(&bed_.Agent(), 3), 12);
  const auto& names = IdleManager::Current()->Systems()->Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "TrainingDropSystem"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "IdleMapSystem"), names.end());
  bed_.Loop().StepFrames(5);
  EXPECT_GT(world->frame, 0);

  // A trial line-up: the world stays, the type is stored, the map and a wall skin of 0 taken.
  IdleHelper::Refresh(2, 555, 0);
  EXPECT_EQ(Node().world, world);
  EXPECT_EQ(Node().GetBattleType(true), 2);
  EXPECT_EQ(Node().initData->param1, 555);
  EXPECT_EQ(Node().initData->wallSkinID, 0);
  // The main screen's refresh turns it back into the chapter type and builds the world anew.
  world->battleUid = "the trial's";
  IdleHelper::Refresh();
  EXPECT_EQ(Node().GetBattleType(true), 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Node().world && Node().world->battleUid == "Idle-300"; }));

  // A hard chapter while the chapter type is remembered restarts too; the same type only refreshes seats.
  battle::BattleWorld* rebuilt = Node().world;
  rebuilt->battleUid = "before";
  IdleHelper::Refresh(1, 0, 0);
  EXPECT_EQ(Node().world, rebuilt);
  EXPECT_EQ(rebuilt->battleUid, "before");
  IdleHelper::Refresh(7, 0, 0);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Node().world && Node().world->battleUid == "Idle-500200"; }));
}

TEST_F(IdleManagerTest, SeatsFollowTheLineUpAndASkinChangeRecreatesTheHero) {
  Heroes(SeatedHero("a", 11, 5, 1) + ", " + SeatedHero("b", 12, 5, 2));
  StartManager();
  ASSERT_NE(Node().world, nullptr);
  battle::BattleWorld& world = *Node().world;
  const battle::UID first = world.heroList.Ref(0).uid;
  const battle::UID second = world.heroList.Ref(1).uid;
  // Hero b changes its skin, hero a stays as it was.
  Heroes(SeatedHero("a", 11, 5, 1) + ", " + SeatedHero("b", 12, 5, 2, 77));
  IdleHelper::RefreshAllHero();
  EXPECT_EQ(world.heroList.Ref(0).uid, first);
  EXPECT_NE(world.heroList.Ref(1).uid, second);
  EXPECT_EQ(IdleHelper::GetHeroSkin(&bed_.Agent(), 2), 77);
  // Removing a seat empties its entry and keeps it in the list.
  IdleHelper::RemoveHero(&bed_.Agent(), 1);
  EXPECT_EQ(world.heroList.Count(), 2);
  EXPECT_EQ(IdleHelper::GetHeroID(&bed_.Agent(), 1), 0);
  EXPECT_EQ(world.heroList.Ref(0).heroUId, "");
}

// The glacier's line-up screen seats the glacier plan's own records, which the mode's line-up
// copies afresh for every look-up: each seat's record is held while the seat is refreshed.
TEST_F(IdleManagerTest, TheGlacierLineUpSeatsThePlansOwnRecords) {
  Heroes(SeatedHero("a", 11, 5, 1) + ", " + SeatedHero("b", 12, 5, 2));
  StartManager();
  ASSERT_NE(Node().world, nullptr);
  UseModeSlots();
  bed_.Agent().Get<hero::HeroPlanData>();  // the plan node, made at the game's preload
  // The glacier seats the two heroes the other way round.
  ASSERT_TRUE(bed_.Push("PlanNotify",
                        "{\"isInit\": true, \"infoList\": [{\"PlanID\": 2, \"HeroUidList\": [\"b\", \"a\"], "
                        "\"heroList\": [" +
                            SeatedHero("b", 12, 5, 1) + ", " + SeatedHero("a", 11, 5, 2) + "]}]}"));
  // As the glacier line-up screen asks when it is given its cell.
  IdleHelper::Refresh(static_cast<std::int32_t>(pbproto::BattleType::BattleGlacier), 300, 0);
  EXPECT_EQ(IdleHelper::GetHeroID(&bed_.Agent(), 1), 12);
  EXPECT_EQ(IdleHelper::GetHeroID(&bed_.Agent(), 2), 11);
}

TEST_F(IdleManagerTest, EveryWorldOfTheManagerLooksThroughTheScenesCamera) {
  Heroes(SeatedHero("a", 11, 5, 1));
  platform::GameObject* cameraObject = platform::GameObject::Create("IdleCamera");
  auto* sceneCamera = cameraObject->AddComponent<platform::Camera>();
  sceneCamera->orthographic = true;
  sceneCamera->orthographicSize = 6;
  cameraObject->GetTransform().SetLocalPosition({2, 3, -10});
  go_ = platform::GameObject::Create("IdleManager");
  auto* manager = go_->AddComponent<IdleManager>();
  manager->Camera = sceneCamera;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Node().world != nullptr; }));
  const std::shared_ptr<battle::BattleCamera> camera = IdleHelper::GetCamera(&bed_.Agent());
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera, manager->SceneCamera());
  // The scene camera's depth (the camera system moves only its x, y and size).
  EXPECT_FLOAT_EQ(camera->position.z, -10);
  // A world built again (the hard track) goes on with the same camera where it stands.
  camera->position.z = -12;
  IdleHelper::Refresh(7, 0, 0);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Node().world && Node().world->battleUid == "Idle-500200"; }));
  EXPECT_EQ(IdleHelper::GetCamera(&bed_.Agent()), camera);
  EXPECT_FLOAT_EQ(camera->position.z, -12);
  platform::Object::Destroy(cameraObject);
}

TEST_F(IdleManagerTest, AHeroCreatedInTheIdleWorldLoadsItsGraphBundleFirst) {
  battle::testkit::GraphBundles bundles;
  bundles.Add("Hero12", "Skill", battle::testkit::GraphDoc({}, {}, {}, {}), true);
  IdleHelper::graphSource = {&bundles.files(), &bundles};
  Heroes(SeatedHero("a", 11, 5, 1) + ", " + SeatedHero("b", 12, 5, 2));
  StartManager();
  ASSERT_NE(Node().world, nullptr);
  EXPECT_EQ(bundles.loads["Hero12"], 1) << "the world's start loads its line-up's bundles";
  core::LogCapture log;
  const pbproto::HeroInfo* b = nullptr;
  for (const auto& h : bed_.Agent().Get<hero::HeroData>().heroList) {
    if (h->HeroUid == "b") b = h.get();
  }
  ASSERT_NE(b, nullptr);
  IdleHelper::RemoveHero(&bed_.Agent(), 2);
  IdleHelper::CreateHero(&bed_.Agent(), b, 2);
  EXPECT_EQ(bundles.loads["Hero12"], 2) << "a hero seated again loads his bundle";
  EXPECT_TRUE(bundles.files().Contains("Hero12/Skill"));
  // A hero whose bundle the package lacks starts without it, with a warning.
  IdleHelper::RemoveHero(&bed_.Agent(), 1);
  const pbproto::HeroInfo* a = nullptr;
  for (const auto& h : bed_.Agent().Get<hero::HeroData>().heroList) {
    if (h->HeroUid == "a") a = h.get();
  }
  IdleHelper::CreateHero(&bed_.Agent(), a, 1);
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "no graph bundle data_Hero11"));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(IdleHelper::GetHeroID(&bed_.Agent(), 1), 11);
  IdleHelper::graphSource = {};
}

// A graph bundle source whose asynchronous loads wait until the test opens it.
class HeldBundles final : public battle::IGraphBundleSource {
 public:
  explicit HeldBundles(battle::testkit::GraphBundles& inner) : inner_(&inner) {}
  bool HasAsset(std::string_view name) override { return inner_->HasAsset(name); }
  std::optional<std::vector<std::uint8_t>> LoadAsset(std::string_view name) override { return inner_->LoadAsset(name); }
  platform::Task<std::optional<std::vector<std::uint8_t>>> LoadAssetAsync(std::string name) override {
    while (!open) co_await platform::Yield();
    co_return inner_->LoadAsset(name);
  }
  bool open = false;

 private:
  battle::testkit::GraphBundles* inner_;
};

// Leaving the home scene while the start still loads its graphs: the start gives up with error 4
// in the node and logs nothing, since nothing failed.
TEST_F(IdleManagerTest, AStartCutShortByTheScenesEndRecordsItsErrorQuietly) {
  battle::testkit::GraphBundles bundles;
  bundles.Add("Hero12", "Skill", battle::testkit::GraphDoc({}, {}, {}, {}), true);
  HeldBundles held(bundles);
  IdleHelper::graphSource = {&bundles.files(), &held};
  Heroes(SeatedHero("b", 12, 5, 2));
  core::LogCapture log;
  go_ = platform::GameObject::Create("IdleManager");
  go_->AddComponent<IdleManager>();
  bed_.Loop().StepFrames(2);
  ASSERT_EQ(Node().world, nullptr);
  ASSERT_EQ(Node().errorCode, IdleNode::None);
  platform::Object::Destroy(go_);
  go_ = nullptr;
  bed_.Loop().StepFrames(1);
  held.open = true;
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Node().errorCode, IdleNode::DestroyedWhileTablesLoaded);
  EXPECT_EQ(Node().world, nullptr);
  EXPECT_FALSE(log.Contains("[Idle] the idle battle did not start"));
  IdleHelper::graphSource = {};
}

TEST_F(IdleManagerTest, PauseAndVisibilityActAsAsked) {
  StartManager();
  ASSERT_NE(Node().world, nullptr);
  battle::BattleWorld& world = *Node().world;
  // Pausing with the models hidden acts once: the second ask is ignored.
  IdleHelper::SetGamePause(&bed_.Agent(), true, true);
  EXPECT_TRUE(world.IsPause());
  world.SetGamePause(false);
  IdleHelper::SetGamePause(&bed_.Agent(), true, true);
  EXPECT_FALSE(world.IsPause());
  // Once a resume has cleared the stored hiding, every pause without hiding acts.
  IdleHelper::SetGamePause(&bed_.Agent(), false, false);
  EXPECT_FALSE(world.IsPause());
  IdleHelper::SetGamePause(&bed_.Agent(), true, false);
  EXPECT_TRUE(world.IsPause());
  world.SetGamePause(false);
  IdleHelper::SetGamePause(&bed_.Agent(), true, false);
  EXPECT_TRUE(world.IsPause());
  // A pause asked in a frame stops the systems from the next one.
  const std::int32_t frame = world.frame;
  bed_.Loop().StepFrames(3);
  EXPECT_LE(world.frame, frame + 1);
  IdleHelper::SetGamePause(&bed_.Agent(), false, false);
  bed_.Loop().StepFrames(3);
  EXPECT_GT(world.frame, frame + 1);

  IdleHelper::SetGameVisible(&bed_.Agent(), IdleVisibleTag::MainDialog, true);
  IdleHelper::SetGameVisible(&bed_.Agent(), IdleVisibleTag::GroupDialog, true);
  IdleHelper::SetGameVisible(&bed_.Agent(), IdleVisibleTag::MainDialog, false);
  EXPECT_EQ(Node().VisibleTags(), static_cast<std::int32_t>(IdleVisibleTag::GroupDialog));
  IdleHelper::SetGameVisible(&bed_.Agent(), IdleVisibleTag::GroupDialog, false);
  EXPECT_EQ(Node().VisibleTags(), 0);
}

TEST_F(IdleManagerTest, TheLineUpsClearEnemiesAndCollectorAndTheGmReplacesTheBackground) {
  std::vector<std::string> loaded;
  battle::IdleMapSystem::LoadMap() = [&](battle::BattleWorld&, const std::string& tiles) {
    loaded.push_back(tiles);
    return false;
  };
  StartManager();
  ASSERT_NE(Node().world, nullptr);
  battle::BattleWorld& world = *Node().world;
  EXPECT_EQ(loaded, (std::vector<std::string>{"tile_300"}));  // the map system's start loads the background
  for (battle::IDType kind : {battle::IDType::Enemy, battle::IDType::Enemy, battle::IDType::EnemyBullet,
                              battle::IDType::HeroBullet, battle::IDType::Pet, battle::IDType::Collection}) {
    battle::testkit::AddUnit(world, kind);
  }
  IdleHelper::RemoveEnemyAndBullets(&bed_.Agent());
  EXPECT_EQ(world.enemyList.Count(), 0);
  EXPECT_EQ(world.enemyBulletList.Count(), 0);
  EXPECT_EQ(world.heroBulletList.Count(), 0);
  EXPECT_EQ(world.petList.Count(), 0);
  EXPECT_EQ(world.collectionList.Count(), 1);  // the flying loot stays until the collector hides
  IdleHelper::SetCollectorVisible(&bed_.Agent(), false);
  EXPECT_EQ(world.collectionList.Count(), 0);
  IdleHelper::SetCameraIndex(&bed_.Agent(), 2);
  ASSERT_TRUE(world.camera);
  EXPECT_EQ(world.camera->cameraIndex, 2);
  EXPECT_NE(IdleHelper::GetCamera(&bed_.Agent()), nullptr);
  // The GM console's background: the map system starts again on the new picture.
  IdleHelper::ResetMapRes(&bed_.Agent(), "tile_gm");
  EXPECT_EQ(world.map.TileRes, "tile_gm");
  EXPECT_EQ(loaded.back(), "tile_gm");
}

TEST_F(IdleManagerTest, APauseAskedBeforeTheWorldExistsHoldsOnceItRuns) {
  IdleHelper::SetGamePause(&bed_.Agent(), true, true);
  StartManager();
  ASSERT_NE(Node().world, nullptr);
  EXPECT_TRUE(Node().world->IsPause());
  EXPECT_TRUE(Node().isPause);
  EXPECT_FALSE(Node().disrenderIfPause);
}

TEST_F(IdleManagerTest, AMissingMapRowEndsTheStartWithItsErrorAndTheSceneEndResetsTheNode) {
  bed_.Agent().Get<modes::ChapterData>().currentChapterId = 9;  // map 900 has no row
  StartManager();
  EXPECT_EQ(Node().world, nullptr);
  EXPECT_EQ(Node().errorCode, IdleNode::NoMapRow);
  // Without a world every operation is a no-op that answers 0 or none.
  EXPECT_EQ(IdleHelper::GetHeroID(&bed_.Agent(), 1), 0);
  EXPECT_EQ(IdleHelper::GetCamera(&bed_.Agent()), nullptr);
  IdleHelper::RemoveEnemyAndBullets(&bed_.Agent());
  IdleHelper::SetCollectorVisible(&bed_.Agent(), false);

  bed_.Agent().Get<modes::ChapterData>().currentChapterId = 3;
  Node().SetBattleType(2);
  IdleManager::Current()->Restart();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Node().world != nullptr; }));
  Node().isPause = true;
  platform::Object::Destroy(go_);
  go_ = nullptr;
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Node().world, nullptr);
  EXPECT_EQ(Node().initData, nullptr);
  EXPECT_FALSE(Node().isPause);
  EXPECT_TRUE(Node().disrenderIfPause);
  EXPECT_FALSE(IdleManager::IsMapLoaded);
  EXPECT_EQ(IdleManager::Current(), nullptr);
  // The remembered type survives the reset.
  EXPECT_EQ(Node().GetBattleType(false), 2);
}

// Systems that write their phase into one log, as the idle battle's systems run.
std::vector<std::string>& PhaseLog() {
  static std::vector<std::string> log;
  return log;
}
struct FrameAndLateSystem : core::IUpdateSystem, core::ILateUpdateSystem {
  explicit FrameAndLateSystem(battle::BattleWorld&) : index(++made) {}
  void OnUpdate(float) override { PhaseLog().push_back("update " + std::to_string(index)); }
  void OnLateUpdate(float) override { PhaseLog().push_back("late " + std::to_string(index)); }
  static inline int made = 0;
  int index;
};
struct FrameSystem : core::IUpdateSystem {
  explicit FrameSystem(battle::BattleWorld&) {}
  void OnUpdate(float) override { PhaseLog().push_back("frame only"); }
};
struct NotASystem {
  explicit NotASystem(battle::BattleWorld&) { ++made; }
  static inline int made = 0;
};

TEST(IdleSystemsTest, AddRegistersEachMadeSystemInItsPhasesInOrderAndATypeTwiceRunsTwice) {
  battle::testkit::BattleWorldBuilder builder;
  battle::testkit::BattleHarness h = builder.Headless().Build();
  IdleSystems systems(*h.world);
  const std::size_t before = systems.Count();
  FrameAndLateSystem::made = 0;
  NotASystem::made = 0;
  systems.Add<FrameAndLateSystem>().Add<FrameSystem>().Add<NotASystem>().Add<FrameAndLateSystem>();
  EXPECT_EQ(systems.Count(), before + 3);  // the non-system was made, not registered
  EXPECT_EQ(NotASystem::made, 1);

  PhaseLog().clear();
  systems.OnUpdate(0.02f);
  systems.OnLateUpdate(0.02f);
  EXPECT_EQ(PhaseLog(), (std::vector<std::string>{"update 1", "frame only", "update 2", "late 1", "late 2"}));
}

// A system of the running order that the registry cannot make is left out with one error line.
TEST(IdleSystemsTest, ASystemTheRegistryCannotMakeIsLeftOutWithALogLine) {
  battle::BattleSystemRegistry& registry = battle::BattleSystemRegistry::Installed();
  const battle::BattleSystemRegistry::Factory* found = registry.Find("IdleResSystem");
  ASSERT_NE(found, nullptr);
  const battle::BattleSystemRegistry::Factory saved = *found;
  registry.Register("IdleResSystem", battle::BattleSystemRegistry::Factory{});
  battle::testkit::BattleWorldBuilder builder;
  battle::testkit::BattleHarness h = builder.Headless().Build();
  core::LogCapture log;
  IdleSystems systems(*h.world);
  registry.Register("IdleResSystem", saved);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[IdleSystems] IdleResSystem is not registered"), 1u);
  EXPECT_EQ(std::count(systems.Names().begin(), systems.Names().end(), "IdleResSystem"), 0);
}

}  // namespace
}  // namespace home
