/*
 * Checks the list helpers with small literal inputs, and the cost test against a logged-in test
 * bed. Item values are reduced to (id, count) pairs by Of, so a comparison covers order as well as
 * content. The cost test is a sequence: its calls share one map, and later expectations depend on
 * the sums left by earlier ones.
 */
#include "core/GameAgent.h"
#include "item/ListTool.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "item/testing/ItemTestBed.h"

namespace item {
namespace {

using Pairs = std::vector<std::pair<std::int32_t, std::int64_t>>;

// Keeps only id and count; the maximum, uid and record play no part in these comparisons.
Pairs Of(const std::vector<ItemWrapInfo>& items) {
  Pairs out;
  for (const ItemWrapInfo& i : items) out.emplace_back(i.ID(), i.Num());
  return out;
}

TEST(ListToolTest, FlatListsBecomeItemValuesAndRepeatedIdsMerge) {
  // 1002 has no count after it, so it yields no value.
  EXPECT_EQ(Of(ListTool::GetItemList(std::vector<std::int32_t>{1001, 5, 1002})), (Pairs{{1001, 5}}));
  // Plain conversion keeps the zero count of 5 and both entries of 3; the merging form below turns
  // the same input into the single pair (3, 3).
  EXPECT_EQ(Of(ListTool::GetItemList(std::vector<std::int32_t>{3, 1, 5, 0, 3, 2})), (Pairs{{3, 1}, {5, 0}, {3, 2}}));
  EXPECT_TRUE(ListTool::GetItemList(std::vector<std::int32_t>{}).empty());
  // The 64-bit form takes the id from the low 32 bits and keeps the count whole.
  const std::int64_t bigCount = std::int64_t{1} << 40;
  // The 7 in the high half must vanish from the id, while the count of 2^40 needs more than 32
  // bits to survive.
  EXPECT_EQ(Of(ListTool::GetItemList(std::vector<std::int64_t>{(std::int64_t{7} << 32) | 1001, bigCount})),
            (Pairs{{1001, bigCount}}));

  EXPECT_EQ(Of(ListTool::GetRemovalItemList({3, 1, 5, 0, 3, 2})), (Pairs{{3, 3}}));
  // 9 sums 1 + 1 and 4 sums 2 + 3. 9 stays first because it was seen first, not because of its
  // size, and the unpaired 7 is ignored.
  EXPECT_EQ(Of(ListTool::GetRemovalItemList({9, 1, 4, 2, 9, 1, 4, 3, 7})), (Pairs{{9, 2}, {4, 5}}));
  // Large counts of one id add up without wrapping.
  EXPECT_EQ(Of(ListTool::GetRemovalItemList({1, 2000000000, 1, 2000000000})), (Pairs{{1, 4000000000LL}}));
}

TEST(ListToolTest, NumbersUpToNinetyNineInChineseOthersEmpty) {
  // The cases sit on the edges of the rules: a lone digit, the teens without a leading one, round
  // tens without a trailing zero, and both sides of the range 0 to 99.
  const std::vector<std::pair<int, std::string>> cases = {{0, "零"},    {7, "七"},      {10, "十"},   {15, "十五"},
                                                          {20, "二十"}, {35, "三十五"}, {40, "四十"}, {99, "九十九"},
                                                          {100, ""},    {999, ""},      {1000, ""},   {-1, ""}};
  for (const auto& [number, text] : cases) EXPECT_EQ(ListTool::NumberToChinese(number), text) << number;
}

TEST(ListToolTest, GenericListAndMapOperations) {
  const std::vector<int> values = {4, 9, 2, 9};
  EXPECT_EQ(ListTool::ListCount(values, [](int v) { return v == 9; }), 2);
  EXPECT_EQ(ListTool::ListFind(values, [](int v) { return v > 5; }), 9);
  // No match gives int's default 0, which a caller cannot tell from a found element equal to 0.
  EXPECT_EQ(ListTool::ListFind(values, [](int v) { return v > 50; }), 0);
  const std::vector<std::string> names = {"a", "bb"};
  EXPECT_EQ(ListTool::ListFind(names, [](const std::string& s) { return s.size() > 3; }), "");

  // Classes [1, -1, 3, 0, -1]: positions 1, 4, 3, 0; the element of class 3 is dropped.
  const std::vector<char> elements = {'a', 'b', 'c', 'd', 'e'};
  const std::vector<int> classes = {1, -1, 3, 0, -1};
  // The letter's distance from 'a' is its position, so each element picks its own class from the
  // list above.
  const auto grouped = ListTool::SortFirstMiddeDown<char>(elements, [&](const char& e) { return classes[e - 'a']; });
  EXPECT_EQ(grouped, (std::vector<char>{'b', 'e', 'd', 'a'}));

  const OrderedMap<int, std::string> empty;
  EXPECT_TRUE(ListTool::Sort(empty, [](const auto&, const auto&) { return 0; }).empty());
  // The template arguments are spelled out because K and V cannot be deduced from nullptr.
  EXPECT_EQ((ListTool::GetKeys<int, std::string>(nullptr)), std::nullopt);
  const OrderedMap<int, std::string> map = {{3, "c"}, {1, "a"}, {2, "b"}};
  // A negative difference puts x first, giving ascending keys; with keys this small the
  // subtraction cannot overflow.
  const auto byKey = ListTool::Sort(map, [](const auto& x, const auto& y) { return x.first - y.first; });
  EXPECT_EQ(ListTool::GetKeys(&byKey), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(byKey[0].second, "a");
  EXPECT_EQ(ListTool::GetKeys(&map), (std::vector<int>{3, 1, 2}));  // the source keeps its order
}

// Owned: 50 of money 1, 7 of item 2001 (the items script's login).
TEST(ListToolTest, CheckCanUpAccumulatesCostsInTheCallersMap) {
  ItemTestBed bed;
  bed.LogIn("t-ann");
  OrderedMap<std::int32_t, std::int64_t> need;
  EXPECT_TRUE(ListTool::CheckCanUp(bed.Agent(), need, {}));  // nothing asked, nothing short
  EXPECT_TRUE(need.empty());
  // One level costs 20 of money 1 and 3 of item 2001; the closing pair of count 0 must add
  // nothing.
  const std::vector<std::int32_t> level = {1, 20, 2001, 3, 2001, 0};
  EXPECT_TRUE(ListTool::CheckCanUp(bed.Agent(), need, level));
  EXPECT_EQ(need, (OrderedMap<std::int32_t, std::int64_t>{{1, 20}, {2001, 3}}));
  EXPECT_TRUE(ListTool::CheckCanUp(bed.Agent(), need, {}));  // the map unchanged, tested again
  // The second level doubles the cost: 40 of 50 money, 6 of 7 items.
  EXPECT_TRUE(ListTool::CheckCanUp(bed.Agent(), need, level));
  EXPECT_FALSE(ListTool::CheckCanUp(bed.Agent(), need, level));  // 60 money, 9 items
  // The refused level is still in the sums: 20 + 20 + 20 and 3 + 3 + 3.
  EXPECT_EQ(need, (OrderedMap<std::int32_t, std::int64_t>{{1, 60}, {2001, 9}}));
}

}  // namespace
}  // namespace item
