// Delayed calls of the UI toolkit, run on the frame loop (platform tasks): a
// call runs once its delay of game time has passed, unless cancelled first.
// An exception from the call is logged.
//
//   auto h = platform::Timers::CallLater(2.0, [&] { platform::Stage::Inst().SetTouchable(true); });
//   h->Cancel();
#pragma once

#include <functional>
#include <memory>

namespace platform {

class TimerHandle {
 public:
  void Cancel() { cancelled_ = true; }
  bool Cancelled() const { return cancelled_; }
  // The call has run.
  bool Done() const { return done_; }

 private:
  friend class Timers;
  bool cancelled_ = false;
  bool done_ = false;
};

class Timers {
 public:
  // Runs `call` after `seconds` (next frame for 0 or less) of scaled game time,
  // or of unscaled time with ignoreTimeScale.
  static std::shared_ptr<TimerHandle> CallLater(double seconds, std::function<void()> call, bool ignoreTimeScale = false);
};

}  // namespace platform
