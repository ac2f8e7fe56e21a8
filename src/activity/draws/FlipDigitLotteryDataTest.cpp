// The digit-slot lottery model on the activity test bed against the local game server: the target
// row and its stake, the free, ticket and advert rules, the cumulative goal, the draw's payout and
// rewards, the history fetched once per draw, the ticker's stored message and what a game login
// clears.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "activity/ActivityServices.h"
#include "activity/draws/FlipDigitLotteryData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityDiamondDoubling.h"
#include "config/ActivityDiamondDoublingTable.h"
#include "config/ActivityDiamondDoublingTotalPay.h"
#include "config/ActivityDiamondDoublingTotalPayTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "data/params/ActivityAds.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {
namespace flip_digit_lottery_data_test {

// Each test gets a fresh bed with three seasons. Season 61 has all the lottery's tables, 62 has
// none, and 63 has only a setting that is no number. Info and Hold push counters and holdings
// straight to the client, while the tests that call the helper's requests wait for the server's
// answers.
class FlipDigitLotteryDataTest : public ::testing::Test {
 protected:
  FlipDigitLotteryDataTest() : bed_({"testdata/server/activity.json", "testdata/server/draws.json"}) {}
  void SetUp() override {
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\na,b,c\n,,\n61,1061,1\n62,1062,1\n63,1063,1\n");
    // Draw n stakes 100 n diamonds (item 1) and one ticket 3002; row 3 repeats.
    bed_.Nested(61, &config::ActivitySeason::ActivityDiamondDoubling,
                "ID,Need,Min,Max\nint32,List<int32>,float,float\na,b,c,d\n,,,\n"
                "1,\"1,100,3002,1\",1,2\n2,\"1,200,3002,1\",1,2\n3,\"1,300,3002,1\",1,3\n");
    // Goals at 6, 30 and 68, so that paid counts can be tried just below, on and above a step.
    bed_.Nested(61, &config::ActivitySeason::ActivityDiamondDoublingTotalPayTable,
                "ID,Need,Award\nint32,int32,List<int32>\na,b,c\n,,\n1,6,\"1,50\"\n2,30,\"1,100\"\n3,68,\"1,200\"\n");
    // Two free draws and three advert draws; the expected remainders in the tests start from
    // these.
    bed_.Nested(61, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nFreeNum,2\nAdsFreeNum,3\n");
    // Drives SettingInt into its catch branch, where the result is 0.
    bed_.Nested(63, &config::ActivitySeason::ActivityParameterTable, "sName,sValue\nstring,string\na,b\n,\nFreeNum,many\n");
    player::UserLocalStorageHelper::Init("t-flipdigit");
    // The stored message outlives a test, so the key is deleted here and again in TearDown; the
    // ticker test relies on starting with none.
    player::UserLocalStorageHelper::DeleteKey(FlipDigitLotteryData::kTipKey);
    ASSERT_TRUE(bed_.LogIn());
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,ItemType\na,b\n,\n1,100\n3002,1\n");
    Data();  // made as the start-up's preloading does, so that its handlers are attached
  }
  void TearDown() override {
    // The services are shared by the whole process. Without this the card function set by the
    // advert test would reach later tests.
    ActivityServices::Get().card.foreverCardActive = nullptr;
    player::UserLocalStorageHelper::DeleteKey(FlipDigitLotteryData::kTipKey);
  }
  FlipDigitLotteryData& Data() { return bed_.Agent().Get<FlipDigitLotteryData>(); }
  FlipDigitLotteryActivityWrap Wrap(std::int32_t season = 61) { return FlipDigitLotteryActivityWrap(season, &Data()); }
  // Sets all the counters at once: the ones not passed get fixed values, 4 for TodayPayCount and
  // 5000 for DisappearTimestamp, which the target row test checks. It returns void because
  // ASSERT_TRUE needs that.
  void Info(int times, int freeCount, int ads, int totalPay = 0) {
    ASSERT_TRUE(bed_.Deliver("ActivityDiamondDoublingInfoNotify",
                             R"({"ActivityID": 1061, "Turn": 1, "Times": )" + std::to_string(times) + R"(, "FreeCount": )" +
                                 std::to_string(freeCount) + R"(, "AdsCount": )" + std::to_string(ads) +
                                 R"(, "TodayPayCount": 4, "TotalPayCount": )" + std::to_string(totalPay) +
                                 R"(, "DisappearTimestamp": 5000})"));
  }
  // Diamonds arrive as money and tickets as an item, in two different messages. CanDraw asks for
  // both through the same GetMoneyNum, so this also covers that both kinds are found.
  void Hold(long long diamonds, int tickets) {
    ASSERT_TRUE(bed_.Deliver("MoneyNotify",
                             R"({"isInit": true, "infoList": [{"MoneyID": 1, "Amount": )" + std::to_string(diamonds) + "}]}"));
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "u1", "ItemID": 3002, "Num": )" +
                                               std::to_string(tickets) +
                                               R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }

