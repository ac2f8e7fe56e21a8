/*
 * Checks tasks, frame waits and completion sources by running small coroutines against a test
 * player. Frames advance only when a test calls Step or StepFrames, so a test can look at a task
 * between two frames and know exactly which pump ended it. Coroutines and components write to a
 * shared string log, whose order shows where in a frame they ran. The last tests create no player
 * up front: they cover its teardown, by counting live coroutine frames, and waiting without one.
 */
#include "platform/tasks/Task.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// Notes "update:<frame>" in its Update, so that tests see where task code ran.
class TkFrameNotes : public Component {
 public:
  explicit TkFrameNotes(std::vector<std::string>* log) : log_(log) {}

 protected:
  void Update() override { log_->push_back("update:" + std::to_string(Time::FrameCount())); }

 private:
  // Borrowed, so the vector must outlive the component.
  std::vector<std::string>* log_;
};

Task<> TkYieldThenNote(std::vector<std::string>* log) {
  co_await Yield();
  log->push_back("resumed:" + std::to_string(Time::FrameCount()));
}

Task<int> TkAfterDelay(double seconds, int value) {
  co_await Delay(seconds);
  co_return value;
}

// The message is taken by value: the coroutine's frame keeps its own copy, still valid when the
// throw comes frames later.
Task<int> TkFailAfter(double seconds, std::string message) {
  co_await Delay(seconds);
  throw std::runtime_error(message);
  co_return 0;
}

Task<> TkAwaitChild(std::vector<std::string>* log) {
  log->push_back("parent waits");
  // The temporary child Task lives until the whole expression ends, so its frame survives the
  // wait. The exception leaves from here and ends this coroutine too.
  const int v = co_await TkFailAfter(0.2, "child failed");
  log->push_back("parent got " + std::to_string(v));  // never reached
}

Task<std::string> TkCatchChild() {
  try {
    co_await TkFailAfter(0.1, "caught below");
  } catch (const std::runtime_error& e) {
    co_return std::string("caught: ") + e.what();
  }
  co_return "not caught";
}

class TkStarter : public Component {
 public:
  explicit TkStarter(std::vector<std::string>* log) : log_(log) {}
  Task<> started;

 protected:
  void Update() override {
    log_->push_back("start task:" + std::to_string(Time::FrameCount()));
    // A finished task stays Valid until it is moved from or forgotten, so only the first Update
    // starts one.
    if (!started.Valid()) started = TkYieldThenNote(log_);
  }

 private:
  std::vector<std::string>* log_;
};

class TaskTest : public ::testing::Test {
 protected:
  // Declared first: it outlives the player, whose teardown still writes to it.
  std::vector<std::string> log_;
  TestPlayer player_;
};

TEST_F(TaskTest, YieldResumesInTheNextFramesPerFramePhaseBeforeUpdate) {
  GameObject::Create("notes")->AddComponent<TkFrameNotes>(&log_);
  // Runs up to its Yield in frame 0, before any step, so the pump of frame 1 is the first that may
  // resume it.
  auto t = TkYieldThenNote(&log_);
  EXPECT_FALSE(t.IsCompleted());
  player_.Step(0.1);
  player_.Step(0.1);
  EXPECT_THAT(log_, ElementsAre("resumed:1", "update:1", "update:2"));
  EXPECT_EQ(t.Status(), TaskStatus::Succeeded);

  // Started inside a frame (after the pump), a yield resumes in the next frame, not later in the same.
  log_.clear();
  auto* starter = GameObject::Create("starter")->AddComponent<TkStarter>(&log_);
  player_.Step(0.1);
  EXPECT_THAT(log_, ElementsAre("update:3", "start task:3"));
  player_.Step(0.1);
  // The wait was queued in frame 3, and the pump takes those queued in an earlier frame: frame 4
  // resumes it, ahead of that frame's Updates.
  EXPECT_THAT(log_, ElementsAre("update:3", "start task:3", "resumed:4", "update:4", "start task:4"));
  EXPECT_TRUE(starter->started.IsCompleted());
}

