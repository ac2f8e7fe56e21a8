// Level fund rules over the fund records of BusinessData and the LevelFund rows, the fixed
// answers of BpHelper, and the claims the local server receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commerce/BusinessData.h"
#include "commerce/GrowHelper.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/LevelFundTable.h"
#include "config/PayStoreTable.h"
#include "core/GameAgent.h"
#include "net/messages/levelfund.pb.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"

namespace commerce {
namespace {

// Fund 1 has the rows 10, 20 and 30, followed directly by 5 and 15 of fund 2, so the cases can
// reach both the end of a fund and the end of the table.
class GrowHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Agent().Get<BusinessData>();
    bed_.LogIn();
    // Four heading lines come before the data: column names, types, field names and a blank one.
    // The first real row is 1,10.
    player::LoadCsvText(config::LevelFundTable::Instance(), "ID,Level\nint32,int32\nid,level\n,\n1,10\n1,20\n1,30\n2,5\n2,15\n");
  }
  void TearDown() override {
    // The tables are single instances that outlive the fixture, so rows left here would show up in
    // the next test. PayStoreTable is unloaded as well, though one test alone fills it.
    config::LevelFundTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
  }
  core::GameAgent& Agent() { return bed_.Agent(); }
  // Writes the level straight into the player node; no push is involved.
  void Level(int level) { Agent().Get<player::PlayerData>().info.level = level; }

  CommerceTestBed bed_;
};

// At level 25 row 20 is current because 30 is still ahead. At 9 no row is, since the first needs
// 10. Row 15 of fund 2 is current even at level 1: nothing follows it in the table, and the level
// is then not compared.
TEST_F(GrowHelperTest, TheCurrentRowIsTheLastOneTheLevelReached) {
  struct Case {
    int level, fund, row;
    bool last;
  };
  const Case cases[] = {
      {25, 1, 10, false}, {25, 1, 20, true}, {25, 1, 30, false},  // the next fund's rows follow row 30
      {35, 1, 30, true},  {9, 1, 10, false}, {1, 2, 15, true},    // the table's last row
      {25, 1, 11, false},                                         // no such row
  };
  for (const Case& c : cases) {
    Level(c.level);
    EXPECT_EQ(GrowHelper::IsLast(Agent(), c.fund, c.row), c.last) << c.level << " " << c.fund << "/" << c.row;
  }
  // Id and level must both match: level 20 exists in fund 1, so the same level asked of fund 2
  // gives null.
  ASSERT_NE(GrowHelper::GetItem(1, 20), nullptr);
  EXPECT_EQ(GrowHelper::GetItem(1, 20)->Level, 20);
  EXPECT_EQ(GrowHelper::GetItem(2, 20), nullptr);
}

// The first half runs without a fund record, the second after a push that brings one for fund 1.
TEST_F(GrowHelperTest, LocksAndStatesFollowTheRecord) {
  Level(20);
  EXPECT_FALSE(GrowHelper::GetIsLock(Agent(), 1, 0));
  EXPECT_TRUE(GrowHelper::GetIsLock(Agent(), 1, 1));  // no record
  EXPECT_EQ(GrowHelper::GetState(Agent(), 1, 20, 1), 1);
  EXPECT_EQ(GrowHelper::GetState(Agent(), 1, 30, 0), 0);
  bed_.Push("LevelFundNotify", R"({"isInit": true, "infoList": [{"Id": 1, "DrawLevel1": [10], "DrawLevel2": [20],
            "DrawLevel3": [], "Level2Unlock": false, "Level3Unlock": true}]})");
  EXPECT_TRUE(GrowHelper::GetIsLock(Agent(), 1, 1));
  EXPECT_FALSE(GrowHelper::GetIsLock(Agent(), 1, 2));
  // An index past the last line counts as locked even with a record, whereas GetState for index 5
  // merely finds no claim and still answers 1.
  EXPECT_TRUE(GrowHelper::GetIsLock(Agent(), 1, 3));
  EXPECT_EQ(GrowHelper::GetState(Agent(), 1, 10, 0), 2);
  EXPECT_EQ(GrowHelper::GetState(Agent(), 1, 20, 1), 2);  // claimed on a line that is not bought
  EXPECT_EQ(GrowHelper::GetState(Agent(), 1, 20, 2), 1);
  EXPECT_EQ(GrowHelper::GetState(Agent(), 1, 20, 5), 1);
  EXPECT_EQ(GrowHelper::GetState(Agent(), 1, 21), 0);
}

