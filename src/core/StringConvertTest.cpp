/*
 * Pins down how core::StringConvert turns text into typed values and back, using GoogleTest. The
 * cases show unreadable scalar text giving a zero value rather than an error, while exceptions are
 * kept for duplicate dictionary keys and types with no converter. Tables of text and expected
 * value run through one shared helper; lists, dictionaries, tuples and registered converters are
 * checked directly, with elements following the same scalar rules. Two tests change state held by
 * StringConvert itself: one switches the enumeration case setting on and off again, the other must
 * register its converters before using them.
 */
#include "core/StringConvert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace core {
namespace {

// Members start at 1, so the zero value is no member.
enum class ConvertColor : std::int32_t { ColorRed = 1, ColorBlue = 2 };
// Zero is a real member here, so a failed read yields QualityLow and cannot be told from a
// successful one.
enum class ConvertQuality : std::int32_t { QualityLow = 0, QualityHigh = 5 };
// Covers the two awkward names: Item is nothing but the prefix, and Other does not carry it.
enum class ConvertItem : std::int32_t { ItemNone = 0, ItemGold = 1, Item = 2, Other = 3 };
enum class ConvertFlags : std::int32_t { None = 0, A = 1, B = 2, AB = 3 };
// The fixed underlying type makes casts such as 42 or -3 well defined even though there are no
// enumerators.
enum class ConvertUnnamed : std::int32_t {};

struct ConvertPoint {
  int x = 0;
  int y = 0;
  // EXPECT_EQ needs this equality, both for single points and for vectors of them.
  bool operator==(const ConvertPoint&) const = default;
};
// Gets no parser or formatter in these tests, so converting it either way is expected to throw
// InvalidCastException.
struct ConvertUnknown {
  int v = 0;
};

}  // namespace

// The unnamed namespace is closed before these specializations because they must be declared in a
// namespace that encloses EnumTraits. They also have to come before the tests that convert the
// enumerations.
template <>
struct EnumTraits<ConvertColor> {
  // The tests expect the prefix to be Color, not ColorType: "Red" reads as ColorRed and ColorRed
  // is written as "Red".
  static constexpr std::string_view Name = "ColorType";
  static constexpr EnumMember<ConvertColor> Members[] = {{"ColorRed", ConvertColor::ColorRed},
                                                         {"ColorBlue", ConvertColor::ColorBlue}};
};
template <>
struct EnumTraits<ConvertQuality> {
  static constexpr std::string_view Name = "Quality";
  static constexpr EnumMember<ConvertQuality> Members[] = {{"QualityLow", ConvertQuality::QualityLow},
                                                           {"QualityHigh", ConvertQuality::QualityHigh}};
};
template <>
struct EnumTraits<ConvertItem> {
  static constexpr std::string_view Name = "ItemType";
  static constexpr EnumMember<ConvertItem> Members[] = {{"ItemNone", ConvertItem::ItemNone},
                                                        {"ItemGold", ConvertItem::ItemGold},
                                                        {"Item", ConvertItem::Item},
                                                        {"Other", ConvertItem::Other}};
};
template <>
struct EnumTraits<ConvertFlags> {
  // No member starts with this name, so the members are read by their full names.
  static constexpr std::string_view Name = "Flags";
  static constexpr EnumMember<ConvertFlags> Members[] = {
      {"None", ConvertFlags::None}, {"A", ConvertFlags::A}, {"B", ConvertFlags::B}, {"AB", ConvertFlags::AB}};
};

