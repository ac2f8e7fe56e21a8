// Day boundaries of zoned date-times, in the value's own offset.
//
//   auto start = core::TimeExtensions::ToStartOfDay(core::GameTime::Now());   // today 00:00, server zone
//   auto end = core::TimeExtensions::ToEndOfDay(core::GameTime::Now());       // tomorrow 00:00
#pragma once

#include "core/DateTimeOffset.h"

namespace core {

class TimeExtensions {
 public:
  // Midnight (00:00:00.000) of the same calendar date, in the same offset.
  static DateTimeOffset ToStartOfDay(const DateTimeOffset& time) { return time.Date(); }
  // ToStartOfDay plus one day: midnight at the start of the next day, not the
  // last moment of the same day.
  static DateTimeOffset ToEndOfDay(const DateTimeOffset& time) { return time.Date() + TimeSpan::FromDays(1); }
};

}  // namespace core
