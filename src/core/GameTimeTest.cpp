#include "core/GameTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/RealTime.h"
#include "core/TimeExtensions.h"
#include "platform/engine/testing/TestPlayer.h"

namespace core {
namespace {

constexpr std::int64_t kClockSecond = 1'000'000'000LL;
// 2024-01-01 20:00:00.1234567 UTC.
constexpr std::int64_t kDeviceNs = (1704067200LL + 20 * 3600) * kClockSecond + 123'456'789;

class GameTimeTest : public ::testing::Test {
 protected:
  GameTimeTest() {
    player_.Clock().SetUnixTimeNs(kDeviceNs);
    player_.Clock().SetUtcOffsetSeconds(3 * 3600);                   // the device's own zone plays no part
    GameTime::CorrectionByUnixTimeNs(player_.Clock().UnixTimeNs());  // no difference
    GameTime::SetTimeZone(TimeSpan());
  }
  ~GameTimeTest() override { GameTime::SetTimeZone(TimeSpan()); }
  platform::TestPlayer player_;
};

TEST_F(GameTimeTest, RealTimeUnits) {
  const std::int64_t utcTicks = DateTimeOffset::UnixEpochTicks + kDeviceNs / 100;
  EXPECT_EQ(RealTime::UtcTicks(), utcTicks);
  EXPECT_EQ(RealTime::ticks(), utcTicks / 10'000);
  EXPECT_DOUBLE_EQ(RealTime::now(), static_cast<double>(utcTicks) / 1e7);
  EXPECT_EQ(RealTime::unixTime(), 1704067200LL + 20 * 3600);
  EXPECT_EQ(RealTime::unixTimeMS(), (1704067200LL + 20 * 3600) * 1000 + 123);
  EXPECT_EQ(RealTime::unixTimeNS(), kDeviceNs / 100 * 100);  // 100 ns resolution
  EXPECT_EQ(RealTime::epochTime.UtcTicks(), DateTimeOffset::UnixEpochTicks);
}

TEST_F(GameTimeTest, CorrectionFollowsTheServerAndMovesWithTheDevice) {
  // Without a difference, UtcNow is the device's UTC time and Now is in UTC.
  EXPECT_EQ(GameTime::UtcNow().UtcTicks(), RealTime::UtcTicks());
  EXPECT_EQ(GameTime::Now().Offset(), TimeSpan());

  // A server an hour ahead.
  GameTime::CorrectionByUnixTimeNs(kDeviceNs + 3'600'000'000'000LL);
  EXPECT_EQ(GameTime::UnixTimeSeconds(), RealTime::unixTime() + 3600);
  EXPECT_EQ(GameTime::UnixTimeMilliseconds(), RealTime::unixTimeMS() + 3'600'000);

  // Between corrections it advances with the device clock, frames and clock changes alike.
  player_.Step(2.5);
  EXPECT_EQ(GameTime::UnixTimeMilliseconds(), RealTime::unixTimeMS() + 3'600'000);
  player_.Clock().SetUnixTimeNs(kDeviceNs - 600 * kClockSecond);  // the player sets the device back 10 minutes
  EXPECT_EQ(GameTime::UnixTimeSeconds(), 1704067200LL + 20 * 3600 + 3600 - 600);
  GameTime::CorrectionByUnixTimeNs(kDeviceNs);  // the next heartbeat answer puts it right
  EXPECT_EQ(GameTime::UnixTimeSeconds(), 1704067200LL + 20 * 3600);

  // The nanoseconds are cut to whole ticks.
  player_.Clock().SetUnixTimeNs(kDeviceNs - 89);  // on a tick
  GameTime::CorrectionByUnixTimeNs(kDeviceNs - 89 + 199);
  EXPECT_EQ(GameTime::UtcNow().UtcTicks(), RealTime::UtcTicks() + 1);
}

TEST_F(GameTimeTest, ServerZoneAndDayBoundaries) {
  // The server in +8: 2024-01-02 04:00 there, the same instant as 2024-01-01 20:00 UTC.
  GameTime::SetTimeZone(TimeSpan::FromHours(8));
  const DateTimeOffset now = GameTime::Now();
  EXPECT_EQ(now, GameTime::UtcNow());
  EXPECT_EQ(now.Offset(), TimeSpan::FromHours(8));
  EXPECT_EQ(now.Day(), 2);
  EXPECT_EQ(now.Hour(), 4);
  EXPECT_TRUE(TimeExtensions::ToStartOfDay(now).EqualsExact(DateTimeOffset(2024, 1, 2, 0, 0, 0, TimeSpan::FromHours(8))));
  EXPECT_TRUE(TimeExtensions::ToEndOfDay(now).EqualsExact(DateTimeOffset(2024, 1, 3, 0, 0, 0, TimeSpan::FromHours(8))));
  EXPECT_TRUE(GameTime::FromUnixTimeSeconds(0).EqualsExact(DateTimeOffset(1970, 1, 1, 8, 0, 0, TimeSpan::FromHours(8))));

  // A server in -5: still 2024-01-01 there.
  GameTime::SetTimeZone(TimeSpan::FromHours(-5));
  const DateTimeOffset west = GameTime::Now();
  EXPECT_EQ(west.Day(), 1);
  EXPECT_EQ(west.Hour(), 15);
  EXPECT_TRUE(TimeExtensions::ToStartOfDay(west).EqualsExact(DateTimeOffset(2024, 1, 1, 0, 0, 0, TimeSpan::FromHours(-5))));
  EXPECT_EQ(TimeExtensions::ToEndOfDay(west).ToUnixTimeSeconds(), 1704067200LL + 24 * 3600 + 5 * 3600);
  EXPECT_TRUE(GameTime::FromUnixTimeSeconds(0).EqualsExact(DateTimeOffset(1969, 12, 31, 19, 0, 0, TimeSpan::FromHours(-5))));
}

TEST(DateTimeOffsetTest, CalendarAndDayEnds) {
  const TimeSpan plus8 = TimeSpan::FromHours(8);
  const DateTimeOffset lastMinute(2023, 12, 31, 23, 59, 0, plus8);
  EXPECT_TRUE(TimeExtensions::ToEndOfDay(lastMinute).EqualsExact(DateTimeOffset(2024, 1, 1, 0, 0, 0, plus8)));
  EXPECT_TRUE(TimeExtensions::ToStartOfDay(lastMinute).EqualsExact(DateTimeOffset(2023, 12, 31, 0, 0, 0, plus8)));
  const DateTimeOffset leap(2024, 2, 28, 12, 30, 15, TimeSpan(), 250);
  const DateTimeOffset next = TimeExtensions::ToEndOfDay(leap);
  EXPECT_EQ(next.Month(), 2);
  EXPECT_EQ(next.Day(), 29);
  EXPECT_EQ(leap.Minute(), 30);
  EXPECT_EQ(leap.Second(), 15);
  EXPECT_EQ(leap.Millisecond(), 250);
  EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(0).Year(), 1970);
  EXPECT_EQ(DateTimeOffset().Year(), 1);
  // Before 1970 the Unix time rounds down.
  EXPECT_EQ((DateTimeOffset::FromUnixTimeSeconds(0) - TimeSpan::FromMilliseconds(1)).ToUnixTimeSeconds(), -1);
}

}  // namespace
}  // namespace core