namespace {

template <class T>
struct ConvertCase {
  const char* text;
  T expected;
};

// T has to be named at the call, since it cannot be deduced from a nested braced list. EXPECT_EQ
// does not stop the loop, so the remaining rows still run after a mismatch, and the quotes make
// empty or padded text visible in the message.
template <class T>
void ExpectReads(const std::vector<ConvertCase<T>>& cases) {
  for (const auto& c : cases) EXPECT_EQ(StringConvert::To<T>(c.text), c.expected) << '"' << c.text << '"';
}

// Surrounding whitespace and a single leading sign are accepted, but the rest must be digits to
// the end. A value out of range gives 0 and is not clamped to the nearest limit.
TEST(StringConvertTest, IntegersReadOrGiveZero) {
  ExpectReads<std::int32_t>({{"", 0},
                             {"abc", 0},
                             {"1.5", 0},
                             {" 12 ", 12},
                             {"\t+7\r\n", 7},
                             {"-7", -7},
                             {"007", 7},
                             {"2147483647", 2147483647},
                             {"2147483648", 0},  // overflow
                             {"-2147483648", std::numeric_limits<std::int32_t>::min()},
                             {"-2147483649", 0},
                             {"99999999999999999999999", 0},
                             {"0x10", 0},
                             {"1,000", 0},
                             {"1 2", 0},
                             {"- 5", 0},
                             {"--5", 0},
                             {"+-5", 0},
                             {"-", 0}});
  // Narrowing 70000 to 16 bits would leave 4464 (70000 - 65536), so the expected 0 shows that the
  // range is checked for the target type.
  ExpectReads<std::uint16_t>({{"70000", 0}, {"65535", 65535}, {"-0", 0}, {"-1", 0}, {"+3", 3}});
  // The 8-bit types are read as numbers, not as characters: "127" is 127.
  ExpectReads<std::int8_t>({{"127", 127}, {"128", 0}, {"-128", -128}, {"-129", 0}});
  ExpectReads<std::uint8_t>({{"255", 255}, {"256", 0}});
  ExpectReads<std::int16_t>({{"-32768", -32768}, {"32768", 0}});
  ExpectReads<std::uint32_t>({{"4294967295", 4294967295u}, {"4294967296", 0}});
  ExpectReads<std::int64_t>({{"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
                             {"9223372036854775808", 0},
                             {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()}});
  ExpectReads<std::uint64_t>({{"18446744073709551615", std::numeric_limits<std::uint64_t>::max()}, {"18446744073709551616", 0}});
}

// Unlike the integers, floating-point text may contain group commas, though not in front of the
// first digit. "inf" is refused, while "Infinity" is accepted.
TEST(StringConvertTest, FloatsReadOrGiveZero) {
  ExpectReads<double>({{"1.5", 1.5},
                       {" -2.5e3 ", -2500.0},
                       {"+1E-2", 0.01},
                       {"1,234.5", 1234.5},
                       {".5", 0.5},
                       {"5.", 5.0},
                       {"1e39", 1e39},
                       {"1e400", 0.0},  // overflow
                       {"", 0.0},
                       {"abc", 0.0},
                       {"1e", 0.0},
                       {",5", 0.0},
                       {"1.2.3", 0.0},
                       {"0x1p3", 0.0},
                       {"inf", 0.0}});
  // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the same text gives 0 here.
  ExpectReads<float>({{"0.1", 0.1f}, {"1e39", 0.0f}, {"-3.25", -3.25f}, {"Infinity", std::numeric_limits<float>::infinity()}});
  EXPECT_EQ(StringConvert::To<double>("-Infinity"), -std::numeric_limits<double>::infinity());
  // NaN compares unequal to itself, so it cannot be a row in an ExpectReads table.
  EXPECT_TRUE(std::isnan(StringConvert::To<double>("NaN")));
}

TEST(StringConvertTest, BoolsAndChars) {
  ExpectReads<bool>({{" TRUE ", true}, {"yes", false}, {"1", true}, {"0", false}, {"False", false}, {"", false}, {"2", false}});
  // Starts as true so that the check after the failed parse proves the output is overwritten with
  // false.
  bool result = true;
  EXPECT_FALSE(StringConvert::TryParseBool("yes", result));
  EXPECT_FALSE(result);
  // The return value tells whether the text was readable, not what it says: " 0 " succeeds and
  // yields false.
  EXPECT_TRUE(StringConvert::TryParseBool(" 0 ", result));
  EXPECT_FALSE(result);
  EXPECT_TRUE(StringConvert::TryParseBool("tRuE", result));
  EXPECT_TRUE(result);
  ExpectReads<char>({{"a", 'a'}, {"ab", '\0'}, {"", '\0'}});
}

TEST(StringConvertTest, ListsSplitAtEverySeparatorAndKeepEmptyPieces) {
  EXPECT_EQ(StringConvert::To<std::vector<std::string>>("a,b;c|d"), (std::vector<std::string>{"a", "b", "c", "d"}));
  // Splitting leaves the spaces in the pieces. Numeric elements tolerate them because the number
  // reader trims its own input.
  EXPECT_EQ(StringConvert::To<std::vector<std::string>>(" a , b"), (std::vector<std::string>{" a ", " b"}));
  EXPECT_EQ(StringConvert::To<std::vector<int>>("1,,2"), (std::vector<int>{1, 0, 2}));
  // The returning form treats empty text as one empty piece, which reads as 0; the filling form
  // below leaves the list empty instead.
  EXPECT_EQ(StringConvert::To<std::vector<int>>(""), (std::vector<int>{0}));
  EXPECT_EQ(StringConvert::To<std::vector<int>>("1,x,99999999999"), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(StringConvert::ToArray<float>("1.5|2"), (std::vector<float>{1.5f, 2.0f}));
  EXPECT_EQ(StringConvert::ToList<std::vector<bool>>("1;true;no"), (std::vector<bool>{true, true, false}));

  // The collection-filling forms: an empty text gives an empty collection, old content goes.
  std::vector<int> list = {9, 9};
  StringConvert::To("", list);
  EXPECT_TRUE(list.empty());
  StringConvert::To("3;4|5", list);
  EXPECT_EQ(list, (std::vector<int>{3, 4, 5}));
  // A given separator replaces the default ones: the pieces are "1" and "2,3", and the second is
  // no integer, so it becomes 0.
  StringConvert::To("1 2,3", list, " ");
  EXPECT_EQ(list, (std::vector<int>{1, 0}));

  EXPECT_TRUE(StringConvert::SplitValues("").empty());
  EXPECT_EQ(StringConvert::SplitValues("a,,b"), (std::vector<std::string_view>{"a", "", "b"}));
}

TEST(StringConvertTest, DictionariesTakeColonOrEqualsAndSkipPiecesWithout) {
  using TextMap = std::map<std::string, std::string>;
  // Only the first colon or equals sign divides key from value, so "d:3:4" gives key "d" with
  // value "3:4". The piece "c" has neither and is dropped.
  EXPECT_EQ(StringConvert::To<TextMap>("a:1,b=2,c,d:3:4"), (TextMap{{"a", "1"}, {"b", "2"}, {"d", "3:4"}}));
  EXPECT_EQ(StringConvert::ToDictionary<TextMap>(""), TextMap{});
  // Keys and values fall back to zero separately: "x=3" becomes 0 to 3.0 and "4:y" becomes 4 to
  // 0.0. The extra parentheses keep the macro from splitting its arguments at the template comma.
  EXPECT_EQ((StringConvert::To<std::unordered_map<int, float>>("1:2.5;x=3|4:y")),
            (std::unordered_map<int, float>{{1, 2.5f}, {0, 3.0f}, {4, 0.0f}}));
  EXPECT_THROW(StringConvert::To<TextMap>("a:1,a:2"), ArgumentException);

  std::unordered_map<std::string, int> filled = {{"old", 1}};
  StringConvert::To("k=1;v:2", filled);
  EXPECT_EQ(filled, (std::unordered_map<std::string, int>{{"k", 1}, {"v", 2}}));
  StringConvert::To("", filled);
  EXPECT_TRUE(filled.empty());
  std::map<int, int> sorted;
  // The first separator parts the pairs, the second parts key from value.
  StringConvert::To("2#20 1#10", sorted, " ", "#");
  EXPECT_EQ(sorted, (std::map<int, int>{{1, 10}, {2, 20}}));
  EXPECT_THROW(StringConvert::To("1:1,1:2", sorted), ArgumentException);

  MultiDictionary<std::string, int> multi;
  // A repeated key is no error for this container: its values are collected in text order, giving
  // 1 and 3 for "a".
  StringConvert::To("a:1,b:2,a:3,c", multi);
  EXPECT_EQ(multi["a"], (std::vector<int>{1, 3}));
  EXPECT_EQ(multi["b"], (std::vector<int>{2}));
  EXPECT_FALSE(multi.contains("c"));
}

// A number must belong to a member when a name table exists, so "7" gives the zero value. Names
// are case-sensitive by default.
TEST(StringConvertTest, EnumerationsByNamePrefixOrNumber) {
  ExpectReads<ConvertColor>({{"ColorRed", ConvertColor::ColorRed},
                             {"Red", ConvertColor::ColorRed},
                             {"1", ConvertColor::ColorRed},
                             {" ColorBlue ", ConvertColor::ColorBlue},
                             {"Blue", ConvertColor::ColorBlue},
                             {"red", ConvertColor{}},
                             {"colorred", ConvertColor{}},
                             {"7", ConvertColor{}},
                             {"", ConvertColor{}},
                             {"Green", ConvertColor{}}});
  // This setting is shared by all conversions, so it must be reset before the later checks, which
  // rely on exact case. A failed EXPECT_EQ does not return early, so the reset is still reached.
  StringConvert::EnumIgnoreCase = true;
  EXPECT_EQ(StringConvert::To<ConvertColor>("red"), ConvertColor::ColorRed);
  EXPECT_EQ(StringConvert::To<ConvertColor>("BLUE"), ConvertColor::ColorBlue);
  StringConvert::EnumIgnoreCase = false;

  ExpectReads<ConvertQuality>(
      {{"High", ConvertQuality::QualityHigh}, {"5", ConvertQuality::QualityHigh}, {"x", ConvertQuality::QualityLow}});
  ExpectReads<ConvertItem>({{"Gold", ConvertItem::ItemGold},
                            {"ItemGold", ConvertItem::ItemGold},
                            // "" is the prefix alone: the member named like the prefix, as it is written.
                            {"", ConvertItem::Item},
                            {"Silver", ConvertItem::ItemNone}});
  // Comma-separated names are combined: A is 1 and B is 2, which gives 3, AB. One unknown name
  // voids the whole text, so "A,C" is None and not A.
  ExpectReads<ConvertFlags>({{"A, B", ConvertFlags::AB}, {"A,C", ConvertFlags::None}});
  // Without a name table an enumeration reads its number.
  EXPECT_EQ(StringConvert::To<ConvertUnnamed>(" 42 "), static_cast<ConvertUnnamed>(42));
  EXPECT_EQ(StringConvert::To<ConvertUnnamed>("x"), ConvertUnnamed{});
  EXPECT_EQ(StringConvert::To<std::vector<ConvertColor>>("Red;2;x"),
            (std::vector<ConvertColor>{ConvertColor::ColorRed, ConvertColor::ColorBlue, ConvertColor{}}));
}

TEST(StringConvertTest, EnumerationsWriteWithoutTheirPrefix) {
  EXPECT_EQ(StringConvert::ToString(ConvertColor::ColorRed), "Red");
  EXPECT_EQ(StringConvert::ToString(ConvertQuality::QualityHigh), "High");
  EXPECT_EQ(StringConvert::ToString(ConvertItem::ItemGold), "Gold");
  // Cutting the prefix off Item leaves nothing. The empty text reads back as Item, so the round
  // trip still holds.
  EXPECT_EQ(StringConvert::ToString(ConvertItem::Item), "");
  EXPECT_EQ(StringConvert::ToString(ConvertItem::Other), "Other");
  // A value without a member is written as its number.
  EXPECT_EQ(StringConvert::ToString(static_cast<ConvertColor>(9)), "9");
  EXPECT_EQ(StringConvert::ToString(static_cast<ConvertUnnamed>(-3)), "-3");
  // Written names read back.
  EXPECT_EQ(StringConvert::To<ConvertItem>(StringConvert::ToString(ConvertItem::ItemGold)), ConvertItem::ItemGold);
}

// Pieces are matched to the types by position. Missing ones take the zero value of their type, and
// surplus ones such as "extra" are ignored.
TEST(StringConvertTest, SeveralValuesFromOneText) {
  EXPECT_EQ((StringConvert::To<int, int, int>("3;4|5")), std::make_tuple(3, 4, 5));
  EXPECT_EQ((StringConvert::To<int, std::string>("")), std::make_tuple(0, std::string()));
  EXPECT_EQ((StringConvert::To<int, float>("7")), std::make_tuple(7, 0.0f));
  EXPECT_EQ((StringConvert::To<std::string, bool>("name,1,extra")), std::make_tuple(std::string("name"), true));

  const std::vector<std::string_view> values = {"1", "x"};
  int v = -1;
  StringConvert::ArrayValueTo(values, 0, v);
  EXPECT_EQ(v, 1);
  StringConvert::ArrayValueTo(values, 1, v);
  EXPECT_EQ(v, 0);
  // Resetting to -1 lets the following 0 prove that an index past the end, or a negative one
  // below, still writes the output.
  v = -1;
  StringConvert::ArrayValueTo(values, 2, v);
  EXPECT_EQ(v, 0);
  v = -1;
  StringConvert::ArrayValueTo(values, -1, v);
  EXPECT_EQ(v, 0);
}

TEST(StringConvertTest, RegisteredParsersAndFormattersServeTheirExactType) {
  // Turns "3x4" into "3,4" and lets the tuple form read both numbers. The text must contain an
  // 'x': without one, find returns npos and replace throws std::out_of_range.
  StringConvert::AddParser<ConvertPoint>([](std::string_view text, ConvertPoint& p) {
    const auto [x, y] = StringConvert::To<int, int>(std::string(text).replace(text.find('x'), 1, ","));
    p = {x, y};
    return true;
  });
  StringConvert::AddFormatter<ConvertPoint>(
      [](const ConvertPoint& p) { return std::to_string(p.x) + "x" + std::to_string(p.y); });
  EXPECT_EQ(StringConvert::To<ConvertPoint>("3x4"), (ConvertPoint{3, 4}));
  // List conversion uses the registered parser for its elements, and writing a list uses the
  // formatter in the same way.
  EXPECT_EQ(StringConvert::To<std::vector<ConvertPoint>>("1x2;3x4"), (std::vector<ConvertPoint>{{1, 2}, {3, 4}}));
  EXPECT_EQ(StringConvert::ToString(std::vector<ConvertPoint>{{1, 2}, {3, 4}}), "1x2,3x4");
  // The target type is known only at run time here, so the result comes as std::any, and any_cast
  // must name exactly that type.
  EXPECT_EQ(std::any_cast<ConvertPoint>(StringConvert::To("5x6", typeid(ConvertPoint))), (ConvertPoint{5, 6}));

  // The run-time form serves text and every built-in type.
  EXPECT_EQ(std::any_cast<int>(StringConvert::To(" 12 ", typeid(int))), 12);
  EXPECT_EQ(std::any_cast<std::uint16_t>(StringConvert::To("70000", typeid(std::uint16_t))), 0);
  EXPECT_EQ(std::any_cast<std::string>(StringConvert::To("a,b", typeid(std::string))), "a,b");
  // A type without a converter is a programming error, not bad input, so it throws instead of
  // giving a zero value.
  EXPECT_THROW(StringConvert::To("1", typeid(ConvertUnknown)), InvalidCastException);
  EXPECT_THROW(StringConvert::To<ConvertUnknown>("1"), InvalidCastException);
  EXPECT_THROW(StringConvert::ToString(ConvertUnknown{}), InvalidCastException);
}

// The default separators are a comma between elements and a colon between key and value, both of
// which the readers accept.
TEST(StringConvertTest, WritingValuesListsAndDictionaries) {
  EXPECT_EQ(StringConvert::ToString(true), "1");
  EXPECT_EQ(StringConvert::ToString(false), "0");
  EXPECT_EQ(StringConvert::ToString(std::vector<int>{}), "");
  EXPECT_EQ(StringConvert::ToString(std::vector<int>{1, 2, 3}), "1,2,3");
  EXPECT_EQ(StringConvert::ToString(std::vector<std::string>{"a"}), "a");
  EXPECT_EQ(StringConvert::ToString(std::vector<bool>{true, false}, ";"), "1;0");
  EXPECT_EQ(StringConvert::ToString(std::map<int, std::string>{{1, "x"}}), "1:x");
  EXPECT_EQ(StringConvert::ToString(std::map<int, int>{{1, 2}, {3, 4}}, "|", "="), "1=2|3=4");
  EXPECT_EQ(StringConvert::ToString(std::map<std::string, int>{}), "");
  EXPECT_EQ(StringConvert::ToString(std::string("text")), "text");
  EXPECT_EQ(StringConvert::ToString("literal"), "literal");
  EXPECT_EQ(StringConvert::ToString('c'), "c");
  // std::int8_t is written as a number, whereas char is written as the character itself.
  EXPECT_EQ(StringConvert::ToString(static_cast<std::int8_t>(-5)), "-5");
  EXPECT_EQ(StringConvert::ToString(1.5), "1.5");
  // Written as a float; widened to double first, the value would show digits beyond 0.1.
  EXPECT_EQ(StringConvert::ToString(0.1f), "0.1");
  // Written numbers read back.
  for (const double d : {0.1, -2.5e-7, 1e300, 123456789.125}) {
    EXPECT_EQ(StringConvert::To<double>(StringConvert::ToString(d)), d);
  }
}

}  // namespace
}  // namespace core
