/*
 * Converts between calendar fields and 100 ns ticks, with std::chrono doing the calendar work. The
 * constructor and the date getters use the clock ticks of the value's own offset, while the Unix
 * conversions start from UtcTicks. Divisions round down, so times before an epoch fall in the
 * right day or second.
 */
#include "core/DateTimeOffset.h"

#include <chrono>

namespace core {

namespace detail_DateTimeOffset {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysToUnixEpoch = DateTimeOffset::UnixEpochTicks / TimeSpan::TicksPerDay;

// Integer division truncates toward zero, so an inexact quotient of operands with different signs
// is lowered by one: -1 / 10 gives 0, FloorDiv(-1, 10) gives -1. The divisor must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

std::chrono::year_month_day CivilDate(std::int64_t clockTicks) {
  const std::int64_t days = FloorDiv(clockTicks, TimeSpan::TicksPerDay) - kDaysToUnixEpoch;
  return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(days)));
}

}  // namespace detail_DateTimeOffset

// The fields are clock time, so the offset is stored but not subtracted. Excess values carry over:
// hour 24 is the next midnight, and 30 February 2024 becomes 1 March.
DateTimeOffset::DateTimeOffset(int year, int month, int day, int hour, int minute, int second, TimeSpan offset, int millisecond)
    : offset_(offset) {
  using namespace std::chrono;
  const sys_days date = year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                       std::chrono::day(static_cast<unsigned>(day)));
  const std::int64_t days = date.time_since_epoch().count() + detail_DateTimeOffset::kDaysToUnixEpoch;
  clockTicks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

int DateTimeOffset::Year() const { return static_cast<int>(detail_DateTimeOffset::CivilDate(clockTicks_).year()); }

int DateTimeOffset::Month() const {
  return static_cast<int>(static_cast<unsigned>(detail_DateTimeOffset::CivilDate(clockTicks_).month()));
}

int DateTimeOffset::Day() const {
  return static_cast<int>(static_cast<unsigned>(detail_DateTimeOffset::CivilDate(clockTicks_).day()));
}

std::int64_t DateTimeOffset::TimeOfDay() const {
  // The remainder, not the floor times a day: the floor of a time at the start of the tick range
  // times a day lies before the range.
  const std::int64_t r = clockTicks_ % TimeSpan::TicksPerDay;
  // One tick before a midnight at or before tick zero has remainder -1, which becomes the last
  // tick of the day.
  return r < 0 ? r + TimeSpan::TicksPerDay : r;
}

std::int64_t DateTimeOffset::ToUnixTimeSeconds() const {
  // The epoch is a whole number of seconds, so it can be subtracted after the division, where
  // ticks near the minimum cannot overflow. Half a second before 1970 gives -1.
  return detail_DateTimeOffset::FloorDiv(UtcTicks(), TimeSpan::TicksPerSecond) - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
  return detail_DateTimeOffset::FloorDiv(UtcTicks(), TimeSpan::TicksPerMillisecond) -
         UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

}  // namespace core
