/*
 * Checks the idle reward data and the helper's caps and requests against a scripted server. Each
 * test pushes accumulations or additions and reads what the data node makes of them: the full drop
 * list, the gains since the push before, and the maximum duration. The node works these out when a
 * push arrives, so a changed parameter or addition shows only after another training push.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/SectionTable.h"
#include "config/rules/Home.h"
#include "home/idle/TrainingData.h"
#include "home/idle/TrainingHelper.h"
#include "home/testing/HomeStateTestBed.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/training.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace home {
namespace {

using Gains = std::map<std::int32_t, std::int32_t>;

// The training script: the login push runs from now with 100 gold and 3 of item 5;
// a collection answers with an empty list from now on. Section 101 gives 12 gold; the
// rewards accumulate for an hour.
class TrainingHelperTest : public ::testing::Test {
 protected:
  // The cap and the sections are set before the login, because the login push already fills
  // newList and maxDuration from them.
  void SetUp() override {
    config::ParameterTable::TrainingMaxDrawTime = 3600;
    player::LoadCsvText(config::SectionTable::Instance(), "ID,TrainingGold\nint32,int32\na,b\n,\n101,12\n102,30\n");
    ASSERT_TRUE(bed_.LogIn("t-ann"));
  }
  void TearDown() override {
    config::ParameterTable::TrainingMaxDrawTime = saved_[0];
    config::ParameterTable::TrainingQuickDailyFreeCount = saved_[1];
    config::ParameterTable::TrainingQuickDailyPaidCount = saved_[2];
    config::ParameterTable::TrainingAdCount = saved_[3];
    config::SectionTable::Instance().Unload();
  }

  // Also sets the three quick counts to 0, so the counts that came with the login do not survive a
  // call.
  void Training(std::int64_t start, const std::string& drops) {
    ASSERT_TRUE(bed_.Push("TrainingNotify", "{\"startTime\": " + std::to_string(start) + ", \"dropList\": [" + drops +
                                                "], \"curAdQuickTimes\": 0, \"curFreeQuickTimes\": 0, "
                                                "\"curPaidQuickTimes\": 0}"));
  }
  static std::string Drop(int id, int num) {
    return "{\"itemID\": " + std::to_string(id) + ", \"num\": " + std::to_string(num) + "}";
  }
  std::int64_t Now() { return net::ServerTimeHelper::GetUnixTime(&bed_.Agent()); }

  core::GameAgentBase& A() { return bed_.Agent(); }
  TrainingData& Data() { return bed_.Agent().Get<TrainingData>(); }

  // Read at construction, before SetUp changes the cap; TearDown restores by index, so the order
  // must match there.
  const std::int32_t saved_[4] = {config::ParameterTable::TrainingMaxDrawTime,
                                  config::ParameterTable::TrainingQuickDailyFreeCount,
                                  config::ParameterTable::TrainingQuickDailyPaidCount, config::ParameterTable::TrainingAdCount};
  HomeStateTestBed bed_{{"testdata/server/training.json"}};
};

TEST_F(TrainingHelperTest, TheFirstPushGivesTheFirstSectionsGoldOnly) {
  // The push holds 100 gold and 3 of item 5, but with no earlier list to compare with they do not
  // count as gains. The one gain is a minute's gold of section 101.
  EXPECT_EQ(Data().newList, (Gains{{2, 12}}));
  EXPECT_EQ(Data().itemList.size(), 2u);
  EXPECT_EQ(Data().maxDuration, 3600);
  EXPECT_EQ(Data().curFreeQuickTimes, 2);
  EXPECT_EQ(Data().curPaidQuickTimes, 3);
  EXPECT_EQ(Data().quickAdCount, 1);
  // After the login reset, a push whose accumulation has passed its cap gives nothing.
  bed_.ResetForLogin();
  EXPECT_TRUE(Data().itemList.empty());
  EXPECT_EQ(Data().curPaidQuickTimes, 0);
  // After the reset this is a first push again. Its elapsed time equals the cap, which already
  // counts as passed, so even the section's gold is not given.
  Training(Now() - 3600, Drop(2, 500));
  EXPECT_TRUE(Data().newList.empty());
  // A collection answers with an empty list: gold only again.
  TrainingHelper::ReqGetAward(A());
  // The request returns before the answer is there, so the loop runs until the empty list has
  // arrived.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().itemList.empty(); }));
  EXPECT_EQ(Data().newList, (Gains{{2, 12}}));
}

TEST_F(TrainingHelperTest, LaterPushesGiveWhatGrewAndWhatIsNew) {
  // Compared with the login's list: item 2 grew from 100 to 150 and gives 50, item 5 fell from 3
  // to 2 and gives nothing, and item 6 is new and gives its whole count of 1.
  Training(Now() - 60, Drop(2, 150) + "," + Drop(5, 2) + "," + Drop(6, 1) + "," + Drop(0, 9));
  EXPECT_EQ(Data().newList, (Gains{{2, 50}, {6, 1}}));  // item 5 shrank; id 0 is skipped
  EXPECT_EQ(Data().itemList.size(), 4u);                // but kept in the list
  // The same counts again: nothing grew, so an earlier gain is not reported twice.
  Training(Now() - 60, Drop(2, 150) + "," + Drop(5, 2) + "," + Drop(6, 1));
  EXPECT_TRUE(Data().newList.empty());
}

// The growth of a drop is the difference of two server counts: one past the int range is held at
// its maximum, not an overflow.
TEST_F(TrainingHelperTest, AGrowthPastTheIntRangeIsHeldAtItsMaximum) {
  // Written as a subtraction because 2147483648 does not fit an int literal. From here to the
  // maximum the growth is 4294967295, about twice what an int holds.
  Training(Now() - 60, Drop(6, -2147483647 - 1));
  Training(Now() - 60, Drop(6, 2147483647));
  EXPECT_EQ(Data().newList, (Gains{{6, 2147483647}}));
}

TEST_F(TrainingHelperTest, CapsTakeWholeAdditions) {
  config::ParameterTable::TrainingQuickDailyFreeCount = 3;
  config::ParameterTable::TrainingQuickDailyPaidCount = 4;
  config::ParameterTable::TrainingAdCount = 5;
  // Before any addition is pushed, the table's count and the plain value come back unchanged.
  EXPECT_EQ(TrainingHelper::GetQuickMaxFreeCount(A()), 3);
  EXPECT_EQ(TrainingHelper::GetMoneyGrowValue(A(), 40, 2), 40);
  // Fractions are cut towards zero for the counts: 3 + 1.9 gives 4, 4 - 1.9 gives 3, and 5 + 2
  // gives 7. The last two entries belong to item 2 only, so item 5 keeps its 40.
  ASSERT_TRUE(bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [
      {"additionType": 206, "additionID": 0, "value": 1.9}, {"additionType": 203, "additionID": 0, "value": -1.9},
      {"additionType": 404, "additionID": 0, "value": 2}, {"additionType": 202, "additionID": 0, "value": 60.5},
      {"additionType": 207, "additionID": 2, "value": 0.5}, {"additionType": 201, "additionID": 2, "value": 3}]})"));
  EXPECT_EQ(TrainingHelper::GetQuickMaxFreeCount(A()), 4);
  EXPECT_EQ(TrainingHelper::GetQuickMaxPaidCount(A()), 3);
  EXPECT_EQ(TrainingHelper::GetQuickAdMaxCount(A()), 7);
  EXPECT_EQ(TrainingHelper::GetMoneyGrowValue(A(), 40, 2), 64);  // 1.5 x 43 = 64.5
  EXPECT_EQ(TrainingHelper::GetMoneyGrowValue(A(), 40, 5), 40);
  // The cap is taken at a training push, so one is needed before the 60.5 shows as 60 more
  // seconds.
  Training(Now(), "");
  EXPECT_EQ(Data().maxDuration, 3660);
  // An addition no int holds is refused (the cap stays the table's); the largest one holds.
  for (const auto& [value, cap] :
       std::vector<std::pair<const char*, std::int64_t>>{{"1e300", 3600}, {"2147483647", 2147483647}}) {
    // The list replaces the earlier additions, so the refused 1e300 leaves 3600 and not 3660. The
    // second value fits an int, but 3600 more would not, so the sum is held at 2147483647.
    ASSERT_TRUE(bed_.Push(
        "AdditionNotify",
        std::string(R"({"isInit": true, "infoList": [{"additionType": 202, "additionID": 0, "value": )") + value + "}]}"));
    Training(Now(), "");
    EXPECT_EQ(Data().maxDuration, cap) << value;
  }
}

TEST_F(TrainingHelperTest, QuickCollectionsSendTheirType) {
  using T = pbproto::TrainingRequestType;
  TrainingHelper::ReqGetQuickAward(A(), T::TrainingRequestAdQuickDraw);
  TrainingHelper::ReqGetQuickAward(A(), T::TrainingRequestFreeQuickDraw);
  TrainingHelper::ReqGetQuickAward(A(), T::TrainingRequestPaidQuickDraw);
  // Sending is not finished when the calls return; the types are compared once all three requests
  // are there, in the order of the calls.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Sent<pbproto::TrainingRequest>("TrainingRequest").size() == 3; }));
  const auto sent = bed_.Sent<pbproto::TrainingRequest>("TrainingRequest");
  EXPECT_EQ(sent[0].reqType, T::TrainingRequestAdQuickDraw);
  EXPECT_EQ(sent[1].reqType, T::TrainingRequestFreeQuickDraw);
  EXPECT_EQ(sent[2].reqType, T::TrainingRequestPaidQuickDraw);
}

}  // namespace
}  // namespace home
