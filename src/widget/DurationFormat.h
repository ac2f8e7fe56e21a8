// Duration patterns of the countdown fields: "d"/"dd" days, "h"/"hh" hours,
// "m"/"mm" minutes, "s"/"ss" seconds, a backslash before any other character
// prints it literally. A pattern without a day field shows the total hours, so
// 25 hours never read as 01:00:00.
//
//   widget::DurationFormat::Format(90061, "d\\天hh\\时mm\\分");   // "1天01时01分"
//   widget::DurationFormat::Format(90000, "hh\\:mm\\:ss");       // "25:00:00"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "widget/TimeType.h"

namespace widget {

class DurationFormat {
 public:
  // The size of a duration of `seconds` (negative counts as 0).
  static TimeType SizeOf(std::int64_t seconds);
  // True when the pattern has an unescaped day field.
  static bool HasDayField(std::string_view pattern);
  // The duration printed with the pattern; negative durations print as 0. A
  // trailing lone backslash is dropped with a log line.
  static std::string Format(std::int64_t seconds, std::string_view pattern);
};

}  // namespace widget
