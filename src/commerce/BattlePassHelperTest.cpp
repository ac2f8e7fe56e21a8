// The pass model against the local server: records merged from BattlePassNotify pushes, the
// reward states of the three forms, the passes a screen shows, the red dots, the season pass
// level-up notice, and the BattlePassRequest the server receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/BattlePassTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgent.h"
#include "modes/chapter/ChapterData.h"
#include "modes/tower/TowerData.h"
#include "net/ServerTime.h"
#include "player/testing/PlayerTestBed.h"

namespace commerce {
namespace {

using H = BattlePassHelper;
using pbproto::BattlePassReqType;
using pbproto::BattlePassType;

// Rows under this head read as pass id, kind, level and threshold: "20,1,2,100" is level 2 of pass
// 20, a kind 1 pass, reached at 100 sections.
constexpr const char* kPassHead = "ID,Type,Index,Value\nint32,BattlePassType,int32,int32\nid,type,index,value\n,,,\n";

// Logs a player in on the test bed and feeds it table rows and pushes. Tables and services are
// singletons that outlive a test, so whatever a test fills must be emptied again; a table that
// TearDown does not name has to be unloaded by the test that loads it.
class BattlePassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Agent().Get<BattlePassData>();  // before the login, so that its handler sees every push
    bed_.LogIn();
  }
  void TearDown() override {
    config::BattlePassTable::Instance().Unload();
    config::ActivitySeasonTable::Instance().Unload();
    // The notice test installs a lambda that captures a local by reference, so the slots must not
    // outlive the test.
    BattlePassServices::Reset();
  }
  core::GameAgent& Agent() { return bed_.Agent(); }
  void Rows(const std::string& rows) { player::LoadCsvText(config::BattlePassTable::Instance(), kPassHead + rows); }
  // One record as the server pushes it.
  static std::string Info(int id, int index, const std::string& drawn = "", const std::string& drawn2 = "", bool bought = false,
                          long long expire = 0) {
    // drawn and drawn2 are pasted between JSON brackets, so they are comma lists such as "1,2".
    // Value is sent as 0, since the helper does not read it, and Level3Unlock is left out.
    return R"({"Id": )" + std::to_string(id) + R"(, "Index": )" + std::to_string(index) + R"(, "Value": 0, "DrawLevel": [)" +
           drawn + R"(], "DrawLevel2": [)" + drawn2 + R"(], "Level2Unlock": )" + (bought ? "true" : "false") +
           R"(, "ExpireTime": )" + std::to_string(expire) + "}";
  }
  // infos is one Info() text or several joined by commas. With isInit the push replaces the held
  // records, otherwise it merges them by Id.
  void Push(const std::string& infos, bool isInit = false) {
    bed_.Push("BattlePassNotify", R"({"isInit": )" + std::string(isInit ? "true" : "false") + R"(, "info": [)" + infos + "]}");
  }
  // Sets the progress that kinds 1 and 4 compare with a row's Value.
  void Sections(int total) { Agent().Get<modes::ChapterData>().totalSection = total; }
  // Steps the bed before reading what the server received. The list is cumulative: a second call
  // in the same test returns the earlier requests as well.
  std::vector<pbproto::BattlePassRequest> Sent() {
    bed_.Step();
    return bed_.Items().Sent<pbproto::BattlePassRequest>("BattlePassRequest");
  }

  CommerceTestBed bed_;
};

// Record 2 comes twice and is held once with its later Index, so three records remain; the second
// isInit push then leaves 9 alone. _preIndex is set by hand because no season pass id is
// configured here and pushes leave it at -1.
TEST_F(BattlePassTest, PushesMergeByIdAndAResetEmptiesTheNode) {
  Push(Info(1, 1) + "," + Info(2, 1), true);
  Push(Info(2, 5) + "," + Info(3, 1));
  BattlePassData& data = Agent().Get<BattlePassData>();
  ASSERT_EQ(data.Infos.size(), 3u);
  EXPECT_EQ(data.GetInfo(2)->Index, 5);
  EXPECT_TRUE(data.IsInited());
  Push(Info(9, 1), true);
  ASSERT_EQ(data.Infos.size(), 1u);
  EXPECT_EQ(data.GetInfo(1), nullptr);
  data._preIndex = 4;
  data.OnReset();
  EXPECT_TRUE(data.Infos.empty());
  EXPECT_EQ(data._preIndex, -1);
}

