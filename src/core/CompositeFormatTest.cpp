/*
 * Checks the formatter through its public calls, comparing exact output text. The number cases run
 * from a table, one argument each, while the bad placeholders share a single text argument, so a
 * failure prints the format that caused it. Dates and durations go both straight to their own
 * formatters and through Format, because the two routes treat a bad pattern differently: one
 * writes the pattern, the other the whole placeholder. The last test covers a second rounding rule
 * that the specifiers do not use.
 */
#include "core/CompositeFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

// One row of the number table: the format, its only argument (index 0) and the exact text wanted.
struct CfCase {
  const char* format;
  FormatArg arg;
  const char* expected;
};

TEST(CompositeFormatTest, NumbersUnderStandardAndCustomSpecifiers) {
  // Rounding and sign rules show in the rows: p0 turns 0.125 into 12.5 and then 13%, D3 pads the
  // digits of -7 without counting the sign (-007), and the second section of "0;(0)" replaces the
  // minus, so -5 gives (5).
  const CfCase cases[] = {
      // General form: integers as digits, doubles as their shortest round-trip text.
      {"{0}", FormatArg(12), "12"},
      {"{0}", FormatArg(-200000LL), "-200000"},
      {"{0}", FormatArg(1.23), "1.23"},
      {"{0}", FormatArg(12.345f), "12.345"},
      {"{0}", FormatArg(10.0), "10"},
      {"{0}", FormatArg(1e16), "1E+16"},
      {"{0}", FormatArg(0.00001), "1E-05"},
      {"{0}", FormatArg(true), "True"},
      {"{0}", FormatArg("text"), "text"},
      {"[{0}]", FormatArg(nullptr), "[]"},
      // Standard specifiers.
      {"{0:f0}", FormatArg(-20.0), "-20"},
      {"{0:f0}", FormatArg(2.5), "3"},       // half away from zero
      {"{0:F2}", FormatArg(1.005), "1.00"},  // the binary value lies below the half
      {"{0:f0}", FormatArg(1234LL), "1234"},
      {"{0:N2}%", FormatArg(12.5), "12.50%"},
      {"{0:N0}", FormatArg(1234567.0), "1,234,567"},
      {"{0:p0}", FormatArg(0.125), "13%"},
      {"{0:P1}", FormatArg(0.5), "50.0%"},
      {"{0:d2}", FormatArg(5), "05"},
      {"{0:D3}", FormatArg(-7), "-007"},
      {"{0:X}", FormatArg(255), "FF"},
      {"{0:G3}", FormatArg(1234.5), "1.23E+03"},
      // Custom patterns.
      {"{0:0.00000}", FormatArg(12.3456), "12.34560"},
      {"{0:0.00000}", FormatArg(-20.0), "-20.00000"},
      {"{0:00}", FormatArg(5), "05"},
      {"{0:00}", FormatArg(123), "123"},
      {"{0:0.#}天", FormatArg(1.25), "1.3天"},
      {"{0:0.#}天", FormatArg(2.0), "2天"},
      {"{0:#,##0.0}", FormatArg(12345.67), "12,345.7"},
      {"{0:0%}", FormatArg(0.5), "50%"},
      {"{0:0;(0)}", FormatArg(-5), "(5)"},
      {"{0:'#'0}", FormatArg(7), "#7"},
      // Alignment.
      {"[{0,4}]", FormatArg(7), "[   7]"},
      {"[{0,-4}]", FormatArg(7), "[7   ]"},
  };
  for (const CfCase& c : cases) {
    // The stored argument goes in as a span of one, which picks the non-template overload and
    // avoids wrapping it again.
    EXPECT_EQ(CompositeFormat::Format(c.format, std::span<const FormatArg>(&c.arg, 1)), c.expected) << c.format;
  }
}

TEST(CompositeFormatTest, ABadPlaceholderIsWrittenAsItStands) {
  EXPECT_EQ(CompositeFormat::Format("{0}天{1}小时", 3, 4), "3天4小时");
  EXPECT_EQ(CompositeFormat::Format("{0:00}:{1:00}:{2:00}", 1, 2, 5), "01:02:05");
  // Doubled braces become single ones and are not read again, so the escaped "{0}" survives beside
  // the real placeholder.
  EXPECT_EQ(CompositeFormat::Format("{{0}} {0}", 1), "{0} 1");
  const struct {
    const char* format;
    const char* expected;
  } bad[] = {
      {"{1} and {0}", "{1} and a"},  // no such argument
      {"{0", "{0"},                  // never closed
      {"{x}", "{x}"},                // not a number
      {"{}", "{}"},
      {"lone } brace", "lone } brace"},
      {"{0:D2}", "a"},  // a text ignores its specifier
      {"{0,}", "{0,}"},
      {"{99999999}", "{99999999}"},
      {"%s %n {0}", "%s %n a"},  // printf directives are plain text
  };
  for (const auto& b : bad) EXPECT_EQ(CompositeFormat::Format(b.format, "a"), b.expected) << b.format;
  EXPECT_EQ(CompositeFormat::Format("{0:D2}", 1.5), "{0:D2}");  // a specifier the number cannot take
  EXPECT_EQ(CompositeFormat::Format("{0:Q}", 1.5), "{0:Q}");
  // An empty format gives an empty text; the surplus argument is ignored.
  EXPECT_EQ(CompositeFormat::Format("", 1), "");
}