// A span made from a count at the ends of the 64-bit range holds at the longest span instead of
// overflowing (a server's seconds or a table's days multiplied into ticks).
TEST(TimeSpanTest, CountsPastTheTickRangeHoldAtItsEnds) {
  using core::TimeSpan;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    const char* what;
    TimeSpan span;
    std::int64_t ticks;
  };
  const Case cases[] = {
      {"seconds in range", TimeSpan::FromSeconds(90), 90 * TimeSpan::TicksPerSecond},
      {"negative minutes in range", TimeSpan::FromMinutes(-3), -3 * TimeSpan::TicksPerMinute},
      {"largest seconds", TimeSpan::FromSeconds(kMax), kMax},
      {"smallest seconds", TimeSpan::FromSeconds(kMin), kMin},
      {"largest milliseconds", TimeSpan::FromMilliseconds(kMax / 2), kMax},
      {"days past the range", TimeSpan::FromDays(kMax / TimeSpan::TicksPerDay + 1), kMax},
      {"negative hours past the range", TimeSpan::FromHours(kMin / TimeSpan::TicksPerHour - 1), kMin},
      {"last whole day", TimeSpan::FromDays(kMax / TimeSpan::TicksPerDay), kMax / TimeSpan::TicksPerDay * TimeSpan::TicksPerDay},
  };
  for (const Case& c : cases) EXPECT_EQ(c.span.Ticks(), c.ticks) << c.what;
  static_assert(TimeSpan::FromHours(8).Ticks() == 8 * TimeSpan::TicksPerHour);
}

