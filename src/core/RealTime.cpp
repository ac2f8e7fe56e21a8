/*
 * Every reading comes from UtcTicks, which turns the clock's nanoseconds since 1970 into 100 ns
 * ticks since year 1; the other methods only shift the origin or scale.
 */
#include "core/RealTime.h"

#include "platform/engine/DeviceClock.h"
#include "platform/engine/Engine.h"

namespace core {

std::int64_t RealTime::UtcTicks() {
  static const platform::SystemDeviceClock systemClock;
  platform::Engine* engine = platform::Engine::CurrentOrNull();
  const std::int64_t ns = engine ? engine->Clock().UnixTimeNs() : systemClock.UnixTimeNs();
  // Floor division: a clock before 1970 still lands on the right tick.
  std::int64_t ticks = ns / 100;
  // Division truncates toward zero: -150 ns gives -1 with remainder -50, so it becomes -2, while
  // an exact -200 stays -2.
  if (ns % 100 < 0) --ticks;
  return ticks + DateTimeOffset::UnixEpochTicks;
}

double RealTime::now() { return static_cast<double>(UtcTicks()) / TimeSpan::TicksPerSecond; }

std::int64_t RealTime::ticks() { return UtcTicks() / TimeSpan::TicksPerMillisecond; }

std::int64_t RealTime::unixTime() { return (UtcTicks() - DateTimeOffset::UnixEpochTicks) / TimeSpan::TicksPerSecond; }

std::int64_t RealTime::unixTimeMS() { return (UtcTicks() - DateTimeOffset::UnixEpochTicks) / TimeSpan::TicksPerMillisecond; }

std::int64_t RealTime::unixTimeNS() { return (UtcTicks() - DateTimeOffset::UnixEpochTicks) * 100; }

}  // namespace core
