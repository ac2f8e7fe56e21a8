// Season shop, gift and cost rules against the local game server: the purchase bytes and the
// server's answer merged into the counts, counts by turn, shop levels, the free and advert gift
// red dot, hero-star gifts, the main cost and the dig cost.
#include <gtest/gtest.h>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityGiftTable.h"
#include "config/ActivityHeroGiftTable.h"
#include "config/ActivityShopTable.h"
#include "config/ActivityTreasureTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"

namespace activity {
namespace {

using H = ActivityTemplateHelper;

class ActivitySeasonShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n501,1\n");
    // Seasons 51 and 52 share activity 100 but differ in turn, which separates counts kept by turn
    // from those that are not. Season 53 has the dig activity, and season 54 has no cost.
    bed_.Seasons(
        "ID,ActivityID,Turn,Cost\nint32,int32,int32,List<int32>\nid,activityid,turn,cost\n,,,\n"
        "51,100,1,\"501,10\"\n52,100,2,\"501,10\"\n53,1001,1,\"501,1\"\n54,400,1,\n");
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(1000);
  }
  // The services and both config tables are process-wide, so rows or callbacks left behind would
  // reach the next test.
  void TearDown() override {
    ActivityServices::Reset();
    config::ItemTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
  }
  // Uses the same ItemUid each time, so a later call can lower the held amount as well as raise
  // it.
  void Hold(std::int64_t n) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "t", "ItemID": 501, "Num": )" +
                                               std::to_string(n) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  void Pays(const std::string& list) {
    ASSERT_TRUE(bed_.Deliver("PayNotify", R"({"isInit": true, "infoList": [)" + list + "]}"));
  }
  // Builds one purchase record; several are joined with commas to make the list that Pays sends.
  static std::string Pay(const char* goods, int count, int ads) {
    return std::string(R"({"GoodsID": ")") + goods + R"(", "Count": )" + std::to_string(count) + R"(, "ADCount": )" +
           std::to_string(ads) + "}";
  }

  ActivityTestBed bed_;
};

TEST_F(ActivitySeasonShopTest, PurchasesGoOutAndTheServersCountsComeBack) {
  EXPECT_EQ(H::GetBuyCount(51, 1), 2);  // the login's shop record of activity 100, turn 1
  H::BuyShop(100, 1, 1);
  H::BuyGift(100, 5, 2);
  // Counts change only once the server's answer is merged, so the loop is stepped until the
  // login's 2 becomes 3.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return H::GetBuyCount(51, 1) == 3; }));
  EXPECT_EQ(H::GetTotalBuyCount(51), 3);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return H::GetGiftBuyNum(51, 5) == 1; }));
  const auto sent = bed_.Sent<pbproto::ActivityLoopRequest>("ActivityLoopRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].reqType, pbproto::ActivityLoopRequestType::ActivityLoopRequestShopBuy);
  EXPECT_EQ(sent[0].ActivityID, 100);
  EXPECT_EQ(sent[0].Param1(), 1);
  EXPECT_EQ(sent[0].Param2(), 1);
  EXPECT_EQ(sent[1].reqType, pbproto::ActivityLoopRequestType::ActivityLoopRequestGiftBuy);
  EXPECT_EQ(sent[1].Param1(), 5);
  EXPECT_EQ(sent[1].Param2(), 2);
  // Gift counts ignore the turn; shop counts do not.
  EXPECT_EQ(H::GetGiftBuyNum(52, 5), 1);
  // Same activity but turn 2, for which there is no shop record.
  EXPECT_EQ(H::GetBuyCount(52, 1), 0);
  EXPECT_EQ(H::GetBuyCount(99, 1), 0);
}

TEST_F(ActivitySeasonShopTest, TreasureRequests) {
  // The slot goes out alone, and the first parameter must stay out of the bytes.
  H::DigTreasureIndex(4);
  H::DigTreasureSelectId(9);
  H::DigTreasureNext();
  bed_.Loop().Settle();
  const auto sent = bed_.Sent<pbproto::TreasureRequest>("TreasureRequest");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].reqType, pbproto::TreasureReqType::TreasureReqOpen);
  EXPECT_EQ(sent[0].Slot(), 4);
  EXPECT_FALSE(sent[0].ShouldSerializeParam1());
  EXPECT_EQ(sent[1].Param1(), 9);
  EXPECT_EQ(sent[2].reqType, pbproto::TreasureReqType::TreasureReqNext);
  EXPECT_FALSE(sent[2].ShouldSerializeSlot());
}

