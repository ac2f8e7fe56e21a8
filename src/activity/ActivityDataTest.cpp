// The seven-day rank events' node and helper on the activity test bed against the local game
// server: the pushes' merge, the end time of an event not held, the claim windows at their edges,
// the threshold and daily gift dots, the sold-out rule, and the reset before a login.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/ActivityData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityTable.h"
#include "config/PayStoreTable.h"
#include "config/SevenRankGift.h"
#include "config/SevenRankGiftTable.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {
namespace detail_ActivityDataTest {

class ActivityDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gift types: 3 threshold, 2 daily; buy types: 2 pay store, 1 diamonds.
    // Event 7 of group 3 sells the packs of rank type 21: two threshold packs at score 100 (only
    // the first counts), one at 200, a free daily pack without adverts and a daily pack of two adverts.
    player::LoadCsvText(config::ActivityTable::Instance(), "ID,GroupId,Param1\nint32,int32,int32\na,b,c\n,,\n7,3,21\n8,4,22\n");
    player::LoadCsvText(config::SevenRankGiftTable::Instance(),
                        "ID,RankType,Season,GiftType,DrawLimit,BuyType,Count\n"
                        "int32,RankType,List<int32>,SevenRankGiftType,int32,SevenGiftBuyType,int32\na,b,c,d,e,f,g\n,,,,,,\n"
                        "71,21,\"1,5\",3,100,2,0\n"
                        "72,21,\"1,5\",3,100,2,0\n"
                        "73,21,\"1,5\",3,200,2,0\n"
                        "74,22,\"1,5\",2,0,2,0\n"
                        "75,22,\"1,5\",2,0,1,2\n");
    player::LoadCsvText(
        config::PayStoreTable::Instance(),
        "GoodsID,AdCount,Price,LimitTimes\nstring,int32,int32,int32\na,b,c,d\n,,,\n71,0,0,1\n73,0,0,0\n74,0,0,1\n");
    ASSERT_TRUE(bed_.LogIn());
    Data();  // the node that takes the pushes
    bed_.SetNow(1000);
  }
  void TearDown() override {
    config::ActivityTable::Instance().Unload();
    config::SevenRankGiftTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
  }
  // Event 7 (group 3) and event 8 (group 4), both from 500 to 2000, closing at 3000.
  void Events(int value7, bool drawn7 = false) {
    ASSERT_TRUE(bed_.Push("ActivityNotify", R"({"isInit": true, "infoList": [
        {"ID": 8, "StartTime": 500, "EndTime": 2000, "ClosedTime": 3000, "IsJoin": true, "IsDraw": false},
        {"ID": 7, "StartTime": 500, "EndTime": 2000, "ClosedTime": 3000, "IsJoin": true, "IsDraw": )" +
                                                std::string(drawn7 ? "true" : "false") + R"(, "Value": )" +
                                                std::to_string(value7) + "}]}"));
  }
  ActivityData& Data() { return bed_.Agent().Get<ActivityData>(); }

  ActivityTestBed bed_;
};

TEST_F(ActivityDataTest, PushesMergeSortedAndAnEventNotHeldNeverEnds) {
  EXPECT_EQ(Data().GetEndTimeByActivityId(7), ActivityData::kNoEnd);
  Events(0);
  ASSERT_EQ(Data().Infos.size(), 2u);
  EXPECT_EQ(Data().Infos[0].ID, 7) << "sorted by ID";
  EXPECT_EQ(Data().GetEndTimeByActivityId(7), 2000);
  ASSERT_TRUE(bed_.Push("ActivityNotify", R"({"isInit": false, "infoList": [
      {"ID": 5, "StartTime": 1, "EndTime": 2, "ClosedTime": 3, "IsJoin": false, "IsDraw": false},
      {"ID": 8, "StartTime": 500, "EndTime": 2500, "ClosedTime": 3000, "IsJoin": true, "IsDraw": true}]})"));
  ASSERT_EQ(Data().Infos.size(), 3u);
  EXPECT_EQ(Data().Infos[0].ID, 5);
  EXPECT_EQ(Data().GetEndTimeByActivityId(8), 2500) << "a held event's record is replaced";
  ASSERT_TRUE(bed_.Push("SevenRankGiftNotify", R"({"isInit": true, "infoList": [{"ID": 75, "Count": 2}]})"));
  EXPECT_EQ(ActivityHelper::GetGiftBuyNum(bed_.Agent(), 75), 2);
  EXPECT_EQ(ActivityHelper::GetGiftBuyNum(bed_.Agent(), 99), 0) << "no such pack";

  bed_.Home().ResetForLogin();
  EXPECT_TRUE(Data().Infos.empty()) << "one account's events never show to the next";
  EXPECT_TRUE(Data().GiftInfos.empty());
}