TEST_F(BattlePassTest, RewardStatesOfTheThreeForms) {
  Rows("10,2,1,0\n10,2,2,0\n10,2,3,0\n20,1,1,50\n20,1,2,100\n30,6,1,0\n");
  Push(Info(10, 2, "1") + "," + Info(30, 5), true);
  Sections(70);
  // main and paid are the answers with isRight false and true, four the answer without isRight. No
  // pass is bought yet, so the paid calls run through the short form. States do not come from the
  // table: pass 40 has no rows and still gets an answer.
  struct Case {
    int id, index, value, type;
    int main, paid, four;
  };
  const Case cases[] = {
      {10, 1, 0, 2, 2, 0, 2},    // claimed on the free line; the unbought paid line reached
      {10, 2, 0, 2, 1, 0, 1},    // reached
      {10, 3, 0, 2, 3, 3, 0},    // not reached: 3 in the main form, 0 in the four-argument one
      {20, 1, 50, 1, 1, 0, 1},   // a threshold pass without a record, 70 sections
      {20, 2, 100, 1, 3, 3, 0},  //
      {30, 1, 0, 6, 3, 3, 0},    // a kind the reach test does not know
      {40, 1, 0, 2, 3, 3, 0},    // a level pass without a record
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.index));
    EXPECT_EQ(H::GetRewardState(Agent(), c.id, c.index, c.value, false, c.type), c.main);
    EXPECT_EQ(H::GetRewardState(Agent(), c.id, c.index, c.value, true, c.type), c.paid);
    EXPECT_EQ(H::GetRewardState(Agent(), c.id, c.index, c.value, c.type), c.four);
  }
  // Once bought, the paid line goes by DrawLevel2: level 1 is drawn on the free line only and
  // gives 1, level 2 is drawn here and gives 2, level 3 lies beyond Index 2 and gives 3.
  Push(Info(10, 2, "1", "2", true));
  EXPECT_EQ(H::GetRewardState(Agent(), 10, 1, 0, true, 2), 1);
  EXPECT_EQ(H::GetRewardState(Agent(), 10, 2, 0, true, 2), 2);
  EXPECT_EQ(H::GetRewardState(Agent(), 10, 3, 0, true, 2), 3);
}

// No records are pushed, so the answers rest on local progress alone. The threshold itself counts
// as reached: 12 against 12 gives 1, 12 against 13 gives 3.
TEST_F(BattlePassTest, TheTowerAndBuildingPassesReadTheirProgress) {
  Agent().Get<modes::TowerData>().TrialId = 12;
  EXPECT_EQ(H::GetRewardState(Agent(), 50, 1, 12, false, 3), 1);
  EXPECT_EQ(H::GetRewardState(Agent(), 50, 2, 13, false, 3), 3);
  EXPECT_EQ(H::GetRewardState(Agent(), 60, 1, 1, false, 5), 3);  // no building levels known
  BattlePassServices::Get().buildingAllLevel = [] { return 40; };
  EXPECT_EQ(H::GetRewardState(Agent(), 60, 1, 40, false, 5), 1);
  // Without isRight, 40 levels against a threshold of 41 answer 0 instead of 3.
  EXPECT_EQ(H::GetRewardState(Agent(), 60, 1, 41, 5), 0);
}

TEST_F(BattlePassTest, PurchaseAndExpiryQueries) {
  Rows("10,2,1,0\n10,2,2,0\n");
  // Three situations to compare: pass 10 is bought, pass 11 has a record but is not bought, and
  // pass 12 has no record, which HadBuy and HadBuyArena answer in opposite ways.
  Push(Info(10, 2, "1,2", "1", true, 100) + "," + Info(11, 1, "", "", false, 0), true);
  // The clock is set in nanoseconds. Second 101 is the first at which a pass expiring at 100 is
  // over.
  Agent().Get<net::ServerTime>().SetServerTime(101 * 1000000000LL);
  EXPECT_TRUE(H::IsUnlockRight(Agent(), 10));
  EXPECT_TRUE(H::HadBuy(Agent(), 10));
  EXPECT_FALSE(H::HadBuy(Agent(), 11));
  EXPECT_FALSE(H::HadBuy(Agent(), 12));
  EXPECT_TRUE(H::HadBuyArena(Agent(), 12));
  EXPECT_FALSE(H::HadBuyArena(Agent(), 11));
  EXPECT_TRUE(H::IsNull(Agent(), 12));
  EXPECT_TRUE(H::HadMultiBuy(Agent(), 10, 1));
  EXPECT_FALSE(H::HadMultiBuy(Agent(), 10, 2));  // Level3Unlock absent
  EXPECT_FALSE(H::HadMultiBuy(Agent(), 12, 1));
  EXPECT_TRUE(H::CheckBattlePassOver(Agent(), 10));  // expired at second 100
  EXPECT_FALSE(H::CheckBattlePassOver(Agent(), 12));
  EXPECT_FALSE(H::IsAllRewardGet(Agent(), 10));  // level 2 of the paid line waits
  Push(Info(10, 2, "1,2", "1,2", true));
  EXPECT_TRUE(H::IsAllRewardGet(Agent(), 10));
  Push(Info(13, 0, "", "", true));
  EXPECT_TRUE(H::IsAllRewardGet(Agent(), 13));  // bought, without level rows
  EXPECT_FALSE(H::IsAllRewardGet(Agent(), 11));
}

