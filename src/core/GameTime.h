// The server-corrected clock: the device's clock plus the difference to the
// server's clock at the last correction, shown in the server's time zone.
// The login flow sets both after the game login, and every heartbeat answer
// corrects the difference again. Main thread only.
//
//   core::GameTime::CorrectionByUnixTimeNs(notify.timestamp);
//   core::GameTime::SetTimeZone(core::TimeSpan::FromSeconds(serverZoneSeconds));
//   auto today = core::TimeExtensions::ToStartOfDay(core::GameTime::Now());
//
// The correction is a plain offset: no smoothing and no allowance for the time
// the message took; between corrections it moves with the device clock.
#pragma once

#include <cstdint>

#include "core/DateTimeOffset.h"
#include "core/TimeSpan.h"

namespace core {

class GameTime {
 public:
  // Server UTC minus device UTC from the server's Unix time in nanoseconds
  // (divided by 100, truncated toward zero).
  static void CorrectionByUnixTimeNs(std::int64_t unixTimeNs);
  // The server's offset from UTC; zero until set.
  static void SetTimeZone(TimeSpan timeZone) { s_timeZone = timeZone; }
  static TimeSpan TimeZone() { return s_timeZone; }

  // The device's UTC time plus the correction, offset zero.
  static DateTimeOffset UtcNow();
  // UtcNow in the offset TimeZone.
  static DateTimeOffset Now() { return UtcNow().ToOffset(s_timeZone); }
  static std::int64_t UnixTimeSeconds() { return UtcNow().ToUnixTimeSeconds(); }
  static std::int64_t UnixTimeMilliseconds() { return UtcNow().ToUnixTimeMilliseconds(); }
  // The instant `seconds` after 1970-01-01 00:00:00 UTC, in the offset TimeZone.
  static DateTimeOffset FromUnixTimeSeconds(std::int64_t seconds) {
    return DateTimeOffset::FromUnixTimeSeconds(seconds).ToOffset(s_timeZone);
  }

 private:
  static inline std::int64_t s_ticksOffset = 0;
  static inline TimeSpan s_timeZone;
};

}  // namespace core
