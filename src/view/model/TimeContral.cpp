/*
 * Paces a callback by comparing the clock with a stored next allowed time.
 */
#include "view/model/TimeContral.h"

#include "core/GameTime.h"

namespace view {

TimeContral::TimeContral(std::int32_t interval_) : lastTime(core::GameTime::UnixTimeMilliseconds()), interval(interval_) {}

void TimeContral::TryDo(const std::function<void()>& callback, const std::function<void()>& noDo) {
  const std::int64_t now = core::GameTime::UnixTimeMilliseconds();
  if (now >= lastTime) {
    // Set before the callback runs and counted from now, so missed intervals aren't caught up: at
    // 5000 with interval 1000, the next run is from 6000.
    lastTime = now + interval;
    if (callback) callback();
  } else if (noDo) {
    noDo();
  }
}

}  // namespace view
