// Dates in the server's zone: day, week and month boundaries of Unix seconds
// shifted by ServerTimeHelper::SerTzong, the day start in the fixed UTC+8, and the
// duration texts of the game. "Server now" is ServerTimeHelper::unixTime().
//
//   std::int64_t reset = net::TimeHelper::BJZeroTimeNextDay();       // next server midnight
//   std::string ago = net::TimeHelper::GetTimeName(mail.sendTime);   // "3 days ago"
#pragma once

#include <cstdint>
#include <string>

#include "core/DateTimeOffset.h"

namespace net {

class TimeHelper {
 public:
  // The instant shown in the server zone.
  static core::DateTimeOffset FromUnixTimeSeconds(std::int64_t seconds);
  // The instant shown in the device's zone.
  static core::DateTimeOffset UnixTimeToDateTime(std::uint32_t unixTimeStamp);
  // A date-time that reads as the server zone's wall-clock time of `time`.
  static core::DateTimeOffset GetDateTime(std::int64_t time);
  // 00:00 UTC+8 of the day holding the timestamp, floored (also before 1970, where a division
  // truncating toward zero would give the next day's start, later than the timestamp): the day
  // rule of the timed events and their red dots.
  static std::int64_t GetStartOfDayTimestamp(std::int64_t timestamp);

  static std::int64_t BJZeroTimeCurrentDay(std::int64_t startTime);
  static std::int64_t BJZeroTimeNextDay();
  static std::int64_t BJZeroTimeNextDay(std::int64_t startTime);
  static std::int64_t BJTimeHour(int Hour);
  static std::int64_t GetTimeDayAndHourAndMin(int Day, int Hour, int Min);
  static std::int64_t BJZeroTimeNextWeek();
  static std::int64_t BJZeroTimeNextWeek(std::int64_t startTime);
  // 1 Monday ... 7 Sunday; std::invalid_argument outside.
  static std::int64_t GetWeekdayZeroTime(int dayOfWeek);
  static std::int64_t GetWeekdayZeroTime(int dayOfWeek, std::int64_t now);
  static std::int64_t BJZeroTimeNextMonth();
  static std::int64_t BJZeroTimeNextMonth(std::int64_t startTime);
  // The creation day is day 1.
  static std::int64_t GetCreatDay();
  // Weeks of this test run Sunday to Saturday, in the game clock's zone.
  static bool AreInSameWeek(std::int64_t startTimeUnix, std::int64_t serverTimeUnix);
  static double GetTwoTimeDiffDays(std::int64_t startTime, std::int64_t endTime);
  static std::string GetTimeName(std::int64_t time);
  static std::string ConvertMinutes(std::int64_t minutes);
  static std::string GetHourTimeStr(std::int64_t allTime);
  static bool isEnd(std::uint32_t unixTimeStamp);
  static bool isEnd(std::int64_t unixTimeStamp);

  // Days since 1970-01-01 of a civil date and back (proleptic Gregorian).
  static std::int64_t DaysFromCivil(int year, int month, int day);
  static void CivilFromDays(std::int64_t days, int& year, int& month, int& day);
};

}  // namespace net
