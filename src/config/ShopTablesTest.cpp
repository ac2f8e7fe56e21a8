// The shop, payment, welfare, ranking and server-text tables: tabs of goods for this platform,
// recharge and sign-in groups, sorted gifts, ranking rewards by season, the auto-battle VIP row,
// server texts, quips by id and the dice-board cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ActivityMillionaire.h"
#include "config/MemeTable.h"
#include "config/PayStoreTable.h"
#include "config/RankAwardTable.h"
#include "config/SeasonRewardCampData.h"
#include "config/ServerTipTable.h"
#include "config/SevenDayAwardTable.h"
#include "config/SevenRankGiftTable.h"
#include "config/SignInTable.h"
#include "config/TableServices.h"
#include "config/TimeGiftTable.h"
#include "config/TotalPayTable.h"
#include "config/VipAdditionTable.h"
#include "config/testing/CsvPacked.h"
#include "data/ReadStream.h"

namespace {

using Ids = std::vector<std::int32_t>;

// Wraps CSV text in a stream, for tests that call LoadCsv on a table directly instead of going
// through CsvPacked.
data::ReadStream ShopText(const std::string& s) {
  return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end()));
}

class ShopTablesTest : public ::testing::Test {
 protected:
  // The services are shared by the whole process, and a test may install a lambda that captures
  // its locals by reference. Resetting them here keeps a later test from calling into a stack
  // frame that is gone.
  void TearDown() override { config::TableServices::Get() = config::TableServices{}; }
};

TEST_F(ShopTablesTest, GoodsTabsHoldOnlyWhatThisPlatformSells) {
  // The iOS app: goods tagged for iOS, or [All, ...] lists that do not leave iOS out.
  std::vector<config::PlatformFlag> asked;
  config::TableServices::Get().platformAccepts = [&](config::PlatformFlag tag, bool audit) {
    EXPECT_TRUE(audit);
    asked.push_back(tag);
    return (static_cast<std::int32_t>(tag) & static_cast<std::int32_t>(config::PlatformFlag::IOS)) != 0;
  };
  // The CSV texts in these tests have a header line, then three empty lines, and data from the
  // fifth line on.
  auto t = config::CsvPacked<config::PayStoreTable>(
      "GoodsID,Lab,Price,PlatformTags\n\n\n\n"
      "g1,1,6,All\ng2,1,30,\"All,IOS\"\ng3,0,6,All\ng4,2,12,IOS\ng5,1,68,\"App,IOS\"\n");
  ASSERT_NE(t->GetGoodsByLab(1), nullptr);
  EXPECT_EQ(*t->GetGoodsByLab(1), (std::vector<std::string>{"g1", "g5"}));  // g2 leaves iOS out
  // The tab can also be named by its enum value; g4 is the only row with Lab 2.
  EXPECT_EQ(*t->GetGoodsByLab(pbproto::PayShowType::PayShowWeekly), (std::vector<std::string>{"g4"}));
  EXPECT_EQ(t->GetGoodsByLab(0), nullptr);  // Lab 0 is in no tab
  EXPECT_EQ(t->GetGoodsByLab(3), nullptr);
  // A list that starts with All subtracts the rest: "All,IOS" is every bit except IOS, so the
  // hook's AND gives 0 and g2 is refused.
  EXPECT_EQ(t->Get("g2")->Tag(), static_cast<config::PlatformFlag>(~static_cast<std::int32_t>(config::PlatformFlag::IOS)));
  EXPECT_EQ(t->Get("g1")->PricePlatform(), 6);
  EXPECT_EQ(asked.size(), 8u);  // four rows with a tab, on the text load and on the packed load
}

