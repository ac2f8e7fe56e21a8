#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/equip.pb.h"
#include "net/messages/item.pb.h"

namespace item {
namespace {

std::vector<std::string> BagUids(ItemData& bag) {
  std::vector<std::string> uids;
  for (const auto& info : bag.itemInfos) uids.push_back(info.ItemUid + ":" + std::to_string(info.Num));
  return uids;
}

class ItemDataTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.LogIn("t-ann"); }
  ItemData& Bag() { return bed_.Agent().Get<ItemData>(); }
  ItemTestBed bed_;
};

// The login's initial push fills the bag; later pushes merge by uid in place,
// append new uids and then remove those of delList, and the totals are rebuilt
// once per push, by the first query after it.
TEST_F(ItemDataTest, PushesMergeByUidRemoveDelListAndRebuildTotalsOncePerPush) {
  EXPECT_EQ(BagUids(Bag()), (std::vector<std::string>{"A:3", "B:4", "C:35"}));
  const std::size_t before = Bag().TotalRebuilds();
  EXPECT_EQ(Bag().GetItemTotalCount(2001), 7);
  EXPECT_EQ(Bag().GetItemTotalCount(4001), 35);
  EXPECT_EQ(Bag().GetItemTotalCount(9999), 0);
  EXPECT_EQ(Bag().TotalRebuilds(), before + 1);  // three queries, one walk

  bed_.Push("ItemNotify", R"({"isInit": false, "delList": ["A", "nobody"], "infoList": [
      {"ItemUid": "B", "ItemID": 2001, "Num": 10, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0},
      {"ItemUid": "D", "ItemID": 2002, "Num": 1, "IsNew": true, "ExtarParam": 0, "ExtraParam2": 0},
      {"ItemUid": "E", "ItemID": 2002, "Num": 2, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
  EXPECT_EQ(BagUids(Bag()), (std::vector<std::string>{"B:10", "C:35", "D:1", "E:2"}));
  EXPECT_EQ(Bag().state, core::GameDataNode::State::Ready);  // the frame of the push has ended
  EXPECT_EQ(Bag().GetItemTotalCount(2001), 10);
  EXPECT_EQ(Bag().GetItemTotalCount(2002), 3);
  EXPECT_EQ(Bag().TotalRebuilds(), before + 2);

  // A uid both merged and removed in one push is gone; a push that changes
  // nothing still marks the node and the totals stale.
  bool dirtySeen = false;
  bed_.Player().WatchFrames([&] { dirtySeen = dirtySeen || Bag().IsDirty(); });
  bed_.Push("ItemNotify", R"({"isInit": false, "delList": ["E"], "infoList": [
      {"ItemUid": "E", "ItemID": 2002, "Num": 9, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
  EXPECT_TRUE(dirtySeen);
  EXPECT_EQ(BagUids(Bag()), (std::vector<std::string>{"B:10", "C:35", "D:1"}));
  dirtySeen = false;
  bed_.Push("ItemNotify", R"({"isInit": false, "delList": ["nobody"]})");
  bed_.Player().StopWatching();
  EXPECT_TRUE(dirtySeen);
  EXPECT_EQ(Bag().GetItemTotalCount(2002), 1);
  EXPECT_EQ(Bag().TotalRebuilds(), before + 3);  // two pushes without a query between them: one walk

  // An initial push with an empty list empties the bag.
  bed_.Push("ItemNotify", R"({"isInit": true})");
  EXPECT_TRUE(Bag().itemInfos.empty());
  EXPECT_EQ(Bag().GetItemTotalCount(2001), 0);
}

// Counts are server numbers: two records whose sum passes int64 give the int64 maximum, not an overflow.
TEST_F(ItemDataTest, AnItemsTotalIsHeldAtTheInt64Range) {
  bed_.Push("ItemNotify", R"({"isInit": true, "delList": [], "infoList": [
      {"ItemUid": "X", "ItemID": 3001, "Num": 9223372036854775712, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0},
      {"ItemUid": "Y", "ItemID": 3001, "Num": 1000000643, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
  EXPECT_EQ(Bag().GetItemTotalCount(3001), 9223372036854775807LL);
}

TEST_F(ItemDataTest, ALoginAnswerClearsTheOneKeySwitchesAndAResetEmptiesTheBag) {
  Bag()._oneKeyUseQuick = true;
  Bag()._oneKeyComposeQuick = true;
  bed_.Push("GameLoginNotify", R"({"isSuccess": false})");
  EXPECT_FALSE(Bag()._oneKeyUseQuick);
  EXPECT_FALSE(Bag()._oneKeyComposeQuick);
  Bag()._oneKeyUseQuick = true;
  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(Bag().itemInfos.empty());
  EXPECT_EQ(Bag().GetItemTotalCount(2001), 0);
  EXPECT_TRUE(Bag()._oneKeyUseQuick);  // kept until the next login answer
}

TEST_F(ItemDataTest, BagQueriesAndReadMarks) {
  core::GameAgent& agent = bed_.Agent();
  EXPECT_EQ(ItemHelper::GetItemNumByUID(agent, "B"), 4);
  EXPECT_EQ(ItemHelper::GetItemExtraParamByUID(agent, "B"), 7);
  EXPECT_EQ(ItemHelper::GetItemExtraParam2ByUID(agent, "B"), 2);
  EXPECT_EQ(ItemHelper::GetItemIdByUID(agent, "C"), 4001);
  EXPECT_EQ(ItemHelper::GetItemUIdByID(agent, 2001), "A");
  EXPECT_EQ(ItemHelper::GetItemUIdByID(agent, 77), "");
  EXPECT_TRUE(ItemHelper::ContainItem(agent, "A"));
  EXPECT_FALSE(ItemHelper::ContainItem(agent, "Z"));
  EXPECT_EQ(ItemHelper::GetItemNumByUID(agent, "Z"), 0);

  EXPECT_TRUE(ItemReadedMarker::GetReadedMark(static_cast<const pbproto::ItemInfo*>(nullptr)));
  EXPECT_FALSE(ItemReadedMarker::GetReadedMark(ItemHelper::GetInfo(agent, std::string("B"))));
  pbproto::EquipInfo equip;
  equip.IsNew = true;
  EXPECT_TRUE(ItemReadedMarker::GetReadedMark(&equip));

  bed_.Game().ClearReceived();
  ItemReadedMarker::SetReadedMark(agent, "B", false);
  ItemReadedMarker::SetReadedMark(agent, "E1", true);
  ASSERT_TRUE(bed_.WaitSent("ItemReadRequest", 1));
  ASSERT_TRUE(bed_.WaitSent("EquipReadRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::ItemReadRequest>("ItemReadRequest")[0].ItemUid, "B");
  EXPECT_EQ(bed_.Sent<pbproto::EquipReadRequest>("EquipReadRequest")[0].EquipUid, "E1");
  EXPECT_TRUE(ItemHelper::GetInfo(agent, std::string("B"))->IsNew);  // the server clears the mark
}

// Unseen records and full pieces of a tab make its red point; rows without a
// group never count.
TEST_F(ItemDataTest, BagRedPointsCountUnseenRecordsAndFullPiecesOfTheTab) {
  core::GameAgent& agent = bed_.Agent();
  EXPECT_TRUE(ItemHelper::CheckBagRedPoint(agent, 0));
  EXPECT_TRUE(ItemHelper::CheckBagRedPoint(agent, 1));  // B is new
  EXPECT_TRUE(ItemHelper::CheckBagRedPoint(agent, 3));  // 35 shards of a 10-piece compose
  EXPECT_FALSE(ItemHelper::CheckBagRedPoint(agent, 2));
  bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [
      {"ItemUid": "X", "ItemID": 1, "Num": 1, "IsNew": true, "ExtarParam": 0, "ExtraParam2": 0},
      {"ItemUid": "Y", "ItemID": 4001, "Num": 9, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0},
      {"ItemUid": "Q", "ItemID": 55555, "Num": 1, "IsNew": true, "ExtarParam": 0, "ExtraParam2": 0}]})");
  EXPECT_FALSE(ItemHelper::CheckBagRedPoint(agent, 0));  // item 1 has no group, 55555 no row
  EXPECT_FALSE(ItemHelper::CheckSpcRedPacketBagRedPoint(agent, 19));
}

}  // namespace
}  // namespace item