  ActivityTestBed bed_;
};

// Walks Times through the clamp: below the first row, on each row and past the last.
TEST_F(FlipDigitLotteryDataTest, TargetRowFollowsTheDrawsMadeAndTheLastRowRepeats) {
  struct Case {
    int times, floor;
    config::ItemEntity diamond, key;
  };
  // Times 3 asks for row 4 and 40 for row 41, and both are held at row 3. Times -5 asks for -4,
  // which is held at 0, and no row has that ID.
  for (const Case& c : std::vector<Case>{{0, 1, {1, 100}, {3002, 1}},
                                         {1, 2, {1, 200}, {3002, 1}},
                                         {2, 3, {1, 300}, {3002, 1}},
                                         {3, 3, {1, 300}, {3002, 1}},
                                         {40, 3, {1, 300}, {3002, 1}},
                                         {-5, 0, {0, 0}, {0, 0}}}) {
    Info(c.times, 0, 0);
    FlipDigitLotteryActivityWrap wrap = Wrap();
    EXPECT_EQ(wrap.MaxFloor, 3);
    EXPECT_EQ(wrap.GetTargetFloor(), c.floor) << c.times;
    const config::ActivityDiamondDoubling* row = wrap.GetTargetDiamondDoubling();
    // Floor 0 stands for no row, so the stake and ticket of that case are not compared.
    if (c.floor == 0) {
      EXPECT_EQ(row, nullptr) << c.times;
      continue;
    }
    ASSERT_NE(row, nullptr) << c.times;
    EXPECT_EQ(row->GetCostDiamond(), c.diamond) << c.times;
    EXPECT_EQ(row->GetCostKey(), c.key) << c.times;
  }
  EXPECT_EQ(Data().TodayPayCount, 4);
  EXPECT_EQ(Data().DisappearTimestamp, 5000u);
  EXPECT_TRUE(Data().IsDirty());
  // A season without rows, and one that is missing, answer 0, none and false.
  for (std::int32_t season : {62, 99}) {
    // Season 62 exists without tables and 99 is not in the season list, so the wrap's answers pass
    // through different null checks: the table's for 62, the season's for 99.
    FlipDigitLotteryActivityWrap empty = Wrap(season);
    EXPECT_EQ(empty.MaxFloor, 0) << season;
    EXPECT_EQ(empty.GetTargetFloor(), 0) << season;
    EXPECT_EQ(empty.GetTargetDiamondDoubling(), nullptr) << season;
    EXPECT_FALSE(empty.CanDraw()) << season;
    EXPECT_EQ(empty.GetPayTask(), nullptr) << season;
    EXPECT_EQ(empty.GetMaxFreeCount(), 0) << season;
    // The last Info left AdCount at 0, so this is 0 allowed less 0 used.
    EXPECT_EQ(empty.GetRemainAdCount(), 0) << season;
  }
  EXPECT_EQ(Wrap(63).GetMaxFreeCount(), 0) << "a setting that is no number reads 0";
}

TEST_F(FlipDigitLotteryDataTest, DrawNeedsAFreeDrawOrATicketAndTheStake) {
  struct Case {
    int freeUsed;
    long long diamonds;
    int tickets;
    bool canDraw;
  };
  // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int as a
  // literal.
  for (const Case& c : std::vector<Case>{
           {0, 100, 0, true},   // a free draw left: the ticket is not asked
           {0, 99, 5, false},   // the stake is short
           {2, 100, 0, false},  // no free draw and no ticket
           {2, 100, 1, true},
           {5, 100, 1, true},  // more free draws used than the setting: none left, never negative
           {2, 1000000, 0, false},
           {-2147483647 - 1, 100, 0, true},  // a count used at the int's end: held, not overflowed
       }) {
    // Times stays 0, so every case is judged against row 1: 100 diamonds and one ticket.
    Info(0, c.freeUsed, 0);
    Hold(c.diamonds, c.tickets);
    FlipDigitLotteryActivityWrap wrap = Wrap();
    EXPECT_EQ(wrap.GetMaxFreeCount(), 2);
    // The expected value is worked out in 64 bits and then held to the int range. With 5 used, 2 -
    // 5 = -3 becomes 0; with the smallest int used, 2147483650 becomes 2147483647.
    EXPECT_EQ(wrap.GetRemainFreeCount(), std::max<long long>(std::min<long long>(2LL - c.freeUsed, 2147483647), 0)) << c.freeUsed;
    EXPECT_EQ(wrap.CanDraw(), c.canDraw) << c.freeUsed << " " << c.diamonds << " " << c.tickets;
  }
}

TEST_F(FlipDigitLotteryDataTest, AdvertDrawsCountThePermanentCard) {
  // ForeverAdNum is a static that other tests also see, so it is saved here and put back at the
  // end.
  const std::int32_t saved = config::ClientParameterTable::ForeverAdNum;
  config::ClientParameterTable::ForeverAdNum = 2;
  struct Case {
    bool card;
    int used, left;
  };
  // Three advert draws without the card and five with it: 4 used with the card leave 1, and 7 used
  // leave 0 instead of -2. The last two cases put the used count at either end of the int range.
  for (const Case& c : std::vector<Case>{{false, 0, 3},
                                         {false, 2, 1},
                                         {false, 3, 0},
                                         {false, 9, 0},
                                         {true, 3, 2},
                                         {true, 4, 1},
                                         {true, 7, 0},
                                         {false, -2147483647 - 1, 2147483647},
                                         {true, 2147483647, 0}}) {
    // The flag is copied into the function, which is stored in the services and stays there after
    // the loop's case is gone.
    ActivityServices::Get().card.foreverCardActive = [card = c.card] { return card; };
    Info(0, 0, c.used);
    EXPECT_EQ(Wrap().GetMaxAdCount(), 3);
    EXPECT_EQ(Wrap().GetRemainAdCount(), c.left) << c.card << " " << c.used;
  }
  config::ClientParameterTable::ForeverAdNum = saved;
}

TEST_F(FlipDigitLotteryDataTest, CumulativeGoalIsTheFirstAboveThePaidCount) {
  // A goal of 0 stands for none. The pairs 5 and 6, and 67 and 68, sit on either side of a step: a
  // paid count equal to a need moves on to the next goal, and at 68 none is left.
  for (const auto& [paid, goal] : std::vector<std::pair<int, int>>{{0, 1}, {5, 1}, {6, 2}, {67, 3}, {68, 0}, {500, 0}}) {
    Info(0, 0, 0, paid);
    const config::ActivityDiamondDoublingTotalPay* task = Wrap().GetPayTask();
    if (goal == 0) {
      EXPECT_EQ(task, nullptr) << paid;
    } else {
      ASSERT_NE(task, nullptr) << paid;
      EXPECT_EQ(task->ID, goal) << paid;
    }
  }
}

// Runs the whole path against the server: request, counters, payout, rewards, then the history
// with its one fetch per draw.
TEST_F(FlipDigitLotteryDataTest, ADrawThroughTheServerPaysOutAndTheHistoryIsFetchedOncePerDraw) {
  std::optional<std::int64_t> payout;
  FlipDigitLotteryHelper::RequestDraw(1061, 1, [&](std::int64_t n) { payout = n; });
  // The answer arrives only while the loop is stepped, so the test steps until the callback has
  // run.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return payout.has_value(); }));
  EXPECT_EQ(*payout, 1234);
  // The loop stops as soon as the payout is in, so this also needs the counter push to have
  // arrived by then.
  EXPECT_EQ(Data().Times, 1);
  EXPECT_EQ(Data().FreeCount, 1);
  EXPECT_FALSE(Data().ResultEvent) << "the callback is used once";
  std::optional<std::vector<pbproto::ItemShowInfo>> rewards = Data().TakeRewards();
  ASSERT_TRUE(rewards);
  ASSERT_EQ(rewards->size(), 1u);
  EXPECT_EQ((*rewards)[0].Num, 1234);
  EXPECT_FALSE(Data().TakeRewards()) << "taken once";

  int raised = 0;
  const int id = Data().HistoryEvent.Add([&](const std::optional<FlipDigitLotteryHistoryList>& list) {
    ++raised;
    EXPECT_TRUE(list);
  });
  // Lets what remains of the draw's answer arrive before the mark is cleared; otherwise a late
  // counter push could mark the node and be taken for the history push.
  bed_.Loop().StepFrames(2);
  Data().ClearDirty();
  FlipDigitLotteryHelper::TryRequestHistory(1061, 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return raised == 1; }));
  ASSERT_TRUE(Data().HistoryList);
  std::vector<std::uint32_t> stamps;
  for (const auto& item : *Data().HistoryList) stamps.push_back(item.Timestamp);
  EXPECT_EQ(stamps, (std::vector<std::uint32_t>{300, 200, 100})) << "newest first";
  EXPECT_FALSE(Data().IsDirty()) << "a history push does not mark the node";
  FlipDigitLotteryHelper::TryRequestHistory(1061, 1);  // held: nothing is sent
  // A few frames give a second request time to show up before the sent ones are counted.
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(bed_.Sent<pbproto::ActivityDiamondDoublingHisRequest>("ActivityDiamondDoublingHisRequest").size(), 1u);
  // The next draw drops the held history, so the next view fetches again.
  FlipDigitLotteryHelper::RequestDraw(1061, 1, nullptr);
  // Checked without stepping the loop: RequestDraw drops the list itself and does not wait for the
  // server.
  EXPECT_FALSE(Data().HistoryList);
  FlipDigitLotteryHelper::TryRequestHistory(1061, 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return raised == 2; }));
  EXPECT_EQ(bed_.Sent<pbproto::ActivityDiamondDoublingHisRequest>("ActivityDiamondDoublingHisRequest").size(), 2u);
  // The handler refers to the local counter, so it is removed before the test ends.
  Data().HistoryEvent.Remove(id);
  std::vector<pbproto::ActivityDiamondDoublingRunRequest> runs =
      bed_.Sent<pbproto::ActivityDiamondDoublingRunRequest>("ActivityDiamondDoublingRunRequest");
  // Both draws are on record, including the one with an empty callback: the callback has no
  // bearing on whether the request is sent.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].ActivityID, 1061);
  EXPECT_EQ(runs[0].Turn, 1);
}