TEST_F(TaskTest, DelayStallsAtTimeScaleZeroAndUnscaledDelayDoesNot) {
  Time::SetTimeScale(0.0f);
  auto scaled = Delay(1.0);
  auto unscaled = DelayUnscaled(1.0);
  player_.Step(0.5);
  EXPECT_FALSE(unscaled.IsCompleted());
  player_.Step(0.5);
  EXPECT_TRUE(unscaled.IsCompleted());
  // Ten steps add 5 s of unscaled time but nothing to the scaled clock, so the scaled deadline
  // comes no nearer.
  player_.StepFrames(10, 0.5);
  EXPECT_FALSE(scaled.IsCompleted());  // no game time has passed

  Time::SetTimeScale(2.0f);
  player_.Step(0.25);
  EXPECT_FALSE(scaled.IsCompleted());
  player_.Step(0.25);  // 2 x (0.25 + 0.25) = 1 s of game time
  EXPECT_TRUE(scaled.IsCompleted());
  EXPECT_EQ(scaled.Status(), TaskStatus::Succeeded);
}

TEST_F(TaskTest, FrameCountsAndConditions) {
  auto frames = DelayFrames(3);
  auto now = DelayFrames(0);
  EXPECT_TRUE(now.IsCompleted());
  bool flag = false;
  auto until = WaitUntil([&flag] { return flag; });
  auto already = WaitUntil([] { return true; });
  EXPECT_TRUE(already.IsCompleted());
  // Called once at the start (frame 0) and again in frames 1 and 2. The throw in frame 2 is caught
  // by the pump, stored in the waiter and rethrown in the coroutine, so it faults this task
  // without stopping the loop.
  auto throwing = WaitUntil([] { return Time::FrameCount() == 2 ? throw std::runtime_error("bad condition") : false; });

  player_.StepFrames(2, 0.1);
  EXPECT_FALSE(frames.IsCompleted());
  EXPECT_FALSE(until.IsCompleted());
  EXPECT_EQ(throwing.Status(), TaskStatus::Faulted);
  EXPECT_THROW(throwing.Result(), std::runtime_error);
  flag = true;
  // Frame 3 ends both: the count begun at frame 0 reaches 0 + 3, and the condition now reads true.
  player_.Step(0.1);
  EXPECT_TRUE(frames.IsCompleted());
  EXPECT_TRUE(until.IsCompleted());
}

TEST_F(TaskTest, ValuesAndExceptionsTravelThroughAwaits) {
  auto value = TkAfterDelay(0.15, 42);
  auto caught = TkCatchChild();
  // Result never waits: it throws for a pending task, and the task itself is not disturbed.
  EXPECT_THROW(value.Result(), std::logic_error);  // not finished yet
  // With steps of 0.1 s, the 0.1 s wait ends in the first frame and the 0.15 s one in the second,
  // at 0.2 s.
  player_.StepFrames(2, 0.1);
  EXPECT_EQ(value.Result(), 42);
  EXPECT_EQ(caught.Result(), "caught: caught below");
}

TEST_F(TaskTest, ExceptionInAnAwaitedTaskReachesTheLogAndTheLoopGoesOn) {
  core::LogCapture log;
  GameObject::Create("notes")->AddComponent<TkFrameNotes>(&log_);
  TkAwaitChild(&log_).Forget();
  auto other = TkAfterDelay(0.4, 7);
  player_.Step(0.1);
  EXPECT_EQ(log.Count(LogType::Exception), 0u);
  player_.Step(0.1);  // the child throws at 0.2 s; its parent ends with the exception
  const auto exceptions = log.OfType(LogType::Exception);
  // One entry, not two: awaiting the child marked its exception as seen, so only the forgotten
  // parent logs it.
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(exceptions[0].message, "child failed");
  player_.Step(0.1);
  EXPECT_FALSE(other.IsCompleted());
  player_.Step(0.1);
  EXPECT_EQ(other.Result(), 7);  // other tasks went on
  EXPECT_THAT(log_, ElementsAre("parent waits", "update:1", "update:2", "update:3", "update:4"));
  // A forgotten task leaves the registry when it ends, whether or not it failed.
  EXPECT_EQ(detail::CurrentDetachedTasks().Count(), 0u);
}

