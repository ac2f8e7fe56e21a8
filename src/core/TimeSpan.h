// A signed count of 100 ns ticks: a duration or a time zone's offset from UTC.
//
//   core::TimeSpan zone = core::TimeSpan::FromHours(8);
//   std::int64_t s = zone.Ticks() / core::TimeSpan::TicksPerSecond;   // 28800
#pragma once

#include <compare>
#include <cstdint>

namespace core {

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  // A count of units at the ends of the 64-bit range (a server's seconds, a table's days) is held
  // at the longest span instead of overflowing.
  static constexpr TimeSpan FromMilliseconds(std::int64_t ms) { return Held(ms, TicksPerMillisecond); }
  static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return Held(seconds, TicksPerSecond); }
  static constexpr TimeSpan FromMinutes(std::int64_t minutes) { return Held(minutes, TicksPerMinute); }
  static constexpr TimeSpan FromHours(std::int64_t hours) { return Held(hours, TicksPerHour); }
  static constexpr TimeSpan FromDays(std::int64_t days) { return Held(days, TicksPerDay); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }

  // Sums, differences and negations past the 64-bit range are held at its ends, as the From*
  // constructors are: a span held at its end (a server's time that lies nowhere near now) plus a
  // little stays the longest span instead of wrapping round to a negative one.
  constexpr TimeSpan operator+(TimeSpan o) const {
    std::int64_t ticks = 0;
    if (__builtin_add_overflow(ticks_, o.ticks_, &ticks)) ticks = o.ticks_ < 0 ? INT64_MIN : INT64_MAX;
    return TimeSpan(ticks);
  }
  constexpr TimeSpan operator-(TimeSpan o) const {
    std::int64_t ticks = 0;
    if (__builtin_sub_overflow(ticks_, o.ticks_, &ticks)) ticks = o.ticks_ < 0 ? INT64_MAX : INT64_MIN;
    return TimeSpan(ticks);
  }
  constexpr TimeSpan operator-() const { return TimeSpan(ticks_ == INT64_MIN ? INT64_MAX : -ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static constexpr TimeSpan Held(std::int64_t count, std::int64_t ticksPerUnit) {
    std::int64_t ticks = 0;
    if (__builtin_mul_overflow(count, ticksPerUnit, &ticks)) {
      ticks = count < 0 ? INT64_MIN : INT64_MAX;
    }
    return TimeSpan(ticks);
  }

  std::int64_t ticks_ = 0;
};

}  // namespace core
