/*
 * Turns waits on frames, game time or conditions into tasks. A public function co_awaits a
 * FrameAwaitable built on one of the wait types; it lives in that coroutine's frame, checks the
 * token and ReadyAtOnce first, and otherwise queues itself with the scheduler. The scheduler asks
 * Ready in later frames and resumes the coroutine, which rethrows a failure stored meanwhile.
 * Exceptions raised inside the coroutine land in the returned Task, not at the caller.
 */
#include "platform/tasks/Delay.h"

#include "platform/engine/Engine.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

namespace detail_Delay {

// A frame wait as an awaitable: the wait itself decides when it is over.
template <class Wait>
struct FrameAwaitable : Wait {
  template <class... Args>
  explicit FrameAwaitable(CancellationToken token, Args&&... args)
      : Wait(std::forward<Args>(args)...), token_(std::move(token)) {}

  // Throws inside the awaiting coroutine, so a token cancelled beforehand gives a task that is
  // already Canceled, with nothing queued.
  bool await_ready() {
    token_.ThrowIfCancellationRequested();
    return this->ReadyAtOnce();
  }
  // Suspend gets its own copy of the token, which the pump checks; token_ here serves await_ready.
  void await_suspend(std::coroutine_handle<> h) { this->Suspend(h, token_); }
  void await_resume() { this->RethrowIfFailed(); }

  CancellationToken token_;
};

struct NextFrame : detail::FrameWaiter {
  bool ReadyAtOnce() { return false; }
  bool Ready(const Engine::TimeState&) override { return true; }
};

struct TimeDelay : detail::FrameWaiter {
  TimeDelay(double seconds, bool unscaled) : unscaled(unscaled) {
    const auto& t = Engine::Current().time;
    until = (unscaled ? t.unscaledTime : t.time) + seconds;
  }
  // Even a delay of 0 seconds waits for the next frame's pump.
  bool ReadyAtOnce() { return false; }
  bool Ready(const Engine::TimeState& t) override {
    // A hair of tolerance, so that sums of frame deltas meet the same sum of seconds.
    return (unscaled ? t.unscaledTime : t.time) >= until - 1e-9;
  }
  double until;
  bool unscaled;
};

struct FrameCountDelay : detail::FrameWaiter {
  // Begun in frame 4 with frames = 3, until is 7.
  explicit FrameCountDelay(int frames) : frames(frames), until(Engine::Current().time.frameCount + frames) {}
  bool ReadyAtOnce() { return frames <= 0; }
  bool Ready(const Engine::TimeState& t) override { return t.frameCount >= until; }
  int frames;
  int until;
};

struct Condition : detail::FrameWaiter {
  explicit Condition(std::function<bool()> c) : condition(std::move(c)) {}
  // An empty function counts as holding, so Ready never has to call one.
  bool ReadyAtOnce() { return !condition || condition(); }
  bool Ready(const Engine::TimeState&) override { return condition(); }
  std::function<bool()> condition;
};

}  // namespace detail_Delay

using detail_Delay::FrameAwaitable;

Task<> Yield(CancellationToken token) { co_await FrameAwaitable<detail_Delay::NextFrame>(std::move(token)); }

Task<> Delay(double seconds, CancellationToken token) {
  co_await FrameAwaitable<detail_Delay::TimeDelay>(std::move(token), seconds, false);
}

Task<> DelayUnscaled(double seconds, CancellationToken token) {
  co_await FrameAwaitable<detail_Delay::TimeDelay>(std::move(token), seconds, true);
}

Task<> DelayFrames(int frames, CancellationToken token) {
  co_await FrameAwaitable<detail_Delay::FrameCountDelay>(std::move(token), frames);
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  co_await FrameAwaitable<detail_Delay::Condition>(std::move(token), std::move(condition));
}

Task<> WaitFor(std::shared_ptr<AsyncOperation> operation, CancellationToken token) {
  // Not a coroutine itself: the condition is made here, outside any coroutine frame.
  std::function<bool()> done = [op = std::move(operation)] { return !op || op->IsDone(); };
  // A null operation counts as done, so its task is finished on return.
  return WaitUntil(std::move(done), std::move(token));
}

}  // namespace platform
