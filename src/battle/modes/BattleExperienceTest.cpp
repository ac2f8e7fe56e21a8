// The developer playground and the battle-experience scene: their start
// sequences, in order, waiting for each load.
#include "battle/modes/BattleExperience.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleInitData.h"
#include "core/testing/LogCapture.h"
#include "data/params/BattleModes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/tasks/CompletionSource.h"

namespace battle {
namespace {

// Each load waits for the test to finish it; every step is written down.
struct ExperienceSceneForTest {
  // Shared log of both setups; the tests compare its order, so a hook must add its entry before it
  // waits.
  std::vector<std::string> calls;
  // Stays pending until the test calls TrySetResult, which holds the playground sequence at its UI
  // step.
  platform::CompletionSource<> ui;
  platform::CompletionSource<> tables;

  Playground::Setup PlaygroundSetup() {
    Playground::Setup s;
    s.createGameAgent = [this] { calls.push_back("agent"); };
    // The coroutine reaches `this` through the lambda object, so the std::function holding it must
    // outlive the wait; the sequence's local Setup copy sees to that.
    s.initUI = [this]() -> platform::Task<> {
      calls.push_back("ui");
      co_await ui.GetTask();
    };
    s.loadCommons = [this](bool boot) -> platform::Task<> {
      calls.push_back(boot ? "commons boot" : "commons rest");
      // Makes the lambda a coroutine that finishes without waiting.
      co_return;
    };
    s.setInitData = [this](std::shared_ptr<const BattleInitData> d) {
      // -1 stands for missing start data, so a lost pointer shows up in the log instead of
      // crashing.
      calls.push_back("init data " + std::to_string(d ? d->param1 : -1));
    };
    s.enterBattleScene = [this] { calls.push_back("battle scene"); };
    return s;
  }
  BattleExperience::Setup ExperienceSetup() {
    BattleExperience::Setup s;
    s.initUI = [this]() -> platform::Task<> {
      calls.push_back("ui");
      co_return;
    };
    s.loadPackageUntilSucceed = [this](const std::string& p) -> platform::Task<> {
      calls.push_back("package " + p);
      co_return;
    };
    s.loadCommons = [this](bool boot) -> platform::Task<> {
      calls.push_back(boot ? "commons boot" : "commons rest");
      co_return;
    };
    s.loadTables = [this](const std::vector<std::string>& names) -> platform::Task<> {
      // Logs the number of names, which is enough to tell that the configured list was passed on.
      calls.push_back("tables " + std::to_string(names.size()));
      co_await tables.GetTask();
    };
    s.openDialog = [this] { calls.push_back("BattleExperienceDialog"); };
    return s;
  }
};

class BattleExperienceTest : public ::testing::Test {
 protected:
  // The playground writes into this static list, so each test puts back what it found.
  void SetUp() override { savedSpeeds_ = config::ClientParameterTable::BattleSpeedList; }
  void TearDown() override { config::ClientParameterTable::BattleSpeedList = savedSpeeds_; }
  std::vector<float> savedSpeeds_;
};

TEST_F(BattleExperienceTest, ThePlaygroundSetsTheSpeedLoadsAndSwitchesWithItsStartData) {
  struct Case {
    const char* what;
    float timeScale;
    // `speeds` is the list before the start, `after` the expected one. Just the second entry may
    // change: 8 is clamped to 5 and 0.5 to 1, and lists with fewer than two entries stay as they
    // are.
    std::vector<float> speeds, after;
  } cases[] = {
      {"fast", 8, {1, 2}, {1, 5}},
      {"slow", 0.5f, {1, 2, 3}, {1, 1, 3}},
      {"one entry", 3, {1}, {1}},
      {"none", 3, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::TestPlayer player;
    config::ClientParameterTable::BattleSpeedList = c.speeds;
    ExperienceSceneForTest scene;
    auto* pg = platform::GameObject::Create("Playground")->AddComponent<Playground>();
    // Speed, data and setup have to be in place before the first Step, which runs Start.
    pg->timeScale = c.timeScale;
    pg->initData = std::make_shared<BattleInitData>();
    pg->initData->param1 = 12;
    pg->Configure(scene.PlaygroundSetup());
    player.Step(0.05);
    // The speed is already set while the UI is still pending, so it does not depend on any load.
    EXPECT_EQ(config::ClientParameterTable::BattleSpeedList, c.after);
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"agent", "ui"})) << "waits for the UI";
    scene.ui.TrySetResult();
    // One step is enough for the rest, since no later hook waits.
    player.Step(0.05);
    EXPECT_EQ(scene.calls,
              (std::vector<std::string>{"agent", "ui", "commons boot", "commons rest", "init data 12", "battle scene"}));
    ASSERT_TRUE(pg->Sequence().has_value());
    EXPECT_TRUE(pg->Sequence()->IsCompleted());
  }
}

TEST_F(BattleExperienceTest, TheExperienceSceneOpensItsDialogOnceTheBattleTablesAreLoaded) {
  platform::TestPlayer player;
  ExperienceSceneForTest scene;
  auto* exp = platform::GameObject::Create("BattleExperience")->AddComponent<BattleExperience>();
  exp->Configure(scene.ExperienceSetup());
  player.Step(0.05);
  // Built from the real table list, so the test holds when that list changes.
  const std::string tables = "tables " + std::to_string(config::ClientParameterTable::BattleTables.size());
  // The dialog is absent while the tables are pending, and unlike the playground this scene loads
  // just the boot commons.
  EXPECT_EQ(scene.calls, (std::vector<std::string>{"ui", "package Common", "commons boot", tables}));
  scene.tables.TrySetResult();
  player.Step(0.05);
  EXPECT_EQ(scene.calls.back(), "BattleExperienceDialog");

  // A failed load ends the sequence without the dialog, logged.
  core::LogCapture log;
  // A separate log keeps the failing run apart from the finished one above.
  ExperienceSceneForTest failing;
  BattleExperience::Setup setup = failing.ExperienceSetup();
  setup.loadCommons = [](bool) -> platform::Task<> {
    throw std::runtime_error("commons missing");
    // Never reached, but it makes the lambda a coroutine, so the exception travels through the
    // awaited task.
    co_return;
  };
  auto* broken = platform::GameObject::Create("BattleExperience")->AddComponent<BattleExperience>();
  broken->Configure(setup);
  player.Step(0.05);
  // The replaced loadCommons logs nothing; a "tables" or dialog entry here would mean that the
  // sequence went on after the failure.
  EXPECT_EQ(failing.calls, (std::vector<std::string>{"ui", "package Common"}));
  // Start does not keep the task, so the log is where the failure can be seen.
  EXPECT_TRUE(log.Contains(platform::LogType::Exception, "commons missing"));
}

}  // namespace
}  // namespace battle