TEST(CompositeFormatTest, DatesAndDurations) {
  // The date carries an 8-hour offset and 45 ms, which zzz shows as +08:00 and fff as 045.
  const DateTimeOffset t(2024, 3, 5, 14, 7, 9, TimeSpan::FromHours(8), 45);
  EXPECT_EQ(CompositeFormat::FormatDate(t, "yyyy-MM-dd"), "2024-03-05");
  EXPECT_EQ(CompositeFormat::FormatDate(t, "yyyy/MM/dd"), "2024/03/05");
  EXPECT_EQ(CompositeFormat::FormatDate(t, "HH\\:mm\\:ss"), "14:07:09");
  EXPECT_EQ(CompositeFormat::FormatDate(t, "HH:mm:ss.fff"), "14:07:09.045");
  EXPECT_EQ(CompositeFormat::FormatDate(t, "M/d h tt zzz"), "3/5 2 PM +08:00");
  // The first colon ends the argument number; the later ones belong to the date pattern.
  EXPECT_EQ(CompositeFormat::Format("[{0:HH:mm:ss.fff}] {1}", t, "line"), "[14:07:09.045] line");
  EXPECT_EQ(CompositeFormat::FormatDate(t, "ddd, MMM"), "Tue, Mar");

  const TimeSpan s = TimeSpan::FromSeconds(90000 + 125);  // 1 day, 1:02:05
  // hh counts hours within the day, so the full day is dropped here and appears only where the
  // pattern has d or dd.
  EXPECT_EQ(CompositeFormat::FormatSpan(s, "hh\\:mm\\:ss"), "01:02:05");
  EXPECT_EQ(CompositeFormat::FormatSpan(s, "dd\\:hh\\:mm\\:ss"), "01:01:02:05");
  EXPECT_EQ(CompositeFormat::FormatSpan(s, "d\\天hh\\时mm\\分"), "1天01时02分");
  EXPECT_EQ(CompositeFormat::FormatSpan(s, "\\/hh\\:mm\\:ss"), "/01:02:05");
  EXPECT_EQ(CompositeFormat::FormatSpan(TimeSpan::FromSeconds(65), "mm\\:ss"), "01:05");
  EXPECT_EQ(CompositeFormat::FormatSpan(TimeSpan::FromSeconds(65), "ss\\秒"), "05秒");
  EXPECT_EQ(CompositeFormat::FormatSpan(s, "c"), "1.01:02:05");
  // An unescaped separator is no duration pattern: the pattern shows as written.
  EXPECT_EQ(CompositeFormat::FormatSpan(s, "hh:mm"), "hh:mm");
  EXPECT_FALSE(CompositeFormat::TryFormatSpan(s, "hh:mm"));
  EXPECT_EQ(CompositeFormat::Format("{0:hh\\:mm}", s), "01:02");
  // Through Format the braces and index come back too, not just the pattern.
  EXPECT_EQ(CompositeFormat::Format("{0:hh:mm}", s), "{0:hh:mm}");
  // Hostile lengths and extremes give a text, never a fault.
  EXPECT_EQ(CompositeFormat::FormatSpan(TimeSpan(INT64_MIN), "hh").size(), 2u);
  EXPECT_FALSE(CompositeFormat::TryFormatSpan(s, "ddddddddd"));
  EXPECT_FALSE(CompositeFormat::TryFormatDate(t, "ffffffff"));
  EXPECT_EQ(CompositeFormat::Format("{0:E2}", -1234.5), "-1.23E+003");
  // 1e308 has 309 integer digits; the point and 99 decimals bring the length to 409.
  EXPECT_EQ(CompositeFormat::Format("{0:F99}", 1e308).size(), 309u + 1 + 99);
  // The magnitude of INT64_MIN does not fit in int64, so negating it as a signed number would
  // overflow.
  EXPECT_EQ(CompositeFormat::Format("{0:N0}", INT64_MIN), "-9,223,372,036,854,775,808");
}

TEST(CompositeFormatTest, RoundHalfEvenIsThePlatformsRound) {
  EXPECT_DOUBLE_EQ(CompositeFormat::RoundHalfEven(2.5, 0), 2.0);
  EXPECT_DOUBLE_EQ(CompositeFormat::RoundHalfEven(3.5, 0), 4.0);
  // 0.25 is exact in binary, so it is a true tie and goes to the even 0.2; 1.26 below is no tie
  // and simply rounds up.
  EXPECT_DOUBLE_EQ(CompositeFormat::RoundHalfEven(0.25, 1), 0.2);
  EXPECT_DOUBLE_EQ(CompositeFormat::RoundHalfEven(1.26, 1), 1.3);
}

}  // namespace
}  // namespace core
