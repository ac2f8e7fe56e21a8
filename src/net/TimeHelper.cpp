/*
 * Turns Unix seconds into calendar boundaries: a time is moved into a zone, cut to a whole day
 * number by a floored division, stepped by days, weeks or months, and moved back to Unix seconds.
 * The BJ functions and the weekday lookup use the server offset SerTzong, one day start uses a
 * fixed 28800 seconds, and the same-week test uses the game clock's zone. Overloads without a time
 * pass in the server's current time. The text functions at the end only split a duration into
 * units.
 */
#include "net/TimeHelper.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "core/GameTime.h"
#include "core/ServerNumber.h"
#include "core/StringHelper.h"
#include "net/LoginHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/SessionHooks.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Time.h"

namespace net {

namespace detail_TimeHelper {
// The times these helpers take are often the server's (an end time, a login time) and may lie at
// the ends of the 64-bit range: sums, differences and products of them are held at the ends.
using N = core::ServerNumber;
constexpr std::int64_t Day = 86400;
// C++ division truncates toward zero, so one is taken off when a remainder is left and the signs
// differ: -1 / 86400 is 0 with remainder -1, which gives day -1. Without this the day before the
// epoch would merge with day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
// Days since the epoch of the server-zone date of `unix`.
std::int64_t ServerDay(std::int64_t unix) { return FloorDiv(N::HeldSum<std::int64_t>(unix, ServerTimeHelper::SerTzong), Day); }
// Unix seconds of server-zone midnight of a day number.
std::int64_t ServerMidnight(std::int64_t day) {
  // Undoes the shift made by ServerDay: with an offset of 28800, day 1 gives 86400 - 28800 =
  // 57600.
  return N::HeldDifference<std::int64_t>(N::HeldProduct(day, Day), ServerTimeHelper::SerTzong);
}
// Sunday 0 ... Saturday 6 (1970-01-01 was a Thursday).
int WeekDay(std::int64_t day) { return static_cast<int>(((day + 4) % 7 + 7) % 7); }
std::string Tip(const char* key, std::int64_t value) {
  return core::StringHelper::Format(SessionHooks::Ui().SystemTip(key), std::vector<std::string>{std::to_string(value)});
}
std::string WithoutSlashes(std::string text) {
  std::string out;
  for (char c : text) {
    if (c != '/') out.push_back(c);
  }
  return out;
}
}  // namespace detail_TimeHelper

// Years are counted from March, so a leap day falls at the end of its year and the month lengths
// need no leap test. 1970-01-01 becomes year 1969 with era 4, yoe 369, doy 306 and doe 135080, and
// 4 * 146097 + 135080 - 719468 is 0.
std::int64_t TimeHelper::DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  // Floored by hand, so that yoe stays within 0 to 399 for negative years and the cast to unsigned
  // keeps its value.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Reverses DaysFromCivil step by step: day 0 gives doe 135080, yoe 369, doy 306 and mp 10, which
// is 1 January.
void TimeHelper::CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the previous March-based year, so the one taken off in
  // DaysFromCivil is added back.
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

core::DateTimeOffset TimeHelper::FromUnixTimeSeconds(std::int64_t seconds) {
  return core::DateTimeOffset::FromUnixTimeSeconds(seconds).ToOffset(core::TimeSpan::FromSeconds(ServerTimeHelper::SerTzong));
}

core::DateTimeOffset TimeHelper::UnixTimeToDateTime(std::uint32_t unixTimeStamp) {
  return core::DateTimeOffset::FromUnixTimeSeconds(unixTimeStamp)
      .ToOffset(core::TimeSpan::FromSeconds(platform::Time::Clock().UtcOffsetSeconds()));
}

// The offset is added to the seconds themselves, so the result is good for reading date parts but
// is not the same instant as `time`.
core::DateTimeOffset TimeHelper::GetDateTime(std::int64_t time) {
  // The server's wall-clock reading, carried as a zone-less (UTC) value.
  return core::DateTimeOffset::FromUnixTimeSeconds(detail_TimeHelper::N::HeldSum<std::int64_t>(time, ServerTimeHelper::SerTzong));
}

// Agrees with BJZeroTimeCurrentDay only while SerTzong is 28800. Timestamp 0 gives day 0 and so
// -28800.
std::int64_t TimeHelper::GetStartOfDayTimestamp(std::int64_t timestamp) {
  using detail_TimeHelper::N;
  const std::int64_t day = detail_TimeHelper::FloorDiv(N::HeldSum<std::int64_t>(timestamp, 28800), detail_TimeHelper::Day);
  return N::HeldDifference<std::int64_t>(N::HeldProduct(day, detail_TimeHelper::Day), 28800);
}

std::int64_t TimeHelper::BJZeroTimeCurrentDay(std::int64_t startTime) {
  return detail_TimeHelper::ServerMidnight(detail_TimeHelper::ServerDay(startTime));
}

std::int64_t TimeHelper::BJZeroTimeNextDay() { return BJZeroTimeNextDay(ServerTimeHelper::unixTime()); }

// A time exactly at midnight gives the midnight after it, not itself.
std::int64_t TimeHelper::BJZeroTimeNextDay(std::int64_t startTime) {
  return detail_TimeHelper::ServerMidnight(detail_TimeHelper::ServerDay(startTime) + 1);
}

// Hour is not range-checked: 24 gives the next midnight and a negative hour falls on the day
// before.
std::int64_t TimeHelper::BJTimeHour(int Hour) {
  return detail_TimeHelper::N::HeldSum(BJZeroTimeCurrentDay(ServerTimeHelper::unixTime()),
                                       static_cast<std::int64_t>(Hour) * 3600);
}

// Day counts from today, which is 0. The parts are widened before multiplying, since 24856 days in
// seconds no longer fit in a 32-bit int.
std::int64_t TimeHelper::GetTimeDayAndHourAndMin(int Day, int Hour, int Min) {
  return BJZeroTimeCurrentDay(ServerTimeHelper::unixTime()) + static_cast<std::int64_t>(Day) * 86400 +
         static_cast<std::int64_t>(Hour) * 3600 + static_cast<std::int64_t>(Min) * 60;
}

std::int64_t TimeHelper::BJZeroTimeNextWeek() { return BJZeroTimeNextWeek(ServerTimeHelper::unixTime()); }

std::int64_t TimeHelper::BJZeroTimeNextWeek(std::int64_t startTime) {
  const std::int64_t day = detail_TimeHelper::ServerDay(startTime);
  // Days until the next Monday: Sunday (0) gives 1 and Saturday (6) gives 2. Monday gives 0, which
  // is raised to 7 so that the result lies after today.
  int add = (8 - detail_TimeHelper::WeekDay(day)) % 7;
  if (add == 0) add = 7;
  return detail_TimeHelper::ServerMidnight(day + add);
}

std::int64_t TimeHelper::GetWeekdayZeroTime(int dayOfWeek) { return GetWeekdayZeroTime(dayOfWeek, ServerTimeHelper::unixTime()); }

std::int64_t TimeHelper::GetWeekdayZeroTime(int dayOfWeek, std::int64_t now) {
  if (dayOfWeek < 1 || dayOfWeek > 7) {
    throw std::invalid_argument(
        "The dayOfWeek parameter must be between 1 and 7, where 1 represents Monday and 7 represents Sunday.");
  }
  const std::int64_t day = detail_TimeHelper::ServerDay(now);
  int d = detail_TimeHelper::WeekDay(day);
  // Sunday closes the week here, so it counts as 7: asked for Monday on a Sunday, the result is
  // six days back, not one day ahead.
  if (d == 0) d = 7;
  return detail_TimeHelper::ServerMidnight(day + dayOfWeek - d);
}

std::int64_t TimeHelper::BJZeroTimeNextMonth() { return BJZeroTimeNextMonth(ServerTimeHelper::unixTime()); }

std::int64_t TimeHelper::BJZeroTimeNextMonth(std::int64_t startTime) {
  int y = 0, m = 0, d = 0;
  CivilFromDays(detail_TimeHelper::ServerDay(startTime), y, m, d);
  // Only the first of the month is built, so month lengths do not matter; December wraps to
  // January of the next year.
  if (++m > 12) {
    m = 1;
    ++y;
  }
  return detail_TimeHelper::ServerMidnight(DaysFromCivil(y, m, 1));
}

std::int64_t TimeHelper::GetCreatDay() {
  const std::int64_t created = LoginHelper::GetPlayerCreateTime();
  // Compares calendar dates, not elapsed hours: a player created a minute before server midnight
  // is on day 2 a minute later.
  return detail_TimeHelper::ServerDay(ServerTimeHelper::unixTime()) - detail_TimeHelper::ServerDay(created) + 1;
}

bool TimeHelper::AreInSameWeek(std::int64_t a, std::int64_t b) {
  const std::int64_t zone = static_cast<std::int64_t>(core::GameTime::TimeZone().TotalSeconds());
  auto weekKey = [zone](std::int64_t t) {
    const std::int64_t day = detail_TimeHelper::FloorDiv(detail_TimeHelper::N::HeldSum(t, zone), detail_TimeHelper::Day);
    // The Monday inside a Sunday-to-Saturday week serves as its key: Sunday day 3 and Saturday day
    // 9 both give 4, Sunday day 10 gives 11.
    return day + 1 - detail_TimeHelper::WeekDay(day);
  };
  return weekKey(a) == weekKey(b);
}

double TimeHelper::GetTwoTimeDiffDays(std::int64_t startTime, std::int64_t endTime) {
  return static_cast<double>(detail_TimeHelper::N::HeldDifference(endTime, startTime)) / 86400.0;
}

std::string TimeHelper::GetTimeName(std::int64_t time) {
  const std::int64_t e = detail_TimeHelper::N::HeldDifference(ServerTimeHelper::unixTime(), time);
  // Ages of a week or more all read as 7 days; under a minute the last line gives 0 minutes.
  if (e >= 7 * 86400) return detail_TimeHelper::Tip("ClanTimeDay", 7);
  if (e >= 86400) return detail_TimeHelper::Tip("ClanTimeDay", e / 86400);
  if (e >= 3600) return detail_TimeHelper::Tip("ClanTimeHour", e / 3600 % 24);
  return detail_TimeHelper::Tip("ClanTimeMin", e / 60 % 60);
}

std::string TimeHelper::ConvertMinutes(std::int64_t minutes) {
  using detail_TimeHelper::Tip;
  using detail_TimeHelper::WithoutSlashes;
  if (minutes < 60) return WithoutSlashes(Tip("TextPerMinute", minutes));
  // Hours do not roll over into days: 1500 minutes give 25 hours, and the minute part is left out
  // when it is 0.
  std::string text = WithoutSlashes(Tip("TextPerHour", minutes / 60));
  if (minutes % 60 != 0) text += WithoutSlashes(Tip("TextPerMinute", minutes % 60));
  return text;
}

std::string TimeHelper::GetHourTimeStr(std::int64_t allTime) {
  char text[64];
  // The width is a minimum: 3725 gives 01:02:05 and 360000 gives 100:00:00.
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(allTime / 3600),
                static_cast<long long>(allTime % 3600 / 60), static_cast<long long>(allTime % 60));
  return text;
}

// The cast selects the 64-bit overload; without it this function would call itself.
bool TimeHelper::isEnd(std::uint32_t unixTimeStamp) { return isEnd(static_cast<std::int64_t>(unixTimeStamp)); }
// Strictly before now: a time equal to the current second has not ended. The clock is the game
// clock, not ServerTimeHelper.
bool TimeHelper::isEnd(std::int64_t unixTimeStamp) { return unixTimeStamp < core::GameTime::UnixTimeSeconds(); }

}  // namespace net
