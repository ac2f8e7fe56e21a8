/*
 * Tests a BattleManager from its start to its destruction, on a test player that steps the
 * engine's frames. A fixture supplies an in-memory map, empty hooks, recording systems and a load
 * step that the test completes itself, so the moment at which the world appears can be checked.
 * The systems write each call to a shared journal, and the tests compare it and the captured log
 * with what each phase should leave. Failed starts are covered as well.
 */
#include "battle/core/BattleManager.h"

#include <gtest/gtest.h>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleSystems.h"
#include "battle/core/TimeSystem.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/InMemoryBattleTables.h"
#include "battle/testing/RecordingSystems.h"
#include "battle/units/CameraSystem.h"
#include "core/testing/LogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/uitk/GTween.h"

namespace battle {
namespace {

struct ManagerSceneForTest {
  ManagerSceneForTest() {
    auto tables = std::make_shared<testkit::InMemoryBattleTables>();
    testkit::AddStandardMap(*tables);
    setup.services.tables = tables;
    // A fresh table with empty slots, so world set-up skips the hooked steps and does not depend
    // on what was installed at start-up.
    setup.services.hooks = std::make_shared<BattleHooks>();
    auto init = std::make_shared<BattleInitData>();
    init->param1 = 1;
    init->sources = testkit::SeededSources(3, nullptr);
    setup.initData = [init] { return init; };
    auto registry = std::make_shared<BattleSystemRegistry>();
    testkit::RegisterRecordingSystems(*registry, journal);
    registry->Register<TimeSystem>("TimeSystem");
    setup.systems = registry;
    // Loading hangs on `loaded`: the start stays suspended here until a test sets the result, and
    // passes straight through if it was set beforehand.
    setup.load = [this](const BattleInitData&) -> platform::Task<> { co_await loaded.GetTask(); };
    setup.unload = [this](BattleWorld* world) { unloadedWorld = world; };
  }
  // Shared with the recording systems, so tests empty the vector in place rather than replace the
  // pointer.
  testkit::SystemJournal journal = std::make_shared<std::vector<std::string>>();
  platform::CompletionSource<> loaded;
  BattleWorld* unloadedWorld = nullptr;
  BattleManager::Setup setup;
};

TEST(BattleManagerTest, BuildsTheBattleWhenLoadedAndDrivesItFromTheEnginesPhases) {
  platform::TestPlayer player;
  core::LogCapture log;
  ManagerSceneForTest scene;
  auto* manager = platform::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
  manager->Configure(scene.setup);

  // The first step calls Start, which runs the coroutine up to the load step's wait.
  player.Step(0.05);
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Battle] 战斗开始"));
  EXPECT_EQ(manager->World(), nullptr) << "nothing runs while loading";
  // The waiting start resumes inside this call: the world is there on the next line without
  // another step, and its frame is still 0.
  scene.loaded.TrySetResult();
  ASSERT_NE(manager->World(), nullptr);
  ASSERT_NE(manager->Systems(), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Battle] 战斗开始 OK"));
  EXPECT_EQ(manager->World()->frame, 0);
  // The world follows the scene's camera from the start.
  ASSERT_NE(manager->Camera(), nullptr);
  ASSERT_NE(manager->World()->camera, nullptr);
  EXPECT_EQ(manager->World()->camera->mainCamera, manager->Camera());
  EXPECT_EQ(manager->World()->camera->cameraIndex, 0);

  // Drops the entries of the start, so the counts below cover one step only.
  scene.journal->clear();
  player.Step(0.05);  // fixed steps of 0.02 (0.06 accumulated), an update, a late update
  BattleWorld& world = *manager->World();
  EXPECT_EQ(world.frame, 1);
  EXPECT_FLOAT_EQ(world.time, 0.05f);
  // The first step's 0.05 paid for two fixed steps and left 0.01; with this step's 0.05 that makes
  // 0.06, hence three.
  EXPECT_EQ(std::count(scene.journal->begin(), scene.journal->end(), "PlayerBulletSystem.Fixed"), 3);
  EXPECT_EQ(scene.journal->back(), "ReportSystem.Late");