TEST_F(FlipDigitLotteryDataTest, PayoutKeepsSixtyFourBitsAndOtherShowTypesLeaveTheCallback) {
  struct Case {
    std::string list;
    std::int64_t payout;
  };
  // 2147483648 is one above the largest int, so a payout narrowed to 32 bits would fail. In the
  // first case the second entry, 7, must not be added. The empty list still runs the callback,
  // with 0.
  for (const Case& c : std::vector<Case>{{R"({"ItemID": 1, "Num": 5000000000}, {"ItemID": 1, "Num": 7})", 5000000000LL},
                                         {R"({"ItemID": 1, "Num": 2147483648})", 2147483648LL},
                                         {"", 0}}) {
    std::optional<std::int64_t> payout;
    // Set directly and not through RequestDraw, so that no answer from the server mixes with the
    // pushes delivered below.
    Data().ResultEvent = [&](std::int64_t n) { payout = n; };
    ASSERT_TRUE(bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowTurnable", "infoList": [{"ItemID": 1, "Num": 1}]})"));
    EXPECT_FALSE(payout) << "another show type leaves the callback pending";
    EXPECT_FALSE(Data()._rewards);
    ASSERT_TRUE(bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowDiamondDoubling", "infoList": [)" + c.list + "]}"));
    ASSERT_TRUE(payout) << c.list;
    EXPECT_EQ(*payout, c.payout) << c.list;
    // Even the empty list counts as rewards held. Taking them also clears the node for the next
    // case, which expects none after the push of the other show type.
    EXPECT_TRUE(Data().TakeRewards());
  }
}