TEST_F(TaskTest, ForgottenAndDroppedTasksLogFailuresButNotCancellations) {
  core::LogCapture log;
  // A zero delay still suspends, so neither task has failed until the step below.
  auto failed = TkFailAfter(0.0, "dropped unseen");
  auto seen = TkFailAfter(0.0, "seen");
  player_.Step(0.1);
  // Reading the result marks the exception as seen, which keeps this task out of the log when it
  // is dropped.
  EXPECT_THROW(seen.Result(), std::runtime_error);
  failed = Task<int>();  // destroyed with an exception nobody looked at
  seen = Task<int>();
  EXPECT_EQ(log.Count(LogType::Exception), 1u);
  EXPECT_TRUE(log.Contains(LogType::Exception, "dropped unseen"));

  CancellationTokenSource cts;
  Delay(10.0, cts.Token()).Forget();
  auto canceled = Delay(10.0, cts.Token());
  cts.Cancel();
  // The pump checks tokens before deadlines, so both 10 s waits end in this frame.
  player_.Step(0.1);
  EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
  EXPECT_THROW(canceled.Result(), OperationCanceledError);
  EXPECT_EQ(log.Count(LogType::Exception), 1u);
  // The token is checked before suspending, so the task has already ended when Delay returns and
  // no step is needed.
  EXPECT_THROW(Delay(1.0, cts.Token()).Result(), OperationCanceledError);  // cancelled before it began
}

Task<int> TkAwaitTwice(Task<int>* shared);

// Its destructor shows whether the locals of a suspended coroutine were destroyed.
struct TkGuard {
  bool* destroyed;
  ~TkGuard() { *destroyed = true; }
};

Task<> TkGuardedWait(bool* destroyed, bool* after) {
  TkGuard guard{destroyed};
  co_await Delay(10.0);
  *after = true;
}

TEST_F(TaskTest, DestroyingAPendingTaskDestroysItWhereItWaits) {
  bool destroyed = false, after = false;
  auto t = TkGuardedWait(&destroyed, &after);
  // Two coroutines are suspended here, but just one sits in the scheduler: the inner Delay. The
  // outer one waits on that task.
  EXPECT_EQ(TaskScheduler::Current().PendingWaits(), 1u);
  // Destroying the outer frame destroys the Delay task held in it, and with that the waiter, which
  // takes itself off the scheduler.
  t = Task<>();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(TaskScheduler::Current().PendingWaits(), 0u);
  // 15 s go by, well past the 10 s delay, so a wait left in the queue would have shown itself.
  player_.StepFrames(3, 5.0);
  EXPECT_FALSE(after);

  // A task awaited by another coroutine and dropped by its owner: the awaiter
  // waits for ever, and can still be destroyed safely later.
  auto owned = std::make_unique<Task<int>>(TkAfterDelay(10.0, 1));
  auto waiter = TkAwaitTwice(owned.get());
  // The dying frame clears the awaiter's registered flag. Without that, destroying waiter below
  // would write into freed memory.
  owned.reset();
  player_.StepFrames(3, 5.0);
  EXPECT_FALSE(waiter.IsCompleted());
  waiter = Task<int>();
}

Task<int> TkAwaitSource(CompletionSource<int>* source, std::vector<std::string>* log) {
  const int v = co_await source->GetTask();
  log->push_back("got " + std::to_string(v));
  co_return v * 2;
}

TEST_F(TaskTest, CompletionSourceResumesItsAwaitersAtOnce) {
  CompletionSource<int> source;
  auto a = TkAwaitSource(&source, &log_);
  auto b = TkAwaitSource(&source, &log_);
  // Both coroutines run to their end inside this call; the test never steps a frame.
  EXPECT_TRUE(source.TrySetResult(21));
  EXPECT_FALSE(source.TrySetResult(1));
  EXPECT_THAT(log_, ElementsAre("got 21", "got 21"));
  EXPECT_EQ(a.Result(), 42);
  EXPECT_EQ(b.Result(), 42);
  EXPECT_EQ(source.GetTask().Result(), 21);  // a task got afterwards is finished already

  CompletionSource<> failing;
  auto f = failing.GetTask();
  EXPECT_TRUE(failing.TrySetException(std::make_exception_ptr(std::runtime_error("no reply"))));
  EXPECT_EQ(f.Status(), TaskStatus::Faulted);
  EXPECT_THROW(f.Result(), std::runtime_error);

  CompletionSource<std::string> canceled;
  auto c = canceled.GetTask();
  EXPECT_TRUE(canceled.TrySetCanceled());
  EXPECT_EQ(c.Status(), TaskStatus::Canceled);
  EXPECT_FALSE(canceled.TrySetResult("late"));

  // An awaiter destroyed before the source completes is simply gone.
  CompletionSource<int> later;
  { auto dropped = TkAwaitSource(&later, &log_); }
  // Completing succeeds even with nobody waiting, and the log gains no third entry.
  EXPECT_TRUE(later.TrySetResult(5));
  EXPECT_THAT(log_, ElementsAre("got 21", "got 21"));
}

