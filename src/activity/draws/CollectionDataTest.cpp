// The totem collection model on the draw test bed against the local game server: the merges of
// the pushes, the suit completions, claims and red dot, the draw weights, the requests, the reveal
// dialog reused by a second result, and what a game login clears.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "activity/draws/CollectionData.h"
#include "activity/draws/CollectionRewardPresenter.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivityTotemCollectionTable.h"
#include "config/ActivityTotemDrawTable.h"
#include "core/GameAgentBase.h"
#include "net/messages/totem.pb.h"

namespace activity {
namespace collection_data_test {

// The season's start; the fixture and the tests derive the clock and the season's end from it.
constexpr std::int64_t kStart = 1750003200;

// Each test gets a logged-in agent with one running season, 41, whose suit and draw tables are
// small enough to check by hand. The helpers push server messages as JSON, so the handlers are
// tested through the real delivery path and not called directly.
class CollectionDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Bed().Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,1041,1\n");
    // Suit 1: (A=1, 2), (B=2, 1); suit 2: no pairs; suit 3: needs 0; suit 4: (C=3, 1).
    Bed().Nested(41, &config::ActivitySeason::ActivityTotemCollectionTable,
                 "ID,CollectionList,Award\nint32,List<int32>,List<int32>\na,b,c\n,,\n"
                 "1,\"1,2,2,1\",\"900,1\"\n2,,\"900,1\"\n3,\"1,0\",\"900,1\"\n4,\"3,1\",\"900,1\"\n");
    // Both rows carry ID 1, but only the first may count: if the second were read too, the weight
    // of totem 1 would jump by 999 and the weights test would fail.
    Bed().Nested(41, &config::ActivitySeason::ActivityTotemDrawTable,
                 "ID,DrawList,Cost,UpTimes\nint32,List<int32>,List<int32>,int32\na,b,c,d\n,,,\n"
                 "1,\"1,60,2,30,3,10\",\"501,2\",10\n1,\"1,999\",\"501,2\",10\n");
    ASSERT_TRUE(bed_.LogIn());
    Data();  // made as the start-up's preloading does, so that its handlers are attached
    bed_.Agent().Get<CollectionRewardPresenter>();  // and the presenter of its reveal dialog
    // One minute into the season, so the red dot is not held back by the end-of-season test.
    Bed().SetNow(kStart + 60);
    ASSERT_TRUE(Bed().PushSeasons({{.ID = 41,
                                    .ActivityID = 1041,
                                    .StartTime = static_cast<std::uint32_t>(kStart),
                                    .EndTime = static_cast<std::uint32_t>(kStart + 86400),
                                    .ClosedTime = static_cast<std::uint32_t>(kStart + 2 * 86400)}},
                                  true));
  }
  ActivityTestBed& Bed() { return bed_.Bed(); }
  CollectionData& Data() { return bed_.Agent().Get<CollectionData>(); }
  const config::ActivitySeason* Season() { return config::ActivitySeasonTable::Instance().Get(41); }
  // An ASSERT in a helper leaves only the helper, so after a failed delivery the test goes on and
  // its later expectations fail as well.
  void Totems(const std::string& list, bool isInit) {
    ASSERT_TRUE(Bed().Deliver("TotemNotify",
                              R"({"isInit": )" + std::string(isInit ? "true" : "false") + R"(, "infoList": [)" + list + "]}"));
  }
  // Sent with isInit, so the claims are replaced whole and an empty list removes them all.
  void Claimed(const std::string& list) {
    ASSERT_TRUE(Bed().Deliver("TotemCollectionNotify", R"({"isInit": true, "infoList": [)" + list + "]}"));
  }
  // The entry 99 is planted to prove that GetAvailableSuitRewards clears the map it is given; it
  // would show up in the comparison otherwise.
  std::map<std::int32_t, std::int32_t> Available() {
    std::map<std::int32_t, std::int32_t> out{{99, 99}};
    CollectionHelper::GetAvailableSuitRewards(Season(), out);
    return out;
  }

  DreamTreeTestBed bed_;
};

