// Short duration texts of the building screens: a span of 100-nanosecond ticks written with
// the SystemTip texts "FormatTimeDayHourMinute", "FormatTimeHourMinute", "FormatTimeMinuteSecond"
// or "TextMinute" chosen by its size; a negative span is "00:00:00".
//
//   std::string left = camp::TimeViewHelper::GetTimeTextSec(seconds * camp::TimeViewHelper::TicksPerSecond);
#pragma once

#include <cstdint>
#include <string>

namespace camp {

class TimeViewHelper {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;

  // To the minute; days only from two days on, below that the hours run past 24.
  static std::string GetTimeText(std::int64_t timeSpan);
  // To the second below one hour; days from one day on.
  static std::string GetTimeTextSec(std::int64_t timeSpan);
  static std::string GetTimeTextSec2(std::int64_t timeSpan);
};

}  // namespace camp
