// The small indexes and derived values of a season's tables and the reward-track rows:
// free stamina uses, the first preparation row of a node type, butterfly item pools, the
// diamond-doubling cost and reward range, gift order, cyclic shop prices and sign-in groups.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "config/ActivityAQiuHeroStaminaCostTable.h"
#include "config/ActivityAQiuPrepareForTheWarTable.h"
#include "config/ActivityButterflyTable.h"
#include "config/ActivityDaySignInTable.h"
#include "config/ActivityDiamondDoublingTable.h"
#include "config/ActivityLinkGiftTable.h"
#include "config/ActivityRandomShopTable.h"
#include "config/ActivityWealthRoundTable.h"
#include "config/ArenaDailyChallengeTable.h"
#include "config/ClanBattlePersonAwardTable.h"
#include "config/TableServices.h"
#include "config/testing/CsvPacked.h"

namespace {

// Builds the table text: the header, three empty lines, then one line per row, so the rows start
// at the fifth line.
std::string AstCsv(const std::string& header, const std::vector<std::string>& rows) {
  std::string csv = header + "\n\n\n\n";
  for (const std::string& r : rows) csv += r + "\n";
  return csv;
}

// The expected count is the second number of CostTimes in the free row: "4,6" gives 6 and "3,8"
// gives 8. In the third case the cost 1001 has no count, yet the row is not taken as free.
TEST(ActivitySmallTablesTest, FreeStaminaUsesComeFromTheFirstFreeRow) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
    std::int32_t freeTimes;
  } cases[] = {
      {"count 0 after a paid row", {"1,\"1,2\",\"1001,5\"", "2,\"4,6\",\"1001,0\"", "3,\"7,9\","}, 6},
      {"empty cost", {"1,\"3,8\","}, 8},
      {"every row costs", {"1,\"1,2\",\"1001,5\"", "2,\"3,4\",1001"}, 0},
      {"no rows", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto t = config::CsvPacked<config::ActivityAQiuHeroStaminaCostTable>(AstCsv("ID,CostTimes,Cost", c.rows));
    EXPECT_EQ(t->FreeTimes, c.freeTimes);
  }
}

TEST(ActivitySmallTablesTest, NodeTypesNameTheFirstRowThatListsThem) {
  // Wire enumerations are numbers in table text: 4 NodeBuff, 3 NodeTreasure, 1 NodeMonster.
  auto t = config::CsvPacked<config::ActivityAQiuPrepareForTheWarTable>(AstCsv("ID,NodeType", {"5,\"4,3\"", "6,\"4,1\"", "7,"}));
  // Rows 5 and 6 both list 4, and row 5 comes first. Row 7 lists nothing and no row lists
  // NodeBoss, hence the 0 at the end.
  EXPECT_EQ(t->GetNodeClassName(pbproto::NodeType::NodeBuff), 5);
  EXPECT_EQ(t->GetNodeClassName(pbproto::NodeType::NodeTreasure), 5);
  EXPECT_EQ(t->GetNodeClassName(pbproto::NodeType::NodeMonster), 6);
  EXPECT_EQ(t->GetNodeClassName(pbproto::NodeType::NodeBoss), 0);
}

TEST(ActivitySmallTablesTest, ButterflyQualitiesListTheItemsOfWholeTriples) {
  // Row 1 holds seven numbers: two whole triples, which begin with 501 and 502, and a stray 9. Row
  // 3 has two numbers, too few for a triple.
  auto t = config::CsvPacked<config::ActivityButterflyTable>(
      AstCsv("QualifyID,Drops", {"1,\"501,1,30,502,1,70,9\"", "2,", "3,\"601,1\""}));
  EXPECT_EQ(t->QuaItems.at(1), (std::vector<std::int32_t>{501, 502}));
  // at() throws for a missing key, so these lines also require an entry for a quality that has no
  // items.
  EXPECT_TRUE(t->QuaItems.at(2).empty());
  EXPECT_TRUE(t->QuaItems.at(3).empty());
  t->QuaItems[1].push_back(7);
  t->SetItemQua();  // rebuilt, not added to
  EXPECT_EQ(t->QuaItems.at(1).size(), 2u);

  config::ActivityButterflyTable empty;
  empty.QuaItems[4] = {1};
  empty.SetItemQua();  // no rows: left as it was
  EXPECT_EQ(empty.QuaItems.size(), 1u);
}