// Covers both merge modes: a partial push touches only the ids it names, and an init push with no
// records empties the map. The pool counters have no isInit in their message and are replaced each
// time.
TEST_F(CollectionDataTest, PushesMergeOrReplace) {
  Totems(R"({"ID": 1, "Num": 5}, {"ID": 7, "Num": 1})", true);
  Totems(R"({"ID": 7, "Num": 4})", false);
  ASSERT_EQ(Data().itemDic.size(), 2u);
  EXPECT_EQ(Data().itemDic.at(1).Num, 5) << "only totem 7 changes";
  EXPECT_EQ(Data().itemDic.at(7).Num, 4);
  EXPECT_TRUE(Data().IsDirty(CollectionFlag::Draw));
  Totems("", true);
  EXPECT_TRUE(Data().itemDic.empty());
  ASSERT_TRUE(Bed().Deliver("TotemDrawNotify", R"({"infoList": [{"id": 1, "adFree": 1, "totalNum": 2}]})"));
  ASSERT_TRUE(Bed().Deliver("TotemDrawNotify", R"({"infoList": [{"id": 2, "adFree": 0, "totalNum": 5}]})"));
  ASSERT_EQ(Data().DrawData.size(), 1u) << "pool 1 dropped";
  EXPECT_EQ(Data().DrawData.at(2).totalNum, 5);
  // A partial push onto an empty map must still add the suit.
  ASSERT_TRUE(Bed().Deliver("TotemCollectionNotify", R"({"isInit": false, "infoList": [{"ID": 4, "Count": 2}]})"));
  EXPECT_EQ(Data().itemCollectionDic.at(4).Count, 2);
  EXPECT_TRUE(Data().IsDirty(CollectionFlag::Suit));
}

// Each case pushes totem counts and claims, then checks the claimable map and the dot together,
// since both come from the same completion test and must agree while the season runs.
TEST_F(CollectionDataTest, SuitCompletionsClaimsAndTheDot) {
  struct Case {
    std::string totems, claimed;
    std::map<std::int32_t, std::int32_t> available;
    bool dot;
  };
  // In the first case 5 of A at 2 each and 2 of B at 1 each allow 2 completions, one more than the
  // 1 claimed, so suit 1 is listed with 2. In the fourth, 4 of A and 2 of B also allow 2, but both
  // are claimed, so nothing is left. Suits 2 and 3 must not appear in any case, as they need no
  // pieces.
  for (const Case& c : std::vector<Case>{
           {R"({"ID": 1, "Num": 5}, {"ID": 2, "Num": 2})", R"({"ID": 1, "Count": 1})", {{1, 2}}, true},
           {R"({"ID": 1, "Num": 5})", "", {}, false},  // B missing: never, however many A
           {R"({"ID": 1, "Num": 1}, {"ID": 2, "Num": 9})", "", {}, false},
           {R"({"ID": 1, "Num": 4}, {"ID": 2, "Num": 2})", R"({"ID": 1, "Count": 2})", {}, false},
           {R"({"ID": 3, "Num": 3})", R"({"ID": 4, "Count": 1})", {{4, 3}}, true},
           // The server's counts at the int's ends: a claimed count at the top leaves nothing to
           // claim, a totem count at the top is counted at once, not one completion at a time.
           {R"({"ID": 3, "Num": 3})", R"({"ID": 4, "Count": 2147483647})", {}, false},
           {R"({"ID": 3, "Num": 2147483647})", "", {{4, 2147483647}}, true},
           {R"({"ID": 3, "Num": 7})", R"({"ID": 4, "Count": -2147483648})", {{4, 7}}, true},
       }) {
    // Both pushes are init pushes, so no case inherits counts or claims from the one before it.
    Totems(c.totems, true);
    Claimed(c.claimed);
    EXPECT_EQ(Available(), c.available) << c.totems << " / " << c.claimed;
    EXPECT_EQ(CollectionHelper::GetRewardsRedDot(Season()), c.dot) << c.totems << " / " << c.claimed;
  }
  // Past the season's end: no dot, the claimable suit still listed.
  Totems(R"({"ID": 1, "Num": 5}, {"ID": 2, "Num": 2})", true);
  Claimed("");
  // Exactly the season's EndTime, which must already count as ended. The counts still allow min(5
  // / 2, 2 / 1) = 2 completions, so the list stays filled while the dot goes out.
  Bed().SetNow(kStart + 86400);
  EXPECT_FALSE(CollectionHelper::GetRewardsRedDot(Season()));
  EXPECT_EQ(Available(), (std::map<std::int32_t, std::int32_t>{{1, 2}}));
  EXPECT_FALSE(CollectionHelper::GetRewardsRedDot(nullptr));
}

