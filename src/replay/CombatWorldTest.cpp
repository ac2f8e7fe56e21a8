/*
 * Drives a whole replay world through a test bed, frame by frame, and checks its clock, pauses,
 * round chaining, waiting queue and error endings. A test hands a list provider some quiet frames,
 * starts the world with it, steps the player and reads the state back. The fixture registers a
 * maker that adds a recording system to the round's systems, so tests also see the delta each
 * update step received. The maker list, the transition queue and the time scale parameter are
 * static and outlive a test, so the fixture clears or restores them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "data/params/Replay.h"
#include "net/messages/combat.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GObject.h"
#include "replay/CombatProvider.h"
#include "replay/CombatViews.h"
#include "replay/CombatWorld.h"
#include "replay/testing/ReplayTestKit.h"

namespace replay {
namespace {

// Records the round's update steps.
class StepRecorder final : public IUpdateSystem {
 public:
  // Takes the fixture's vector by reference, so the recorders of successive rounds append to the
  // same one and a test clears it before counting.
  explicit StepRecorder(std::vector<float>& steps) : steps_(&steps) {}
  void Update(float deltaTime) override { steps_->push_back(deltaTime); }

 private:
  std::vector<float>* steps_;
};

using testkit::FrameListProvider;
using ListProvider = testkit::FrameListProvider;

// Returns a pointer to const, so that std::vector{Frame(1)} deduces the element type the provider
// takes. The tests that edit a frame first hold it as mutable and therefore spell the vector's
// type out.
std::shared_ptr<const pbproto::CombatFrameInfo> Frame(std::int32_t mapId) { return testkit::QuietFrame(mapId); }

class CombatWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Combats left waiting by an earlier test would otherwise take over at this test's first game
    // over; the queue test below does leave some behind.
    CombatTransition::Clear();
    savedScale_ = config::ClientParameterTable::CombatTimeScale;
    // The lambda captures the fixture, so it must leave the static list before the fixture is
    // destroyed; TearDown sees to that.
    CombatSystems::Makers().push_back(
        [this](CombatSystems& systems, ICombatWorld&, CombatWorldReference*, const pbproto::CombatFrameInfo&) {
          systems.Add(std::make_shared<StepRecorder>(steps));
        });
  }
  void TearDown() override {
    // Must come first: the recorders write to steps, which is declared after bed_ and so is
    // destroyed before it.
    bed_.Stop();
    CombatSystems::Makers().clear();
    config::ClientParameterTable::CombatTimeScale = savedScale_;
  }
  CombatWorld& Start(std::shared_ptr<CombatProvider> provider) { return bed_.Start(std::move(provider)); }
  CombatState State() { return bed_.State(); }

  testkit::ReplayWorldBed bed_;
  // Bound to the bed's player, so bed_ has to stay declared above it.
  platform::TestPlayer& player_ = bed_.Player();
  std::vector<float> steps;
  float savedScale_ = 1;
};

TEST_F(CombatWorldTest, TheClockRunsFromCombatingAtTheReplaySpeedAndStopsAtGameOver) {
  config::ClientParameterTable::CombatTimeScale = 2;
  auto provider = std::make_shared<ListProvider>(std::vector{Frame(1)});
  // Keeps the round in Beginning until the test itself calls notice().
  provider->holdNotice = true;
  CombatWorld& world = Start(provider);
  player_.Step(0.01);
  EXPECT_EQ(State(), CombatState::Beginning);
  EXPECT_EQ(provider->beginnings, 1);
  player_.StepFrames(3, 0.01);
  EXPECT_EQ(world.Time().Time(), 0);  // still in the opening notice
  // Real time already runs in Beginning, while the replay clock waits for Combating.
  EXPECT_GT(world.Time().RealTime(), 0);

  // The state changes inside this call; no frame step is needed before the check.
  provider->notice();
  EXPECT_EQ(State(), CombatState::Combating);
  const float before = world.Time().Time();
  const float realBefore = world.Time().RealTime();
  // Drops whatever was recorded earlier, so the size below counts the ten frames alone.
  steps.clear();
  player_.StepFrames(10, 0.01);
  EXPECT_NEAR(world.Time().Time() - before, 200, 0.5);  // 10 frames of 10 ms at speed 2
  // Real time is scaled too: 10 frames x 10 ms x 2 = 200.
  EXPECT_NEAR(world.Time().RealTime() - realBefore, 200, 0.5);
  ASSERT_EQ(steps.size(), 10u);
  // Systems receive scaled milliseconds: 0.01 s is 10 ms, doubled to 20.
  EXPECT_NEAR(steps[0], 20, 0.01);

  world.SetState(CombatState::SlowMotion);
  world.Time().SetSlowSpeed();
  EXPECT_EQ(State(), CombatState::SlowMotion);
  world.SetState(CombatState::Beginning);  // ignored outside Preparing
  EXPECT_EQ(State(), CombatState::SlowMotion);
  world.GameOver();
  EXPECT_EQ(State(), CombatState::GameOver);
  // The end of the round undoes the slow speed both in the engine and on the clock.
  EXPECT_EQ(platform::Time::TimeScale(), 1);
  EXPECT_EQ(world.Time().TimeScale(), 1);
  world.GameOver();  // a second one does nothing
  EXPECT_EQ(provider->gameOvers, 1);
  const float stopped = world.Time().Time();
  player_.StepFrames(3, 0.01);
  EXPECT_EQ(world.Time().Time(), stopped);
}

// A frame's event timed where the replay clock never gets (the int maximum, past the float
// clock's precision) is refused with an error line, and the round ends by its other events; an
// event at the clock's reach is kept.
TEST_F(CombatWorldTest, AnEventPastTheClocksReachIsRefusedAndTheRoundStillEnds) {
  struct Case {
    std::int32_t time;
    bool refused;
  };
  // A float has 24 significant bits: 1 << 24 (16777216) is held exactly, but 16777217 rounds back
  // to it, so a clock in floats cannot tell the two apart.
  for (const Case c : {Case{std::numeric_limits<std::int32_t>::max(), true}, Case{(1 << 24) + 1, true}, Case{1 << 24, false}}) {
    SCOPED_TRACE(c.time);
    core::LogCapture log;
    std::shared_ptr<pbproto::CombatFrameInfo> frame = testkit::QuietFrame(1, 100);
    pbproto::CombatEvent far;
    far.Type = pbproto::CombatEventType::CombatEventDestroy;
    far.Time = c.time;
    frame->Events.push_back(far);
    CombatWorld& world =
        Start(std::make_shared<ListProvider>(std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>{frame}));
    // Compares the states by number, so a round that has already moved past Combating also passes.
    ASSERT_TRUE(bed_.StepUntil([&] { return static_cast<int>(State()) >= static_cast<int>(CombatState::Combating); }, 100));
    ASSERT_NE(world.FrameInfo(), nullptr);
    // The quiet frame brings one event of its own: 1 is left after a refusal, 2 when the far one
    // is kept.
    EXPECT_EQ(world.FrameInfo()->Events.size(), c.refused ? 1u : 2u);
    EXPECT_EQ(log.Contains(platform::LogType::Error, "events timed past the replay clock's reach"), c.refused);
    // The kept event lies 16777216 ms ahead, over four and a half hours of replay, so only the
    // refused cases are played to their end.
    if (c.refused) {
      EXPECT_TRUE(bed_.StepUntil([&] { return State() == CombatState::GameOver; }, 600)) << "the round never ended";
    }
    // The provider shares its frame with the world, so the far event has to be dropped from a
    // copy.
    EXPECT_EQ(frame->Events.size(), 2u) << "the provider's frame was changed";
    bed_.Stop();
  }
}

TEST_F(CombatWorldTest, NothingRunsUnderTheInfoDialogAndAPartialResumeChangesNothing) {
  CombatWorld& world = Start(std::make_shared<ListProvider>(std::vector{Frame(1)}));
  player_.Step(0.01);
  ASSERT_EQ(State(), CombatState::Combating);
  world.Time().Pause(CombatPauseTag::InfoDialog);
  const float t = world.Time().Time();
  steps.clear();
  player_.StepFrames(5, 0.01);
  EXPECT_EQ(world.Time().Time(), t);
  EXPECT_TRUE(steps.empty());
  // Asks for 1 | 2 = 3 while only 1 is set. One reason is missing, so even the InfoDialog bit
  // stays.
  world.Time().Resume(CombatPauseTag::InfoDialog | CombatPauseTag::GameOver);
  EXPECT_TRUE(world.Time().IsPaused());
  EXPECT_EQ(world.Time().PauseTag(), CombatPauseTag::InfoDialog);
  world.Time().Resume(CombatPauseTag::InfoDialog);
  EXPECT_FALSE(world.Time().IsPaused());
  player_.Step(0.01);
  EXPECT_GT(world.Time().Time(), t);
}

TEST_F(CombatWorldTest, RoundsChainThroughTheProviderAndAQueuedProviderTakesOverAtGameOver) {
  auto first = std::make_shared<ListProvider>(std::vector{Frame(1), Frame(2)});
  CombatWorld& world = Start(first);
  player_.Step(0.01);
  EXPECT_EQ(world.FrameInfo()->MapId, 1);
  world.GameOver();
  // The provider keeps the continuation in next when it has another frame to play; calling it
  // starts that round.
  ASSERT_TRUE(first->next);
  first->next();  // the provider plays its second round
  player_.Step(0.01);
  EXPECT_EQ(world.RoundCount(), 2);
  EXPECT_EQ(world.FrameInfo()->MapId, 2);
  EXPECT_EQ(State(), CombatState::Combating);

  auto second = std::make_shared<ListProvider>(std::vector{Frame(7)});
  CombatTransition::Enqueue(second);
  player_.StepFrames(3, 0.01);
  // Queueing alone must not disturb the running replay, so three frames pass without the second
  // provider being asked to prepare.
  EXPECT_EQ(second->preparing, 0);  // waits for the running replay's end
  EXPECT_EQ(world.Provider(), first.get());
  world.GameOver();
  EXPECT_FALSE(first->next);  // its last round
  player_.Step(0.01);         // taken in this frame's late phase
  EXPECT_EQ(world.Provider(), second.get());
  EXPECT_EQ(second->preparing, 1);
  EXPECT_EQ(CombatTransition::Count(), 0u);
  // The takeover came late in the previous frame; one more step brings the new round to Combating.
  player_.Step(0.01);
  EXPECT_EQ(world.FrameInfo()->MapId, 7);
  EXPECT_EQ(State(), CombatState::Combating);
}

// A server that pushes fight results faster than they are watched fills the queue: past its
// bound a combat is dropped with an error, and the ones waiting still play first come, first served.
TEST_F(CombatWorldTest, TheQueueOfWaitingCombatsIsBoundedAndDropsTheNewestPastIt) {
  core::LogCapture log;
  std::vector<std::shared_ptr<ListProvider>> sent;
  // Sends 30 more than the bound, so the first kMaxWaiting calls return true and the last 30
  // false.
  for (std::size_t i = 0; i < CombatTransition::kMaxWaiting + 30; ++i) {
    sent.push_back(std::make_shared<ListProvider>(std::vector{Frame(static_cast<std::int32_t>(i))}));
    EXPECT_EQ(CombatTransition::Enqueue(sent.back()), i < CombatTransition::kMaxWaiting) << i;
  }
  EXPECT_EQ(CombatTransition::Count(), CombatTransition::kMaxWaiting);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "combats already wait for the combat scene: the next one is dropped"));
  // A count of 1 is the test's own vector, so the queue holds no reference.
  EXPECT_EQ(sent.back().use_count(), 1) << "a dropped combat is not kept";
  EXPECT_EQ(CombatTransition::TakeProvider().get(), sent.front().get());
}

TEST_F(CombatWorldTest, NoFrameOrNoProviderEndsTheWorldAtOnceWithAnError) {
  {
    core::LogCapture log;
    // The list holds one null entry: a round is there to play, but its frame request yields
    // nothing.
    auto provider = std::make_shared<ListProvider>(std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>{nullptr});
    Start(provider);
    player_.Step(0.01);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "[Combat] replay::testkit::FrameListProvider RequestFrameInfo failed"));
    EXPECT_EQ(State(), CombatState::GameOver);
    // Even a round that never got a frame reports its end to the provider, once.
    EXPECT_EQ(provider->gameOvers, 1);
    bed_.Stop();
  }
  core::LogCapture log;
  // Without a provider the error and GameOver come from the start itself, before any step.
  Start(nullptr);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[Combat] the combat world started without a provider"));
  EXPECT_EQ(State(), CombatState::GameOver);
}

// A wall skill panel that counts what the round tells it.
class RecordingWallPanel final : public platform::GComponent, public ICombatWallSkillPanel {
 public:
  void Init(const Skills&, std::int32_t) override { ++calls; }
  void UpdateEnergy(std::int32_t) override { ++calls; }
  void UpdateSkillCooldown(int, const SkillData&) override { ++calls; }
  void UpdateCastIndex(int, int) override { ++calls; }
  int calls = 0;
};

TEST_F(CombatWorldTest, TheRoundStepsOnAfterTheScreensWallPanelIsFreed) {
  // A scene switch or a login reset takes the combat screen's controls down while the round still
  // steps: the world's reference must not read the freed panel.
  auto frame = testkit::QuietFrame(1);
  pbproto::CombatWall wall;
  wall.Camp = CombatDefines::CampA;
  wall.Uid = 1;
  frame->Walls.push_back(wall);
  CombatWorld& world = Start(std::make_shared<ListProvider>(std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>{frame}));
  auto* reference = world.GetGameObject().GetComponent<CombatWorldReference>();
  ASSERT_NE(reference, nullptr);
  auto panel = std::make_shared<RecordingWallPanel>();
  // A weak pointer leaves the test as the panel's only owner, so the reset below really frees it.
  reference->skillPanel = panel->weak_from_this();
  player_.StepFrames(2, 0.01);
  // Proves that reports do reach a panel; otherwise the zero count at the end would show nothing.
  EXPECT_GT(panel->calls, 0) << "a living panel follows the wall";
  panel.reset();
  player_.StepFrames(3, 0.01);
  EXPECT_TRUE(reference->skillPanel.expired());
  // A disposed panel that something still holds is not told either.
  auto disposed = std::make_shared<RecordingWallPanel>();
  reference->skillPanel = disposed->weak_from_this();
  // The weak pointer still locks here because the test holds the panel, so checking for expiry is
  // not enough: the round must look at disposal as well.
  disposed->Dispose();
  player_.StepFrames(3, 0.01);
  EXPECT_EQ(disposed->calls, 0);
}

}  // namespace
}  // namespace replay
