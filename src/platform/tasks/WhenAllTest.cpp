/*
 * Checks the task combinators against simulated time. Small coroutines wait a given number of
 * seconds, then return, throw or set a flag, while the tests move the clock by hand through a
 * TestPlayer in steps of 0.1 s. Between steps they look at whether the combined task has ended,
 * and then at its result, its exception or the count of logged exceptions. The last test instead
 * compares the number of live task frames before and after a player's lifetime.
 */
#include "platform/tasks/WhenAll.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Timeout.h"

namespace platform {
namespace {

Task<int> WaValueAfter(double seconds, int value) {
  co_await Delay(seconds);
  co_return value;
}

Task<std::string> WaTextAfter(double seconds, std::string text) {
  co_await Delay(seconds);
  co_return text;
}

// The message is taken by value so that it lives in the coroutine frame; a reference could dangle
// once the delay is over.
Task<int> WaFailAfter(double seconds, std::string message) {
  co_await Delay(seconds);
  throw std::runtime_error(message);
  co_return 0;
}

Task<> WaNoteAfter(double seconds, bool* done) {
  co_await Delay(seconds);
  *done = true;
}

class WhenAllTest : public ::testing::Test {
 protected:
  // Outlives the tasks a test body creates, since fixture members are destroyed after the body's
  // locals.
  TestPlayer player_;
};

TEST_F(WhenAllTest, WhenAllEndsWithTheLastTaskAndGivesEveryValue) {
  bool noted = false;
  auto all = WhenAll(WaValueAfter(0.3, 1), WaTextAfter(0.1, "two"), WaNoteAfter(0.2, &noted));
  player_.StepFrames(2, 0.1);
  EXPECT_FALSE(all.IsCompleted());
  player_.Step(0.1);
  ASSERT_TRUE(all.IsCompleted());
  // The void task yields std::monostate, which keeps tuple positions equal to argument positions.
  auto [one, two, three] = all.Result();
  EXPECT_EQ(one, 1);
  EXPECT_EQ(two, "two");
  EXPECT_TRUE(noted);
  (void)three;

  std::vector<Task<int>> loads;
  // Delays of 0.4, 0.3, 0.2 and 0.1 s make the tasks end in reverse, so values in order 0, 10, 20,
  // 30 show that results follow the input.
  for (int i = 0; i < 4; ++i) loads.push_back(WaValueAfter(0.1 * (4 - i), i * 10));
  auto values = WhenAll(std::move(loads));
  player_.StepFrames(4, 0.1);
  EXPECT_EQ(values.Result(), (std::vector<int>{0, 10, 20, 30}));

  // Finished tasks (and none at all) make a finished WhenAll.
  CompletionSource<> done;
  done.TrySetResult();
  auto ready = WhenAll(done.GetTask(), done.GetTask());
  EXPECT_TRUE(ready.IsCompleted());
  auto empty = WhenAll(std::vector<Task<>>{});
  EXPECT_TRUE(empty.IsCompleted());
}

TEST_F(WhenAllTest, WhenAllWaitsForAllThenThrowsTheFirstFailureInOrder) {
  core::LogCapture log;
  bool slowDone = false;
  // "third" fails at 0.1 s and "second" at 0.2 s, yet "second" is thrown because argument order
  // decides, not time.
  auto all = WhenAll(WaNoteAfter(0.3, &slowDone), WaFailAfter(0.2, "second"), WaFailAfter(0.1, "third"));
  player_.StepFrames(2, 0.1);
  EXPECT_FALSE(all.IsCompleted());  // not before every task has ended
  player_.Step(0.1);
  ASSERT_EQ(all.Status(), TaskStatus::Faulted);
  try {
    all.Result();
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "second");
  }
  EXPECT_TRUE(slowDone);
  // Drops the finished combination before the log is read, so that a report made on its release
  // would be counted.
  all = decltype(all)();
  EXPECT_EQ(log.Count(LogType::Exception), 0u);  // "third" counts as seen by WhenAll
}

TEST_F(WhenAllTest, WhenAnyEndsWithTheFirstAndTheOthersRunOn) {
  bool slowDone = false;
  auto any = WhenAny(WaNoteAfter(0.3, &slowDone), WaValueAfter(0.1, 5));
  player_.Step(0.1);
  ASSERT_TRUE(any.IsCompleted());
  EXPECT_EQ(any.Result(), 1u);
  EXPECT_FALSE(slowDone);
  // Letting go of the combined task must not stop the loser, which still needs 0.2 s.
  any = Task<std::size_t>();
  player_.StepFrames(2, 0.1);
  EXPECT_TRUE(slowDone);  // the loser kept running on its own

  std::vector<Task<std::string>> racers;
  racers.push_back(WaTextAfter(0.2, "slow"));
  racers.push_back(WaTextAfter(0.1, "fast"));
  auto first = WhenAny(std::move(racers));
  player_.Step(0.1);
  EXPECT_EQ(first.Result().index, 1u);
  EXPECT_EQ(first.Result().value, "fast");

  // A finished task wins at once; a losing failure is dropped, not logged.
  core::LogCapture log;
  CompletionSource<int> ready;
  ready.TrySetResult(9);
  auto now = WhenAny(ready.GetTask(), WaFailAfter(0.1, "loser failed"));
  // No frame is stepped first: AnyOf finds task 0 done in await_ready and does not suspend.
  EXPECT_EQ(now.Result(), 0u);
  player_.Step(0.1);
  EXPECT_EQ(log.Count(LogType::Exception), 0u);
}

TEST_F(WhenAllTest, TimeoutFailsWhenTheInnerTaskIsTooSlow) {
  auto quick = Timeout(WaValueAfter(0.1, 3), 0.5);
  auto slow = Timeout(WaValueAfter(1.0, 4), 0.3);
  player_.StepFrames(2, 0.1);
  EXPECT_EQ(quick.Result(), 3);
  EXPECT_FALSE(slow.IsCompleted());
  player_.Step(0.1);
  EXPECT_EQ(slow.Status(), TaskStatus::Faulted);
  EXPECT_THROW(slow.Result(), TimeoutError);

  // The limit follows the time scale unless it is unscaled.
  Time::SetTimeScale(0.0f);
  // The condition never holds, so only the timer can end these two; at time scale 0 the scaled one
  // stands still.
  auto scaled = Timeout(WaitUntil([] { return false; }), 0.2);
  auto unscaled = Timeout(WaitUntil([] { return false; }), 0.2, TimeScaling::Unscaled);
  player_.StepFrames(3, 0.1);
  EXPECT_FALSE(scaled.IsCompleted());
  EXPECT_THROW(unscaled.Result(), TimeoutError);

  // A failing inner task fails the timeout with its own exception.
  Time::SetTimeScale(1.0f);
  auto failing = Timeout(WaFailAfter(0.1, "inner"), 1.0);
  player_.Step(0.1);
  EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST(WhenAllTeardownTest, PendingCombinationsGoWithThePlayer) {
  const std::size_t before = detail::LiveTaskFrames();
  {
    TestPlayer player;
    WhenAll(WaValueAfter(10, 1), WaValueAfter(20, 2)).Forget();
    WhenAny(WaValueAfter(10, 1), WaValueAfter(20, 2)).Forget();
    Timeout(WaValueAfter(10, 1), 30).Forget();
    // Declared after the player and so destroyed before it, with one inner task finished and the
    // other pending.
    auto kept = WhenAll(WaValueAfter(10, 1), WaValueAfter(0.1, 2));
    player.StepFrames(2, 0.1);
  }
  EXPECT_EQ(detail::LiveTaskFrames(), before);
}

}  // namespace
}  // namespace platform