TEST_F(ActivitySeasonShopTest, ShopLevelsFromSpending) {
  bed_.Nested(51, &config::ActivitySeason::ActivityShopTable,
              "ID,Cost\nint32,List<int32>\na,b\n,\n1,\"501,50\"\n2,\"502,10\"\n3,\"501,1000000000\"\n");
  // The counts are chosen so that item 501 gets 2 times 50 plus 3 times 1000000000, and item 502
  // gets 5 times 10.
  ASSERT_TRUE(bed_.Deliver("ActivityLoopShopNotify", R"({"isInit": true, "infoList": [{"ActivityID": 100, "Turn": 1,
      "infoList": [{"ID": 1, "Num": 2}, {"ID": 2, "Num": 5}, {"ID": 3, "Num": 3}], "BuyCount": 10, "ExpireTime": 0}]})"));
  const auto* shop = bed_.Season(51).ActivityShopTable();
  const auto spent = H::GetShopLevel({shop->Get(1), shop->Get(2), shop->Get(3)}, 51);
  EXPECT_EQ(spent.at(501), 100 + 3000000000LL);  // summed in 64 bits
  EXPECT_EQ(spent.at(502), 50);
  // Asks for exactly the 50 spent on item 502, so the comparison has to accept equality.
  const std::vector<std::int32_t> need = {501, 100, 502, 50};
  EXPECT_TRUE(H::ShopLevelUnlock(51, &need, spent));
  // Item 501 is met but 502 is missing from the map, and one unmet pair is enough to lock the
  // level.
  EXPECT_FALSE(H::ShopLevelUnlock(51, &need, {{501, 100}}));
  // No cost unlocks a known season; the two lines after it show that an unknown season stays
  // locked all the same.
  EXPECT_TRUE(H::ShopLevelUnlock(51, nullptr, {}));
  EXPECT_FALSE(H::ShopLevelUnlock(-1, nullptr, {}));
  EXPECT_FALSE(H::ShopLevelUnlock(99, nullptr, {})) << "no such season";
}

TEST_F(ActivitySeasonShopTest, FreeAndAdvertGifts) {
  // Gifts 11 (free, limit 0, group 1), 12 (advert x3, group 2), 13 (cash), 14 (advert x3, limit 0).
  player::LoadCsvText(config::PayStoreTable::Instance(),
                      "GoodsID,Price,AdCount,LimitTimes\nstring,int32,int32,int32\na,b,c,d\n,,,\n"
                      "11,0,0,0\n12,0,3,5\n13,6,0,1\n14,6,3,0\n");
  // The cash gift 13 comes first and must be skipped without ending the walk; the free gift 11
  // then comes before the advert gift 12, which it hides unless group 2 is chosen.
  bed_.Nested(51, &config::ActivitySeason::ActivityGiftTable, "ID,SubId\nint32,List<int32>\na,b\n,\n13,1\n11,1\n12,2\n");
  struct Case {
    const char* name;
    std::string pays;
    bool card;
    std::int32_t subId;
    bool flagged;
  };
  const Case cases[] = {
      {"free gift not yet taken", "", false, 0, true},
      {"free gift of limit 0 bought once ends the walk", Pay("11", 1, 0) + "," + Pay("12", 0, 0), false, 0, false},
      {"group 2 alone: adverts left", Pay("11", 1, 0) + "," + Pay("12", 0, 2), false, 2, true},
      {"adverts used up", Pay("11", 1, 0) + "," + Pay("12", 0, 3), false, 2, false},
      {"adverts used up, permanent card", Pay("11", 1, 0) + "," + Pay("12", 0, 3), true, 2, true},
      {"the card's extra advert used", Pay("11", 1, 0) + "," + Pay("12", 0, 4), true, 2, false},
      {"group 3: nothing", "", false, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Pushed anew for each case, so no case depends on the purchases of the one before.
    Pays(c.pays);
    const bool card = c.card;
    // Captures a copy, so the callback does not refer to a variable that ends with this pass of
    // the loop.
    ActivityServices::Get().card.foreverCardActive = [card] { return card; };
    EXPECT_EQ(H::HadShopFreeItem(51, c.subId), c.flagged);
  }
  // An advert gift with limit 0 never bought is flagged even with its adverts used.
  bed_.Nested(52, &config::ActivitySeason::ActivityGiftTable, "ID,SubId\nint32,List<int32>\na,b\n,\n14,1\n");
  // All 3 adverts are watched and nothing is bought, which leaves LimitTimes 0 as the only reason
  // for a dot.
  Pays(Pay("14", 0, 3));
  // With the slot empty, the card's extra advert cannot be what turns the dot on.
  ActivityServices::Get().card.foreverCardActive = nullptr;
  EXPECT_TRUE(H::HadShopFreeItem(52, 0));
  // The clock stands at 1000, so an EndTime of 1000 already counts as over.
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 51, .ActivityID = 100, .EndTime = 1000, .ClosedTime = 9000}}));
  // Without purchase records gift 11 would be free again, as in the first case, so only the
  // expired season can keep the dot off.
  Pays("");
  EXPECT_FALSE(H::HadShopFreeItem(51, 0));  // past EndTime
}

