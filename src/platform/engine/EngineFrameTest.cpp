/*
 * Checks the frame loop from the outside: recorder components append each engine call they receive
 * to a string log, and the tests compare that log with the exact order expected. A test builds
 * objects, steps the player by hand with chosen deltas, then takes the log, which also empties it
 * for the next comparison. Hooks on a recorder let a test act from inside a phase, for example to
 * destroy, create or throw. The Time and Application facades act on the newest living player, so a
 * player must exist before they are used. Teardown writes to the log too, so the log has to
 * outlive the player.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Writes "<tag>:<step>" for every engine call it receives.
class FrameRecorder : public Component {
 public:
  // The log is borrowed, not owned, and is written to until the component is destroyed.
  FrameRecorder(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}

  // Optional hooks, skipped while empty. Each runs after its step has been noted, so the log entry
  // is there even when the hook throws. They can only be set once AddComponent has returned, which
  // on an active object is after Awake and OnEnable.
  std::function<void()> onUpdate;
  std::function<void()> onStart;
  std::function<void()> onFixed;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (onStart) onStart();
  }
  void FixedUpdate() override {
    Note("FixedUpdate");
    if (onFixed) onFixed();
  }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnEndOfFrame() override { Note("OnEndOfFrame"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool focus) override { Note(focus ? "Focus:true" : "Focus:false"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause:true" : "Pause:false"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* step) { log_->push_back(tag_ + ":" + step); }
  std::vector<std::string>* log_;
  std::string tag_;
};

// A recorder that asks to step ahead of the components of order 0.
class EarlyRecorder : public FrameRecorder {
 public:
  using FrameRecorder::FrameRecorder;

 protected:
  // Lower values step first, so -5 comes before the plain recorder's 0.
  int ExecutionOrder() const override { return -5; }
};

// Its constructor body runs after the members are built, so the fixed delta goes to the engine of
// player_. At 100 seconds the short steps used here never add up to a fixed step, which keeps
// FixedUpdate out of the expected logs.
class EngineFrameTest : public ::testing::Test {
 protected:
  // Fixed steps only in the tests that ask for them.
  EngineFrameTest() { Time::SetFixedDeltaTime(100.0f); }

  std::vector<std::string> TakeLog() {
    // A moved-from vector has unspecified contents, hence the explicit clear before it is reused.
    auto out = std::move(log_);
    log_.clear();
    return out;
  }
  FrameRecorder* MakeRecorder(const std::string& tag, GameObject* parent = nullptr) {
    return GameObject::Create(tag, parent)->AddComponent<FrameRecorder>(&log_, tag);
  }

  // Declared before player_ so that it is destroyed after it: the player's teardown still makes
  // recorders write OnDisable and OnDestroy here.
  std::vector<std::string> log_;
  TestPlayer player_;
};

TEST_F(EngineFrameTest, PhasesRunInOrderOverSteppedFrames) {
  Time::SetFixedDeltaTime(0.02f);
  FrameRecorder* a = MakeRecorder("a");
  // Creation steps run at once, on an active object.
  EXPECT_THAT(TakeLog(), ElementsAre("a:Awake", "a:OnEnable"));

  player_.Step(0.05);  // 2.5 fixed deltas: two fixed steps, half a step carried over
  EXPECT_THAT(TakeLog(), ElementsAre("a:Start", "a:FixedUpdate", "a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnEndOfFrame"));
  player_.Step(0.01);  // the carried half plus half: one fixed step
  EXPECT_THAT(TakeLog(), ElementsAre("a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnEndOfFrame"));
  player_.Step(0.005);  // not enough for a fixed step
  EXPECT_THAT(TakeLog(), ElementsAre("a:Update", "a:LateUpdate", "a:OnEndOfFrame"));

  // Destroyed in its Update: no more phase calls, destruction steps at the end of the frame.
  FrameRecorder* b = MakeRecorder("b");
  // Drops b's Awake and OnEnable, which ran during creation.
  TakeLog();
  // Destroy only queues the object, so b still gets its Update in the same frame and a's
  // destruction steps come after b's OnEndOfFrame.
  a->onUpdate = [a] { Object::Destroy(&a->GetGameObject()); };
  // The accumulator holds 0.005 from the step before. This step and the next raise it to 0.010 and
  // 0.015, still below 0.02, so no FixedUpdate shows up. The pointer a is dead once this step
  // returns.
  player_.Step(0.005);
  EXPECT_THAT(TakeLog(),
              ElementsAre("b:Start", "a:Update", "b:Update", "b:LateUpdate", "b:OnEndOfFrame", "a:OnDisable", "a:OnDestroy"));
  player_.Step(0.005);
  EXPECT_THAT(TakeLog(), ElementsAre("b:Update", "b:LateUpdate", "b:OnEndOfFrame"));
  (void)b;
}

TEST_F(EngineFrameTest, FixedStepsFollowTheAccumulatorOfScaledTime) {
  // One run on a fresh player; fixedStepsPerFrame needs one entry for each entry in frames.
  struct Case {
    float fixedDelta;
    float timeScale;
    std::vector<double> frames;
    std::vector<int> fixedStepsPerFrame;
  };
  // With delta 0.02 and scale 2, frames of 0.01 and 0.02 feed 0.02 and 0.04 to the accumulator,
  // giving 1 and 2 steps. With 1/60, a 1/30 frame gives 2, the first 1/120 gives none and the
  // second completes one.
  const std::vector<Case> cases = {
      {0.02f, 1.0f, {0.02, 0.02, 0.02}, {1, 1, 1}},
      {0.02f, 1.0f, {0.01, 0.01, 0.01, 0.01}, {0, 1, 0, 1}},
      {0.02f, 1.0f, {0.1}, {5}},
      {0.02f, 1.0f, {0.0}, {0}},
      {0.02f, 0.0f, {0.1, 0.1}, {0, 0}},    // time scale 0: no fixed steps at all
      {0.02f, 2.0f, {0.01, 0.02}, {1, 2}},  // scaled time feeds the accumulator
      {1.0f / 60, 1.0f, {1.0 / 30, 1.0 / 120, 1.0 / 120}, {2, 0, 1}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> ignored;  // outlives the player, whose teardown still writes to it
    // Being the newest, this player is the one the facades reach, not the fixture's player_. A new
    // one per case starts with an empty accumulator and default time settings.
    TestPlayer player;
    Time::SetFixedDeltaTime(c.fixedDelta);
    Time::SetTimeScale(c.timeScale);
    int fixedSteps = 0;
    auto* rec = GameObject::Create("r")->AddComponent<FrameRecorder>(&ignored, "r");
    rec->onFixed = [&fixedSteps] {
      EXPECT_TRUE(Time::InFixedTimeStep());
      ++fixedSteps;
    };
    std::vector<int> counts;
    for (double d : c.frames) {
      fixedSteps = 0;
      player.Step(d);
      counts.push_back(fixedSteps);
    }
    EXPECT_EQ(counts, c.fixedStepsPerFrame) << "fixed " << c.fixedDelta << " scale " << c.timeScale;
  }
}

TEST_F(EngineFrameTest, TimeValuesAreThoseOfTheFrame) {
  Time::SetFixedDeltaTime(0.02f);
  EXPECT_EQ(Time::FrameCount(), 0);
  // Starting values that the expectations below would reject, so a hook that did not run cannot
  // pass unnoticed.
  float fixedDelta = 0, fixedTime = -1, updateDelta = 0;
  FrameRecorder* r = MakeRecorder("r");
  r->onFixed = [&] {
    fixedDelta = Time::DeltaTime();
    fixedTime = Time::CurrentTime();
  };
  r->onUpdate = [&] { updateDelta = Time::DeltaTime(); };

  player_.Step(0.1);
  // Affects only the second frame: game time is 0.1 + 0.1 * 0.5 = 0.15, while unscaled time
  // reaches 0.2.
  Time::SetTimeScale(0.5f);
  player_.Step(0.1);
  EXPECT_EQ(Time::FrameCount(), 2);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(updateDelta, 0.05f);
  EXPECT_FLOAT_EQ(Time::CurrentTime(), 0.15f);
  EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.2f);
  // Inside a fixed step the engine answers with the fixed values.
  EXPECT_FLOAT_EQ(fixedDelta, 0.02f);
  EXPECT_FLOAT_EQ(fixedTime, Time::FixedTime());
  EXPECT_FALSE(Time::InFixedTimeStep());
  // Real time follows the stepped frames on the test clock, whatever the scale.
  EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartupAsDouble(), 0.2);

  core::LogCapture log;
  // A negative scale is refused: the 0.5 set earlier stays and one error is logged.
  Time::SetTimeScale(-1.0f);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
  EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(EngineFrameTest, ComponentMadeDuringUpdateStartsBeforeLateUpdate) {
  FrameRecorder* a = MakeRecorder("a");
  player_.Step(0.01);
  TakeLog();
  // Acts in one frame only, as the hook clears itself after making b. Since b joins during the
  // Update phase, it gets Start and LateUpdate in this frame but no Update.
  a->onUpdate = [this, a] {
    MakeRecorder("b");
    a->onUpdate = nullptr;
  };
  player_.Step(0.01);
  EXPECT_THAT(TakeLog(), ElementsAre("a:Update", "b:Awake", "b:OnEnable", "b:Start", "a:LateUpdate", "b:LateUpdate",
                                     "a:OnEndOfFrame", "b:OnEndOfFrame"));
}

TEST_F(EngineFrameTest, AnEarlierExecutionOrderStepsFirstWhenMadeLater) {
  FrameRecorder* a = MakeRecorder("a");
  GameObject::Create("early")->AddComponent<EarlyRecorder>(&log_, "early");
  // Uses up the Start calls, so the next frame shows phase order alone.
  player_.Step(0.01);
  TakeLog();
  player_.Step(0.01);
  EXPECT_THAT(TakeLog(), ElementsAre("early:Update", "a:Update", "early:LateUpdate", "a:LateUpdate", "early:OnEndOfFrame",
                                     "a:OnEndOfFrame"));

  // Made inside a phase: last in that frame, where no walk may shift under
  // it, and in its order from the next frame on, behind the earlier one.
  a->onUpdate = [this, a] {
    // Shares order -5 with "early", so creation order decides between the two once the list is
    // sorted.
    GameObject::Create("late")->AddComponent<EarlyRecorder>(&log_, "late");
    a->onUpdate = nullptr;
  };
  player_.Step(0.01);
  EXPECT_THAT(TakeLog(),
              ElementsAre("early:Update", "a:Update", "late:Awake", "late:OnEnable", "late:Start", "early:LateUpdate",
                          "a:LateUpdate", "late:LateUpdate", "early:OnEndOfFrame", "a:OnEndOfFrame", "late:OnEndOfFrame"));
  player_.Step(0.01);
  EXPECT_THAT(TakeLog(), ElementsAre("early:Update", "late:Update", "a:Update", "early:LateUpdate", "late:LateUpdate",
                                     "a:LateUpdate", "early:OnEndOfFrame", "late:OnEndOfFrame", "a:OnEndOfFrame"));
}

TEST_F(EngineFrameTest, ActivationAndEnablingDriveAwakeEnableAndStart) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  FrameRecorder* child = MakeRecorder("c", parent);
  // Made under an inactive parent: nothing runs until it becomes active.
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_FALSE(child->GetGameObject().ActiveInHierarchy());
  player_.Step(0.01);
  EXPECT_TRUE(TakeLog().empty());

  parent->SetActive(true);
  EXPECT_THAT(TakeLog(), ElementsAre("c:Awake", "c:OnEnable"));
  player_.Step(0.01);
  EXPECT_THAT(TakeLog(), ElementsAre("c:Start", "c:Update", "c:LateUpdate", "c:OnEndOfFrame"));

  parent->SetActive(false);
  EXPECT_THAT(TakeLog(), ElementsAre("c:OnDisable"));
  player_.Step(0.01);
  EXPECT_TRUE(TakeLog().empty());
  parent->SetActive(true);
  EXPECT_THAT(TakeLog(), ElementsAre("c:OnEnable"));  // no second Awake

  child->SetEnabled(false);
  EXPECT_THAT(TakeLog(), ElementsAre("c:OnDisable"));
  EXPECT_FALSE(child->IsActiveAndEnabled());
  player_.Step(0.01);
  EXPECT_TRUE(TakeLog().empty());
  child->SetEnabled(true);
  player_.Step(0.01);
  // OnEnable was written by SetEnabled itself, before the step. Start is missing because it
  // already ran and is not repeated on re-enabling.
  EXPECT_THAT(TakeLog(), ElementsAre("c:OnEnable", "c:Update", "c:LateUpdate", "c:OnEndOfFrame"));

  // Reparenting under an inactive object deactivates.
  GameObject* hidden = GameObject::Create("hidden");
  // Hidden first, while the child is still active, so the single OnDisable can only come from the
  // reparenting.
  hidden->SetActive(false);
  child->GetTransform().SetParent(&hidden->GetTransform());
  EXPECT_THAT(TakeLog(), ElementsAre("c:OnDisable"));
}

TEST_F(EngineFrameTest, ExceptionInACallbackIsLoggedAndTheLoopGoesOn) {
  core::LogCapture log;
  FrameRecorder* a = MakeRecorder("a");
  MakeRecorder("b");
  a->onUpdate = [] { throw std::runtime_error("update blew up"); };
  a->onStart = [] { throw std::logic_error("start blew up"); };
  player_.Step(0.01);
  player_.Step(0.01);
  const auto exceptions = log.OfType(LogType::Exception);
  // One from Start, which is not retried after throwing, and one from Update in each of the two
  // frames.
  ASSERT_EQ(exceptions.size(), 3u);
  EXPECT_EQ(exceptions[0].message, "start blew up");
  EXPECT_EQ(exceptions[1].message, "update blew up");
  // The trace names the object, the component type in parentheses and the step that threw.
  EXPECT_EQ(exceptions[1].stackTrace, "a (platform::(anonymous namespace)::FrameRecorder).Update");
  // Both frames ran every other step, for both components.
  const auto lines = TakeLog();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "b:Update"), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "a:LateUpdate"), 2);
}

TEST_F(EngineFrameTest, FocusPauseAndQuitReachEnabledComponents) {
  MakeRecorder("a");
  FrameRecorder* off = MakeRecorder("off");
  // Disabled before its first frame, so it gets no Start and must not appear in any log below.
  off->SetEnabled(false);
  player_.Step(0.01);
  TakeLog();

  player_.SimulateFocus(false);
  player_.SimulatePause(true);
  EXPECT_TRUE(Application::IsFocused());  // delivered at the start of the next frame
  player_.Step(0.01);
  EXPECT_FALSE(Application::IsFocused());
  EXPECT_TRUE(Application::IsPaused());
  EXPECT_THAT(TakeLog(), ElementsAre("a:Focus:false", "a:Pause:true", "a:Update", "a:LateUpdate", "a:OnEndOfFrame"));
  player_.SimulateFocus(false);  // no change, no call
  player_.Step(0.01);
  EXPECT_THAT(TakeLog(), ElementsAre("a:Update", "a:LateUpdate", "a:OnEndOfFrame"));

  // Only records the request; the components hear of it after the end-of-frame step of the next
  // frame.
  Application::Quit();
  EXPECT_TRUE(Application::IsQuitRequested());
  player_.Step(0.01);
  EXPECT_THAT(TakeLog(), ElementsAre("a:Update", "a:LateUpdate", "a:OnEndOfFrame", "a:Quit"));
}

TEST(EngineTeardownTest, DestroyingThePlayerQuitsAndDestroysEverything) {
  // Lives outside the player's scope so the teardown entries can be read after the player is gone.
  std::vector<std::string> log;
  {
    TestPlayer player;
    GameObject* kept = GameObject::Create("kept");
    Object::DontDestroyOnLoad(kept);
    kept->AddComponent<FrameRecorder>(&log, "kept");
    GameObject::Create("plain")->AddComponent<FrameRecorder>(&log, "plain");
    player.Step(0.01);
    log.clear();
  }
  // Quit reaches every component while all objects still exist. Destruction then takes the
  // ordinary scene's object before the kept one, although the kept one was created first.
  EXPECT_THAT(log, ElementsAreArray(
                       {"kept:Quit", "plain:Quit", "plain:OnDisable", "plain:OnDestroy", "kept:OnDisable", "kept:OnDestroy"}));
}

TEST(EngineTeardownTest, StepInsideAFrameAndFacadesWithoutAPlayerAreRefused) {
  // Has to come before the player is made, and is why this test does not use the fixture, which
  // would already hold one.
  EXPECT_THROW(Time::FrameCount(), std::logic_error);
  std::vector<std::string> log;
  TestPlayer player;
  auto* r = GameObject::Create("r")->AddComponent<FrameRecorder>(&log, "r");
  bool threw = false;
  r->onUpdate = [&] {
    // Caught inside the hook because the engine logs exceptions that leave a callback and carries
    // on, so the test body would not see this one.
    try {
      player.Step(0.01);
    } catch (const std::logic_error&) {
      threw = true;
    }
  };
  player.Step(0.01);
  EXPECT_TRUE(threw);
  // The refused inner step did not count as a frame.
  EXPECT_EQ(Time::FrameCount(), 1);
}

}  // namespace
}  // namespace platform
