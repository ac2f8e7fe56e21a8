// A zoned date-time: a date and time of day (100 ns ticks since 0001-01-01
// 00:00:00 on the clock of its zone) with a fixed offset from UTC. Two values
// are equal (==, <) when they denote the same instant; EqualsExact also asks
// for the same offset.
//
//   auto t = core::DateTimeOffset(2024, 12, 31, 23, 59, 0, core::TimeSpan::FromHours(8));
//   t.ToOffset(core::TimeSpan()).Hour();          // 15
//   core::DateTimeOffset::FromUnixTimeSeconds(0);  // 1970-01-01 00:00:00 +00:00
#pragma once

#include <compare>
#include <cstdint>

#include "core/TimeSpan.h"

namespace core {

class DateTimeOffset {
 public:
  // Ticks of 1970-01-01 00:00:00.
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

  // 0001-01-01 00:00:00 +00:00.
  constexpr DateTimeOffset() = default;
  // A calendar date and time of day in the given offset (no range checks).
  DateTimeOffset(int year, int month, int day, int hour, int minute, int second, TimeSpan offset, int millisecond = 0);

  // The instant utcTicks (ticks since 0001-01-01 UTC) shown in the offset.
  static constexpr DateTimeOffset FromUtcTicks(std::int64_t utcTicks, TimeSpan offset) {
    return DateTimeOffset(HeldTicks(utcTicks, offset.Ticks()), offset);
  }
  // The instant `seconds` after 1970-01-01 00:00:00 UTC, in offset zero (a count of seconds
  // past the tick range, a server's time at the ends of its field, is held at the range's end).
  static constexpr DateTimeOffset FromUnixTimeSeconds(std::int64_t seconds) {
    return FromUtcTicks(HeldTicks(UnixEpochTicks, TimeSpan::FromSeconds(seconds).Ticks()), TimeSpan());
  }

  // The clock ticks of the value's own zone.
  constexpr std::int64_t Ticks() const { return clockTicks_; }
  constexpr std::int64_t UtcTicks() const { return (TimeSpan(clockTicks_) - offset_).Ticks(); }
  constexpr TimeSpan Offset() const { return offset_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(TimeOfDay() / TimeSpan::TicksPerHour); }
  int Minute() const { return static_cast<int>(TimeOfDay() / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(TimeOfDay() / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(TimeOfDay() / TimeSpan::TicksPerMillisecond % 1000); }
  // Ticks since the clock's midnight.
  std::int64_t TimeOfDay() const;

  // The same instant in another offset.
  constexpr DateTimeOffset ToOffset(TimeSpan offset) const { return FromUtcTicks(UtcTicks(), offset); }
  // Midnight of the same calendar date, in the same offset.
  DateTimeOffset Date() const { return *this - TimeSpan(TimeOfDay()); }
  // A time plus or minus a span, and the span between two times, are held at the ends of the
  // tick range (as the span's own operators are) instead of overflowing.
  constexpr DateTimeOffset operator+(TimeSpan span) const {
    return DateTimeOffset(HeldTicks(clockTicks_, span.Ticks()), offset_);
  }
  constexpr DateTimeOffset operator-(TimeSpan span) const {
    return DateTimeOffset((TimeSpan(clockTicks_) - span).Ticks(), offset_);
  }
  constexpr TimeSpan operator-(const DateTimeOffset& other) const { return TimeSpan(UtcTicks()) - TimeSpan(other.UtcTicks()); }

  // Whole seconds (milliseconds) since 1970-01-01 00:00:00 UTC, rounded down.
  std::int64_t ToUnixTimeSeconds() const;
  std::int64_t ToUnixTimeMilliseconds() const;

  constexpr bool operator==(const DateTimeOffset& o) const { return UtcTicks() == o.UtcTicks(); }
  constexpr std::strong_ordering operator<=>(const DateTimeOffset& o) const { return UtcTicks() <=> o.UtcTicks(); }
  constexpr bool EqualsExact(const DateTimeOffset& o) const { return clockTicks_ == o.clockTicks_ && offset_ == o.offset_; }

 private:
  constexpr DateTimeOffset(std::int64_t clockTicks, TimeSpan offset) : clockTicks_(clockTicks), offset_(offset) {}
  static constexpr std::int64_t HeldTicks(std::int64_t ticks, std::int64_t more) {
    return (TimeSpan(ticks) + TimeSpan(more)).Ticks();
  }

  std::int64_t clockTicks_ = 0;
  TimeSpan offset_;
};

}  // namespace core
