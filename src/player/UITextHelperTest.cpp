/*
 * Pins the exact strings the text helpers produce: money, counts, power, times, names, markup,
 * tips, attribute values and a region card. The fixture loads a few text rows before each test,
 * and the tests call the helpers and compare whole strings, so scaling, rounding and missing-row
 * fallbacks are checked together. Some tests also replace static state such as the clock, the unit
 * list, the time zone or the tip callback. The fixture puts back only the clock and unloads two
 * tables; the tests restore the rest themselves.
 */
#include "player/UITextHelper.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "config/AttributeTextTable.h"
#include "config/SystemTipID.h"
#include "config/SystemTipTable.h"
#include "core/GameTime.h"
#include "core/testing/LogCapture.h"
#include "data/params/Player.h"
#include "platform/engine/testing/TestPlayer.h"
#include "player/AttrConfigHelper.h"
#include "player/UnitRegionInfo.h"
#include "player/testing/PlayerTestBed.h"

namespace player {

namespace {

class TextFormatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The patterns chain: grade 3 turns "Quality_{0}" into the key "Quality_3", whose own row
    // gives "Epic".
    PlayerTestBed::LoadTexts(
        "QulityNameFormat,Quality_{0}\nQuality_3,Epic\nMasterAttrName,All {0}\n"
        "MasterAttrName2,{0}: {1}\nXStar,{0}★\n");
  }
  void TearDown() override {
    config::SystemTipTable::Instance().Unload();
    config::AttributeTextTable::Instance().Unload();
    UITextHelper::Now = savedNow_;
  }
  // Captured when the fixture is constructed, before any test body runs, so TearDown can restore
  // the clock even if a fatal assertion ends the body early.
  std::int64_t (*savedNow_)() = UITextHelper::Now;
};

TEST_F(TextFormatsTest, MoneyAmounts) {
  const struct {
    long long value;
    const char* expected;
  } cases[] = {
      {9999, "9999"},
      {10000, "1万"},
      {12345, "1.23万"},
      {-12345, "-1.24万"},  // the floor goes away from zero
      {9999999, "999.99万"},
      {99999999, "9999.9万"},  // BigMoneyFormat2 keeps one decimal
      {123456789, "1.23亿"},
      {123456789012LL, "1234.5亿"},  // BigMoneyFormat4
      {10000000000000000LL, "10000兆"},
  };
  for (const auto& c : cases) EXPECT_EQ(UITextHelper::GetMoney(static_cast<std::int64_t>(c.value)), c.expected) << c.value;
  // 10^16 gets its own unit here, while GetMoney above stays at the 10^12 unit and shows 10000 of
  // them.
  EXPECT_EQ(UITextHelper::GetMoneyUnitConversion(10000000000000000LL), "1京");
  EXPECT_EQ(UITextHelper::GetMoney(12.0, false), "12");
  EXPECT_EQ(UITextHelper::GetMoney(12.75, true), "12");
  // 12.25 is exact in binary, so this is a true tie and the even digit 2 wins over 3.
  EXPECT_EQ(UITextHelper::GetMoney(12.25, false), "12.2");  // ties to even
  EXPECT_EQ(UITextHelper::GetMoney(-3.5, true), "-3");      // truncated toward zero
  EXPECT_EQ(UITextHelper::GetMoney(12345.0, false), "1.23万");
  // Whole figures beyond the int64 are written without converting them to one.
  for (double huge : {1e300, -1e300, 9223372036854775808.0}) {
    SCOPED_TRACE(huge);
    // 2^63 is the first double above the int64 range, and casting it would be undefined behaviour.
    // Only a non-empty text is required, not its digits.
    for (bool rounding : {false, true}) EXPECT_FALSE(UITextHelper::GetMoney(huge, rounding).empty());
  }
}

