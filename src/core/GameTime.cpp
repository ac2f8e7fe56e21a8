/*
 * Keeps one tick offset, replaced outright by each correction and added to the device clock on
 * every read.
 */
#include "core/GameTime.h"

#include "core/RealTime.h"

namespace core {

void GameTime::CorrectionByUnixTimeNs(std::int64_t unixTimeNs) {
  s_ticksOffset = unixTimeNs / 100 + DateTimeOffset::UnixEpochTicks - RealTime::UtcTicks();
}

DateTimeOffset GameTime::UtcNow() { return DateTimeOffset::FromUtcTicks(RealTime::UtcTicks() + s_ticksOffset, TimeSpan()); }

}  // namespace core