// Awaiting through the pointer is an lvalue await: it copies the value, and the shared task keeps
// its own.
Task<int> TkAwaitTwice(Task<int>* shared) { co_return co_await *shared; }

TEST_F(TaskTest, ATaskHasOneAwaiterAtATime) {
  auto shared = TkAfterDelay(0.1, 1);
  auto first = TkAwaitTwice(&shared);
  auto second = TkAwaitTwice(&shared);
  // The second await throws as it tries to suspend, so that coroutine faults at once. It never
  // registered, so the first awaiter's link stays intact.
  EXPECT_EQ(second.Status(), TaskStatus::Faulted);
  EXPECT_THROW(second.Result(), std::logic_error);
  player_.Step(0.1);
  EXPECT_EQ(first.Result(), 1);
}

TEST_F(TaskTest, WaitForAnEngineOperation) {
  SceneManager::Register("Home");
  auto op = SceneManager::LoadSceneAsync("Home");
  // The condition holds its own shared_ptr, which keeps the operation alive for as long as the
  // wait lasts.
  auto t = WaitFor(op);
  EXPECT_FALSE(t.IsCompleted());
  player_.Step(0.1);  // the load runs at the start of the frame, the wait ends in its per-frame phase
  EXPECT_TRUE(t.IsCompleted());
}

Task<> TkForeverOnSource(CompletionSource<>* source) { co_await source->GetTask(); }
Task<> TkForeverDelay() {
  // A named local, so destroying this coroutine while it waits also destroys the inner task and
  // the Delay inside that.
  auto inner = TkAfterDelay(1000.0, 1);
  co_await inner;
}

class TkTaskOwner : public Component {
 protected:
  void Start() override { task_ = TkForeverDelay(); }
  Task<> task_;
};

TEST(TaskTeardownTest, PendingTasksGoWithThePlayerWithoutLeaks) {
  const std::size_t before = detail::LiveTaskFrames();
  // This and heldOutside are declared before the block so that they outlive the player.
  CompletionSource<> neverSet;
  Task<> heldOutside;
  {
    TestPlayer player;
    TkForeverDelay().Forget();
    TkForeverOnSource(&neverSet).Forget();
    GameObject::Create("owner")->AddComponent<TkTaskOwner>();
    heldOutside = Delay(100.0);
    // Ends in the step below and frees its own frame, so it adds nothing to the count.
    Yield().Forget();
    player.Step(0.1);
    // Each TkForeverDelay accounts for three frames: its own, TkAfterDelay's and Delay's. The
    // forgotten one and the component's make six, before the source waiter and heldOutside.
    EXPECT_GT(detail::LiveTaskFrames(), before + 5);
  }
  // Only the task held outside the player is left, pending and unhooked.
  EXPECT_EQ(detail::LiveTaskFrames(), before + 1);
  EXPECT_FALSE(heldOutside.IsCompleted());
  // Teardown cleared the waiter's scheduler pointer, so destroying it now does not reach for a
  // scheduler that is gone.
  heldOutside = Task<>();
  EXPECT_EQ(detail::LiveTaskFrames(), before);
  EXPECT_TRUE(neverSet.TrySetResult());  // nobody waits any more
}

TEST(TaskTeardownTest, FrameWaitsNeedARunningPlayer) {
  // Looking up the scheduler throws inside the coroutine, so the call itself returns normally and
  // the error waits in the task.
  auto t = Yield();
  EXPECT_EQ(t.Status(), TaskStatus::Faulted);
  EXPECT_THROW(t.Result(), std::logic_error);
}

}  // namespace
}  // namespace platform
