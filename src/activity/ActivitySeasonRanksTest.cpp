// Season ranks against the local game server: pushed lists by rank type, the rank request and
// award bytes, the rank types of a page, and the rank-award red dots around the claim window.
#include <gtest/gtest.h>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ActivityTemplateRankData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityLoopTable.h"
#include "config/ActivityRankRouteTable.h"

namespace activity {
namespace {

using H = ActivityTemplateHelper;
using pbproto::RankType;

// A negative selfRank leaves selfInfo out of the JSON, which is how a test says that the player
// has no own row. The list itself has one row, held by another player.
std::string RankPush(int type, int activity, int selfRank) {
  std::string self = selfRank < 0 ? ""
                                  : R"(, "selfInfo": {"Rank": )" + std::to_string(selfRank) +
                                        R"(, "PlayerUid": "1001", "PlayerName": "Ann", "Decoration": "", "Value": 5})";
  return R"({"rankType": )" + std::to_string(type) +
         R"(, "infoList": [{"Rank": 1, "PlayerUid": "1002", "PlayerName": "Bob", "Decoration": "", "Value": 9}])" + self +
         R"(, "activityID": )" + std::to_string(activity) + R"(, "turn": 1})";
}

class ActivitySeasonRanksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n61,600,1\n62,601,2\n");
    // Season 61: loop rank type 21 with a participation award; season 62: two route rows.
    bed_.Nested(61, &config::ActivitySeason::ActivityLoopTable,
                "ID,RankType,Award\nint32,RankType,List<int32>\na,b,c\n,,\n600,21,\"1,2\"\n");
    // One Award entry means no participation award, so season 62 depends on an own rank, while
    // season 61 qualifies without one.
    bed_.Nested(62, &config::ActivitySeason::ActivityLoopTable,
                "ID,RankType,Award\nint32,RankType,List<int32>\na,b,c\n,,\n601,21,1\n");
    // Extra id 1 leads to rank type 26 and is a day ranking; extra id 2 leads to type 27 and is
    // not.
    bed_.Nested(62, &config::ActivitySeason::ActivityRankRoute,
                "ID,RankType,isDay\nint32,RankType,int32\na,b,c\n,,\n1,26,1\n2,27,0\n");
    ASSERT_TRUE(bed_.LogIn());
    // Well before the EndTime of 5000, so the claim window is still closed when a test starts.
    bed_.SetNow(1000);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 61, .ActivityID = 600, .EndTime = 5000, .ClosedTime = 9000},
                                  {.ID = 62, .ActivityID = 601, .Turn = 2, .EndTime = 5000, .ClosedTime = 9000}},
                                 true));
  }
  // The slots live in a process-wide object; a callback left there would hold references to locals
  // of a finished test.
  void TearDown() override { ActivityServices::Reset(); }

  ActivityTestBed bed_;
};

TEST_F(ActivitySeasonRanksTest, PushesByRankTypeReplaceEachOther) {
  ASSERT_TRUE(bed_.Deliver("RankActivityNotify", RankPush(21, 600, 3)));
  // Same rank type but another activity, so this push has to take the place of the first one as a
  // whole, own row included.
  ASSERT_TRUE(bed_.Deliver("RankActivityNotify", RankPush(21, 601, -1)));
  ASSERT_NE(H::GetRankList(RankType::RankActivityDraw), nullptr);
  EXPECT_EQ(bed_.Agent().Get<ActivityTemplateRankData>().GetRankNotify(RankType::RankActivityDraw)->activityID, 601);
  EXPECT_EQ(H::GetMyRank(RankType::RankActivityDraw), nullptr);  // the later push has no own row
  EXPECT_EQ(H::GetMyRank(RankType::RankActivityTotem), nullptr);
  // A login reset drops the held rankings, so nothing of the previous player's lists stays
  // readable.
  bed_.Home().ResetForLogin();
  EXPECT_EQ(H::GetRankList(RankType::RankActivityDraw), nullptr);
}

