// The monster hunt, drops and random shop nodes against the local game server: the drops
// request with the own uid and its answer, drops merged by "activity_turn", random shop slots
// sorted and kept across an init push of another shop, and the login reset.
#include <gtest/gtest.h>

#include "activity/ActivitySpringMonsterData.h"
#include "activity/testing/ActivityTestBed.h"

namespace activity {
namespace {

std::string Drops(bool init, const std::string& infos) {
  return std::string(R"({"IsInit": )") + (init ? "true" : "false") + R"(, "Infos": [)" + infos + "]}";
}
std::string Drop(int activity, int turn, int item, int num) {
  return R"({"ActivityId": )" + std::to_string(activity) + R"(, "Turn": )" + std::to_string(turn) + R"(, "Items": [{"ItemID": )" +
         std::to_string(item) + R"(, "Num": )" + std::to_string(num) + "}]}";
}

class ActivitySpringMonsterDataTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(bed_.LogIn()); }
  ActivityTestBed bed_;
};

TEST_F(ActivitySpringMonsterDataTest, MonsterHuntCountsAndTheWorldMapStage) {
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(ActivitySpringMonsterHelper::ActivitySpringMonsterDataDirty());
  ASSERT_TRUE(bed_.Deliver("ActivitySpringMonsterInfoNotify", R"({"ActivityID": 8, "Turn": 2, "TodayCombatTimes": 3})"));
  EXPECT_TRUE(ActivitySpringMonsterHelper::ActivitySpringMonsterDataDirty());
  const auto& node = bed_.Agent().Get<ActivitySpringMonsterData>();
  EXPECT_EQ(node.todayCombatTimes, 3);
  EXPECT_TRUE(ActivitySpringMonsterHelper::IsInSlgState());  // the script's player is at season 4
  ASSERT_TRUE(bed_.Deliver("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "seasonID": 3}})"));
  EXPECT_FALSE(ActivitySpringMonsterHelper::IsInSlgState());
  bed_.Home().ResetForLogin();
  EXPECT_EQ(node.todayCombatTimes, 0);
}

TEST_F(ActivitySpringMonsterDataTest, DropsAskedWithTheOwnUidAndMergedByActivityAndTurn) {
  ActivityDropsHelper::ActivityDropsReq();
  auto& drops = bed_.Agent().Get<ActivityDropsData>();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !drops.GetItems(7, 3).empty(); }));
  const auto sent = bed_.Sent<pbproto::ActivityDropsRequest>("ActivityDropsRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Pid, "1001");
  EXPECT_EQ(drops.GetItems(7, 3)[0].Num, 4);

  ASSERT_TRUE(bed_.Deliver("ActivityDropsNotify", Drops(false, Drop(8, 1, 2002, 1))));
  ASSERT_TRUE(bed_.Deliver("ActivityDropsNotify", Drops(false, Drop(7, 3, 3003, 9))));
  EXPECT_EQ(drops.GetItems(7, 3)[0].ItemID, 3003);  // "7_3" replaced alone
  EXPECT_EQ(drops.GetItems(8, 1).size(), 1u);
  EXPECT_TRUE(drops.GetItems(7, 4).empty());
  ASSERT_TRUE(bed_.Deliver("ActivityDropsNotify", Drops(true, Drop(7, 3, 3003, 9))));
  EXPECT_TRUE(drops.GetItems(8, 1).empty());
  bed_.Home().ResetForLogin();
  EXPECT_TRUE(drops.Infos.empty());
}

TEST_F(ActivitySpringMonsterDataTest, RandomShopsSortSlotsAndKeepRecordsOverAnInitPush) {
  ASSERT_TRUE(bed_.Deliver("ActivityRandomShopNotify", R"({"isInit": false, "infoList": [
      {"ActivityID": 9, "Turn": 1, "FreeRefreshTime": 2, "RefreshTime": 5, "infoList": [
        {"Slot": 3, "TpltID": 30, "BuyCount": 1}, {"Slot": 2, "TpltID": 20, "BuyCount": 0},
        {"Slot": 1, "TpltID": 10, "BuyCount": 1}, {"Slot": 4, "TpltID": 40, "BuyCount": 0}]}]})"));
  const auto* items = ActivityRandomShopHelper::GetActivityRandomShopItems(9, 1);
  ASSERT_NE(items, nullptr);
  std::vector<std::int32_t> slots;
  for (const auto& i : *items) slots.push_back(i.Slot);
  EXPECT_EQ(slots, (std::vector<std::int32_t>{2, 4, 1, 3}));
  EXPECT_EQ(ActivityRandomShopData::GetKey(7, 3), 7003);
  // An init push of shop A (7, 3): shop B (9, 1) keeps its counts, its slots are gone.
  ASSERT_TRUE(bed_.Deliver("ActivityRandomShopNotify", R"({"isInit": true, "infoList": [
      {"ActivityID": 7, "Turn": 3, "FreeRefreshTime": 1, "RefreshTime": 0, "infoList": []}]})"));
  EXPECT_EQ(ActivityRandomShopHelper::FreeTime(9, 1), 2);
  EXPECT_EQ(ActivityRandomShopHelper::RefreshTime(9, 1), 5);
  EXPECT_EQ(ActivityRandomShopHelper::GetActivityRandomShopItems(9, 1), nullptr);
  EXPECT_NE(ActivityRandomShopHelper::GetActivityRandomShopItems(7, 3), nullptr);
  EXPECT_EQ(ActivityRandomShopHelper::FreeTime(5, 5), 0);
  // The login reset clears both maps: another account never sees these shops.
  bed_.Home().ResetForLogin();
  EXPECT_EQ(ActivityRandomShopHelper::FreeTime(9, 1), 0);
  EXPECT_EQ(ActivityRandomShopHelper::GetActivityRandomShopItems(7, 3), nullptr);
}

// The server's activity ids are not bounded: the extreme ones key their own shops (the key no
// longer overflows an int) and do not meet another shop's key.
TEST_F(ActivitySpringMonsterDataTest, ExtremeActivityIdsKeyTheirOwnShops) {
  EXPECT_EQ(ActivityRandomShopData::GetKey(-2147483647 - 1, 0), -2147483648000LL);
  ASSERT_TRUE(bed_.Deliver("ActivityRandomShopNotify", R"({"isInit": false, "infoList": [
      {"ActivityID": -2147483648, "Turn": 2147483647, "FreeRefreshTime": 4, "RefreshTime": 0, "infoList": []},
      {"ActivityID": 2147483647, "Turn": -2147483648, "FreeRefreshTime": 6, "RefreshTime": 0, "infoList": []}]})"));
  EXPECT_EQ(ActivityRandomShopHelper::FreeTime(-2147483647 - 1, 2147483647), 4);
  EXPECT_EQ(ActivityRandomShopHelper::FreeTime(2147483647, -2147483647 - 1), 6);
}

}  // namespace
}  // namespace activity
