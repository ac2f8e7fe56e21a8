// The treasure dig state on the activity test bed against the local game server: the keyed merges
// of the pushes, the cells just dug, the automatic mode's collected rewards and its awaited dig,
// and what a game login clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/board/digging/DigTreasureData.h"
#include "activity/testing/ActivityTestBed.h"
#include "core/GameAgentBase.h"

namespace activity {
namespace dig_treasure_data_test {

// Runs against a logged-in test bed, so pushes travel through the delivery path to the node rather
// than being handed to its handler directly.
class DigTreasureDataTest : public ::testing::Test {
 protected:
  DigTreasureDataTest() : bed_({"testdata/server/activity.json", "testdata/server/boardstates.json"}) {}
  void SetUp() override {
    ASSERT_TRUE(bed_.LogIn());
    Data();
  }
  DigTreasureData& Data() { return bed_.Agent().Get<DigTreasureData>(); }
  // Floor, chosen prize and refresh time are the same in each push; only the initial flag and the
  // three lists vary. An omitted list is sent as an empty array, which matters for initial pushes
  // because they replace what was stored.
  void Push(bool isInit, const std::string& cells, const std::string& found = "", const std::string& opened = "") {
    ASSERT_TRUE(bed_.Deliver("TreasureNotify", R"({"Index": 3, "SelectId": 12, "NextTimes": 1750000000, "isInit": )" +
                                                   std::string(isInit ? "true" : "false") + R"(, "infoList": [)" + cells +
                                                   R"(], "selectEnd": [)" + found + R"(], "openInfo": [)" + opened + "]}"));
  }
  // Index is the key cells are merged by; ID is the payload that a second push may change.
  static std::string Cell(int index, int id) {
    return R"({"Index": )" + std::to_string(index) + R"(, "ID": )" + std::to_string(id) + "}";
  }
  // Serves both the found and the opened list, since their entries share one type and are both
  // keyed by ID.
  static std::string Found(int id, int num) {
    return R"({"ID": )" + std::to_string(id) + R"(, "Num": )" + std::to_string(num) + "}";
  }
  // A list of one entry, so sizes in the tests count calls directly.
  static std::vector<pbproto::ItemShowInfo> Rewards(int itemId, int num) {
    pbproto::ItemShowInfo info;
    info.ItemID = itemId;
    info.Num = num;
    return {info};
  }

  ActivityTestBed bed_;
};

TEST_F(DigTreasureDataTest, PushesMergeByKeyAndListTheCellsJustDug) {
  Push(true, Cell(1, 5) + ", " + Cell(2, 6) + ", " + Cell(3, 7), Found(101, 1), Found(201, 1));
  EXPECT_TRUE(Data().IsDirty());
  EXPECT_EQ(Data().TreasureFloor, 3);
  EXPECT_EQ(Data().SelectId, 12);
  EXPECT_EQ(Data().RefreshTime, 1750000000);
  EXPECT_EQ(Data().TreasureInfos.size(), 3u);
  EXPECT_TRUE(Data().CurrentOpenInfo.empty());
  // Cell 4 is new, so the stored cells grow from 3 to 4, and find 102 joins 101. Opened entry 201
  // already exists, so its count becomes 3 in place and that list stays at one entry.
  Push(false, Cell(4, 8), Found(102, 1), Found(201, 3));
  ASSERT_EQ(Data().TreasureInfos.size(), 4u);
  ASSERT_EQ(Data().CurrentOpenInfo.size(), 1u);
  EXPECT_EQ(Data().CurrentOpenInfo[0].Index, 4);
  EXPECT_EQ(Data().HadTreasureInfos.size(), 2u);
  ASSERT_EQ(Data().OpenInfo.size(), 1u);
  EXPECT_EQ(Data().OpenInfo[0].Num, 3);
  // A cell pushed again replaces its entry.
  Push(false, Cell(4, 9));
  EXPECT_EQ(Data().TreasureInfos.size(), 4u);
  // Still at position 3: the entry for cell 4 was updated where it stood.
  EXPECT_EQ(Data().TreasureInfos[3].ID, 9);
  // An initial push starts the lists over: one cell remains of four, and the empty found list
  // clears the earlier finds.
  Push(true, Cell(1, 5));
  EXPECT_EQ(Data().TreasureInfos.size(), 1u);
  EXPECT_TRUE(Data().HadTreasureInfos.empty());
  EXPECT_TRUE(Data().CurrentOpenInfo.empty());
}

TEST_F(DigTreasureDataTest, OneAutoDigCompletesOnceAndKeepsBothLists) {
  // The task is taken before any reward arrives, as an automatic dig would wait for it.
  platform::Task<std::vector<pbproto::ItemShowInfo>> wait = Data().ItemRewardTcs.GetTask();
  Data().AddAutoDigItemInfo(Rewards(2001, 3));
  Data().AddAutoDigItemInfo(Rewards(2002, 4));
  ASSERT_EQ(wait.Status(), platform::TaskStatus::Succeeded);
  // The result holds the first batch alone, although a second was added before it was read.
  std::vector<pbproto::ItemShowInfo> first = std::move(wait).Result();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].ItemID, 2001);
  ASSERT_EQ(Data().GetAutoDigItemInfos().size(), 2u);
  EXPECT_EQ(Data().GetAutoDigItemInfos()[1].ItemID, 2002);
  // A fresh source for the next dig.
  Data().ItemRewardTcs = {};
  // Renewing the source does not touch the collected rewards, so the total goes on from 2 to 3.
  platform::Task<std::vector<pbproto::ItemShowInfo>> next = Data().ItemRewardTcs.GetTask();
  Data().AddAutoDigItemInfo(Rewards(2003, 1));
  EXPECT_EQ(next.Status(), platform::TaskStatus::Succeeded);
  EXPECT_EQ(Data().GetAutoDigItemInfos().size(), 3u);
  Data().ClearAutoDigItemInfo();
  EXPECT_TRUE(Data().GetAutoDigItemInfos().empty());
}

TEST_F(DigTreasureDataTest, AGameLoginResetEmptiesTheDig) {
  Push(true, Cell(1, 5), Found(101, 1), Found(201, 1));
  Data().DigTreasureOnAutoDig = true;
  // A fresh, uncompleted source gives the reset a pending wait to cancel.
  Data().ItemRewardTcs = {};
  platform::Task<std::vector<pbproto::ItemShowInfo>> wait = Data().ItemRewardTcs.GetTask();
  // Resets through the agent's common entry, so the test also covers that the node is reached by
  // it.
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(wait.Status(), platform::TaskStatus::Canceled);
  EXPECT_FALSE(Data().DigTreasureOnAutoDig);
  EXPECT_EQ(Data().TreasureFloor, 0);
  EXPECT_TRUE(Data().TreasureInfos.empty());
  EXPECT_TRUE(Data().OpenInfo.empty());
  EXPECT_TRUE(Data().GetAutoDigItemInfos().empty());
}

}  // namespace dig_treasure_data_test
}  // namespace activity