TEST_F(GrowHelperTest, GoodsAndClaims) {
  player::LoadCsvText(config::PayStoreTable::Instance(),
                      "GoodsID,StoreType,Param1\nstring,PayStoreType,int32\ngoodsid,storetype,param1\n,,\n"
                      "g1,3,1\ng2,3,2\ng3,4,2\n");
  EXPECT_EQ(GrowHelper::GetGrowId(3, 2), "g2");
  EXPECT_EQ(GrowHelper::GetGrowId(4, 2), "g3");
  EXPECT_EQ(GrowHelper::GetGrowId(5, 2), "");
  EXPECT_EQ(BpHelper::GetGrowId(3, 1), "g1");
  GrowHelper::SendGetReward(Agent(), 1, 20, 1);
  GrowHelper::SendGetReward(Agent(), 1, 30, 2);
  GrowHelper::SendGetReward(Agent(), 1, 10, 0);
  bed_.Step();
  const auto sent = bed_.Items().Sent<pbproto::LevelFundRequest>("LevelFundRequest");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].reqType, pbproto::LevelFundReqType::LevelFundLevel2);
  EXPECT_EQ(sent[0].level, 20);
  EXPECT_EQ(sent[1].reqType, pbproto::LevelFundReqType::LevelFundLevel3);
  EXPECT_EQ(sent[2].reqType, pbproto::LevelFundReqType::LevelFundLevel1);
  EXPECT_EQ(sent[2].Id, 1);
}

// Level 50 is above every row of the fund, so the zeros below show that the player level plays no
// part.
TEST_F(GrowHelperTest, ThePassFormAnswersFixedValues) {
  Level(50);
  EXPECT_EQ(BpHelper::GetItem(1, 10), nullptr);
  EXPECT_FALSE(BpHelper::GetIsLock(Agent(), 1, 0));
  EXPECT_TRUE(BpHelper::GetIsLock(Agent(), 1, 1));  // the business node holds no pass record
  EXPECT_EQ(BpHelper::GetState(Agent(), 1, 10, 0), 0);
  // The form without a line compares the level with 1 and nothing else: 0 gives 1, 10 gives 0.
  EXPECT_EQ(BpHelper::GetState(Agent(), 1, 0), 1);
  EXPECT_EQ(BpHelper::GetState(Agent(), 1, 10), 0);
  EXPECT_EQ(BpHelper::GetLevel(Agent(), 1), 0);
  EXPECT_EQ(BpHelper::GetBarNumPercent(Agent(), 1), 0.0f);
  EXPECT_EQ(BpHelper::GetBarNumText(Agent(), 1), "");
  EXPECT_TRUE(BpHelper::GetUnGetList(Agent(), 1, true).empty());
  EXPECT_FALSE(BpHelper::IsLast(Agent(), 1, 10));
  BpHelper::BuyBp(Agent(), 1, true);
  // The whole level list travels in one request, so the two calls make two messages, not three.
  BpHelper::SendGetReward(Agent(), 8, {1, 2}, 1);
  BpHelper::SendGetReward(Agent(), 8, {3}, 0);
  bed_.Step();
  // Checked after the step, when a purchase started by BuyBp would have had its chance to arrive.
  EXPECT_TRUE(bed_.Game().ReceivedOf("PayStartRequest").empty());
  const auto sent = bed_.Items().Sent<pbproto::BattlePassRequest>("BattlePassRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].reqType, pbproto::BattlePassReqType::BattlePassLevel2);
  EXPECT_EQ(sent[0].level, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(sent[1].reqType, pbproto::BattlePassReqType::BattlePassLevel1);
  EXPECT_EQ(sent[1].Id, 8);
}

}  // namespace
}  // namespace commerce
