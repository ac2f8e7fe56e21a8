// Frame waits for tasks: the next frame, a delay in scaled or unscaled game
// time, a number of frames, or a condition. Each resumes in the per-frame
// phase of a later frame (never at once, except WaitUntil of a condition that
// already holds and DelayFrames(0)); each takes an optional cancellation token.
//
//   co_await platform::Yield();                  // next frame
//   co_await platform::Delay(5.0);               // 5 s of scaled time: stalls at time scale 0
//   co_await platform::DelayUnscaled(6.0);       // 6 s whatever the time scale
//   co_await platform::WaitUntil([&] { return connected; });
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/engine/AsyncOperation.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

namespace platform {

// Resumes in the next frame.
Task<> Yield(CancellationToken token = {});
// Resumes once `seconds` of scaled game time (Time::CurrentTime) have passed.
Task<> Delay(double seconds, CancellationToken token = {});
// As Delay, in unscaled time (Time::UnscaledTime): the time scale does not matter.
Task<> DelayUnscaled(double seconds, CancellationToken token = {});
template <class Rep, class Period>
Task<> Delay(std::chrono::duration<Rep, Period> d, CancellationToken token = {}) {
  return Delay(std::chrono::duration<double>(d).count(), std::move(token));
}
// Resumes `frames` frames later; at once for 0 or less.
Task<> DelayFrames(int frames, CancellationToken token = {});
// Resumes at the first frame in which the condition holds (at once if it holds
// now). An exception thrown by the condition ends the wait with it.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
// Resumes once the engine operation is done (at once if it is).
Task<> WaitFor(std::shared_ptr<AsyncOperation> operation, CancellationToken token = {});

}  // namespace platform