TEST_F(TextFormatsTest, ItemCountsInSinglePrecision) {
  EXPECT_EQ(UITextHelper::GetItemNumCore(9999), "9999");
  EXPECT_EQ(UITextHelper::GetItemNumCore(12345), "1.2w");
  // Floats near 10^8 are 8 apart, so 99999999 becomes 100000000. The unit still follows the
  // integer, which is below 10^8, hence 10000w and not 1y.
  EXPECT_EQ(UITextHelper::GetItemNumCore(99999999), "10000w");  // 99999999 rounds up to 10^8 first
  EXPECT_EQ(UITextHelper::GetItemNumCore(123456789), "1.2y");
  // Negative counts are floored as well (-1.2345 to -1.3) and wrapped in a colour tag.
  EXPECT_EQ(UITextHelper::GetItemNumCore(-12345), "[color=#f74646]-1.3w[/color]");
  EXPECT_EQ(UITextHelper::GetAwardTipItemNum(5), "+5");
  EXPECT_EQ(UITextHelper::GetAwardShowItemNum(12345), "x1.2w");
  EXPECT_EQ(UITextHelper::GetItemNum(424242, 77), "77");  // no Item row
}

// The six characters include the decimal point: 12.3456 is cut to 12.345 and 1234.5678 to 1234.5,
// without rounding up.
TEST_F(TextFormatsTest, PowerTextsCutToSixCharacters) {
  EXPECT_EQ(UITextHelper::GetFight(static_cast<std::int64_t>(99999)), "99999");
  EXPECT_EQ(UITextHelper::GetFight(static_cast<std::int64_t>(123456)), "12.345万");
  EXPECT_EQ(UITextHelper::GetFight(static_cast<std::int64_t>(12345678)), "1234.5万");
  EXPECT_EQ(UITextHelper::GetFight(static_cast<std::int64_t>(100000000)), "1亿");
  EXPECT_EQ(UITextHelper::GetFight(static_cast<std::int64_t>(-200000)), "-200000");  // never scaled
  // The double overload scales by magnitude, so the same -200000 that the integer overload prints
  // in full becomes -20 units here.
  EXPECT_EQ(UITextHelper::GetFight(-200000.0, "{0:f0}"), "-20万");
  EXPECT_EQ(UITextHelper::GetFight(999.4, "{0:f0}"), "999");
  EXPECT_EQ(UITextHelper::GetDamage(1500000.0), "150万");
  // This variant already scales from 10000, where GetFight still shows 99999 in full.
  EXPECT_EQ(UITextHelper::GetStudentAndPetFight(12345), "1.2345万");
  EXPECT_EQ(UITextHelper::GetStudentAndPetFight(9999), "9999");
  EXPECT_EQ(UITextHelper::GetTipFight(123456.0), "12.345W");
  EXPECT_EQ(UITextHelper::GetTipFight(200.0), "200");
  EXPECT_EQ(UITextHelper::GetTipFight(0), "0");
}

// Digits below the unit are dropped: 123456789 gives 123M. Scaling starts at 10000, not at 1000,
// and zero gets no plus sign.
TEST_F(TextFormatsTest, CompactNumbersWithTheBuiltInUnits) {
  const struct {
    long long value;
    bool plus;
    const char* expected;
  } cases[] = {
      {9999, false, "9999"}, {10000, false, "10K"}, {123456789, false, "123M"},
      {5, true, "+5"},       {0, true, "0"},        {-12000, true, "-12K"},
  };
  for (const auto& c : cases) EXPECT_EQ(BigNumberHelper::Format(c.value, c.plus), c.expected) << c.value;
  // The unit list is static and TearDown leaves it alone. The check in between is an EXPECT, so a
  // mismatch still reaches the line that restores it.
  const auto saved = config::ClientParameterTable::FormatBigNumbers;
  config::ClientParameterTable::FormatBigNumbers = {"{0}", "{0}千"};
  EXPECT_EQ(BigNumberHelper::Format(123456789, false), "123456千");  // no unit beyond the last
  config::ClientParameterTable::FormatBigNumbers = saved;
}

