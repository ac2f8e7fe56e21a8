// The cooking state on the activity test bed against the local game server: the dish level and
// its lag, the dishes keyed by uid, the nightly pause in the device's time, the entry's red dot
// with the regained point, the requests and what a game login clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/board/cooking/CuisineData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityDishTable.h"
#include "config/ActivitySideDishIconTable.h"
#include "core/GameAgentBase.h"
#include "net/messages/cooking.pb.h"

namespace activity {
namespace cuisine_data_test {

// 2025-06-15 16:00:00 UTC.
constexpr std::int64_t kStart = 1750003200;

// Gives each test a logged-in agent with season 41, three dish rows unlocking at 0, 5 and 12
// finished dishes, and a clock standing at 16:00 UTC.
class CuisineDataTest : public ::testing::Test {
 protected:
  CuisineDataTest() : bed_({"testdata/server/activity.json", "testdata/server/boardstates.json"}) {}
  void SetUp() override {
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n41,1041,1\n");
    Dishes("0", "5", "12");
    // Dish level 1 has an icon for side-dish level 1 alone, level 2 for levels 1 and 2, so a
    // lookup shows which dish level was used.
    bed_.Nested(41, &config::ActivitySeason::ActivitySideDishIconTable,
                "DishLevel,Level,Icon\nint32,int32,string\na,b,c\n,,\n1,1,icon-1-1\n2,1,icon-2-1\n2,2,icon-2-2\n");
    ASSERT_TRUE(bed_.LogIn());
    Data();  // made as the start-up's preloading does, so that its handlers are attached
    // With no offset the device reads 16:00, well outside the nightly pause, until a test moves
    // it.
    bed_.Loop().Player().Clock().SetUtcOffsetSeconds(0);
    bed_.SetNow(kStart);
  }
  // Writes the three unlock thresholds as rows 1 to 3; the level test calls it again to try other
  // thresholds.
  void Dishes(const std::string& a, const std::string& b, const std::string& c) {
    bed_.Nested(41, &config::ActivitySeason::ActivityDishTable,
                "ID,UnlockNum\nint32,int32\na,b\n,\n1," + a + "\n2," + b + "\n3," + c + "\n");
  }
  CuisineData& Data() { return bed_.Agent().Get<CuisineData>(); }
  const config::ActivitySeason* Season() { return &bed_.Season(41); }
  // Delivers a dish push as JSON; `list` is the inside of the InfoList array, so an empty string
  // sends no dishes.
  void DishPush(const std::string& list, int num, bool isInit) {
    ASSERT_TRUE(bed_.Deliver("DishNotify", R"({"InfoList": [)" + list + R"(], "Num": )" + std::to_string(num) +
                                               R"(, "isInit": )" + (isInit ? "true" : "false") + R"(, "Score": 0})"));
  }
  // Delivers an empty board, since these tests look at the stamina and at the count that the push
  // releases.
  void SideDishPush(int cost, std::int64_t startTime) {
    ASSERT_TRUE(bed_.Deliver("SideDishNotify", R"({"InfoList": [], "Cost": )" + std::to_string(cost) + R"(, "StartTime": )" +
                                                   std::to_string(startTime) + "}"));
  }