TEST_F(ActivityDataTest, ClaimWindowsAtTheirEdges) {
  Events(0);
  core::GameAgent& a = bed_.Agent();
  struct Case {
    std::int64_t now;
    bool one, group;
  };
  for (const Case& c : std::vector<Case>{{1999, false, false}, {2000, true, false}, {2001, true, true}, {3000, false, false}}) {
    bed_.SetNow(c.now);
    EXPECT_EQ(ActivityHelper::GetOneDrawRed(a, 7), c.one) << c.now;
    EXPECT_EQ(ActivityHelper::GetDrawRed(a, 3), c.group) << c.now;
  }
  Events(150);
  bed_.SetNow(2000);  // after the push's frames
  EXPECT_TRUE(ActivityHelper::GetTargetRed(a, 7)) << "at EndTime the packs still count";
  Events(0, true);
  bed_.SetNow(2001);
  EXPECT_FALSE(ActivityHelper::GetDrawRed(a, 3)) << "claimed";
}

TEST_F(ActivityDataTest, ThresholdAndDailyPackDots) {
  core::GameAgent& a = bed_.Agent();
  Events(99);
  EXPECT_FALSE(ActivityHelper::GetTargetRed(a, 7));
  Events(100);
  EXPECT_TRUE(ActivityHelper::GetTargetRed(a, 7));
  EXPECT_TRUE(ActivityHelper::GetAllGiftRed(a, 3));
  EXPECT_TRUE(ActivityHelper::GetRedDot(a, 7));
  // Pack 71 taken: pack 72 shares its limit and is not looked at; 73 needs 200.
  ASSERT_TRUE(bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "71", "Count": 1, "ADCount": 0}]})"));
  EXPECT_FALSE(ActivityHelper::GetTargetRed(a, 7));
  Events(200);
  EXPECT_TRUE(ActivityHelper::GetTargetRed(a, 7));
  // The free daily pack without adverts lights only with extra adverts granted.
  EXPECT_FALSE(ActivityHelper::GetGiftRed(a, 8));
  bed_.SetNow(2001);
  EXPECT_FALSE(ActivityHelper::GetTargetRed(a, 7)) << "after EndTime no pack dot";
}

TEST_F(ActivityDataTest, SoldOutRules) {
  core::GameAgent& a = bed_.Agent();
  const config::SevenRankGiftTable& gifts = config::SevenRankGiftTable::Instance();
  EXPECT_FALSE(ActivityHelper::NoBuyNum(a, *gifts.Get(73))) << "LimitTimes 0: never sold out";
  EXPECT_TRUE(ActivityHelper::NoBuyNum(a, *gifts.Get(72))) << "no PayStore row";
  EXPECT_FALSE(ActivityHelper::NoBuyNum(a, *gifts.Get(71)));
  ASSERT_TRUE(bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "71", "Count": 1, "ADCount": 0}]})"));
  EXPECT_TRUE(ActivityHelper::NoBuyNum(a, *gifts.Get(71)));
  EXPECT_FALSE(ActivityHelper::NoBuyNum(a, *gifts.Get(75)));
  ASSERT_TRUE(bed_.Push("SevenRankGiftNotify", R"({"isInit": true, "infoList": [{"ID": 75, "Count": 2}]})"));
  EXPECT_TRUE(ActivityHelper::NoBuyNum(a, *gifts.Get(75))) << "a diamond pack at its Count";
}

}  // namespace detail_ActivityDataTest
}  // namespace activity