// Upper bounds are inclusive: 3600 seconds still reads as 60 minutes and 604800 as 7 days, and one
// second more moves to the next wording.
TEST_F(TextFormatsTest, TimesAndDates) {
  const struct {
    long long seconds;
    const char* expected;
  } durations[] = {
      {60, "just now"}, {61, "1 min ago"}, {3600, "60 min ago"}, {3601, "1 h ago"}, {604800, "7 d ago"}, {604801, "long ago"},
  };
  for (const auto& d : durations) EXPECT_EQ(UITextHelper::GetTimeStampWithDuration(d.seconds), d.expected) << d.seconds;
  EXPECT_EQ(UITextHelper::GetTimeStamp_Speed(3660), "1h1m");
  EXPECT_EQ(UITextHelper::GetTimeStamp_Speed(0), "");
  EXPECT_EQ(UITextHelper::GetTimeStamp_Speed(59), "0m");
  // 90000 = 86400 + 3600, one day and one hour.
  EXPECT_EQ(UITextHelper::GetTimeStamp_Speed(90000), "1d1h");
  EXPECT_EQ(UITextHelper::GetTimeStamp_Common(0), "");
  EXPECT_EQ(UITextHelper::GetTimeStamp_Common(7200), "2时");
  EXPECT_EQ(UITextHelper::GetTimeStamp_Common(172800), "2天");

  // Now is a plain function pointer, so the lambda can't capture anything and the fixed time has
  // to be a literal inside it.
  UITextHelper::Now = [] { return std::int64_t{1000000}; };
  EXPECT_EQ(UITextHelper::GetTimeStamp(1000000 - 120), "2 min ago");
  EXPECT_EQ(UITextHelper::GetExpiredTimeStamp(1000000 - 5), "<1m");  // already expired
  EXPECT_EQ(UITextHelper::GetExpiredTimeStamp(1000000 + 7200), "2h left");
  EXPECT_EQ(UITextHelper::GetExpiredTimeStamp(1000000 + 86401), "1d left");

  platform::TestPlayer player;
  // 1704124800 is 16:00 UTC on 1 January 2024, which is midnight at +8. The two checks sit on
  // either side of that date change.
  core::GameTime::SetTimeZone(core::TimeSpan::FromHours(8));
  EXPECT_EQ(UITextHelper::GetDateHHMMSS(1704124800 - 60), "2024-01-01");  // 23:59 in the server zone
  EXPECT_EQ(UITextHelper::GetDateHHMMSS(1704124800), "2024-01-02");
  // TearDown does not reset the zone, so it is set back here to keep later tests independent of
  // this one.
  core::GameTime::SetTimeZone(core::TimeSpan());
}

TEST_F(TextFormatsTest, TextsNamesAndMarkup) {
  EXPECT_EQ(UITextHelper::GetStr("NoSuchKey"), "NoSuchKey");
  // Without a row there is no pattern to fill, so the arguments are dropped and the key stands
  // alone.
  EXPECT_EQ(UITextHelper::GetStr("NoSuchKey", 1, 2), "NoSuchKey");
  EXPECT_FALSE(UITextHelper::HasStr("NoSuchKey"));
  EXPECT_EQ(UITextHelper::GetLevel(12, false), "Lv.12");
  // A broken row prints its placeholders as written and never fails.
  EXPECT_EQ(UITextHelper::GetStr("Broken", 7), "zz9x{9}");
  EXPECT_EQ(UITextHelper::GetHeroName("Ann", 0), "Ann");
  EXPECT_EQ(UITextHelper::GetHeroName("Ann", 2), "Ann +2");
  EXPECT_EQ(UITextHelper::GetQualityName(3), "Epic");
  EXPECT_EQ(UITextHelper::GetQualityName(4), "Quality_4");  // the pattern's key has no row
  // The race pattern has no row and shows its key, while "XStar" has one and gives 5★; the two are
  // joined directly.
  EXPECT_EQ(UITextHelper::GetRaceStarName(1, 5), "RaceNameFormat5★");
  EXPECT_EQ(UITextHelper::ChangeColor("x", ""), "x");
  EXPECT_EQ(UITextHelper::ChangeColor("x", "#fff"), "[color=#fff]x[/color]");
  EXPECT_EQ(UITextHelper::GetRichTextClickString("go", "#0f0"), "<a href=''>[Color=#0f0]go[/color]</a>");
  EXPECT_EQ(UITextHelper::GetStr(config::SystemTipID::TimeStampOneMinute), "just now");
  EXPECT_EQ(UITextHelper::TipKey(config::SystemTipID::UnknownError), "UnknownError");
  EXPECT_EQ(UITextHelper::GetStr(config::SystemTipID::UnknownError), "UnknownError");  // no row: the name
}