  ActivityTestBed bed_;
};

TEST_F(CuisineDataTest, TheDishLevelReadsTheTableInOrder) {
  struct Case {
    const char* a;
    const char* b;
    const char* c;
    int finished;
    int level;
  };
  // Covers a count between two thresholds, one exactly on a threshold (12 gives 3), one that no
  // row admits (0 against 3 falls back to 1) and one past them all.
  for (const Case& c : {Case{"0", "5", "12", 7, 2}, Case{"0", "5", "12", 12, 3}, Case{"0", "5", "12", 4, 1},
                        Case{"3", "5", "12", 0, 1}, Case{"3", "5", "12", 100, 3}}) {
    Dishes(c.a, c.b, c.c);
    // Set directly, so that the table lookup is tested apart from the pushes.
    Data().curFinishNum = c.finished;
    EXPECT_EQ(Data().GetDishLevel(Season()), c.level) << c.a << "," << c.b << "," << c.c << " at " << c.finished;
  }
  EXPECT_EQ(Data().GetDishLevel(nullptr), 1);
}

TEST_F(CuisineDataTest, TheDishLevelFollowsTheSideDishPush) {
  // The first dish push after the login sets both counts at once.
  DishPush("", 3, true);
  EXPECT_EQ(Data().GetFinishNum(), 3);
  EXPECT_EQ(Data().curFinishNum, 3);
  EXPECT_TRUE(Data().IsDirty());
  // A later one leaves the level on the old count until the next side-dish push.
  DishPush("", 5, false);
  EXPECT_EQ(Data().GetFinishNum(), 5);
  // Five dishes would reach the second row, but curFinishNum is still 3, which gives level 1.
  EXPECT_EQ(Data().GetDishLevel(Season()), 1);
  EXPECT_EQ(CuisineHelper::GetSideDishIcon(Season(), 1), std::optional<std::string>("icon-1-1"));
  SideDishPush(2, kStart);
  EXPECT_TRUE(Data().IsDirty(CuisineDataFlag::Cut));
  // The push copied 5 into curFinishNum, which meets the second row's threshold of 5.
  EXPECT_EQ(Data().GetDishLevel(Season()), 2);
  EXPECT_EQ(CuisineHelper::GetSideDishIcon(Season(), 2), std::optional<std::string>("icon-2-2"));
  // Dish level 2 has no row for side-dish level 3, and a missing row gives no icon rather than a
  // neighbouring one.
  EXPECT_EQ(CuisineHelper::GetSideDishIcon(Season(), 3), std::nullopt);
  EXPECT_EQ(CuisineHelper::GetSideDishIcon(nullptr, 1), std::nullopt);
}

TEST_F(CuisineDataTest, DishesMergeByUid) {
  DishPush(R"({"Uid": "a", "Id": 1, "Score": 10}, {"Uid": "b", "Id": 2, "Score": 20})", 2, true);
  // Equal scores stay two dishes; the same uid replaces its dish.
  DishPush(R"({"Uid": "c", "Id": 1, "Score": 10}, {"Uid": "b", "Id": 3, "Score": 30})", 3, false);
  const std::vector<pbproto::DishInfo>& dishes = Data().GetDishInfo();
  // Four entries arrived in two pushes, but b came twice: it is replaced in its old place and c is
  // appended.
  ASSERT_EQ(dishes.size(), 3u);
  EXPECT_EQ(dishes[0].Uid, "a");
  EXPECT_EQ(dishes[1].Uid, "b");
  EXPECT_EQ(dishes[1].Id, 3);
  EXPECT_EQ(dishes[2].Uid, "c");
  // An initial push replaces the whole list, so a, b and c go even though the push does not name
  // them.
  DishPush(R"({"Uid": "z", "Id": 1, "Score": 1})", 1, true);
  ASSERT_EQ(Data().GetDishInfo().size(), 1u);
  EXPECT_EQ(Data().GetDishInfo()[0].Uid, "z");
}

TEST_F(CuisineDataTest, TheNightlyPauseInTheDevicesTime) {
  struct Case {
    int hour;
    int minute;
    int second;
    bool stop;
  };
  const std::int64_t midnight = kStart - 16 * 3600;  // 2025-06-15 00:00:00 UTC
  for (int offset : {0, 8 * 3600, -5 * 3600}) {
    // The cases sit one second either side of both edges, plus midnight itself, where the pause
    // runs across two dates.
    for (const Case& c : {Case{23, 49, 59, false}, Case{23, 50, 0, true}, Case{23, 59, 59, true}, Case{0, 0, 0, true},
                          Case{0, 10, 59, true}, Case{0, 11, 0, false}, Case{12, 0, 0, false}}) {
      // Taking the offset away gives the UTC moment at which the device shows the case's time:
      // 23:50 at +08:00 is 15:50 UTC.
      const std::int64_t utc = midnight + c.hour * 3600 + c.minute * 60 + c.second - offset;
      EXPECT_EQ(CuisineHelper::IsStopAt(utc, offset), c.stop) << c.hour << ":" << c.minute << ":" << c.second << " at " << offset;
    }
  }
  // Through the clocks: 15:55 UTC is 23:55 on a device at +08:00, not in the server's zone.
  bed_.SetNow(kStart - 5 * 60);
  // The device still reads 15:55 here, so the same moment is no pause until the offset changes.
  EXPECT_FALSE(CuisineHelper::GetCurrentIsStop());
  bed_.Loop().Player().Clock().SetUtcOffsetSeconds(8 * 3600);
  EXPECT_TRUE(CuisineHelper::GetCurrentIsStop());
}

TEST_F(CuisineDataTest, TheRedDotCountsARegainedPointUntilTheNextPush) {
  // 601 seconds back is one second more than the recovery time of 600 set below, so a point is due
  // once that time is known.
  SideDishPush(0, kStart - 601);
  // The cooking screen never opened: no recovery time, no dot.
  EXPECT_FALSE(CuisineHelper::GetRedDot());
  Data().CookingCostRecoverTime = 600;
  EXPECT_TRUE(CuisineHelper::GetRedDot());
  // Asking for the dot has a side effect: the regained point is now counted in the node.
  EXPECT_EQ(Data().GetCostNum(), 1);
  // The next push carrying the stamina stands.
  SideDishPush(0, kStart - 10);
  // The push put the count back to 0, and 10 of the 600 seconds have passed, so nothing is due.
  EXPECT_FALSE(CuisineHelper::GetRedDot());
  EXPECT_EQ(Data().GetCostNum(), 0);
  SideDishPush(2, kStart);
  EXPECT_TRUE(CuisineHelper::GetRedDot());
  // Inside the nightly pause: none.
  bed_.Loop().Player().Clock().SetUtcOffsetSeconds(8 * 3600);
  bed_.SetNow(kStart - 5 * 60);
  // The two points from the last push are still held, so it is the pause at 23:55 device time that
  // turns the dot off.
  EXPECT_FALSE(CuisineHelper::GetRedDot());
}

TEST_F(CuisineDataTest, CookingThroughTheServer) {
  ASSERT_TRUE(bed_.Deliver("ActivityCookingNotify",
                           R"({"TplID": 41, "ActivityID": 1041, "Turn": 1, "StartTime": 1750000000, "EndTime": 1750090000})"));
  ASSERT_TRUE(Data().GetCookingInfo().has_value());
  EXPECT_EQ(Data().GetCookingInfo()->EndTime, 1750090000u);
  CuisineHelper::SendCookingRequest(1041, 1, pbproto::CookingReqType::CookingReqRefreshPower);
  // The reply comes through the loop, so the test steps it until the stamina shows up instead of
  // reading at once.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().GetCostNum() == 3; }));
  EXPECT_EQ(Data().GetSideDishInfo().size(), 2u);
  EXPECT_EQ(Data().GetCostStartTime(), 1750003000u);
  CuisineHelper::SendCookingRequest(1041, 1, pbproto::CookingReqType::CookingReqCut);
  // This cut completes a dish: the answer fills FinishDish, moves the board to the old list and
  // leaves the new one empty.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().FinishDish.has_value(); }));
  EXPECT_EQ(Data().FinishDish->Uid, "d-9");
  EXPECT_EQ(Data().FinishAddScore, 40);
  EXPECT_EQ(Data().GetCostNum(), 1);
  EXPECT_EQ(Data().GetOldSideDishInfo().size(), 1u);
  EXPECT_TRUE(Data().GetSideDishInfo().empty());
  // The total arrives in a dish push of its own, so it needs a separate wait after the finish.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().GetFinishNum() == 6; }));
  std::vector<pbproto::CookingRequest> sent = bed_.Sent<pbproto::CookingRequest>("CookingRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].ReqType, pbproto::CookingReqType::CookingReqRefreshPower);
  EXPECT_EQ(sent[1].ActivityID, 1041);
  EXPECT_EQ(sent[1].Turn, 1);
  // The helper sets three fields only, and the optional parameter must stay out of the message.
  EXPECT_FALSE(sent[1].ShouldSerializeParam1());
}

TEST_F(CuisineDataTest, AGameLoginResetEmptiesTheAccountsState) {
  ASSERT_TRUE(
      bed_.Deliver("ActivityCookingNotify", R"({"TplID": 41, "ActivityID": 1041, "Turn": 1, "StartTime": 1, "EndTime": 2})"));
  DishPush(R"({"Uid": "a", "Id": 1, "Score": 10})", 4, true);
  SideDishPush(5, kStart);
  // Stands in for the cooking screen, which otherwise copies this value in from the season's
  // parameters.
  Data().CookingCostRecoverTime = 600;
  // Resets through the agent base, as a login does, rather than calling OnReset on the node
  // directly.
  core::GameAgentBase::ResetDatas();
  EXPECT_FALSE(Data().GetCookingInfo().has_value());
  EXPECT_TRUE(Data().GetDishInfo().empty());
  EXPECT_EQ(Data().GetFinishNum(), 0);
  EXPECT_EQ(Data().curFinishNum, 0);
  EXPECT_EQ(Data().GetCostNum(), 0);
  EXPECT_EQ(Data().CookingCostRecoverTime, 0);
  // With stamina and recovery time both at zero, no point can be counted as regained.
  EXPECT_FALSE(CuisineHelper::GetRedDot());
}

}  // namespace cuisine_data_test
}  // namespace activity
