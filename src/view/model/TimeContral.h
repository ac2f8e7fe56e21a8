// Lets a per-frame caller run an action at most once per interval of the
// server-corrected clock; the first call runs at once.
//
//   view::TimeContral pace(1000);
//   pace.TryDo([] { Refresh(); }, [] { /* skipped this frame */ });
#pragma once

#include <cstdint>
#include <functional>

namespace view {

class TimeContral {
 public:
  explicit TimeContral(std::int32_t interval);
  // Runs `callback` when the clock has reached the next allowed time, else `noDo` (when given).
  void TryDo(const std::function<void()>& callback, const std::function<void()>& noDo = {});

  std::int64_t lastTime = 0;
  std::int32_t interval = 0;
};

}  // namespace view