// The map starts with 5 for totem 1, so 5 + 60 = 65 shows that weights accumulate, while the
// answer of 100 shows that the earlier 5 is not part of the sum.
TEST_F(CollectionDataTest, WeightsOfTheFirstPoolRowAccumulate) {
  std::map<std::int32_t, std::int64_t> weights{{1, 5}};
  EXPECT_EQ(CollectionHelper::SetWeight(Season(), weights), 100);
  EXPECT_EQ(weights, (std::map<std::int32_t, std::int64_t>{{1, 65}, {2, 30}, {3, 10}}));
  std::map<std::int32_t, std::int64_t> none;
  // Without a season the answer is 0 and the map stays untouched.
  EXPECT_EQ(CollectionHelper::SetWeight(nullptr, none), 0);
  EXPECT_TRUE(none.empty());
}

// Follows one draw all the way: request, server answer, merged counts, presenter, dialog. A second
// result then arrives while the reveal is still open, and the same dialog object must take the new
// ids.
TEST_F(CollectionDataTest, ADrawThroughTheServerOpensTheRevealAndASecondReusesIt) {
  int loads = 0;
  Data()._showLoader = [&](commerce::TenGoodItem&, std::int32_t, std::int32_t) { ++loads; };
  CollectionHelper::CollectionReq(pbproto::TotemReqType::TotemReqDraw, 1041, 1, 1, 1, nullptr);
  auto first = bed_.WaitDialog<GachaAwardDialog>("GachaAwardDialog");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_ShowInfos, (std::vector<std::int32_t>{7}));
  EXPECT_EQ(Data().itemDic.at(7).Num, 3);
  EXPECT_EQ(Data().DrawData.at(1).totalNum, 1);
  ASSERT_TRUE(Bed().Deliver("TotemAwardNotify", R"({"infoList": [1, 2]})"));
  // The dialog is already open, so frames have to run first for the presenter's late step to see
  // the mark and assign the new ids.
  Bed().Loop().StepFrames(3);
  auto second = bed_.WaitDialog<GachaAwardDialog>("GachaAwardDialog");
  EXPECT_EQ(second, first) << "the open reveal is reused";
  EXPECT_EQ(second->_ShowInfos, (std::vector<std::int32_t>{1, 2}));

  // The entry's content does not matter here; only its presence in the sent request is checked.
  const std::vector<pbproto::TotemDrawAwardInfo> claims{pbproto::TotemDrawAwardInfo()};
  CollectionHelper::CollectionReq(pbproto::TotemReqType::TotemReqCollection, 1041, 1, 0, 0, &claims);
  Bed().Loop().StepFrames(3);
  // The order matters below: sent[0] is the draw and sent[1] the claim. The claim passes 0 for
  // both parameters, to show they are written all the same.
  std::vector<pbproto::TotemRequest> sent = Bed().Sent<pbproto::TotemRequest>("TotemRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].reqType, pbproto::TotemReqType::TotemReqDraw);
  EXPECT_EQ(sent[0].parma1(), 1);
  EXPECT_TRUE(sent[1].ShouldSerializeparma1()) << "sent also when 0";
  EXPECT_TRUE(sent[1].ShouldSerializeparma2());
  EXPECT_EQ(sent[1].drawList.size(), 1u);
}

// Fills each store first, so that an empty one afterwards can only come from the reset.
TEST_F(CollectionDataTest, AGameLoginResetClearsTheCollection) {
  Totems(R"({"ID": 1, "Num": 5})", true);
  Claimed(R"({"ID": 1, "Count": 1})");
  ASSERT_TRUE(Bed().Deliver("TotemDrawNotify", R"({"infoList": [{"id": 1, "adFree": 1, "totalNum": 2}]})"));
  // Set directly and not by a push, so _needShowReward stays down and no reveal dialog opens
  // during the test.
  Data().ShowInfos = std::vector<std::int32_t>{1};
  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(Data().itemDic.empty());
  EXPECT_TRUE(Data().itemCollectionDic.empty());
  EXPECT_TRUE(Data().DrawData.empty());
  EXPECT_FALSE(Data().ShowInfos);
}

}  // namespace collection_data_test
}  // namespace activity
