// A task with a time limit: ends as the inner task does, or fails with
// TimeoutError once the limit has passed first (in scaled game time, or
// unscaled). A timed-out inner task is not stopped: it runs on by itself and
// its exception, if any, is dropped.
//
//   std::string version = co_await platform::Timeout(ReqWebVersion(), 60.0, platform::TimeScaling::Unscaled);
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/WhenGroup.h"

namespace platform {

enum class TimeScaling { Scaled, Unscaled };

template <class T>
Task<T> Timeout(Task<T> task, double seconds, TimeScaling scaling = TimeScaling::Scaled) {
  Task<> timer = scaling == TimeScaling::Scaled ? Delay(seconds) : DelayUnscaled(seconds);
  const std::vector<detail::PromiseBase*> both{detail::TaskAccess::Of(task), detail::TaskAccess::Of(timer)};
  const std::size_t winner = co_await detail::AnyOf(both);
  if (winner == 1) {
    detail::TaskAccess::ForgetQuietly(task);
    timer.Result();  // a timer that failed (no engine) says so rather than claiming a time-out
    throw TimeoutError();
  }
  // The task came first; the timer goes with this frame.
  if constexpr (std::is_void_v<T>) {
    std::move(task).Result();
  } else {
    co_return std::move(task).Result();
  }
}

}  // namespace platform