TEST_F(FlipDigitLotteryDataTest, TickerMessagesAreStoredAndRaised) {
  // Holds because SetUp deleted the key.
  EXPECT_EQ(Data().GetLatestBroadcast(), "");
  std::vector<std::string> got;
  const int id = Data().BroadcastEvent.Add([&](const std::string& msg) { got.push_back(msg); });
  ASSERT_TRUE(bed_.Deliver("ActivityDiamondDoublingTipNotify", R"({"msg": "Ann won 5000"})"));
  ASSERT_TRUE(bed_.Deliver("ActivityDiamondDoublingTipNotify", R"({"msg": "Bob won 70"})"));
  // Each message is raised in order, while the storage keeps just the last one.
  EXPECT_EQ(got, (std::vector<std::string>{"Ann won 5000", "Bob won 70"}));
  EXPECT_EQ(Data().GetLatestBroadcast(), "Bob won 70");
  EXPECT_EQ(player::UserLocalStorageHelper::GetString(FlipDigitLotteryData::kTipKey, ""), "Bob won 70");
  Data().BroadcastEvent.Remove(id);
}

// The helper sends without checking what is left; the limit tested here is the server's.
TEST_F(FlipDigitLotteryDataTest, AnAdvertDrawIsGrantedOnlyWithinTheServersAllowance) {
  FlipDigitLotteryHelper::RequestAddTimes(1061, 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().AdCount == 1; }));
  // Puts the client's counters at known values, so the check after the second request compares
  // with 1 used.
  Info(0, 0, 1);
  FlipDigitLotteryHelper::RequestAddTimes(1061, 1);  // beyond the allowance: refused, nothing changes
  // A refusal gives no change to wait for, so a fixed number of frames is stepped instead.
  bed_.Loop().StepFrames(5);
  EXPECT_EQ(Data().AdCount, 1);
  // Both requests were sent, which shows that the second was turned down by the server and not
  // held back by the client.
  EXPECT_EQ(
      bed_.Sent<pbproto::ActivityDiamondDoublingAddTimesWithAdsRequest>("ActivityDiamondDoublingAddTimesWithAdsRequest").size(),
      2u);
}

