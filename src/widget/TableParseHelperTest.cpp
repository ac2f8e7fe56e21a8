/*
 * Pins down how the table parsers and the price text treat edge input: odd lists, malformed pairs,
 * indexes out of range and extreme amounts. Tests share no state, and two of them run a table of
 * cases through one loop.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "widget/PriceFormat.h"
#include "widget/TableParseHelper.h"

namespace widget {
namespace {

TEST(TableParseHelperTest, PairListsEndWithAZeroSecondMember) {
  const std::vector<std::int32_t> odd{1001, 5, 1002};
  EXPECT_EQ(TableParseHelper::ParseItemEntityArray(odd), (std::vector<ItemEntity>{{1001, 5}, {1002, 0}}));
  EXPECT_TRUE(TableParseHelper::ParseItemEntityArray({}).empty());
  auto pairs = TableParseHelper::Parse2DArray(odd);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1][0], 1002);
  EXPECT_EQ(pairs[1][1], 0);

  const std::vector<float> one{3.5f};
  auto v = TableParseHelper::ParseVector2(one);
  EXPECT_FLOAT_EQ(v.x, 3.5f);
  EXPECT_FLOAT_EQ(v.y, 0.0f);
  const std::vector<float> three{1, 2, 3};
  auto vs = TableParseHelper::ParseVector2Array(three);
  ASSERT_EQ(vs.size(), 2u);
  EXPECT_FLOAT_EQ(vs[1].x, 3);
  EXPECT_FLOAT_EQ(vs[1].y, 0);
}

// Each case mixes good and bad entries to show that one bad entry does not spoil its neighbours.
// "-1;+2|" covers both signs and the empty entry after a trailing bar.
TEST(TableParseHelperTest, PairTextKeepsGoodEntriesAndSkipsMalformedOnes) {
  using Map = std::map<std::int32_t, std::int32_t>;
  struct Case {
    const char* text;
    Map expected;
  } cases[] = {
      {"1;5|2;10|1;7", {{1, 5}, {2, 10}}},  // the first occurrence wins
      {"1;5||3", {{1, 5}}},                 // empty entry and lone number skipped
      {"1;2;3|4;5", {{4, 5}}},              // three fields skipped
      {"1;x|2;10", {{2, 10}}},              // not a number: logged and skipped, the rest kept
      {"a;b|3;4|5;99999999999", {{3, 4}}},  // out of int32 range skipped
      {"-1;+2|", {{-1, 2}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TableParseHelper::StringToDictionary(c.text), c.expected) << c.text;
}

TEST(TableParseHelperTest, SafeGetOutsideTheListGivesTheDefault) {
  const std::vector<int> list{7, 8};
  EXPECT_EQ(ArrayUtil::SafeGet(list, 1, -1), 8);
  EXPECT_EQ(ArrayUtil::SafeGet(list, -1, -1), -1);
  // Index 2 equals the size, the first position past the end, so this catches an off-by-one in the
  // upper bound.
  EXPECT_EQ(ArrayUtil::SafeGet(list, 2, -1), -1);
  EXPECT_EQ(ArrayUtil::SafeGet(std::vector<int>{}, 0, 4), 4);
  EXPECT_TRUE(ArrayUtil::IsEmpty(std::vector<int>{}));
  EXPECT_FALSE(ArrayUtil::IsEmpty(list));
}

// Amounts are whole hundredths and trailing zeros are dropped: 150 gives "1.5" and 600 gives "6".
// INT64_MIN is included because its magnitude does not fit in int64, so simply negating it would
// overflow.
TEST(PriceFormatTest, ShowsTheDecimalsAPriceHas) {
  struct Case {
    std::int64_t hundredths;
    const char* text;
  } cases[] = {{99, "0.99"},      {1, "0.01"},    {10, "0.1"},
               {150, "1.5"},      {600, "6"},     {0, "0"},
               {64899, "648.99"}, {-250, "-2.5"}, {INT64_MIN, "-92233720368547758.08"}};
  for (const Case& c : cases) EXPECT_EQ(PriceFormat::Text(c.hundredths), c.text) << c.hundredths;
}

}  // namespace
}  // namespace widget