TEST(ActivitySmallTablesTest, DiamondDoublingCostAndRewardRange) {
  auto t = config::CsvPacked<config::ActivityDiamondDoublingTable>(
      AstCsv("ID,Need,Min,Max", {"1,\"2,300,7,1\",1.5,2", "2,\"2,300\",0.333,0.5", "3,2,1,1", "4,,1,1"}));
  const config::ActivityDiamondDoubling* full = t->Get(1);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->GetCostList().size(), 2u);
  // Compares addresses, not contents, since a second list made afresh would be equal too.
  EXPECT_EQ(&full->GetCostList(), &full->GetCostList());
  EXPECT_EQ(full->GetCostDiamond(), (config::ItemEntity{2, 300}));
  EXPECT_EQ(full->GetCostKey(), (config::ItemEntity{7, 1}));
  // Row 1 costs 300 diamonds, so the range is 1.5 * 300 = 450 to 2 * 300 = 600; the key item plays
  // no part.
  EXPECT_EQ(full->GetMinReward(), 450);
  EXPECT_EQ(full->GetMaxReward(), 600);
  EXPECT_EQ(t->Get(2)->GetMinReward(), 100);  // 99.9 rounded up
  EXPECT_EQ(t->Get(2)->GetCostKey(), (config::ItemEntity{0, 0}));
  EXPECT_EQ(t->Get(3)->GetCostDiamond(), (config::ItemEntity{2, 0}));  // an odd id gets count 0
  // With a diamond count of 0 the product is 0, whatever Min holds.
  EXPECT_EQ(t->Get(3)->GetMinReward(), 0);
  EXPECT_EQ(t->Get(4)->GetCostDiamond(), (config::ItemEntity{0, 0}));
  EXPECT_EQ(t->Get(4)->GetMaxReward(), 0);
}

TEST(ActivitySmallTablesTest, LinkedGiftsInShowOrderStillFoundByKey) {
  // Sorting by ShowIndex moves all three rows, so key lookups that still used the positions from
  // before the sort would find the wrong gift.
  auto t = config::CsvPacked<config::ActivityLinkGiftTable>(AstCsv("ID,ShowIndex", {"1,3", "2,1", "3,2"}));
  std::vector<std::int32_t> order;
  for (const auto& g : t->RawData()) order.push_back(g.ID);
  EXPECT_EQ(order, (std::vector<std::int32_t>{2, 3, 1}));
  ASSERT_NE(t->Get(1), nullptr);
  EXPECT_EQ(t->Get(1)->ShowIndex, 3);
  EXPECT_EQ(t->Get(2)->ShowIndex, 1);
}

