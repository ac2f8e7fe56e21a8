#include <gtest/gtest.h>

#include <vector>

#include "core/GameAgent.h"
#include "player/UserLocalStorageHelper.h"
#include "quest/model/Day7QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/testing/QuestTestBed.h"

namespace quest {
namespace {

using pbproto::QuestSubType;

class SevenDayGoalTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.LogIn(); }
  QuestTestBed bed_;
};

// The login sends day 2: 901 (normal) and 902 (challenge) claimable, 904 in progress; day 3's 903
// claimable; the currency gift of day 4 listed twice as bought.
TEST_F(SevenDayGoalTest, QuestsAndRedDotsOfADay) {
  std::vector<std::int32_t> ids;
  for (const auto& info : QuestHelper::GetQuestListBySubTypeDay(QuestSubType::QuestSubSevenDayChallenge, 2, true)) {
    ids.push_back(info.QuestID);
  }
  EXPECT_EQ(ids, (std::vector<std::int32_t>{902, 904}));
  EXPECT_TRUE(QuestHelper::Day7QuestHasReward(QuestSubType::QuestSubSevenDayNormal, 2));
  // Day 3 has not begun: its claimable quest counts for nothing yet.
  EXPECT_FALSE(QuestHelper::Day7QuestHasReward(QuestSubType::QuestSubSevenDayNormal, 3));
  EXPECT_FALSE(QuestHelper::CheckDay7QuestHaveAward(3, 2));
  EXPECT_TRUE(QuestHelper::CheckDay7QuestHaveAward(3, 3));
  EXPECT_FALSE(QuestHelper::CheckDay7QuestAward(2));
  EXPECT_TRUE(QuestHelper::CheckDay7QuestAward(1));  // no records yet
  // A day the table lacks answers false and empty (logged).
  EXPECT_TRUE(QuestHelper::GetQuestListBySubTypeDay(QuestSubType::QuestSubSevenDayNormal, 9, false).empty());
  EXPECT_FALSE(QuestHelper::CheckDay7QuestAward(9));
  EXPECT_FALSE(QuestHelper::Day7QuestGiftRedTime(9));
}

TEST_F(SevenDayGoalTest, GiftBoughtStates) {
  EXPECT_TRUE(QuestHelper::Day7QuestGiftBuyState(4));   // currency gift, day listed twice
  EXPECT_FALSE(QuestHelper::Day7QuestGiftBuyState(2));  // currency gift, day not listed
  EXPECT_FALSE(QuestHelper::Day7QuestGiftBuyState(3));  // cash gift without a purchase record
  bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": "gift.day3", "Count": 0, "ADCount": 0},
                                                          {"GoodsID": "gift.day5", "Count": 1, "ADCount": 0}]})");
  EXPECT_FALSE(QuestHelper::Day7QuestGiftBuyState(3));  // a record of Count 0
  EXPECT_TRUE(QuestHelper::Day7QuestGiftBuyState(5));
}

TEST_F(SevenDayGoalTest, TheGiftDotGoesForGoodOnceLookedAt) {
  EXPECT_TRUE(QuestHelper::Day7QuestGiftRedTime(2));
  EXPECT_FALSE(QuestHelper::Day7QuestGiftRedTime(4));  // bought: never a dot
  bool dirty = false;
  auto& node = bed_.Agent().Get<Day7QuestData>();
  bed_.Player().WatchFrames([&] { dirty = dirty || node.IsDirty(); });
  QuestHelper::Day7QuestPlayerPref(2, 1800000000);
  EXPECT_TRUE(node.IsDirty());
  EXPECT_FALSE(QuestHelper::Day7QuestGiftRedTime(2));
  bed_.Player().StopWatching();
  // A restart: the player's storage is bound again from the device.
  player::UserLocalStorageHelper::Clear();
  EXPECT_TRUE(QuestHelper::Day7QuestGiftRedTime(2));  // nothing bound: reads the default
  player::UserLocalStorageHelper::Init("1001");
  EXPECT_FALSE(QuestHelper::Day7QuestGiftRedTime(2));
  EXPECT_EQ(player::UserLocalStorageHelper::GetString("Day7Quest_2", ""), "1800000000");
}

TEST_F(SevenDayGoalTest, TheGiftIsBoughtWithOneRequest) {
  Day7QuestHelper::SendGiftClick(5);
  ASSERT_TRUE(bed_.WaitSent("SevenDayRequest", 1));
  const auto sent = bed_.Sent<pbproto::SevenDayRequest>("SevenDayRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::SevenDayType::SevenDayBuy);
  EXPECT_EQ(sent[0].prama1(), 5);
  EXPECT_TRUE(sent[0].pramaList.empty());
}

}  // namespace
}  // namespace quest
