/*
 * Answers day questions by comparing UTC+8 midnights; DaysBegun counts with DayBegun, so both
 * share its strict comparison.
 */
#include "activity/events/EventDays.h"

#include "net/TimeHelper.h"

namespace activity {

std::int64_t EventDays::DayStart(std::int64_t t) { return net::TimeHelper::GetStartOfDayTimestamp(t); }

bool EventDays::DayBegun(std::int64_t start, std::int32_t day, std::int64_t now) {
  return DayStart(start + (static_cast<std::int64_t>(day) - 1) * kDay) < now;
}

std::int32_t EventDays::DaysBegun(std::int64_t start, std::int32_t days, std::int64_t now) {
  std::int32_t n = 0;
  for (std::int32_t d = 1; d <= days; ++d) {
    if (DayBegun(start, d, now)) ++n;
  }
  return n;
}

std::int32_t EventDays::CeilDays(std::int64_t seconds) {
  if (seconds <= 0) return 0;
  // Adding kDay - 1 rounds up: 86401 + 86399 = 172800, which gives 2.
  return static_cast<std::int32_t>((seconds + kDay - 1) / kDay);
}

}  // namespace activity