TEST_F(TextFormatsTest, SystemTipsShowTheirRowsText) {
  // "LoginReplace" has a row with empty text, which differs from having no row: the first shows no
  // tip, the second shows the id's name.
  PlayerTestBed::LoadTexts("LoginReplace,\nLoginGameError,Login failed: {0}\n");
  std::vector<std::string> shown;
  SystemTipHelper::ShowTip = [&](const std::string& text) { shown.push_back(text); };
  SystemTipHelper::Show(config::SystemTipID::LoginReplace);  // an empty text shows nothing
  SystemTipHelper::Show(config::SystemTipID::UnknownError);  // no row: the name
  SystemTipHelper::Show(config::SystemTipID::LoginGameError, 503);
  SystemTipHelper::Show(config::SystemTipID::HostNodeError, 1);  // no row: the bare name
  // The static callback holds a reference to the local vector, so it must be cleared before this
  // test returns.
  SystemTipHelper::ShowTip = nullptr;
  EXPECT_EQ(shown, (std::vector<std::string>{"UnknownError", "Login failed: 503", "HostNodeError"}));
}

TEST_F(TextFormatsTest, RegionCardEscapesTheOtherPlayersName) {
  PlayerTestBed::LoadTexts("ServerName,S{0}\n");
  UnitRegionInfo card("card");
  card.AddChild(std::make_shared<platform::GTextField>("serviceName"));
  card.AddChild(std::make_shared<platform::GRichTextField>("tribeName"));
  // Binding looks children up by name, so they have to be added before this call or the pointers
  // stay null.
  card.ConstructFromResource();
  // Fatal on purpose, because the lines below dereference the pointer.
  ASSERT_NE(card._tribeName, nullptr);
  card.Assign("12", "[color=#f00]Eve[/color]");
  EXPECT_EQ(card._serviceName->Text(), "S12");
  // The name arrives with colour markup; finding no "[color" proves the rich-text field received
  // it escaped.
  EXPECT_EQ(card._tribeName->Text().find("[color"), std::string::npos);
  UnitRegionInfo bare("bare");  // no children: nothing to fill
  bare.ConstructFromResource();
  bare.Assign("1", "x");
}