TEST_F(ActivitySeasonShopTest, HeroStarGifts) {
  player::LoadCsvText(config::PayStoreTable::Instance(),
                      "GoodsID,Price,AdCount,LimitTimes\nstring,int32,int32,int32\na,b,c,d\n,,,\n21,6,0,1\n22,6,0,1\n");
  // Both gifts ask for star 5, but 22 has Index 2 and must not raise the dot.
  bed_.Nested(51, &config::ActivitySeason::ActivityHeroGiftTable,
              "Group,ID,Index,HeroStar\nint32,int32,int32,int32\na,b,c,d\n,,,\n1,21,1,5\n1,22,2,5\n");
  // Value2 carries the star reached: 4 falls short of the 5 asked for, and the next push meets it
  // exactly.
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 51, .ActivityID = 100, .EndTime = 5000, .ClosedTime = 9000, .Value2 = 4}}));
  EXPECT_FALSE(H::HadHeroStarGift(51));
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 51, .ActivityID = 100, .EndTime = 5000, .ClosedTime = 9000, .Value2 = 5}}));
  EXPECT_TRUE(H::HadHeroStarGift(51));
  // Gift 22 is still unbought here, so the dot going off shows that only Index 1 counts.
  Pays(Pay("21", 1, 0));
  EXPECT_FALSE(H::HadHeroStarGift(51));
}

TEST_F(ActivitySeasonShopTest, MainCostAndDigCost) {
  // Exactly the cost of season 51, then one less, to fix the boundary.
  Hold(10);
  EXPECT_TRUE(H::IsEnoughCost(51));
  Hold(9);
  EXPECT_FALSE(H::IsEnoughCost(51));
  // More than any season's main cost here, so season 54 can fail only for its empty cost, yet
  // still below the 5000 of the dig row.
  Hold(1000);
  EXPECT_FALSE(H::IsEnoughCost(54));  // empty Cost, whatever the activity
  // Activity 1001 digs: floor 2 costs 5 of item 501, floor 3 has no row.
  bed_.Nested(53, &config::ActivitySeason::ActivityTreasureTable, "ID,Cost\nint32,List<int32>\na,b\n,\n2,\"501,5000\"\n");
  std::int32_t floor = 2;
  // Captures the local by reference, so assigning a new floor changes the next answer without
  // filling the slot again.
  ActivityServices::Get().dots.treasureFloor = [&floor] { return floor; };
  EXPECT_FALSE(H::IsEnoughCost(53));
  floor = 3;
  // Floor 3 has no cost row, which counts as nothing to pay.
  EXPECT_TRUE(H::IsEnoughCost(53));
  EXPECT_TRUE(H::EnoughDig(53));
  // An unknown season is refused before the floor is asked for, so the rule for missing rows does
  // not apply to it.
  EXPECT_FALSE(H::EnoughDig(99));
}

}  // namespace
}  // namespace activity