TEST_F(ShopTablesTest, RechargeAndSignInGroupsAndSortedRows) {
  // The rows arrive as 30, 10, 20, so both the sorting and the lookups after it are exercised.
  // Rows 10 and 20 share type 3 but have different seasons, which separates the season lists from
  // the type lists.
  auto pay = config::CsvPacked<config::TotalPayTable>("ID,Type,SeasonId\n\n\n\n30,1,0\n10,3,5\n20,3,6\n");
  ASSERT_NE(pay->GetIdsBySeason(5), nullptr);
  EXPECT_EQ(*pay->GetIdsBySeason(5), (Ids{10}));
  EXPECT_EQ(*pay->GetIdsByKey(3), (Ids{10, 20}));
  EXPECT_EQ(pay->GetIdsBySeason(0), nullptr);  // type 1 rows have no season list
  EXPECT_EQ(pay->GetIdsByKey(2), nullptr);
  EXPECT_EQ(pay->RawData().front().ID, 10);                 // sorted by ID
  // Sorting moves row 30 from first to last; a lookup by position made before the sort would
  // return another row here.
  EXPECT_EQ(pay->Get(30)->Type, pbproto::PayTotalType(1));  // and still found by key

  const std::string signCsv = "ID,AwardType\n\n\n\n5,2\n3,2\n4,1\n";
  // Loading the text directly shows the lists after a single load. CsvPacked also reads the packed
  // form back, so its lists are built from rows that are already sorted.
  config::SignInTable text;
  text.LoadCsv(ShopText(signCsv));
  EXPECT_EQ(*text.GetIdsByKey(2), (Ids{5, 3}));  // the lists keep table order
  EXPECT_EQ(text.RawData().front().ID, 3);       // the rows are sorted
  auto sign = config::CsvPacked<config::SignInTable>(signCsv);
  EXPECT_EQ(*sign->GetIdsByKey(2), (Ids{3, 5}));  // the packed file holds the sorted rows
  EXPECT_EQ(sign->GetIdsByKey(7), nullptr);

  auto seven = config::CsvPacked<config::SevenDayAwardTable>("ID\n\n\n\n3\n1\n2\n");
  EXPECT_EQ(seven->RawData()[0].ID, 1);
  EXPECT_EQ(seven->Get(3)->ID, 3);
}

// The input breaks both sort keys: ID 2 comes before ID 1, and day 2 before day 1. Get returns a
// group here, since an ID repeats once for each day.
TEST_F(ShopTablesTest, TimeGiftsSortByIdThenDay) {
  auto t = config::CsvPacked<config::TimeGiftTable>("ID,Day\n\n\n\n2,1\n1,2\n1,1\n");
  std::vector<std::pair<int, int>> order;
  for (const config::TimeGift& g : t->RawData()) order.emplace_back(g.ID, g.Day);
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}}));
  ASSERT_EQ(t->Get(1).size(), 2u);
  EXPECT_EQ(t->Get(1)[0]->Day, 1);
}

TEST_F(ShopTablesTest, SevenRankGiftsByRankTypeAreStored) {
  auto t = config::CsvPacked<config::SevenRankGiftTable>("ID,RankType\n\n\n\n1,2\n2,0\n3,2\n4,1\n");
  ASSERT_TRUE(t->IsBlock());
  auto gifts = t->GetRankTypeData(2);
  ASSERT_TRUE(gifts.has_value());
  ASSERT_EQ(gifts->size(), 2u);
  // Rows 1 and 3 have rank type 2, so the second gift is ID 3 and the group keeps row order.
  EXPECT_EQ((*gifts)[1]->ID, 3);
  EXPECT_FALSE(t->GetRankTypeData(0).has_value());  // rank type 0 is never grouped
  EXPECT_FALSE(t->GetRankTypeData(5).has_value());
}

// A Season of "3,5" is an inclusive range, so seasons 3, 4 and 5 all find row 1. Row 2, with the
// single number 4, is not expected in the result for season 4.
TEST_F(ShopTablesTest, RankAwardsBySeasonAreCached) {
  auto t = config::CsvPacked<config::RankAwardTable>("ID,Type,Season\n\n\n\n1,2,\"3,5\"\n2,2,\"4\"\n3,2,\"6,9\"\n4,1,\"3,5\"\n");
  auto ids = [](const std::vector<const config::RankAward*>& rows) {
    Ids out;
    for (const config::RankAward* r : rows) out.push_back(r->ID);
    return out;
  };
  for (int season : {3, 4, 5}) EXPECT_EQ(ids(t->GetBySeason(2, season)), (Ids{1})) << season;
  EXPECT_EQ(ids(t->GetBySeason(2, 6)), (Ids{3}));
  // Season 2 lies before both ranges of type 2 and gives an empty list.
  EXPECT_TRUE(t->GetBySeason(2, 2).empty());
  // Comparing addresses, not contents, proves that the second call returns the stored list instead
  // of building a new one.
  EXPECT_EQ(&t->GetBySeason(2, 3), &t->GetBySeason(2, 3));
  EXPECT_EQ(ids(t->GetBySeason(1, 4)), (Ids{4}));
  // The key combines both numbers: 2 * 1000 + 5 = 2005.
  EXPECT_EQ(config::RankAwardTable::TypeKey(2, 5), 2005);
}