TEST_F(BattlePassTest, TheShownPassesOfAThresholdKindAreTheReachedOnesLatestFirst) {
  // The first rows put the entry thresholds of passes 1 to 4 at 0, 50, 100 and 150; the 10 in pass
  // 1's second row has no say in what is shown. At 70 sections passes 1 and 2 qualify.
  Rows("1,1,1,0\n1,1,2,10\n2,1,1,50\n3,1,1,100\n4,1,1,150\n7,2,1,0\n8,2,1,0\n9,9,1,0\n");
  Sections(70);
  EXPECT_EQ(H::GetListByType(Agent(), 1), (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(H::GetListByType(Agent(), 2), (std::vector<std::int32_t>{7, 8}));
  // Kind 9 has a row, but it is neither listed unfiltered nor measured by local progress.
  EXPECT_TRUE(H::GetListByType(Agent(), 9).empty());
  Sections(0);
  EXPECT_EQ(H::GetListByType(Agent(), 1), (std::vector<std::int32_t>{1}));
  // A bought and fully claimed pass disappears, but not the last of its kind.
  Sections(200);
  // At 200 sections all four are reached. Passes 1 and 4 are both bought and fully drawn, yet only
  // 1 goes, because 4 is the last id.
  Push(Info(1, 0, "1,2", "1,2", true) + "," + Info(4, 0, "1", "1", true), true);
  EXPECT_EQ(H::GetListByType(Agent(), 1), (std::vector<std::int32_t>{4, 3, 2}));
}

TEST_F(BattlePassTest, FreeItemsOfAKindAndOfOnePass) {
  Rows("1,1,1,0\n1,1,2,100\n5,4,1,0\n6,9,1,0\n");
  Sections(50);
  EXPECT_TRUE(H::HadFreeItem(Agent(), BattlePassType::BattlePassMain));
  EXPECT_TRUE(H::HadFreeItem(Agent(), 1));
  // Pass 5 has a claimable level, as the single-pass query below shows; the kind query does not
  // look at it.
  EXPECT_FALSE(H::HadFreeItem(Agent(), BattlePassType::BattlePassThousandDraw));  // whatever the rewards
  EXPECT_TRUE(H::HadFreeItem(Agent(), 5));
  EXPECT_FALSE(H::HadFreeItem(Agent(), 77));
  // Nothing is left at state 1: free level 1 is drawn, level 2 needs 100 of the 50 sections, and
  // the unbought paid line gives 0 or 3.
  Push(Info(1, 0, "1", "", false), true);
  EXPECT_FALSE(H::HadFreeItem(Agent(), BattlePassType::BattlePassMain));  // the paid line is not bought
  Push(Info(1, 0, "1", "", true));
  EXPECT_TRUE(H::HadFreeItem(Agent(), BattlePassType::BattlePassMain));
  // The row's Name equals the enum name, which is how the kind finds it. It asks for section 999
  // and the pass data is unchanged, so the lock alone turns the answer.
  player::LoadCsvText(config::SystemUnlockTable::Instance(), "Name,Section\nstring,int32\nname,section\n,\nBattlePassMain,999\n");
  EXPECT_FALSE(H::HadFreeItem(Agent(), BattlePassType::BattlePassMain));  // locked
  // TearDown does not cover this table; left loaded, the lock would reach into later tests.
  config::SystemUnlockTable::Instance().Unload();
}

TEST_F(BattlePassTest, TheSeasonPassOfASeasonRow) {
  EXPECT_FALSE(H::HadFreeSeasonItem(Agent(), 0));
  EXPECT_FALSE(H::HadFreeSeasonItem(Agent(), 31));  // no season rows
  player::LoadCsvText(config::ActivitySeasonTable::Instance(),
                      "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,100,1\n");
  // Get hands out a const row, but its nested pass table must be filled in place, as
  // HadFreeSeasonItem reads the rows from there.
  auto& season = const_cast<config::ActivitySeason&>(*config::ActivitySeasonTable::Instance().Get(31));
  // No Value column is given: kind 9 goes by Index alone.
  player::LoadCsvText(*season.ActivityBattlePassTable(),
                      "ID,Type,Index\nint32,BattlePassType,int32\nid,type,index\n,,\n100001001,9,1\n100001001,9,2\n");
  EXPECT_FALSE(H::HadFreeSeasonItem(Agent(), 31));  // no record
  Push(Info(100001001, 1, "1"), true);
  EXPECT_FALSE(H::HadFreeSeasonItem(Agent(), 31));  // level 1 claimed, the paid line not bought
  // Index 2 now reaches level 2, which is undrawn on the free line and needs no purchase.
  Push(Info(100001001, 2, "1"));
  EXPECT_TRUE(H::HadFreeSeasonItem(Agent(), 31));
}

TEST_F(BattlePassTest, AClaimCollectsEveryClaimableLevelOfOneLine) {
  Rows("10,2,1,0\n10,2,2,0\n10,2,3,0\n10,2,4,0\n20,1,1,0\n20,1,2,500\n");
  Push(Info(10, 3, "1", "", false), true);
  Sections(10);
  H::ReqBattlePass(Agent(), BattlePassReqType::BattlePassLevel1, 10, BattlePassType::BattlePassLiveness);
  H::ReqBattlePass(Agent(), BattlePassReqType::BattlePassLevel2, 10, BattlePassType::BattlePassLiveness);  // not bought
  H::ReqBattlePass(Agent(), BattlePassReqType::BattlePassLevel2, 20, BattlePassType::BattlePassMain);      // no record
  H::ReqBattlePass(Agent(), BattlePassReqType::BattlePassLevel1, 20, BattlePassType::BattlePassMain);
  H::ReqBattlePass(Agent(), BattlePassReqType::BattlePassLevel3, 10, {4, 7});
  const auto sent = Sent();
  // Five calls but four requests: the paid claim on pass 20 returns early for want of a record.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].reqType, BattlePassReqType::BattlePassLevel1);
  EXPECT_EQ(sent[0].Id, 10);
  // Index 3 reaches levels 1 to 3 and level 1 is drawn; level 4 lies beyond.
  EXPECT_EQ(sent[0].level, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(sent[1].reqType, BattlePassReqType::BattlePassLevel2);
  // Pass 10 has a record but is not bought, so the request goes out without levels.
  EXPECT_TRUE(sent[1].level.empty());
  EXPECT_EQ(sent[2].Id, 20);
  // 10 sections reach the threshold 0 of level 1 but not the 500 of level 2.
  EXPECT_EQ(sent[2].level, (std::vector<std::int32_t>{1}));  // the record is not needed on the free line
  EXPECT_EQ(sent[3].reqType, BattlePassReqType::BattlePassLevel3);
  EXPECT_EQ(sent[3].level, (std::vector<std::int32_t>{4, 7}));

  Push(Info(10, 3, "1,2,3", "2", true));
  H::ReqBattlePass(Agent(), BattlePassReqType::BattlePassLevel1, 10, BattlePassType::BattlePassLiveness);
  H::ReqBattlePass(Agent(), BattlePassReqType::BattlePassLevel2, 10, BattlePassType::BattlePassLiveness);
  const auto more = Sent();
  // The four requests from before plus the two new ones, which therefore sit at 4 and 5.
  ASSERT_EQ(more.size(), 6u);
  EXPECT_TRUE(more[4].level.empty());  // nothing claimable is still sent
  // The line is bought now and only level 2 is drawn on it, so 1 and 3 remain.
  EXPECT_EQ(more[5].level, (std::vector<std::int32_t>{1, 3}));
}

TEST_F(BattlePassTest, OnlyALaterPushRaisingTheSeasonPassOpensTheNotice) {
  int notices = 0;
  BattlePassServices::Get().seasonBattlePassId = [] { return 100001001; };
  BattlePassServices::Get().showSeasonBattlePass = [&] { ++notices; };
  BattlePassData& data = Agent().Get<BattlePassData>();
  // Pass 7 is not the season pass, so GetInfo finds nothing for the season id and no level is
  // recorded.
  Push(Info(7, 9), false);
  EXPECT_EQ(data._preIndex, -1);  // no season pass record yet
  Push(Info(100001001, 2), true);
  EXPECT_EQ(data._preIndex, 2);
  Push(Info(100001001, 5), true);  // an isInit push records the level only
  EXPECT_EQ(notices, 0);
  Push(Info(100001001, 6));
  EXPECT_EQ(notices, 1);
  // Neither an equal level nor a drop to 4 opens the notice, but the drop is remembered.
  Push(Info(100001001, 6));
  Push(Info(100001001, 4));
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(data._preIndex, 4);
  // Back at -1, _preIndex keeps the next push from being compared with the old 4, though that push
  // is not an isInit one.
  data.OnReset();
  Push(Info(100001001, 8));  // the first push after a reset only records the level
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(data._preIndex, 8);
}

}  // namespace
}  // namespace commerce
