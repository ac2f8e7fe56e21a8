/*
 * Moves real time and wall time by one step, rounding wall time to nanoseconds.
 */
#include "battle/testing/SteppedClock.h"

#include <cmath>

namespace battle::testkit {

void SteppedClock::Step(double seconds) {
  if (!(seconds > 0)) return;
  realtime_ += seconds;
  unixNs_ += static_cast<std::int64_t>(std::llround(seconds * 1e9));
}

}  // namespace battle::testkit
