/*
 * Runs coroutines through a scheduler and checks the exact order in which they advance. Routines
 * append to a string log, and the fixture tests put "#n" before each Poll, so one list shows both
 * what ran and in which pass. Conditions that a routine waits for are flipped between passes,
 * before the Poll that should see them. The last test leaves the polling to the engine's frames
 * and logs frame numbers instead.
 */
#include "core/CoroutineScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/testing/LogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Delay.h"

namespace core {
namespace {

using ::testing::ElementsAre;

using CoroutineLog = std::vector<std::string>;

// A completion object its test completes by hand.
class CoroutineManualOp : public AsyncOp<int> {
 public:
  bool IsCompleted() const override { return done; }
  // The fixed value shows up in the log as "after-op:42".
  int Result() const override { return 42; }
  bool done = false;
};

// The name is taken by value, so it lives in the coroutine frame across suspensions; the log is a
// reference and must outlive the routine. A routine of n steps needs n + 1 passes, as the end
// entry is written on the resume after the last yield.
Routine CoroutineSteps(CoroutineLog& log, std::string name, int steps) {
  for (int i = 1; i <= steps; ++i) {
    log.push_back(name + std::to_string(i));
    co_yield nullptr;
  }
  log.push_back(name + "-end");
}

Routine CoroutineOuter(CoroutineLog& log) {
  log.push_back("A1");
  // With two steps B holds A back through passes 1 and 2, and A2 follows B-end within pass 3. No
  // pass is lost here, unlike the wait on a separately started coroutine further down.
  co_yield CoroutineSteps(log, "B", 2);
  log.push_back("A2");
}

class CoroutineSchedulerTest : public ::testing::Test {
 protected:
  // Runs passes until the scheduler is empty (at most 20), tagging the log with pass numbers.
  void PassUntilEmpty() {
    // The bound turns a routine that never ends into a failed comparison instead of a hanging
    // test.
    for (int pass = 1; pass <= 20 && scheduler_.Count() > 0; ++pass) {
      log_.push_back("#" + std::to_string(pass));
      scheduler_.Poll();
    }
  }
  CoroutineScheduler scheduler_;
  CoroutineLog log_;
};

TEST_F(CoroutineSchedulerTest, StepsOncePerPassFromTheNextPassOn) {
  // Zero steps means no yield at all, so this one starts and ends within pass 1.
  auto once = scheduler_.Start(CoroutineSteps(log_, "x", 0));
  auto twice = scheduler_.Start(CoroutineSteps(log_, "y", 2));
  EXPECT_TRUE(log_.empty());  // Start runs nothing
  EXPECT_FALSE(once->IsCompleted());
  PassUntilEmpty();
  EXPECT_THAT(log_, ElementsAre("#1", "x-end", "y1", "#2", "y2", "#3", "y-end"));
  EXPECT_TRUE(once->IsCompleted());
  EXPECT_TRUE(twice->IsCompleted());
}

TEST_F(CoroutineSchedulerTest, MissingRoutineIsRefusedAndACoroutineWithoutOneIsCompleted) {
  EXPECT_EQ(scheduler_.Start(Routine()), nullptr);
  EXPECT_EQ(scheduler_.Start(std::unique_ptr<IEnumerator>()), nullptr);
  EXPECT_EQ(scheduler_.Count(), 0u);
  // Built directly, without the scheduler, to check the state of a coroutine that has nothing to
  // run.
  EXPECT_TRUE(Coroutine(Routine()).IsCompleted());
}

TEST_F(CoroutineSchedulerTest, NestedRoutineRunsInPlaceAndTheOuterResumesWhenItEnds) {
  scheduler_.Start(CoroutineOuter(log_));
  PassUntilEmpty();
  // B's first step in A's first pass; A goes on in the pass in which B ends.
  EXPECT_THAT(log_, ElementsAre("#1", "A1", "B1", "#2", "B2", "#3", "B-end", "A2"));
}

TEST_F(CoroutineSchedulerTest, WaitsOnCompletionObjectsAndCoroutines) {
  // The wait sees the later change to done, so it looks at this very object, which has to live
  // until the wait is over.
  CoroutineManualOp op;
  std::shared_ptr<Coroutine> inner;
  // The captures belong to the lambda object, not to the coroutine frame, so the lambda is a named
  // local that outlives the passes.
  auto routine = [&]() -> Routine {
    // Already completed, yet the yield still ends the pass: "after-default" comes in pass 2, not
    // in pass 1.
    co_yield AsyncOp<>::Default();
    log_.push_back("after-default");
    co_yield op;
    log_.push_back("after-op:" + std::to_string(op.Result()));
    inner = scheduler_.Start(CoroutineSteps(log_, "c", 1));
    // In pass 6 this routine is stepped before c, which is not finished yet; c ends later in that
    // pass, so the wait is over only in pass 7.
    co_yield inner;
    log_.push_back("after-coroutine");
  };
  scheduler_.Start(routine());
  EXPECT_EQ(AsyncOp<std::string>::Default().Result(), "");
  // A fixed number of passes, because the condition changes at a chosen one. Pass 8 logs nothing
  // more, which shows that the work ended in pass 7.
  for (int pass = 1; pass <= 8; ++pass) {
    if (pass == 5) op.done = true;
    log_.push_back("#" + std::to_string(pass));
    scheduler_.Poll();
  }
  EXPECT_THAT(log_, ElementsAre("#1", "#2", "after-default", "#3", "#4", "#5", "after-op:42",
                                // started during the pass: stepped in it, after the routine
                                "c1", "#6", "c-end", "#7", "after-coroutine", "#8"));
  EXPECT_EQ(scheduler_.Count(), 0u);
}

TEST_F(CoroutineSchedulerTest, WaitsOnEngineOperationsCustomWaitsAndTasks) {
  auto engineOp = std::make_shared<platform::AsyncOperation>();
  bool keepWaiting = true;
  platform::CompletionSource<int> source;
  auto routine = [&]() -> Routine {
    co_yield engineOp;
    log_.push_back("after-engine-op");
    // Reads the flag by reference on each check, so clearing it before pass 4 lets the routine go
    // on in that pass.
    co_yield CustomWait{[&] { return keepWaiting; }};
    log_.push_back("after-custom");
    co_yield source.GetTask();  // owned by the yield
    log_.push_back("after-task");
    co_yield platform::Task<int>();  // an empty task is no wait
    log_.push_back("after-empty-task");
  };
  scheduler_.Start(routine());
  for (int pass = 1; pass <= 7; ++pass) {
    if (pass == 3) engineOp->Complete();
    if (pass == 4) keepWaiting = false;
    // The task is first waited on in pass 4, still pending in pass 5 and completed just before
    // pass 6, which logs "after-task".
    if (pass == 6) source.TrySetResult(1);
    log_.push_back("#" + std::to_string(pass));
    scheduler_.Poll();
  }
  EXPECT_THAT(log_, ElementsAre("#1", "#2", "#3", "after-engine-op", "#4", "after-custom", "#5", "#6", "after-task", "#7",
                                "after-empty-task"));
}

TEST_F(CoroutineSchedulerTest, AThrowingRoutineIsEndedAndLoggedAndTheOthersRunOn) {
  platform::TestPlayer player;  // keeps the console quiet
  core::LogCapture capture;
  auto failing = [&]() -> Routine {
    log_.push_back("f1");
    co_yield nullptr;
    // Thrown on the second step, thus out of a resume inside Poll and not out of Start.
    throw std::runtime_error("boom");
  };
  // Taking the pointer by value keeps the awaited coroutine alive in the frame of the waiter.
  auto waiter = [&](std::shared_ptr<Coroutine> on) -> Routine {
    co_yield on;
    log_.push_back("waiter-resumed");
  };
  auto f = scheduler_.Start(failing());
  scheduler_.Start(CoroutineSteps(log_, "s", 3));
  // Started after f, so in pass 2 f has already ended by its exception when the waiter is looked
  // at, and the waiter resumes in that same pass.
  scheduler_.Start(waiter(f));
  PassUntilEmpty();
  EXPECT_THAT(log_, ElementsAre("#1", "f1", "s1", "#2", "s2", "waiter-resumed", "#3", "s3", "#4", "s-end"));
  EXPECT_TRUE(f->IsCompleted());
  EXPECT_EQ(capture.Count(platform::LogType::Error), 1u);
  EXPECT_TRUE(capture.Contains(platform::LogType::Error, "boom"));
}

TEST(CoroutineRunnerTest, TheDefaultSchedulerRunsInTheLateUpdateOnAKeptObject) {
  Singleton::Clear();
  platform::TestPlayer player;
  platform::SceneManager::Register("CoroutineRunnerNext");
  CoroutineLog log;
  bool sawTask = false;
  auto routine = [&]() -> Routine {
    log.push_back("frame" + std::to_string(platform::Time::FrameCount()));
    co_yield platform::DelayFrames(2);
    sawTask = true;
    log.push_back("frame" + std::to_string(platform::Time::FrameCount()));
  };
  CoroutineScheduler::Default().Start(routine());
  auto* runner = platform::GameObject::Find("CoroutineRunner");
  // Fatal on null, since the last comparison of the two lookups would also hold if both found
  // nothing.
  ASSERT_NE(runner, nullptr);
  // The scene changes while the routine is still waiting, so both the runner object and the
  // pending wait have to survive the load.
  platform::SceneManager::LoadScene("CoroutineRunnerNext");
  // The routine first runs in frame 1 and waits two frames, so it resumes in frame 3; four frames
  // leave one to spare.
  player.StepFrames(4, 0.1);
  EXPECT_TRUE(sawTask);
  // Resumes in the late update of the frame in which the task finished.
  EXPECT_THAT(log, ElementsAre("frame1", "frame3"));
  EXPECT_EQ(platform::GameObject::Find("CoroutineRunner"), runner);
  Singleton::Clear();
}

}  // namespace
}  // namespace core
