#include "core/Refusal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/LogCapture.h"

namespace core {
namespace {

// A push handler's shape: a missing part refuses the push, a bad row only that row.
int MergeRows(const std::vector<int>* rows) {
  if (CORE_REFUSED(rows == nullptr, "a push without its rows")) return -1;
  int merged = 0;
  for (int id : *rows) {
    if (CORE_REFUSED(id <= 0, "a row without its id")) continue;
    ++merged;
  }
  return merged;
}

const RefusalSite* SiteOf(const std::string& what) {
  const RefusalSite* found = nullptr;
  Refusal::ForEachSite([&](const RefusalSite& site) {
    if (site.what == what) found = &site;
  });
  return found;
}

std::uint64_t HitsOf(const std::string& what) {
  const RefusalSite* site = SiteOf(what);
  return site != nullptr ? site->Hits() : 0;
}

// A refusal is one Error line with its place, what was refused and the condition, counted at its
// place; input that passes logs and counts nothing.
TEST(RefusalTest, ARefusalIsLoggedWithItsPlaceAndCountedThere) {
  const std::vector<int> good{1, 2};
  const std::uint64_t totalBefore = Refusal::Total();
  {
    LogCapture log;
    EXPECT_EQ(MergeRows(&good), 2);
    EXPECT_TRUE(log.Lines().empty());
  }
  EXPECT_EQ(Refusal::Total(), totalBefore);

  const std::uint64_t pushBefore = HitsOf("a push without its rows");
  const std::uint64_t rowBefore = HitsOf("a row without its id");
  const std::vector<int> mixed{3, 0, -4, 5};
  LogCapture log;
  EXPECT_EQ(MergeRows(&mixed), 2);
  EXPECT_EQ(MergeRows(nullptr), -1);
  const auto errors = log.OfType(platform::LogType::Error);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].message.rfind("[Refused] src/core/RefusalTest.cpp:", 0), 0u) << errors[0].message;
  const std::string row = errors[0].message;
  EXPECT_NE(row.find(": a row without its id (id <= 0)"), std::string::npos) << row;
  EXPECT_EQ(errors[1].message, row);  // the same place, word for word
  EXPECT_NE(errors[2].message.find(": a push without its rows (rows == nullptr)"), std::string::npos);
  EXPECT_NE(errors[2].message, row);

  EXPECT_EQ(HitsOf("a row without its id"), rowBefore + 2);
  EXPECT_EQ(HitsOf("a push without its rows"), pushBefore + 1);
  EXPECT_EQ(Refusal::Total(), totalBefore + 3);
  const RefusalSite* site = SiteOf("a row without its id");
  ASSERT_NE(site, nullptr);
  EXPECT_STREQ(Refusal::ShortPath(site->file), "src/core/RefusalTest.cpp");
  EXPECT_GT(site->line, 0);
}

// The condition is read once, and its value decides: a refusal's macro is usable in any test.
TEST(RefusalTest, TheConditionIsEvaluatedOnce) {
  LogCapture log;
  int reads = 0;
  const auto read = [&](bool value) {
    ++reads;
    return value;
  };
  EXPECT_FALSE(CORE_REFUSED(read(false), "never"));
  EXPECT_TRUE(CORE_REFUSED(read(true), "always"));
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(log.OfType(platform::LogType::Error).size(), 1u);
}

// The places are listed in the order of their first refusal, each once.
TEST(RefusalTest, PlacesAreListedOnceInTheOrderOfTheirFirstRefusal) {
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    static_cast<void>(CORE_REFUSED(true, "first of the order test"));
    static_cast<void>(CORE_REFUSED(i > 0, "second of the order test"));
  }
  std::vector<std::string> order;
  Refusal::ForEachSite([&](const RefusalSite& site) {
    const std::string what = site.what;
    if (what.find("of the order test") != std::string::npos) order.push_back(what);
  });
  EXPECT_EQ(order, (std::vector<std::string>{"first of the order test", "second of the order test"}));
  EXPECT_EQ(HitsOf("first of the order test"), 3u);
  EXPECT_EQ(HitsOf("second of the order test"), 2u);
}

TEST(RefusalTest, ShortPathStartsAtTheLastSourceRoot) {
  struct Case {
    const char* file;
    const char* expected;
  };
  const Case cases[] = {
      {"/work/tree/src/net/NetNode.cpp", "src/net/NetNode.cpp"},
      {"/home/a/src/x/src/quest/QuestData.cpp", "src/quest/QuestData.cpp"},
      {"/b/apps/harness/PushStorm.cpp", "apps/harness/PushStorm.cpp"},
      {"Local.cpp", "Local.cpp"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_STREQ(Refusal::ShortPath(c.file), c.expected) << c.file;
  EXPECT_STREQ(Refusal::ShortPath(nullptr), "");
}

#ifndef NDEBUG
TEST(RefusalDeathTest, AFailedAssertLogsItsPlaceAndEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(CORE_ASSERT(1 + 1 == 3), R"(\[Assert\] src/core/RefusalTest\.cpp:[0-9]+: 1 \+ 1 == 3 does not hold)");
  CORE_ASSERT(1 + 1 == 2);  // holds: nothing happens
}
#endif

}  // namespace
}  // namespace core
