#include "battle/core/BattleSystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/core/BattleWorld.h"
#include "battle/core/TimeSystem.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/RecordingSystems.h"
#include "core/testing/LogCapture.h"
#include "net/messages/battle.pb.h"

namespace battle {
namespace {

using SystemNames = std::vector<std::string>;

// Makes the world count as having snake data, which RunningOrder reads separately from the battle
// type.
class SnakeStateForSystemsTest final : public ClanBossBuildData {
 public:
  bool IsSnakeBuildData() const override { return true; }
};

// One battle setup and the systems expected to be called in each phase. A system can appear in
// several lists, as DamageSystem does in start, update and late.
struct SystemsOrderCase {
  const char* label;
  pbproto::BattleType type;
  bool snakeData;
  bool newHud;
  SystemNames start, update, fixed, late, destroy;
};

// Picks the calls of one phase out of the journal, in order, and strips the phase:
// "TimeSystem.Update" with "Update" gives "TimeSystem".
SystemNames SystemCallsOf(const std::vector<std::string>& journal, const std::string& phase) {
  SystemNames names;
  const std::string suffix = "." + phase;
  for (const std::string& call : journal) {
    // The size test comes first so that the subtraction cannot wrap on a short entry; it also
    // drops an entry with no name before the dot.
    if (call.size() > suffix.size() && call.compare(call.size() - suffix.size(), suffix.size(), suffix) == 0) {
      names.push_back(call.substr(0, call.size() - suffix.size()));
    }
  }
  return names;
}

const SystemNames kCommonUpdateHead = {"TimeSystem", "PlayerCheatSystem"};
// PlayerBulletSystem sits between FSMSystem and DropCollectionSystem in the running order but is
// missing here, because its recorded call belongs to the fixed step.
const SystemNames kUpdateMiddle = {"PetProcessSystem",     "PlayerBuffSystem",    "RoleSkillSystem",    "FSMSystem",
                                   "DropCollectionSystem", "PlayerCollectSystem", "PlayerLevelUpSystem"};
// The stretch that follows the spawn system, the same for every case, so the cases differ in what
// is placed around it.
const SystemNames kUpdateEnemies = {
    "EnemyProcessSystem",   "EnemyBuffSystem",       "EnemySkillSystem",      "EnemyCheckObstacleSystem", "EnemyBulletSystem",
    "EnemyHPChangeSystem",  "EnemyDeathSystem",      "DamageSystem",          "PetHPChangeSystem",        "PetDeathSystem",
    "PlayerHPChangeSystem", "CheckGameResultSystem", "PlayerSkillBuildSystem"};

SystemNames JoinSystemNames(std::initializer_list<SystemNames> parts) {
  SystemNames all;
  for (const SystemNames& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Runs each setup through start, one frame and destruction, and compares the journal phase by
// phase.
TEST(BattleSystemsTest, EachKindOfBattleRunsItsSystemsInTheFixedOrder) {
  // Shared by all cases: neither the snake systems nor the HUD system is expected to record a late
  // call.
  const SystemNames late = {"DamageSystem", "ItemLootSystem", "CameraSystem", "ReportSystem"};
  // The two BattleSnake cases differ in snake data alone. Without it the list keeps
  // ClanBossIncreaseExpSystem, yet falls back to EnemySpawnSystem and EnemyMoveSystem2 and loses
  // SnakeSyncStatusSystem.
  const SystemsOrderCase cases[] = {
      {"section",
       pbproto::BattleType::BattleSection,
       false,
       true,
       {"TimeSystem", "EnemySpawnSystem", "DamageSystem", "MapSystem", "HUDSystem"},
       JoinSystemNames({kCommonUpdateHead, kUpdateMiddle, {"EnemySpawnSystem"}, kUpdateEnemies, {"MapSystem", "HUDSystem"}}),
       {"PlayerBulletSystem", "EnemyMoveSystem2"},
       late,
       {"MapSystem", "HUDSystem"}},
      {"section without the new HUD",
       pbproto::BattleType::BattleSection,
       false,
       false,
       {"TimeSystem", "EnemySpawnSystem", "DamageSystem", "MapSystem"},
       JoinSystemNames({kCommonUpdateHead, kUpdateMiddle, {"EnemySpawnSystem"}, kUpdateEnemies, {"MapSystem"}}),
       {"PlayerBulletSystem", "EnemyMoveSystem2"},
       late,
       {"MapSystem"}},
      {"snake with snake state",
       pbproto::BattleType::BattleSnake,
       true,
       true,
       {"TimeSystem", "SnakeSpawnSystem", "DamageSystem", "MapSystem", "HUDSystem"},
       JoinSystemNames({kCommonUpdateHead,
                        {"ClanBossIncreaseExpSystem"},
                        kUpdateMiddle,
                        {"SnakeSpawnSystem"},
                        kUpdateEnemies,
                        {"SnakeSyncStatusSystem", "MapSystem", "HUDSystem"}}),
       {"PlayerBulletSystem", "SnakeMoveSystem"},
       late,
       {"MapSystem", "HUDSystem"}},
      {"clan boss without snake state",
       pbproto::BattleType::BattleSnake,
       false,
       true,
       {"TimeSystem", "EnemySpawnSystem", "DamageSystem", "MapSystem", "HUDSystem"},
       JoinSystemNames({kCommonUpdateHead,
                        {"ClanBossIncreaseExpSystem"},
                        kUpdateMiddle,
                        {"EnemySpawnSystem"},
                        kUpdateEnemies,
                        {"MapSystem", "HUDSystem"}}),
       {"PlayerBulletSystem", "EnemyMoveSystem2"},
       late,
       {"MapSystem", "HUDSystem"}},
      {"idle",
       pbproto::BattleType::BattleIdle,
       false,
       true,
       {"TimeSystem", "EnemySpawnSystem", "DamageSystem", "MapSystem", "HUDSystem"},
       JoinSystemNames({kCommonUpdateHead, kUpdateMiddle, {"EnemySpawnSystem"}, kUpdateEnemies, {"MapSystem", "HUDSystem"}}),
       {"PlayerBulletSystem", "EnemyMoveSystem2"},
       late,
       {"MapSystem", "HUDSystem"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    testkit::BattleWorldBuilder builder;
    builder.Type(c.type).Parameters([&](BattleClientParameters& p) { p.NewHudEnable = c.newHud; });
    testkit::BattleHarness h = builder.Build();
    // Has to be set before StartSystems, since the running order is worked out when the systems
    // are built.
    if (c.snakeData) h.world->clanBossBuildData = std::make_shared<SnakeStateForSystemsTest>();

    auto journal = std::make_shared<std::vector<std::string>>();
    BattleSystemRegistry registry;
    testkit::RegisterRecordingSystems(registry, journal);
    h.StartSystems(registry);
    EXPECT_EQ(h.systems->Names(), BattleSystems::RunningOrder(*h.world));
    EXPECT_EQ(SystemCallsOf(*journal, "Start"), c.start);

    // Drops the start calls, so that front() below is the first call of the frame itself.
    journal->clear();
    h.Step(0.02f);  // exactly one fixed step
    EXPECT_EQ(SystemCallsOf(*journal, "Fixed"), c.fixed);
    EXPECT_EQ(SystemCallsOf(*journal, "Update"), c.update);
    EXPECT_EQ(SystemCallsOf(*journal, "Late"), c.late);
    // The engine's frame: fixed steps, then the update, then the late update.
    EXPECT_EQ(journal->front(), "PlayerBulletSystem.Fixed");
    EXPECT_EQ(journal->back(), "ReportSystem.Late");

    journal->clear();
    h.Destroy();
    EXPECT_EQ(SystemCallsOf(*journal, "Destroy"), c.destroy);
  }
}

// The makers are registered with ReportSystem first, yet it ends up last: the order comes from
// RunningOrder, not from registration.
TEST(BattleSystemsTest, SystemsWithoutAMakerAreLeftOutAndTheRestKeepTheirOrder) {
  testkit::BattleHarness h = testkit::BattleWorldBuilder().Build();
  auto journal = std::make_shared<std::vector<std::string>>();
  BattleSystemRegistry registry;
  for (const char* name : {"ReportSystem", "TimeSystem", "CameraSystem"}) {
    registry.Register(name, [name, journal](BattleWorld&) {
      return testkit::MakeRecordingSystem(name, testkit::BattleSystemPhases().at(name), journal);
    });
  }
  // A maker that makes nothing is skipped too.
  registry.Register("MapSystem", [](BattleWorld&) { return std::shared_ptr<core::ISystem>(); });
  h.StartSystems(registry);
  EXPECT_EQ(h.systems->Names(), (SystemNames{"TimeSystem", "CameraSystem", "ReportSystem"}));
  h.Step(0.01f);
  // The journal was not cleared after the start, so TimeSystem's start call leads the list.
  EXPECT_EQ(*journal, (SystemNames{"TimeSystem.Start", "TimeSystem.Update", "CameraSystem.Late", "ReportSystem.Late"}));
}

// A system that pauses or resumes the world from inside a frame, as a screen would.
class PauseDuringUpdateSystem final : public core::IUpdateSystem {
 public:
  explicit PauseDuringUpdateSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float) override {
    // Counted before the comparison, so pauseAtUpdate is 1-based: 2 pauses during the second
    // update.
    ++updates;
    if (pauseAtUpdate == updates) world_->Pause();
  }
  int updates = 0;
  // The count is at least 1 when compared, so -1 means no pause.
  int pauseAtUpdate = -1;

 private:
  BattleWorld* world_;
};

// A started battle with few systems, so that each test can step frames and watch the frame count
// and the journal.
class BattlePauseTest : public ::testing::Test {
 protected:
  BattlePauseTest() : harness_(testkit::BattleWorldBuilder().Build()), world_(*harness_.world) {
    // Must exist before StartSystems, because the recording makers read journal_ when they run.
    journal_ = std::make_shared<std::vector<std::string>>();
    BattleSystemRegistry registry;
    registry.Register<TimeSystem>("TimeSystem");
    // Takes this name for its place in the running order: right after TimeSystem and ahead of the
    // remaining systems, so a pause comes early in the update.
    registry.Register("PlayerCheatSystem", [this](BattleWorld& w) {
      auto s = std::make_shared<PauseDuringUpdateSystem>(w);
      // Set from the constructor body, after the member's null initializer has run. The systems
      // own the object; this pointer is just a view of it.
      pauser_ = s.get();
      return s;
    });
    for (const char* name : {"PlayerBulletSystem", "ItemLootSystem"}) {
      registry.Register(name, [this, name](BattleWorld&) {
        return testkit::MakeRecordingSystem(name, testkit::BattleSystemPhases().at(name), journal_);
      });
    }
    harness_.StartSystems(registry);
  }

  int FramesRun() const { return world_.frame; }

  // Declared before world_, which is bound to the world this harness holds.
  testkit::BattleHarness harness_;
  BattleWorld& world_;
  PauseDuringUpdateSystem* pauser_ = nullptr;
  testkit::SystemJournal journal_;
};

TEST_F(BattlePauseTest, APauseDuringAFrameLetsThatFrameFinishAndStopsTheNext) {
  pauser_->pauseAtUpdate = 2;
  harness_.Step(0.02f);
  harness_.Step(0.02f);  // pauses inside its update
  EXPECT_EQ(FramesRun(), 2);
  // Frame 2 ran to its end, late systems included.
  EXPECT_EQ(journal_->back(), "ItemLootSystem.Late");
  // One late call for each of the two frames, so the pause did not cut the second one short.
  EXPECT_EQ(std::count(journal_->begin(), journal_->end(), "ItemLootSystem.Late"), 2);

  journal_->clear();
  harness_.StepFrames(3, 0.02f);
  EXPECT_EQ(FramesRun(), 2);
  EXPECT_TRUE(journal_->empty());  // nothing runs, fixed steps included
  EXPECT_TRUE(harness_.systems->IsPaused());

  world_.Resume();
  // The systems still hold the old paused flag here, so nothing advances; the end of this frame
  // copies the cleared state, and the next step reaches frame 3.
  harness_.Step(0.02f);
  EXPECT_EQ(FramesRun(), 2) << "a resume during a paused frame takes effect from the next frame";
  harness_.Step(0.02f);
  EXPECT_EQ(FramesRun(), 3);
}

TEST_F(BattlePauseTest, PausesNestAndAnUnmatchedResumeNeverDrivesTheCountBelowZero) {
  // Created before the unmatched Resume so that its warning is caught.
  core::LogCapture log;
  world_.Pause();
  world_.Pause();
  // Two pauses less one resume leave a count of 1, so the world is still paused.
  world_.Resume();
  harness_.StepFrames(2, 0.02f);
  EXPECT_EQ(world_.pauseCount, 1);
  EXPECT_EQ(FramesRun(), 1) << "the first frame runs, the pause holds from the next";

  world_.Resume();
  world_.Resume();  // unmatched
  EXPECT_EQ(world_.pauseCount, 0);
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[Battle] Resume without a matching Pause ignored"));
  // The first of these frames just picks up the resume and the second runs, taking the count from
  // 1 to 2.
  harness_.StepFrames(2, 0.02f);
  const int running = FramesRun();

  // The next pause still pauses.
  world_.Pause();
  EXPECT_TRUE(world_.IsPause());
  harness_.StepFrames(3, 0.02f);
  // Of the three frames, the first runs before the pause is copied and the other two are held. Had
  // the extra Resume left the count at -1, this Pause would have brought it only to 0.
  EXPECT_EQ(FramesRun(), running + 1);
}

TEST_F(BattlePauseTest, AForcedPauseHoldsWhateverTheCount) {
  world_.SetGamePause(true);
  world_.Pause();
  // The pair brings the count back to 0, so what holds the battle from the second frame on is the
  // forced pause alone.
  world_.Resume();
  harness_.StepFrames(3, 0.02f);
  EXPECT_EQ(FramesRun(), 1);
  world_.SetGamePause(false);
  harness_.StepFrames(2, 0.02f);
  // The release follows the same delay: one frame to pick it up, then one that runs, from 1 to 2.
  EXPECT_EQ(FramesRun(), 2);
}

}  // namespace
}  // namespace battle
