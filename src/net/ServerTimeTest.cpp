/*
 * Checks the server clock and the time helpers that read it, on a session test bed whose loop is
 * stepped by hand. Most cases set the clock to a chosen Unix time, choose a server zone where it
 * matters, and compare the answers with sums worked out from UTC midnights. The heartbeat case
 * instead goes through a connection, a login and a beat, in that order. Zone, time scale, game
 * clock and UI are shared state, so a case sets what it depends on before it reads a result.
 */
#include "net/ServerTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "core/RealTime.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"
#include "net/messages/player.pb.h"
#include "net/testing/SessionTestBed.h"
#include "platform/engine/Time.h"

namespace net {
namespace {

// Nanoseconds in one second, the factor from the Unix seconds used in the cases to the clock's own
// unit.
constexpr std::int64_t kServerTimeNs = 1'000'000'000;

class ServerTimeTest : public ::testing::Test {
 protected:
  // These values outlive the fixture, so one left changed would shift the times of the next test.
  // The body runs before bed_ is destroyed.
  ~ServerTimeTest() override {
    ServerTimeHelper::SerTzong = 0;
    platform::Time::SetTimeScale(1.0f);
    core::GameTime::CorrectionByUnixTimeNs(core::RealTime::unixTimeNS());
    core::GameTime::SetTimeZone(core::TimeSpan());
  }
  SessionTestBed bed_;
  // Must stay below bed_: members are initialized in order of declaration, and this reference
  // comes from the bed's agent.
  ServerTime& clock_ = bed_.Agent().Get<ServerTime>();
};

TEST_F(ServerTimeTest, WholeSecondsChangeOnlyWithTheSecondAndFlagTheUnitsThatChanged) {
  bed_.Loop().StepFrames(1);
  const std::int64_t s = 1'700'000'000;
  clock_.SetServerTime(s * kServerTimeNs + 123456789);
  EXPECT_EQ(clock_.unixTime, s);
  clock_.ClearDirty();
  // Still second s, so only the nanoseconds move and no flag is set.
  clock_.SetServerTime(s * kServerTimeNs + 999999999);
  EXPECT_EQ(clock_.serverTimeNS, s * kServerTimeNs + 999999999);
  EXPECT_FALSE(clock_.IsDirty());

  const std::int64_t lastOfHour = 1'699'999'200 + 3599;  // 1699999200 is a whole hour
  ASSERT_EQ(1'699'999'200 % 3600, 0);
  clock_.SetServerTime(lastOfHour * kServerTimeNs);
  clock_.ClearDirty();
  // From 1700002799 to 1700002800 the hour index goes from 472222 to 472223 and the minute index
  // from 28333379 to 28333380, so one step sets all three flags.
  clock_.SetServerTime((lastOfHour + 1) * kServerTimeNs);
  EXPECT_TRUE(clock_.IsDirty(ServerTime::DirtyFlag::Hours));
  EXPECT_TRUE(clock_.IsDirty(ServerTime::DirtyFlag::Minutes));
  EXPECT_TRUE(clock_.IsDirty(ServerTime::DirtyFlag::Seconds));
  clock_.ClearDirty();
  clock_.SetServerTime((lastOfHour + 2) * kServerTimeNs);
  EXPECT_FALSE(clock_.IsDirty(ServerTime::DirtyFlag::Hours));
  EXPECT_FALSE(clock_.IsDirty(ServerTime::DirtyFlag::Minutes));
  EXPECT_TRUE(clock_.IsDirty(ServerTime::DirtyFlag::Seconds));
}

TEST_F(ServerTimeTest, TheClockRunsWithRealTimeWhateverTheTimeScale) {
  bed_.Loop().StepFrames(1);
  // At scale 2 a clock driven by game time would advance twice as far as the real-time counter and
  // miss the tolerance below.
  platform::Time::SetTimeScale(2.0f);
  clock_.SetServerTime(1'700'000'000 * kServerTimeNs);
  const double before = platform::Time::RealtimeSinceStartupAsDouble();
  bed_.Loop().StepFrames(30);
  const double real = platform::Time::RealtimeSinceStartupAsDouble() - before;
  const double advanced = static_cast<double>(clock_.serverTimeNS - 1'700'000'000 * kServerTimeNs) / 1e9;
  EXPECT_NEAR(advanced, real, 0.02);
  // Without this bound the test would also pass if neither clock moved.
  EXPECT_GT(advanced, 0.4);
}

TEST_F(ServerTimeTest, AServerTimeAtTheEndOfTheRangeStaysThereAsTheClockRuns) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // The last start lies 1,000,000 ns (1 ms) before the end, so a plain sum would overflow as soon
  // as more than 1 ms has passed.
  for (const std::int64_t start : {kMax, kMax - 1, kMax - kServerTimeNs / 1000}) {
    bed_.Loop().StepFrames(1);
    clock_.SetServerTime(start);
    bed_.Loop().StepFrames(3);
    // A sum that wrapped around would be negative and fail here.
    EXPECT_GE(clock_.serverTimeNS, start);
    EXPECT_EQ(clock_.unixTime, clock_.serverTimeNS / kServerTimeNs);
  }
}

TEST_F(ServerTimeTest, HeartbeatAnswerResetsTheServerClockAndCorrectsTheGameClock) {
  const std::int64_t serverNow = 1'800'000'000 * kServerTimeNs + 5;
  bed_.Game().SetClock([=] { return serverNow; });
  auto& client = bed_.Agent().Get<NetClientNode>();
  // 100,000,000 s behind the game server's clock, so the wait below can end only through the
  // heartbeat's answer, not by the clock running on.
  clock_.SetServerTime(1'700'000'000 * kServerTimeNs);
  auto connect = NetProtoBridge::ConnectAsync(client.mainConn, bed_.Game().Address("t-ann"));
  // The connect, the login and the answer complete only while the loop is stepped, so each is
  // waited for before the next step relies on it.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return connect.IsCompleted(); }));
  NetProtoBridge::Send(client.mainConn, pbproto::GameLoginRequest());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Game().IsLoggedIn(bed_.Loop().LastSession()); }));
  pbproto::HeartbeatRequest beat;
  // Far from the server's time, so the result checked below cannot be this value sent back.
  beat.timestamp = 1;
  NetProtoBridge::Send(client.mainConn, beat);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return clock_.unixTime >= 1'800'000'000; }));
  EXPECT_LT(clock_.unixTime, 1'800'000'001);
  // The same notification corrects the game clock; the 2 s leave room for the frames stepped
  // since.
  EXPECT_NEAR(static_cast<double>(core::GameTime::UnixTimeSeconds()), 1'800'000'000.0, 2.0);
}

TEST_F(ServerTimeTest, DayIndexAlwaysCountsInUtcPlus8) {
  // 2024-01-07 (a Sunday) 15:30 UTC, 23:30 in UTC+8.
  const std::int64_t sunday1530 = TimeHelper::DaysFromCivil(2024, 1, 7) * 86400 + 15 * 3600 + 1800;
  // Two zones 18 hours apart must give the same index, as the day count does not use SerTzong.
  for (int zone : {28800, -36000}) {
    ServerTimeHelper::SerTzong = zone;
    clock_.SetServerTime(sunday1530 * kServerTimeNs);
    // 2024-01-07 is day 19729; 23:30 in UTC+8 still belongs to it, and 1800 s later the index is
    // 19730.
    EXPECT_EQ(ServerTimeHelper::GetTotalDays(), (sunday1530 + 28800) / 86400) << zone;
    clock_.SetServerTime((sunday1530 + 1800) * kServerTimeNs);  // 00:00 in UTC+8: the next day
    EXPECT_EQ(ServerTimeHelper::GetTotalDays(), (sunday1530 + 28800) / 86400 + 1) << zone;
  }
}

TEST_F(ServerTimeTest, ServerZoneBoundariesNearAndFarFromUtcPlus8) {
  const std::int64_t sundayUtc = TimeHelper::DaysFromCivil(2024, 1, 7) * 86400;  // Sunday 00:00 UTC
  const std::int64_t now = sundayUtc + 15 * 3600 + 1800;                         // Sunday 15:30 UTC
  clock_.SetServerTime(now * kServerTimeNs);

  // UTC+8: 23:30 on Sunday; the next midnight is Monday, 16:00 UTC on Sunday, also the next week.
  ServerTimeHelper::SerTzong = 28800;
  // A local midnight in UTC terms is the UTC midnight of that date minus the zone's offset: Monday
  // 00:00 at +8 h is Sunday 16:00 UTC.
  EXPECT_EQ(TimeHelper::BJZeroTimeNextDay(), sundayUtc + 16 * 3600);
  EXPECT_EQ(TimeHelper::BJZeroTimeNextWeek(), sundayUtc + 16 * 3600);
  EXPECT_EQ(TimeHelper::BJZeroTimeCurrentDay(now), sundayUtc - 8 * 3600);
  // Weekdays count from Monday as 1 to Sunday as 7, so on this Sunday day 1 is six days back and
  // day 7 is today.
  EXPECT_EQ(TimeHelper::GetWeekdayZeroTime(1), sundayUtc - 6 * 86400 - 8 * 3600);
  EXPECT_EQ(TimeHelper::GetWeekdayZeroTime(7), sundayUtc - 8 * 3600);
  // 10:00 local on the current day, which is 02:00 UTC.
  EXPECT_EQ(TimeHelper::BJTimeHour(10), sundayUtc - 8 * 3600 + 10 * 3600);
  EXPECT_EQ(TimeHelper::BJZeroTimeNextMonth(), TimeHelper::DaysFromCivil(2024, 2, 1) * 86400 - 28800);
  EXPECT_EQ(TimeHelper::FromUnixTimeSeconds(now).Hour(), 23);

  // UTC-10: 05:30 on Sunday; next midnight is Monday 00:00 local, 10:00 UTC on Monday.
  ServerTimeHelper::SerTzong = -36000;
  EXPECT_EQ(TimeHelper::BJZeroTimeNextDay(), sundayUtc + 86400 + 10 * 3600);
  EXPECT_EQ(TimeHelper::BJZeroTimeNextWeek(), sundayUtc + 86400 + 10 * 3600);
  // The local Sunday began at 10:00 UTC, five and a half hours before now.
  EXPECT_EQ(TimeHelper::BJZeroTimeCurrentDay(now), sundayUtc + 10 * 3600);
  EXPECT_EQ(TimeHelper::GetDateTime(now).Hour(), 5);
  // On a Monday the next week is seven days later.
  const std::int64_t mondayNoon = sundayUtc + 86400 + 22 * 3600;  // Monday 12:00 local
  // The time is passed in, so the clock, still on Sunday, plays no part. From Monday 8 January the
  // answer is Monday 15 January, 00:00 local.
  EXPECT_EQ(TimeHelper::BJZeroTimeNextWeek(mondayNoon), sundayUtc + 8 * 86400 + 10 * 3600);
  // December rolls into January.
  const std::int64_t dec = TimeHelper::DaysFromCivil(2023, 12, 31) * 86400 + 36000 + 3600;
  // The input is 11:00 UTC, 01:00 local on 31 December; the answer is 1 January 00:00 local, 10:00
  // UTC.
  EXPECT_EQ(TimeHelper::BJZeroTimeNextMonth(dec), TimeHelper::DaysFromCivil(2024, 1, 1) * 86400 + 36000);
}

TEST_F(ServerTimeTest, FixedZoneDayStartWeekTestAndTexts) {
  // Time 0 is 08:00 in UTC+8, so its day began 28800 s earlier; 57600 is itself a midnight there
  // and comes back unchanged.
  EXPECT_EQ(TimeHelper::GetStartOfDayTimestamp(0), -28800);
  EXPECT_EQ(TimeHelper::GetStartOfDayTimestamp(57600), 57600);
  EXPECT_THROW(TimeHelper::GetWeekdayZeroTime(0), std::invalid_argument);
  EXPECT_THROW(TimeHelper::GetWeekdayZeroTime(8), std::invalid_argument);
  // 90061 = 25 * 3600 + 60 + 1: hours run past 24 instead of turning into days.
  EXPECT_EQ(TimeHelper::GetHourTimeStr(90061), "25:01:01");

  core::GameTime::SetTimeZone(core::TimeSpan::FromSeconds(0));
  const std::int64_t sunday = TimeHelper::DaysFromCivil(2024, 1, 7) * 86400 + 3600;
  // Weeks run from Sunday to Saturday here, unlike the Monday start of GetWeekdayZeroTime: Sunday
  // goes with the Monday after it, not with the Saturday before.
  EXPECT_TRUE(TimeHelper::AreInSameWeek(sunday, sunday + 86400));
  EXPECT_FALSE(TimeHelper::AreInSameWeek(sunday, sunday - 86400));
  EXPECT_TRUE(TimeHelper::AreInSameWeek(sunday + 86400, sunday + 6 * 86400));

  // The expected texts show which tips are used: a part that is zero is left out, so 60 minutes
  // gives the hour tip alone.
  EXPECT_EQ(TimeHelper::ConvertMinutes(5), "<TextPerMinute>");
  EXPECT_EQ(TimeHelper::ConvertMinutes(60), "<TextPerHour>");
  EXPECT_EQ(TimeHelper::ConvertMinutes(61), "<TextPerHour><TextPerMinute>");
}

// Gives each unit a distinct text with a {0} placeholder; the slash in the hour text is there to
// be dropped by the formatter.
class TimeTextsUi : public RecordingSessionUi {
 public:
  std::string SystemTip(std::string_view key) override {
    if (key == "TextPerHour") return "{0}h/";
    if (key == "TextPerMinute") return "{0}m";
    if (key == "ClanTimeDay") return "{0}d";
    if (key == "ClanTimeHour") return "{0}h";
    return "{0}min";
  }
};

TEST_F(ServerTimeTest, DurationTextsFormatTheirTipsAndDropSlashes) {
  SessionHooks::SetUi(std::make_shared<TimeTextsUi>());
  EXPECT_EQ(TimeHelper::ConvertMinutes(125), "2h5m");
  clock_.SetServerTime(1'700'000'000 * kServerTimeNs);
  const std::int64_t now = 1'700'000'000;
  // Ages are capped at seven days, so 30 days reads "7d"; the cases below round down to the
  // largest whole unit.
  EXPECT_EQ(TimeHelper::GetTimeName(now - 30 * 86400), "7d");
  EXPECT_EQ(TimeHelper::GetTimeName(now - 2 * 86400 - 5), "2d");
  EXPECT_EQ(TimeHelper::GetTimeName(now - 3 * 3600 - 5), "3h");
  EXPECT_EQ(TimeHelper::GetTimeName(now - 125), "2min");
}

// The day helpers take the server's times (end times, login times), which may lie at the ends of
// the 64-bit range: the days and midnights of such times are held at the ends instead of
// overflowing, and the times in range keep their days.
TEST_F(ServerTimeTest, DayHelpersHoldTimesAtTheEndsOfTheRange) {
  SessionHooks::SetUi(std::make_shared<TimeTextsUi>());
  ServerTimeHelper::SerTzong = 28800;
  core::GameTime::SetTimeZone(core::TimeSpan::FromHours(8));
  clock_.SetServerTime(1'700'000'000 * kServerTimeNs);
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  struct Case {
    const char* what;
    std::int64_t got, expected;
  };
  // kMax is 55807 s into its UTC day and 84607 s into its UTC+8 day, so the following midnight
  // would lie 1793 s beyond the range.
  const std::int64_t topDay = (kMax / 86400) * 86400 - 28800;  // the last midnight the range holds
  // The rows after the top expect the held end moved back by the zone's 28800 s. For -100000,
  // local time is -71200, which rounds down to day -1: -86400 - 28800 = -115200. Rounding toward
  // zero would give -28800, later than the time itself.
  const Case cases[] = {
      {"fixed-zone day of the top", TimeHelper::GetStartOfDayTimestamp(kMax), topDay},
      {"fixed-zone day of the bottom", TimeHelper::GetStartOfDayTimestamp(kMin), kMin},
      {"start of day of the top", TimeHelper::GetStartOfDayTimestamp(kMax), topDay},
      {"server midnight of the top", TimeHelper::BJZeroTimeCurrentDay(kMax), topDay},
      {"server midnight after the top", TimeHelper::BJZeroTimeNextDay(kMax), kMax - 28800},
      {"server midnight of the bottom", TimeHelper::BJZeroTimeCurrentDay(kMin), kMin},
      {"next week of the top", TimeHelper::BJZeroTimeNextWeek(kMax), kMax - 28800},
      {"in range", TimeHelper::GetStartOfDayTimestamp(57600 + 5), 57600},
      // Before 1970-01-01 00:00 UTC+8 the day start still lies at or before the time, never after it.
      {"day before the epoch's", TimeHelper::GetStartOfDayTimestamp(-100000), -115200},
      {"midnight before the epoch's", TimeHelper::GetStartOfDayTimestamp(-115200), -115200},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  // The true difference, 2^64 - 1 s, does not fit in 64 signed bits, so it is held at kMax before
  // the division into days.
  EXPECT_EQ(TimeHelper::GetTwoTimeDiffDays(kMin, kMax), static_cast<double>(kMax) / 86400.0);
  EXPECT_EQ(TimeHelper::GetTimeName(kMin), "7d");
  EXPECT_FALSE(TimeHelper::AreInSameWeek(kMax, kMin));
  EXPECT_TRUE(TimeHelper::AreInSameWeek(kMax, kMax - 1));
  // The expected value is the date of the largest tick count, where a time too large for ticks is
  // held.
  EXPECT_EQ(TimeHelper::GetDateTime(kMax).ToUnixTimeSeconds(),
            (core::DateTimeOffset::FromUtcTicks(kMax, {})).ToUnixTimeSeconds());
}

}  // namespace
}  // namespace net
