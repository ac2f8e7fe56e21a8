/*
 * Checks which text key a span selects and which numbers go into it, using a small tip table in
 * place of the real texts. The table is shared by the process, so it is loaded before each test
 * and unloaded after it.
 */
#include "camp/base/TimeViewHelper.h"

#include <gtest/gtest.h>

#include "config/SystemTipTable.h"
#include "platform/engine/testing/TestPlayer.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace {

constexpr std::int64_t S = TimeViewHelper::TicksPerSecond;

class TimeViewHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The texts show their arguments plainly, so the tests read which key and which parts.
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nname,content\n,\n"
                        "FormatTimeDayHourMinute,D{0} H{1} M{2}\nFormatTimeHourMinute,H{0} M{1}\n"
                        "FormatTimeMinuteSecond,M{0} S{1}\nTextMinute,M{0}\n");
  }
  void TearDown() override { config::SystemTipTable::Instance().Unload(); }
  platform::TestPlayer player_;
};

TEST_F(TimeViewHelperTest, EachOperationPicksItsKeyBySize) {
  struct Case {
    std::int64_t span;
    const char* text;  // GetTimeText
    const char* sec;   // GetTimeTextSec and GetTimeTextSec2
  };
  // The spans sit on the limits where the key changes: below zero, one hour, one day and two days.
  // The span of 47:59:59 is the last that GetTimeText writes in hours, H47 M59, while the other
  // two already write D1 H23 M59.
  const Case cases[] = {
      {-1 * S, "00:00:00", "00:00:00"},
      {-1, "00:00:00", "00:00:00"},
      {0, "M0", "M0 S0"},
      {59 * 60 * S + 59 * S, "M59", "M59 S59"},
      {3600 * S, "H1 M0", "H1 M0"},
      {(24 * 3600 + 30 * 60) * S, "H24 M30", "D1 H0 M30"},
      {(47 * 3600 + 59 * 60 + 59) * S, "H47 M59", "D1 H23 M59"},
      {48 * 3600 * S, "D2 H0 M0", "D2 H0 M0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeViewHelper::GetTimeText(c.span), c.text) << c.span;
    EXPECT_EQ(TimeViewHelper::GetTimeTextSec(c.span), c.sec) << c.span;
    EXPECT_EQ(TimeViewHelper::GetTimeTextSec2(c.span), c.sec) << c.span;
  }
}

TEST_F(TimeViewHelperTest, AMissingTextRowShowsTheKey) {
  // Without the table the lookup falls back to the key itself, so the result still tells which
  // branch was taken.
  config::SystemTipTable::Instance().Unload();
  EXPECT_EQ(TimeViewHelper::GetTimeText(5 * 60 * S), "TextMinute");
  EXPECT_EQ(TimeViewHelper::GetTimeTextSec(5 * 60 * S), "FormatTimeMinuteSecond");
}

}  // namespace
}  // namespace camp