  // Asked between frames, the pause belongs to the next frame: that frame
  // still runs, the one after does not.
  world.Pause();
  player.Step(0.05);
  EXPECT_EQ(world.frame, 2);
  player.Step(0.05);
  EXPECT_EQ(world.frame, 2);
  // Resume lags in the same way: the next step still leaves frame at 2, and the one after it
  // reaches 3.
  world.Resume();
  player.Step(0.05);
  EXPECT_EQ(world.frame, 2);
  player.Step(0.05);
  EXPECT_EQ(world.frame, 3);

  // A scale other than 1, so that the check after the destruction proves OnDestroy resets it.
  platform::Time::SetTimeScale(3);
  // A screen's tween still running when the battle ends must not outlive it:
  // its callbacks may point into the world being destroyed.
  std::shared_ptr<platform::GTweener> tween = platform::GTween::To(0.0f, 1.0f, 60.0);
  scene.journal->clear();
  platform::Object::Destroy(&manager->GetGameObject());
  player.Step(0.05);
  // Only the address is compared, because the world goes with its manager.
  EXPECT_EQ(scene.unloadedWorld, &world);
  // The match is exact, so it also shows that no other recorded phase ran between the clear and
  // the teardown.
  EXPECT_EQ(*scene.journal, (std::vector<std::string>{"MapSystem.Destroy", "HUDSystem.Destroy"}));
  EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(tween->Killed()) << "the battle's end stops every UI tween";
}

TEST(BattleManagerTest, WithoutStartDataNoSystemEverRuns) {
  platform::TestPlayer player;
  core::LogCapture log;
  ManagerSceneForTest scene;
  // Replaced before Configure, which takes the setup by value: a later change to the scene's copy
  // would not reach the manager.
  scene.setup.initData = [] { return std::shared_ptr<const BattleInitData>(); };
  auto* manager = platform::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
  manager->Configure(scene.setup);
  player.Step(0.05);
  player.Step(0.05);
  EXPECT_EQ(manager->Systems(), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogType::Exception, "[Battle] no start data"));
}

// A start that fails (no start data, a load or a world that throws) runs the scene's way out
// once; a start that succeeds never runs it.
TEST(BattleManagerTest, AFailedStartRunsTheWayOutOnce) {
  struct Case {
    const char* name;
    bool fails;
  };
  for (const Case c : {Case{"no start data", true}, Case{"a load that throws", true}, Case{"a good start", false}}) {
    SCOPED_TRACE(c.name);
    platform::TestPlayer player;
    core::LogCapture log;
    ManagerSceneForTest scene;
    if (std::string(c.name) == "no start data") {
      scene.setup.initData = [] { return std::shared_ptr<const BattleInitData>(); };
    } else if (std::string(c.name) == "a load that throws") {
      scene.setup.load = [](const BattleInitData&) -> platform::Task<> {
        throw std::runtime_error("[Battle] broken bundle");
        // Never reached, but it makes the lambda a coroutine, so the exception is stored in the
        // returned task and rethrown at the co_await.
        co_return;
      };
    } else {
      scene.loaded.TrySetResult();
    }
    int wayOut = 0;
    scene.setup.startFailed = [&] { ++wayOut; };
    auto* manager = platform::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
    manager->Configure(scene.setup);
    // More steps than a start needs, to show that the way out is not repeated: Update drops the
    // failed task before calling it.
    for (int f = 0; f < 4; ++f) player.Step(0.05);
    EXPECT_EQ(wayOut, c.fails ? 1 : 0);
    EXPECT_EQ(manager->Systems() != nullptr, !c.fails);
    EXPECT_EQ(log.Contains(platform::LogType::Error, "[Battle] the battle did not start: leaving its scene"), c.fails);
    // Destroyed within the iteration, while the scene that the unload callback points to still
    // exists; after a failed start that callback receives a null world.
    platform::Object::Destroy(&manager->GetGameObject());
    player.Step(0.05);
  }
}

}  // namespace
}  // namespace battle