TEST_F(FlipDigitLotteryDataTest, AdvertDotSeenOnceAndAGameLoginResetClearsTheRest) {
  // Non-zero counters, so that the zeros after the reset prove something.
  Info(2, 1, 1, 30);
  // Lets pending work settle before the mark is cleared, so that the next mark can be put down to
  // CheckAd.
  bed_.Loop().StepFrames(2);
  Data().ClearDirty();
  Data().CheckAd();
  EXPECT_TRUE(Data().CheckedAd);
  EXPECT_TRUE(Data().IsDirty());
  Data().ClearDirty();
  Data().CheckAd();
  EXPECT_FALSE(Data().IsDirty()) << "seen once: nothing more";
  ASSERT_TRUE(
      bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowDiamondDoubling", "infoList": [{"ItemID": 1, "Num": 1}]})"));
  // An empty history still sets HistoryList, so its absence further down comes from the reset.
  ASSERT_TRUE(bed_.Deliver("ActivityDiamondDoublingHisNotify", R"({"ActivityID": 1061, "Turn": 1, "HistoryList": []})"));
  // Set after the reward push, which would have used the callback up before the reset could clear
  // it.
  Data().ResultEvent = [](std::int64_t) {};
  // Reaches the node's OnReset through the agent, as opposed to calling it directly.
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(Data().Times, 0);
  EXPECT_EQ(Data().FreeCount, 0);
  EXPECT_EQ(Data().AdCount, 0);
  EXPECT_EQ(Data().TotalPayCount, 0);
  EXPECT_EQ(Data().ActivityID, 0);
  EXPECT_FALSE(Data().HistoryList);
  EXPECT_FALSE(Data()._rewards);
  EXPECT_FALSE(Data().ResultEvent);
  EXPECT_TRUE(Data().CheckedAd) << "the advert dot stays seen for the process";
}

}  // namespace flip_digit_lottery_data_test
}  // namespace activity