// Sums, differences and negations of spans past the tick range hold at its ends, as the counts
// above do: a span already held at its end plus a little stays there.
TEST(TimeSpanTest, OperatorsPastTheTickRangeHoldAtItsEnds) {
  using core::TimeSpan;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const TimeSpan top(kMax), bottom(kMin), tick(1), ms = TimeSpan::FromMilliseconds(600);
  struct Case {
    const char* what;
    TimeSpan span;
    std::int64_t ticks;
  };
  const Case cases[] = {
      {"in range", TimeSpan::FromSeconds(1) + ms, TimeSpan::TicksPerSecond + 600 * TimeSpan::TicksPerMillisecond},
      {"in range, negative", ms - TimeSpan::FromSeconds(1), -400 * TimeSpan::TicksPerMillisecond},
      {"the top plus a little", top + ms, kMax},
      {"the top plus the top", top + top, kMax},
      {"the top less a little", top - ms, kMax - 600 * TimeSpan::TicksPerMillisecond},
      {"the top less the bottom", top - bottom, kMax},
      {"a little less the bottom", tick - bottom, kMax},
      {"the bottom less a little", bottom - ms, kMin},
      {"the bottom plus the bottom", bottom + bottom, kMin},
      {"the bottom less the top", bottom - top, kMin},
      {"the bottom plus the top", bottom + top, -1},
      {"minus the bottom", -bottom, kMax},
      {"minus the top", -top, -kMax},
      {"held seconds plus a little", TimeSpan::FromSeconds(kMax / 1000) + ms, kMax},
  };
  for (const Case& c : cases) EXPECT_EQ(c.span.Ticks(), c.ticks) << c.what;
  static_assert((TimeSpan(kMax) + TimeSpan(1)).Ticks() == kMax);
}

// A time plus or minus a span and the span between two times hold at the ends of the tick range:
// a server's time at the ends of its field (in seconds) never wraps round to a time far off.
TEST(DateTimeOffsetTest, ArithmeticPastTheTickRangeHoldsAtItsEnds) {
  using core::DateTimeOffset;
  using core::TimeSpan;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  const TimeSpan zone = TimeSpan::FromHours(8);
  struct Case {
    const char* what;
    std::int64_t utcTicks;
    std::int64_t expected;
  };
  const Case cases[] = {
      {"seconds past the top", DateTimeOffset::FromUnixTimeSeconds(kMax).UtcTicks(), kMax},
      {"seconds past the bottom: the held span after 1970", DateTimeOffset::FromUnixTimeSeconds(kMin).UtcTicks(),
       kMin + DateTimeOffset::UnixEpochTicks},
      {"the top plus a day", (DateTimeOffset::FromUnixTimeSeconds(kMax) + TimeSpan::FromDays(1)).UtcTicks(), kMax},
      {"the bottom less a day", (DateTimeOffset::FromUtcTicks(kMin, TimeSpan()) - TimeSpan::FromDays(1)).UtcTicks(), kMin},
      {"the top in a zone ahead", DateTimeOffset::FromUtcTicks(kMax, zone).Ticks(), kMax},
      {"the bottom in a zone behind", DateTimeOffset::FromUtcTicks(kMin, -zone).Ticks(), kMin},
      {"the top's day's end", (DateTimeOffset::FromUnixTimeSeconds(kMax).Date() + TimeSpan::FromDays(1)).UtcTicks(), kMax},
      {"the span between the ends",
       (DateTimeOffset::FromUnixTimeSeconds(kMax) - DateTimeOffset::FromUnixTimeSeconds(kMin)).Ticks(), kMax},
      {"in range", (DateTimeOffset::FromUnixTimeSeconds(0) + TimeSpan::FromSeconds(90)).UtcTicks(),
       DateTimeOffset::UnixEpochTicks + 90 * TimeSpan::TicksPerSecond},
  };
  for (const Case& c : cases) EXPECT_EQ(c.utcTicks, c.expected) << c.what;
  // The time of day of a time at the bottom of the range lies within its day.
  const std::int64_t ofDay = DateTimeOffset::FromUtcTicks(kMin, TimeSpan()).TimeOfDay();
  EXPECT_GE(ofDay, 0);
  EXPECT_LT(ofDay, TimeSpan::TicksPerDay);
}
