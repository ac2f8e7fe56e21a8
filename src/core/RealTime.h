// The device clock, uncorrected, in the units that logging, analytics, caches
// and timers want. It reads the running engine's device clock (which tests
// set), or the machine's clock when no engine runs.
//
//   std::int64_t ms = core::RealTime::unixTimeMS();
#pragma once

#include <cstdint>

#include "core/DateTimeOffset.h"

namespace core {

class RealTime {
 public:
  // 1970-01-01 00:00:00 UTC.
  static constexpr DateTimeOffset epochTime = DateTimeOffset::FromUnixTimeSeconds(0);

  // The device's current UTC time as ticks since 0001-01-01.
  static std::int64_t UtcTicks();
  // Seconds since 0001-01-01 00:00:00 UTC, with fraction.
  static double now();
  // Milliseconds since 0001-01-01 00:00:00 UTC.
  static std::int64_t ticks();
  // Whole seconds, milliseconds since epochTime (fraction cut off).
  static std::int64_t unixTime();
  static std::int64_t unixTimeMS();
  // Ticks since epochTime times 100: nanoseconds with a resolution of 100 ns.
  static std::int64_t unixTimeNS();
};

}  // namespace core
