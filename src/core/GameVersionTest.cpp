/*
 * Checks parsing, showing, comparing and the byte form of versions against fixed values. The tests
 * share the static timeZoneOffset, which the expected build times need at 0, so the test that
 * changes it also puts it back.
 */
#include "core/GameVersion.h"

#include <gtest/gtest.h>

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"

namespace core {
namespace {

TEST(GameVersionTest, ParsesNumbersAndTheBuildTime) {
  struct Case {
    const char* text;
    std::uint16_t major, minor, revised;
    std::uint32_t timestamp;
    const char* shown;
  };
  // 2024-06-01 12:30 UTC is 1717245000.
  const Case cases[] = {
      {"1.2", 1, 2, 0, 0, "1.2.0"},
      {"1.2.3", 1, 2, 3, 0, "1.2.3"},
      {"1.2.3-202406011230", 1, 2, 3, 1717245000u, "1.2.3-202406011230"},
      {"1.2.3.202406011230", 1, 2, 3, 1717245000u, "1.2.3-202406011230"},
      {"1.x.3", 1, 0, 3, 0, "1.0.3"},
      {"1.2.3-beta", 1, 2, 3, 0, "1.2.3"},
      {"1.2.3-202413011230", 1, 2, 3, 0, "1.2.3"},  // month 13
      {"1.2.3-4-5", 1, 2, 3, 0, "1.2.3"},           // parts after the fourth are ignored
      {"70000.1.1", 0, 1, 1, 0, "0.1.1"},           // does not fit 16 bits: unreadable, 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto v = GameVersion::Make(c.text);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Major, c.major);
    EXPECT_EQ(v->Minor, c.minor);
    EXPECT_EQ(v->Revised, c.revised);
    EXPECT_EQ(v->Timestamp, c.timestamp);
    EXPECT_EQ(v->ToString(), c.shown);
  }
  // Starts with a value, so the checks below show that a failed Parse clears it.
  std::optional<GameVersion> out = GameVersion{};
  EXPECT_FALSE(GameVersion::Parse("", out));
  EXPECT_FALSE(out);
}

TEST(GameVersionTest, TimeZoneOffsetMovesParsedAndShownBuildTimesAlike) {
  GameVersion::timeZoneOffset = 8;
  const auto v = GameVersion::Make("2.0.0-202406011230");
  // Back to 0 before the assertion, which would leave the test at once and otherwise let the
  // offset reach later tests.
  GameVersion::timeZoneOffset = 0;
  ASSERT_TRUE(v);
  // 12:30 at offset 8 is 04:30 UTC, 28800 seconds earlier.
  EXPECT_EQ(v->Timestamp, 1717245000u - 8 * 3600);
  GameVersion::timeZoneOffset = 8;
  EXPECT_EQ(v->ToString(), "2.0.0-202406011230");
  GameVersion::timeZoneOffset = 0;
}

TEST(GameVersionTest, ComparesWithoutSignAndAgainstNone) {
  const GameVersion a = *GameVersion::Make("1.2.9");
  const GameVersion b = *GameVersion::Make("1.2.0");
  EXPECT_EQ(a.Compare(&b, false), 1);
  EXPECT_EQ(b.Compare(&a, false), -1);
  EXPECT_EQ(a.CompareAppVersion(b), 0);
  EXPECT_EQ(GameVersion::Empty.Compare(nullptr, true), 0);
  EXPECT_EQ(b.Compare(nullptr, false), 1);
  const GameVersion later = *GameVersion::Make("1.2.0-202406011230");
  // The same pair is equal or ordered depending on the flag: b has build time 0, which sorts
  // before a known one.
  EXPECT_EQ(b.Compare(&later, false), 0);
  EXPECT_EQ(b.Compare(&later, true), -1);
  EXPECT_TRUE(GameVersion{}.IsEmpty());
  GameVersion stamped;
  stamped.Timestamp = 5;
  EXPECT_TRUE(stamped.IsEmpty());  // the build time is not looked at
  GameVersion copy = a;
  copy.CopyFrom(nullptr);
  EXPECT_EQ(copy, GameVersion{});
}

TEST(GameVersionTest, SerialisesAsFourVariableLengthNumbers) {
  GameVersion v;
  v.Major = 1;
  v.Minor = 300;
  v.Revised = 0;
  v.Timestamp = 1717245000u;
  BinaryWriter writer;
  v.Serialize(writer);
  const std::vector<std::uint8_t> bytes = writer.Release();
  // Each byte holds 7 bits, lowest first, with the high bit set when more follow. 300 is 2 * 128 +
  // 44, so it becomes 0xAC (44 + 128) and 0x02; the zero still takes one byte, and the build time
  // takes the last five.
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x01, 0xAC, 0x02, 0x00, 0xC8, 0xA8, 0xEC, 0xB2, 0x06}));
  BinaryReader reader(bytes);
  GameVersion back;
  back.Deserialize(reader);
  EXPECT_EQ(back, v);
}

}  // namespace
}  // namespace core