TEST(ActivitySmallTablesTest, RandomShopPricesRepeatInCycles) {
  auto t = config::CsvPacked<config::ActivityRandomShopTable>(
      AstCsv("ID,RefreshCost", {"1,\"3,10,2,3,20,3\"", "2,", "3,\"3,10\"", "4,\"5,1,2,9\""}));
  const config::ActivityRandomShop* shop = t->Get(1);
  using Price = std::array<std::int32_t, 2>;
  // The triples give 2 refreshes at 10 and 3 at 20, so the running totals are 2 and 5. Number 4 is
  // below 5 and costs 20; 5 % 5 = 0 starts the cycle again at 10; 12 % 5 = 2 is not below 2, so it
  // falls to the second price.
  const struct {
    std::int32_t refresh;
    Price price;
  } cases[] = {{0, {3, 10}}, {1, {3, 10}}, {2, {3, 20}}, {4, {3, 20}}, {5, {3, 10}}, {12, {3, 20}}, {-1, {0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refresh);
    EXPECT_EQ(shop->GetCost(c.refresh), c.price);
  }
  EXPECT_EQ(shop->_totalNum, 5);
  EXPECT_EQ(shop->_refreshNum, (std::vector<std::int32_t>{2, 5}));
  for (std::int32_t r : {0, 1, 7}) {
    EXPECT_EQ(t->Get(2)->GetCost(r), (Price{0, 0}));  // empty schedule
    EXPECT_EQ(t->Get(3)->GetCost(r), (Price{0, 0}));  // no whole triple
  }
  EXPECT_EQ(t->Get(4)->GetCost(3), (Price{5, 1}));  // the trailing 9 is ignored
  // Kept after the other checks of this shop, because from here on it answers no price.
  shop->Reset();
  EXPECT_EQ(shop->_totalNum, 0);
  EXPECT_TRUE(shop->_isInit);
  EXPECT_EQ(shop->GetCost(0), (Price{0, 0}));  // not parsed again
}

TEST(ActivitySmallTablesTest, SignInRowsGroupByPayId) {
  // Rows with Day -1 are the free ones: 10 and 9 for P, 30 for R. The others, Day 0 included, are
  // grouped by PayId in table order, so P gets 11 and 12 although Q's row stands between them.
  auto t = config::CsvPacked<config::ActivityDaySignInTable>(
      AstCsv("ID,Day,PayId", {"11,1,P", "20,0,Q", "12,2,P", "10,-1,P", "9,-1,P", "30,-1,R"}));
  EXPECT_EQ(t->PayIds(), (std::vector<std::string>{"P", "Q"}));
  ASSERT_NE(t->GetIdsByPayId("P"), nullptr);
  EXPECT_EQ(*t->GetIdsByPayId("P"), (std::vector<std::int32_t>{11, 12}));
  EXPECT_EQ(t->GetFreeIdByPayId("P"), 9);  // the last free row
  EXPECT_EQ(t->GetFreeIdByPayId("Q"), -1);
  EXPECT_EQ(t->GetFreeIdByPayId("R"), 30);
  EXPECT_EQ(t->GetIdsByPayId("R"), nullptr);  // a free row only
  EXPECT_EQ(t->GetIdsByPayId("Z"), nullptr);
}

TEST(ActivitySmallTablesTest, RewardTrackRows) {
  // Three numbers make one pair and a lone id, and the lone id becomes an item with count 0.
  auto arena = config::CsvPacked<config::ArenaDailyChallengeTable>(AstCsv("ChallengeNum,Award", {"3,\"1001,5,1002\""}));
  const config::IRewardCampData& step = *arena->Get(3);
  EXPECT_EQ(step.Id(), 3);
  EXPECT_EQ(step.RewardCampValue(), 3);
  EXPECT_EQ(step.RewardItems(), (std::vector<config::ItemEntity>{{1001, 5}, {1002, 0}}));

  // Contribution is cut to a whole number, 1234.9 to 1234, and 1e12, which is beyond int32, is
  // held at the largest int32.
  auto clan = config::CsvPacked<config::ClanBattlePersonAwardTable>(
      AstCsv("Day,ID,Contribution,Award", {"1,7,1234.9,\"1001,2\"", "1,8,-0.5,", "1,9,1e12,"}));
  const auto& day = clan->Get(1);
  ASSERT_EQ(day.size(), 3u);
  EXPECT_EQ(day[0]->Id(), 7);
  EXPECT_EQ(day[0]->RewardCampValue(), 1234);
  EXPECT_EQ(day[1]->RewardCampValue(), 0);  // toward zero
  EXPECT_EQ(day[2]->RewardCampValue(), 2147483647);
  EXPECT_TRUE(day[1]->RewardItems().empty());

  // A fixed base plus 3600 seconds an hour keeps the expected times independent of the day the
  // test runs. TableServices is shared, so the hook is cleared again at the end for the tests that
  // follow.
  config::TableServices::Get().bjTimeHour = [](std::int32_t hour) { return 1706716800 + hour * 3600LL; };
  auto wealth =
      config::CsvPacked<config::ActivityWealthRoundTable>(AstCsv("Day,Round,RoundTime,Award", {"2,1,10,\"1001,3\"", "2,2,20,"}));
  const auto& rounds = wealth->Get(2);
  ASSERT_EQ(rounds.size(), 2u);
  EXPECT_EQ(rounds[1]->Id(), 2);
  // Hour 10 is 36000 seconds after the base, which makes 1706752800.
  EXPECT_EQ(rounds[0]->RewardCampValue(), 1706716800 + 10 * 3600);
  EXPECT_EQ(rounds[0]->RewardItems(), (std::vector<config::ItemEntity>{{1001, 3}}));
  config::TableServices::Get().bjTimeHour = nullptr;
}

}  // namespace