TEST_F(TextFormatsTest, AttributeNamesAndValues) {
  LoadCsvText(config::AttributeTextTable::Instance(),
              "Attr,Index,Name,ValueStyle1,IsAbs\nstring,int32,string,string,bool\nattr,index,name,vs,abs\n,,,,\n"
              "Attack,0,攻击,,false\nAttackPct,6,攻击加成,{0:p0},false\nHPMax,1,生命,{0},true\n");
  EXPECT_EQ(UITextHelper::GetAttrName("Attack", false), "攻击");
  EXPECT_EQ(UITextHelper::GetAttrName("Attack", true), "All 攻击");
  EXPECT_EQ(UITextHelper::GetAttrName("Dodge", false), "Dodge");
  EXPECT_EQ(UITextHelper::GetAttrName(6, false), "攻击加成");
  // 12.5% goes up to 13%, so this tie rounds away from zero, unlike the ties-to-even money text.
  EXPECT_EQ(UITextHelper::GetAttrValue("AttackPct", core::FormatArg(0.125)), "13%");
  EXPECT_EQ(UITextHelper::GetAttrValue("HPMax", core::FormatArg(2500000.0)), "250万");  // IsAbs: a power text
  EXPECT_EQ(UITextHelper::GetAttrValue("Attack", core::FormatArg(12.5)), "12.5");
  EXPECT_EQ(UITextHelper::GetAttrValueByAttrIdx(6, core::FormatArg(0.5)), "50%");
  // No mixed attribute has index 77, so the number itself serves as the name.
  EXPECT_EQ(UITextHelper::GetMixedAttrName(77, false), "77");

  AttrCell a;
  a.name = "Attack";
  a.before = AttrValue::Double(150);
  AttrCell b;
  b.name = "AttackPct";
  b.before = AttrValue::Double(0.1);
  // Each cell goes through "MasterAttrName2", and the cells are joined with a single space.
  EXPECT_EQ(UITextHelper::GetAttrText({a, b}), "攻击: 150 攻击加成: 10%");
  EXPECT_EQ(UITextHelper::GetAttrText({}), "");
  // A whole value at the int64's ends (a double of 2^63 at the top) is held there.
  for (std::int64_t v : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::lowest()}) {
    SCOPED_TRACE(v);
    a.before = AttrValue::Int(v);
    EXPECT_EQ(UITextHelper::GetAttrStr(a), UITextHelper::GetStr("MasterAttrName2", "攻击", std::to_string(v)));
  }
}

// Money and attribute figures past the int64 are shown held at its ends (NaN as 0) and log no
// refusal, however often a screen redraws them.
TEST_F(TextFormatsTest, ShownFiguresPastTheInt64AreHeldWithoutARefusal) {
  using L = std::numeric_limits<std::int64_t>;
  const double inf = std::numeric_limits<double>::infinity();
  // Must exist before the first call so that warnings from any redraw are counted at the end.
  core::LogCapture log;
  for (int redraw = 0; redraw < 3; ++redraw) {
    // The last value is -(2^63 + 2048), the nearest double below the int64 minimum.
    for (double huge : {1e300, -1e300, 9223372036854775808.0, -9223372036854777856.0}) {
      SCOPED_TRACE(huge);
      for (bool rounding : {false, true}) EXPECT_FALSE(UITextHelper::GetMoney(huge, rounding).empty());
    }
  }
  EXPECT_EQ(UITextHelper::GetMoney(-0.0, false), "0");
  // Truncation comes before the unit is chosen; rounding up to 10000 would have switched to the
  // unit text.
  EXPECT_EQ(UITextHelper::GetMoney(9999.9, true), "9999");

  LoadCsvText(config::AttributeTextTable::Instance(),
              "Attr,Index,Name,ValueStyle1,IsAbs\nstring,int32,string,string,bool\nattr,index,name,vs,abs\n,,,,\n"
              "Attack,0,攻击,,false\n");
  const struct {
    double value;
    std::int64_t shown;
  } cases[] = {
      {std::nan(""), 0},
      {inf, L::max()},
      {-inf, L::min()},
      {-0.0, 0},
      {1e300, L::max()},
      {-1e300, L::min()},
      {9223372036854775808.0, L::max()},
      {-9223372036854775808.0, L::min()},
      {-9223372036854777856.0, L::min()},
      {12.9, 12},
  };
  AttrCell cell;
  cell.name = "Attack";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Aggregate initialisation puts a raw double, even NaN or infinity, into a value of Int kind.
    // The text must clamp it, or truncate it as with 12.9 to 12.
    cell.before = AttrValue{AttrValue::Kind::Int, c.value};
    for (int redraw = 0; redraw < 3; ++redraw) EXPECT_EQ(UITextHelper::GetAttrStr(cell), "攻击: " + std::to_string(c.shown));
  }
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "[ServerNumber]"), 0u);
  EXPECT_EQ(log.ErrorCount(), 0u);
}

}  // namespace
}  // namespace player
