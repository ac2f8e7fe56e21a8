/*
 * Runs each delayed call in its own detached coroutine, which looks at the handle's cancel flag
 * once, after the wait.
 */
#include "platform/uitk/Timers.h"

#include "platform/tasks/Delay.h"

namespace platform {

namespace detail_Timers {
// The handle is held by value because `done` points into it, even if the caller drops its own
// copy.
Task<> RunLater(double seconds, bool unscaled, std::shared_ptr<TimerHandle> handle, std::function<void()> call, bool* done) {
  if (seconds <= 0)
    co_await Yield();
  else if (unscaled)
    co_await DelayUnscaled(seconds);
  else
    co_await Delay(seconds);
  if (handle->Cancelled()) co_return;
  *done = true;
  call();
}
}  // namespace detail_Timers

std::shared_ptr<TimerHandle> Timers::CallLater(double seconds, std::function<void()> call, bool ignoreTimeScale) {
  auto handle = std::make_shared<TimerHandle>();
  detail_Timers::RunLater(seconds, ignoreTimeScale, handle, std::move(call), &handle->done_).Forget();
  return handle;
}

}  // namespace platform
