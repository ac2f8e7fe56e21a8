/*
 * Pins down how MultiDictionary treats duplicates, custom comparers and emptied lists, mostly by
 * comparing a key's whole list, order included.
 */
#include "core/MultiDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core {
namespace {

TEST(MultiDictionaryTest, AddKeepsDuplicatesAndAddUniqueDoesNot) {
  MultiDictionary<int, std::string> dict(8);
  dict.Add(1, "a");
  dict.Add(1, "a");
  EXPECT_EQ(dict[1], (std::vector<std::string>{"a", "a"}));

  dict.AddUnique(1, "a");
  EXPECT_EQ(dict[1].size(), 2u);
  dict.AddUnique(1, "b");
  EXPECT_EQ(dict[1], (std::vector<std::string>{"a", "a", "b"}));

  // The comparer decides equality; the key's list exists even when nothing is appended.
  dict.AddUnique(2, "x", [](const std::string&, const std::string&) { return true; });
  ASSERT_TRUE(dict.contains(2));
  EXPECT_EQ(dict[2], std::vector<std::string>{"x"});
  // This comparer calls any two values equal: "x" went in because the empty list held nothing to
  // match, while "y" matches "x" and is dropped.
  dict.AddUnique(2, "y", [](const std::string&, const std::string&) { return true; });
  EXPECT_EQ(dict[2], std::vector<std::string>{"x"});
}

TEST(MultiDictionaryTest, RemoveTakesTheFirstEqualValueAndKeepsTheKey) {
  MultiDictionary<std::string, int> dict;
  EXPECT_FALSE(dict.Remove("absent", 1));
  dict.Add("k", 1);
  dict.Add("k", 2);
  dict.Add("k", 1);
  EXPECT_TRUE(dict.Remove("k", 1));
  // {1, 2, 1} loses index 0; taking the later 1 instead would leave {1, 2}.
  EXPECT_EQ(dict["k"], (std::vector<int>{2, 1}));
  EXPECT_FALSE(dict.Remove("k", 5));
  EXPECT_TRUE(dict.Remove("k", 2));
  EXPECT_TRUE(dict.Remove("k", 1));
  // Has to come before dict["k"], whose operator[] would insert an empty list for a missing key
  // and hide the loss.
  ASSERT_TRUE(dict.contains("k"));
  EXPECT_TRUE(dict["k"].empty());
}

}  // namespace
}  // namespace core
