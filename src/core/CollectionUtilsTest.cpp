/*
 * Pins down the edge cases of small helpers for lists, maps, enums, arrays, enumerators and
 * strings. Each test feeds a helper literal data and compares the whole result, often with a
 * callback that records how it was called, so the order and number of calls are checked as well as
 * the outcome. Two helper types stand in for real collections: a list that logs its removals and a
 * counter that acts as an enumerator. Null pointers, empty inputs and indexes outside the range
 * are passed on purpose, because the helpers answer most of them with a fallback value instead of
 * an error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ArrayUtils.h"
#include "core/EnumHelper.h"
#include "core/EnumeratorUtils.h"
#include "core/IDictionaryUtils.h"
#include "core/IListUtils.h"
#include "core/IReadOnlyListUtils.h"
#include "core/StringUtils.h"

namespace core {
namespace {

// A list that records the order of its removals.
struct CollectionUtilsRecordingList {
  using value_type = int;
  std::vector<int> items;
  std::vector<std::size_t> removedAt;
  std::size_t size() const { return items.size(); }
  int& operator[](std::size_t i) { return items[i]; }
  const int& operator[](std::size_t i) const { return items[i]; }
  void push_back(int v) { items.push_back(v); }
  // The index is logged before the removal, while size() - 1 still names the last item.
  void pop_back() {
    removedAt.push_back(items.size() - 1);
    items.pop_back();
  }
};

TEST(CollectionUtilsTest, ResizeAndEnlarge) {
  CollectionUtilsRecordingList list{{1, 2, 3, 4, 5}, {}};
  IListUtils::Resize(list, 2);
  EXPECT_EQ(list.items, (std::vector<int>{1, 2}));
  // Shrinking from 5 to 2 must remove from the tail, one item at a time: indexes 4, 3, then 2.
  EXPECT_EQ(list.removedAt, (std::vector<std::size_t>{4, 3, 2}));

  IListUtils::Resize(list, 4, 9);
  EXPECT_EQ(list.items, (std::vector<int>{1, 2, 9, 9}));
  // A negative size counts as zero, so the list is emptied rather than the call refused.
  IListUtils::Resize(list, -3);
  EXPECT_TRUE(list.items.empty());

  std::vector<int> five = {1, 2, 3, 4, 5};
  // Enlarge only grows: asking for 2 leaves five items alone, while asking for 7 appends two fill
  // values.
  IListUtils::Enlarge(five, 2);
  EXPECT_EQ(five.size(), 5u);
  IListUtils::Enlarge(five, 7, -1);
  EXPECT_EQ(five, (std::vector<int>{1, 2, 3, 4, 5, -1, -1}));
}

TEST(CollectionUtilsTest, ShuffleCallsTheSourceFromNDownToTwo) {
  // With a source that answers 0, each step swaps the last open place with the first: 1,2,3,4
  // becomes 4,2,3,1, then 3,2,4,1, then 2,3,4,1. Changing the direction of the walk or the bounds
  // asked for would change the order a given seed produces.
  std::vector<int> list = {1, 2, 3, 4};
  std::vector<int> asked;
  IListUtils::Shuffle(list, [&](int n) {
    asked.push_back(n);
    return 0;
  });
  EXPECT_EQ(list, (std::vector<int>{2, 3, 4, 1}));
  EXPECT_EQ(asked, (std::vector<int>{4, 3, 2}));

  std::vector<int> one = {7};
  // A single item needs no swap, so the source must not be consulted; the throwing lambda proves
  // it.
  IListUtils::Shuffle(one, [](int) -> int { throw std::logic_error("not called"); });
  EXPECT_EQ(one, std::vector<int>{7});

  // For a bound of n the source may answer 0 to n - 1; answering n itself is out of range.
  EXPECT_THROW(IListUtils::Shuffle(list, [](int n) { return n; }), std::out_of_range);

  // A seeded engine gives the same order twice and keeps every item.
  std::vector<int> a(20), b(20);
  for (int i = 0; i < 20; ++i) a[i] = b[i] = i;
  std::mt19937 r1(42), r2(42);
  IListUtils::Shuffle(a, r1);
  IListUtils::Shuffle(b, r2);
  EXPECT_EQ(a, b);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);
}

TEST(CollectionUtilsTest, AddUniqueAndAddRange) {
  std::vector<int> list;
  IListUtils::AddUnique(list, 3);
  IListUtils::AddUnique(list, 3);
  EXPECT_EQ(list, std::vector<int>{3});
  // The comparer is called as comparer(value, item) and stops at the first match.
  std::vector<std::pair<int, int>> calls;
  // The comparer matches on the last digit, so 13 counts as already present beside 3 and is not
  // added.
  IListUtils::AddUnique(list, 13, [&](int value, int item) {
    calls.emplace_back(value, item);
    return value % 10 == item % 10;
  });
  EXPECT_EQ(list, std::vector<int>{3});
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{13, 3}}));

  const std::vector<int> more = {4, 5};
  IListUtils::AddRange(list, more);
  const std::vector<int>* missing = nullptr;
  // A null range adds nothing, so the list holds just the 3 and the two items of the first call.
  IListUtils::AddRange(list, missing);
  EXPECT_EQ(list, (std::vector<int>{3, 4, 5}));
}

TEST(CollectionUtilsTest, SearchesAndBoundedAccess) {
  const std::vector<int> list = {7, 8, 9, 8};
  EXPECT_EQ(IReadOnlyListUtils::IndexOf(list, 8), 1);
  EXPECT_EQ(IReadOnlyListUtils::IndexOf(list, 1), -1);
  EXPECT_TRUE(IReadOnlyListUtils::Contains(list, 9));
  EXPECT_EQ(IReadOnlyListUtils::FindIndex(list, [](int v) { return v > 7; }), 1);
  EXPECT_FALSE(IReadOnlyListUtils::Exists(list, [](int v) { return v > 9; }));
  EXPECT_EQ(IReadOnlyListUtils::Find(list, [](int v) { return v > 8; }), 9);
  // With no match Find returns the type's default, so a 0 here cannot be told from a found 0;
  // IndexOf and FindIndex can tell the two apart.
  EXPECT_EQ(IReadOnlyListUtils::Find(list, [](int v) { return v > 9; }), 0);

  const std::vector<int> three = {7, 8, 9};
  const std::vector<int> none;
  // An index outside the list, above or below, falls back to the first item; an empty or null list
  // has none and gives the default.
  EXPECT_EQ(IReadOnlyListUtils::GetValueOrFirst(three, 5), 7);
  EXPECT_EQ(IReadOnlyListUtils::GetValueOrFirst(three, -1), 7);
  EXPECT_EQ(IReadOnlyListUtils::GetValueOrFirst(three, 1), 8);
  EXPECT_EQ(IReadOnlyListUtils::GetValueOrFirst(none, 0), 0);
  // Index 3 is one past the end of three items, the nearest index that must give the fallback.
  EXPECT_EQ(IReadOnlyListUtils::GetValueOrDefault(three, 3), 0);
  EXPECT_EQ(IReadOnlyListUtils::GetValueOrDefault(three, -1, 42), 42);
  EXPECT_EQ(IReadOnlyListUtils::GetValueOrDefault(three, 2, 42), 9);
  const std::vector<int>* missing = nullptr;
  EXPECT_EQ(IReadOnlyListUtils::GetValueOrDefault(missing, 0, 5), 5);
  EXPECT_EQ(IReadOnlyListUtils::GetValueOrFirst(missing, 0), 0);
  EXPECT_EQ(IReadOnlyListUtils::GetValueOrFirst(&three, 2), 9);

  std::vector<int> empty;
  EXPECT_EQ(IReadOnlyListUtils::EmptyToNull(&empty), nullptr);
  EXPECT_EQ(IReadOnlyListUtils::EmptyToNull(missing), nullptr);
  // A list with items comes back as the same pointer, not as a copy.
  EXPECT_EQ(IReadOnlyListUtils::EmptyToNull(&three), &three);

  const std::vector<std::string> texts = {"a", "bb"};
  EXPECT_EQ(IReadOnlyListUtils::ConvertAll(texts, [](const std::string& s) { return s.size(); }),
            (std::vector<std::size_t>{1, 2}));
  // The buffer starts with one item to show that results are appended and earlier content is kept.
  std::vector<std::size_t> out = {0};
  IReadOnlyListUtils::ConvertAll(
      texts, [](const std::string& s) { return s.size(); }, out);
  EXPECT_EQ(out, (std::vector<std::size_t>{0, 1, 2}));
}

TEST(CollectionUtilsTest, SequenceEqual) {
  const std::vector<int> a = {1, 2, 3};
  int calls = 0;
  // Counting the comparisons shows when the helper stops: lists of different length are refused
  // with none made, and a mismatch at the first item ends the walk after one.
  auto counting = [&](int x, int y) {
    ++calls;
    return x == y;
  };
  EXPECT_TRUE(IReadOnlyListUtils::SequenceEqual(std::vector<int>{}, std::vector<int>{}));
  EXPECT_FALSE(IReadOnlyListUtils::SequenceEqual(a, std::vector<int>{1, 2}, counting));
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(IReadOnlyListUtils::SequenceEqual(a, std::vector<int>{0, 2, 3}, counting));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(IReadOnlyListUtils::SequenceEqual(a, std::vector<int>{1, 2, 3}));
}

TEST(CollectionUtilsTest, RemoveAllCollectsKeysFirst) {
  std::map<int, std::string> dict = {{1, "a"}, {2, "bb"}, {3, "c"}, {4, "dd"}};
  IDictionaryUtils::RemoveAll(dict, [](const auto& entry) { return entry.second.size() == 2; });
  EXPECT_EQ(dict, (std::map<int, std::string>{{1, "a"}, {3, "c"}}));

  // Keys the caller left in the buffer go too; the buffer ends empty.
  std::vector<int> buffer = {3};
  IDictionaryUtils::RemoveAll(
      dict, [](const auto&) { return false; }, &buffer);
  EXPECT_EQ(dict, (std::map<int, std::string>{{1, "a"}}));
  EXPECT_TRUE(buffer.empty());

  // An empty map leaves the buffer alone.
  std::map<int, std::string> empty;
  buffer = {9};
  IDictionaryUtils::RemoveAll(
      empty, [](const auto&) { return true; }, &buffer);
  EXPECT_EQ(buffer, std::vector<int>{9});
}

// Each value is a separate bit, so a combined result shows exactly which flags went in.
enum class CollectionUtilsFlag : std::int32_t { A = 1, B = 4, C = 16 };

TEST(CollectionUtilsTest, EnumCombineAndArrayClear) {
  const std::vector<CollectionUtilsFlag> flags = {CollectionUtilsFlag::A, CollectionUtilsFlag::B, CollectionUtilsFlag::C};
  // The second argument is the index to start from: from 1 the flags give 4 + 16 = 20, from 0 they
  // give 21, and from 3, the end, nothing is left and the result is 0. A negative start throws.
  EXPECT_EQ(static_cast<int>(EnumHelper::Combine(flags, 1)), 20);
  EXPECT_EQ(static_cast<int>(EnumHelper::Combine<CollectionUtilsFlag>(flags)), 21);
  EXPECT_EQ(static_cast<int>(EnumHelper::Combine(flags, 3)), 0);
  // Starting at 1 skips the -1, which would otherwise set every bit; 1 and 4 give 5.
  EXPECT_EQ(static_cast<int>(EnumHelper::CombineInt<CollectionUtilsFlag>(std::vector<int>{-1, 1, 4}, 1)), 5);
  EXPECT_THROW(EnumHelper::Combine(flags, -1), std::out_of_range);

  std::vector<std::string> texts = {"a", "b"};
  ArrayUtils::Clear(texts);
  // Clearing resets the elements to their default and keeps the length, so two empty strings
  // remain.
  EXPECT_EQ(texts, (std::vector<std::string>{"", ""}));
  int raw[3] = {1, 2, 3};
  ArrayUtils::Clear(raw);
  EXPECT_EQ(raw[0] + raw[1] + raw[2], 0);
}

struct CollectionUtilsCounter {
  int next = 0;
  int limit = 3;
  // The step comes before the test, so Current is valid only after a MoveNext that returned true;
  // past the limit further calls keep returning false.
  bool MoveNext() { return ++next <= limit; }
  int Current() const { return next; }
};

TEST(CollectionUtilsTest, EnumeratorIsWalkedOnceFromWhereItStands) {
  CollectionUtilsCounter counter;
  counter.MoveNext();  // already at 1
  std::vector<int> seen;
  // The counter stands at 1 and the loop moves before it reads, so it sees 2 and 3. The wrapper
  // works on the counter itself, which is why the second loop finds it used up and adds nothing.
  for (int v : EnumeratorUtils::AsEnumerable(counter)) seen.push_back(v);
  EXPECT_EQ(seen, (std::vector<int>{2, 3}));
  for (int v : EnumeratorUtils::AsEnumerable(counter)) seen.push_back(v);
  EXPECT_EQ(seen.size(), 2u);
}

TEST(CollectionUtilsTest, StringUtils) {
  const char* null = nullptr;
  EXPECT_TRUE(StringUtils::IsNullOrEmpty(null));
  EXPECT_TRUE(StringUtils::IsNullOrEmpty(""));
  EXPECT_FALSE(StringUtils::IsNullOrEmpty(std::string("x")));
  EXPECT_EQ(StringUtils::EmptyToNull(""), nullptr);
  EXPECT_EQ(StringUtils::EmptyToNull(null), nullptr);
  EXPECT_STREQ(StringUtils::EmptyToNull("x"), "x");
  EXPECT_STREQ(StringUtils::NullToEmpty(null), "");
  EXPECT_STREQ(StringUtils::NullToEmpty(""), "");

  const std::optional<std::string> missing;
  // This optional holds an empty string, unlike the one above, which holds nothing; both count as
  // empty, and EmptyToNull turns the first kind into the second.
  const std::optional<std::string> empty = "";
  EXPECT_TRUE(StringUtils::IsNullOrEmpty(missing));
  EXPECT_TRUE(StringUtils::IsNullOrEmpty(empty));
  EXPECT_EQ(StringUtils::EmptyToNull(empty), std::nullopt);
  EXPECT_EQ(StringUtils::NullToEmpty(missing), "");
}

}  // namespace
}  // namespace core