TEST_F(ShopTablesTest, AutoBattleVipRowAndQuipsById) {
  auto vip = config::CsvPacked<config::VipAdditionTable>("ID,AdditionType\n\n\n\n1,3\n2,500\n3,500\n");
  ASSERT_NE(vip->autoBattle(), nullptr);
  // Rows 2 and 3 both have addition type 500; the first one is expected.
  EXPECT_EQ(vip->autoBattle()->ID, 2);
  auto none = config::CsvPacked<config::VipAdditionTable>("ID,AdditionType\n\n\n\n1,3\n");
  EXPECT_EQ(none->autoBattle(), nullptr);

  auto memes = config::CsvPacked<config::MemeTable>("ID,Type\n\n\n\n7,OnKill\n8,OnDead\n");
  ASSERT_NE(memes->Get(8), nullptr);
  EXPECT_EQ(memes->Get(8)->Type, config::MemeType::OnDead);
  EXPECT_EQ(memes->Get(9), nullptr);
  EXPECT_EQ(memes->Get(config::MemeType::OnKill).size(), 1u);
  // Unloading has to empty the lookup by ID too, or Get would still find the old row.
  memes->Unload();
  EXPECT_EQ(memes->Get(8), nullptr);
  config::MemeTable repeated;
  // Two rows with ID 7 make the load throw, and the table must not count as loaded afterwards.
  EXPECT_THROW(repeated.LoadCsv(ShopText("ID,Type\n\n\n\n7,OnKill\n7,OnHurt\n")), std::runtime_error);
  EXPECT_FALSE(repeated.IsLoaded());
}

TEST_F(ShopTablesTest, ServerTextsFallBackToTheirKey) {
  auto t = config::CsvPacked<config::ServerTipTable>("Name,Content\n\n\n\nRankReward,Rank {0} of {1}\n");
  // Without arguments the placeholders stay in the text, even for a name that has a row.
  EXPECT_EQ(t->Get("RankReward"), "Rank {0} of {1}");
  EXPECT_EQ(t->Get("RankReward", std::vector<int>{3, 10}), "Rank 3 of 10");
  EXPECT_EQ(t->Get("Missing"), "Missing");
  EXPECT_EQ(t->Get("Missing {0}", std::vector<int>{3}), "Missing {0}");  // unformatted
  EXPECT_TRUE(t->Has("RankReward"));
  EXPECT_FALSE(t->Has("Missing"));
}

// Quality 1 reads Awards and quality 2 reads Awards2, each as an item followed by its number.
// Awards2 holds only the item 502, so its number is 0; qualities without a list give 0 for both.
TEST_F(ShopTablesTest, DiceBoardShowItemAndUpgradeExperience) {
  config::ActivityMillionaire cell;
  cell.Awards = {501, 3};
  cell.Awards2 = {502};
  cell.QualityUpgrade = {1, 100, 2, 250};
  struct Case {
    std::int32_t quality, item, num;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 501, 3}, Case{2, 502, 0}, Case{3, 0, 0}, Case{5, 0, 0}, Case{-1, 0, 0}}) {
    // Starting from 99 exposes a path that returns without writing the number.
    std::int32_t num = 99;
    EXPECT_EQ(cell.GetShowItemID(c.quality, num), c.item) << c.quality;
    EXPECT_EQ(num, c.num) << c.quality;
  }
  // QualityUpgrade is read as pairs of quality and experience: {1, 100, 2, 250} gives 250 for
  // quality 2, and a quality that is not listed gives 0.
  EXPECT_EQ(cell.GetUpgradeExp(2), 250);
  EXPECT_EQ(cell.GetUpgradeExp(3), 0);
  // An odd length voids the whole list: quality 1 gives 0 although its own pair is complete.
  cell.QualityUpgrade = {1, 100, 2};
  EXPECT_EQ(cell.GetUpgradeExp(1), 0);  // not whole pairs
  EXPECT_EQ(cell.QualityAwards()[0], nullptr);
}

TEST_F(ShopTablesTest, SeasonRewardStepKeepsWhatItWasGiven) {
  config::SeasonRewardCampData step(300, {{2, 50}});
  // The values are read through the interface, so the overrides are what is tested. The step was
  // given no ID and reports 0.
  const config::IRewardCampData& track = step;
  EXPECT_EQ(track.Id(), 0);
  EXPECT_EQ(track.RewardCampValue(), 300);
  EXPECT_EQ(track.RewardItems(), (std::vector<config::ItemEntity>{{2, 50}}));
}

}  // namespace
