// Days of the timed events in the server's fixed zone, UTC+8: a day starts at 00:00 UTC+8, and
// day n of a track or season (n from 1) is the calendar day holding start + (n - 1) * 86400 s.
// Every sign-in and event page asks its day questions here.
//
//   if (activity::EventDays::DayBegun(track.StartTime, 3, now)) ShowClaimable(3);
//   std::int32_t days = activity::EventDays::CeilDays(end - start);   // a begun day counts whole
#pragma once

#include <cstdint>

namespace activity {

class EventDays {
 public:
  static constexpr std::int64_t kDay = 86400;
  static constexpr std::int64_t kZoneOffset = 28800;

  // 00:00 UTC+8 of the day holding t (floored, also before 1970).
  static std::int64_t DayStart(std::int64_t t);
  // Day `day` (from 1) of a track started at `start` has begun: its 00:00 UTC+8 is strictly
  // before now. Day 1 has begun from the start itself (its midnight lies before it).
  static bool DayBegun(std::int64_t start, std::int32_t day, std::int64_t now);
  // How many of the days 1 .. `days` have begun.
  static std::int32_t DaysBegun(std::int64_t start, std::int32_t days, std::int64_t now);
  // Whole days a span of seconds covers, a begun day counting as one: 0 s 0, 1..86400 s 1,
  // 86401 s 2; a negative span 0.
  static std::int32_t CeilDays(std::int64_t seconds);
};

}  // namespace activity