TEST_F(ActivitySeasonRanksTest, RequestsGoOut) {
  std::vector<std::tuple<RankType, int, int>> asked;
  // Records the arguments in place of a real request, so the test sees exactly what was asked for.
  ActivityServices::Get().rank.reqList = [&](RankType t, std::int32_t a, std::int32_t turn) { asked.emplace_back(t, a, turn); };
  // Season 62 has route rows for types 26 and 27, yet the request carries type 21 from its loop
  // row, with activity 601 and turn 2.
  H::CallSerRank(62);
  H::CallSerRank(99);  // no row: nothing
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::make_tuple(RankType::RankActivityDraw, 601, 2));
  H::RankAwardGet(600, 21);
  // Lets the loop finish the send before the server's received messages are read.
  bed_.Loop().Settle();
  const auto sent = bed_.Sent<pbproto::ActivityLoopRequest>("ActivityLoopRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::ActivityLoopRequestType::ActivityLoopRequestDraw);
  EXPECT_EQ(sent[0].ActivityID, 600);
  EXPECT_EQ(sent[0].Param1(), 21);
  EXPECT_FALSE(sent[0].ShouldSerializeParam2());
}

TEST_F(ActivitySeasonRanksTest, RankTypesOfAPage) {
  // Starts as true so that the first lookup proves the flag is cleared, not just left alone.
  bool isDay = true;
  EXPECT_EQ(H::GetRankType(61, 0, 0, isDay), RankType::RankActivityDraw);
  EXPECT_FALSE(isDay);
  // Extra id 1 finds the route row with isDay 1, which sets the flag that the next lookup must
  // clear again.
  EXPECT_EQ(H::GetRankType(62, 0, 1, isDay), RankType::RankActivityMillionaire);
  EXPECT_TRUE(isDay);
  // There is no route row 7: the type falls back to the default value and the flag from the lookup
  // before is reset.
  EXPECT_EQ(H::GetRankType(62, 0, 7, isDay), RankType{});
  EXPECT_FALSE(isDay);
  std::vector<RankType> types;
  for (RankType t : H::GetRankTypes(62, 0)) types.push_back(t);
  EXPECT_TRUE(types.empty());  // route rows but extra id 0
  // The vector is still empty here, so the comparison below sees only the type of extra id 2.
  for (RankType t : H::GetRankTypes(62, 2)) types.push_back(t);
  EXPECT_EQ(types, (std::vector<RankType>{RankType::RankActivityTotem}));
  EXPECT_TRUE(H::HasRankTakeInAwardCfg(61));
  EXPECT_FALSE(H::HasRankTakeInAwardCfg(62));  // an Award list of one entry
}

TEST_F(ActivitySeasonRanksTest, RankAwardDotInTheClaimWindowOnly) {
  // Gives an own rank of 3 for type 27 only, so extra id 2 qualifies by rank while extra id 1 does
  // not.
  ASSERT_TRUE(bed_.Deliver("RankActivityNotify", RankPush(27, 601, 3)));
  struct Case {
    std::int64_t now;
    bool dot;
  };
  // Takes the clock across both edges: 5000 is still closed and 5001 open, 9000 is still open and
  // 9001 closed.
  for (const Case& c : {Case{4999, false}, Case{5000, false}, Case{5001, true}, Case{9000, true}, Case{9001, false}}) {
    SCOPED_TRACE(c.now);
    bed_.SetNow(c.now);
    EXPECT_EQ(H::HadRankAward(62, 2), c.dot);
    EXPECT_EQ(H::HadRankAward(62, 0, 2), c.dot);
    EXPECT_EQ(H::HadRankAward(61, 0), c.dot);  // unranked, but a participation award
  }
  // Back inside the window, so the checks that follow can fail only for lack of a rank or a rank
  // type, or because the award was taken.
  bed_.SetNow(6000);
  EXPECT_FALSE(H::HadRankAward(62, 1));  // rank type 26: no own row
  EXPECT_FALSE(H::HadRankAward(62, 0));  // no rank type
  // Taken: the season flag, or the rank type in DrawList.
  ASSERT_TRUE(
      bed_.PushSeasons({{.ID = 62, .ActivityID = 601, .Turn = 2, .EndTime = 5000, .ClosedTime = 9000, .DrawList = {27}}}));
  // The form with a sub id looks for the page's own type, and 27 is in DrawList.
  EXPECT_FALSE(H::HadRankAward(62, 0, 2));
  // The form without a sub id reads only IsDraw, which this push leaves false, so its dot stays
  // on.
  EXPECT_TRUE(H::HadRankAward(62, 2));
  ASSERT_TRUE(bed_.PushSeasons({{.ID = 62, .ActivityID = 601, .Turn = 2, .EndTime = 5000, .ClosedTime = 9000, .IsDraw = true}}));
  EXPECT_FALSE(H::HadRankAward(62, 2));
}

}  // namespace
}  // namespace activity
