// The golden-carrot search on the activity test bed against the local game server: the floors
// passed, the awaited cell and the cells the golden carrot opened, the initial push's cancel, the
// golden carrot's test, the floor's cost, the requests and what a game login clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/board/goldencarrot/GoldenCarrotTrackingData.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityGoldenCarrotFloorTable.h"
#include "config/ActivityGoldenCarrotTable.h"
#include "config/ItemTable.h"
#include "core/GameAgentBase.h"
#include "net/messages/goldencarrot.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {
namespace golden_carrot_tracking_data_test {

// GoogleTest builds a new fixture for each test, so each has its own bed and login. Season 61 is
// the configured one; the tests use 62 as the unknown season.
class GoldenCarrotTrackingDataTest : public ::testing::Test {
 protected:
  GoldenCarrotTrackingDataTest() : bed_({"testdata/server/activity.json", "testdata/server/boardstates.json"}) {}
  void SetUp() override {
    // The table text has four heading lines (names, types, a second set of names, a blank row), so
    // data begins on the fifth.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n61,1061,1\n");
    // Carrot 11 is a plain one and carrot 12 the golden one; the tests below rely on these two
    // IDs.
    bed_.Nested(61, &config::ActivitySeason::ActivityGoldenCarrotTable,
                "ID,Floor,IsGold\nint32,int32,int32\na,b,c\n,,\n11,1,0\n12,1,1\n");
    // The quotes keep the comma inside one list field. Floor 3 deliberately lists an item without
    // an amount, for the incomplete cost in TheFloorsCost.
    bed_.Nested(61, &config::ActivitySeason::ActivityGoldenCarrotFloorTable,
                "ID,Cost\nint32,List<int32>\na,b\n,\n1,\"3001,2\"\n2,\"3001,5\"\n3,\"3001\"\n");
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n3001,1\n");
    ASSERT_TRUE(bed_.LogIn());
    Data();
  }
  GoldenCarrotTrackingData& Data() { return bed_.Agent().Get<GoldenCarrotTrackingData>(); }
  // Delivers a push straight to the client, without a request. The extra text is spliced in after
  // the cell list, so it must begin with a comma. A failed assertion here leaves this helper but
  // not the calling test.
  void Push(int floor, int finished, bool isInit, const std::string& cells, const std::string& extra = "") {
    ASSERT_TRUE(bed_.Deliver("ActivityGoldenCarrotNotify", R"({"TplID": 61, "Floor": )" + std::to_string(floor) +
                                                               R"(, "FinishFloor": )" + std::to_string(finished) +
                                                               R"(, "IsInit": )" + (isInit ? "true" : "false") +
                                                               R"(, "InfoList": [)" + cells + "]" + extra + "}"));
  }
  // One cell as a JSON object; callers join several with a comma.
  static std::string Cell(int index, int carrot) {
    return R"({"Index": )" + std::to_string(index) + R"(, "CarrotID": )" + std::to_string(carrot) + "}";
  }
  // Sends an initial item list with a single stack of item 3001, the item the floors cost.
  void Hold(int num) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "u1", "ItemID": 3001, "Num": )" +
                                               std::to_string(num) +
                                               R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }

  ActivityTestBed bed_;
};

TEST_F(GoldenCarrotTrackingDataTest, FloorsPassedAreNinthsOfTheFinishedFloors) {
  // The pairs lie on both sides of the multiples of nine: 8 and 17 are the last values before a
  // new round, 9 and 18 the first ones in it.
  for (auto [finished, rounds] : std::vector<std::pair<int, int>>{{0, 0}, {8, 0}, {9, 1}, {17, 1}, {18, 2}}) {
    Push(1, finished, false, "");
    EXPECT_EQ(Data().passRound, rounds) << finished;
  }
  EXPECT_EQ(Data().curFloor, 1);
  // Neither initial nor carrying an extra award: no flag.
  EXPECT_FALSE(Data().IsDirty(GoldenCarrotFlag::Force));
  EXPECT_FALSE(Data().IsDirty(GoldenCarrotFlag::ExtraGain));
  // The same floor again, now with an award, so the flag can come from nothing else.
  Push(1, 0, false, "", R"(, "ExtraAward": {"ItemID": 2001, "Num": 2})");
  EXPECT_TRUE(Data().IsDirty(GoldenCarrotFlag::ExtraGain));
  ASSERT_TRUE(Data().ExtraGainInfo.has_value());
  EXPECT_EQ(Data().ExtraGainInfo->Num, 2);
  // The next push has no award, which must empty the value kept from the one before.
  Push(1, 0, false, "");
  EXPECT_FALSE(Data().ExtraGainInfo.has_value());
}

TEST_F(GoldenCarrotTrackingDataTest, CellsWithoutAnAwaitedOneOnlyJoinTheList) {
  // The first push is initial and raises Force. The flag was not checked for absence beforehand
  // here; the test above does that.
  Push(1, 0, true, Cell(1, 11));
  EXPECT_TRUE(Data().IsDirty(GoldenCarrotFlag::Force));
  // Two cells join the one already held, which makes three.
  Push(1, 0, false, Cell(2, 11) + ", " + Cell(3, 11));
  EXPECT_EQ(GoldenCarrotTrackingHelper::GetGoldCarrotInfos().size(), 3u);
  // Without a registered source the handler returns before routing, so nothing is set aside.
  EXPECT_TRUE(Data().RestInfos.empty());
  // The three cells hold carrot 11, whose IsGold is 0; cell 4 then brings carrot 12.
  EXPECT_FALSE(GoldenCarrotTrackingHelper::IsGoldenCarrotOpen(61));
  Push(1, 0, false, Cell(4, 12));
  EXPECT_TRUE(GoldenCarrotTrackingHelper::IsGoldenCarrotOpen(61));
  // The golden cell is still in the list, but season 62 has no carrot table to recognise it by.
  EXPECT_FALSE(GoldenCarrotTrackingHelper::IsGoldenCarrotOpen(62));
  // Four cells were held; the initial push leaves just its own.
  Push(1, 0, true, Cell(1, 11));
  EXPECT_EQ(GoldenCarrotTrackingHelper::GetGoldCarrotInfos().size(), 1u);
}

TEST_F(GoldenCarrotTrackingDataTest, TheAwaitedCellThroughTheServerAndTheRest) {
  // Must precede the registration below, since an initial push would cancel the source.
  Push(2, 9, true, "");
  // Indexing the map creates the source. The reference holds while its entry stays in the map.
  platform::CompletionSource<pbproto::GoldenCarrotInfo>& source = Data().DigResponseCompletionSources[4];
  // The source and its task exist before the request goes out, so the answer finds them.
  platform::Task<pbproto::GoldenCarrotInfo> wait = source.GetTask();
  GoldenCarrotTrackingHelper::SendOpenReq(61, 4);
  // The server's answer arrives through the loop, so the loop has to be stepped until the task
  // completes.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return wait.IsCompleted(); }));
  EXPECT_EQ(wait.Status(), platform::TaskStatus::Succeeded);
  EXPECT_EQ(std::move(wait).Result().CarrotID, 12);
  // The source stays registered; the cells the golden carrot opened wait in the rest.
  EXPECT_EQ(Data().DigResponseCompletionSources.size(), 1u);
  // The answering push opened more than the awaited cell 4: cells 5 and 6 had no source of their
  // own.
  ASSERT_EQ(Data().RestInfos.size(), 2u);
  EXPECT_EQ(Data().RestInfos.at(5).CarrotID, 11);
  EXPECT_EQ(Data().RestInfos.at(6).CarrotID, 11);
  // Whole ninths again: the finished floors of the last push lie between 9 and 17.
  EXPECT_EQ(Data().passRound, 1);
  ASSERT_TRUE(Data().ExtraGainInfo.has_value());
  EXPECT_EQ(Data().ExtraGainInfo->ItemID, 2001);
  // A second report of a completed cell changes nothing.
  Push(2, 9, false, Cell(4, 11));
  // The repeat names carrot 11 for cell 4, yet the source keeps its completed state.
  EXPECT_EQ(Data().DigResponseCompletionSources.at(4).Status(), platform::TaskStatus::Succeeded);

  // The next floor comes as an initial push: sources and rest go, its cells are never routed.
  GoldenCarrotTrackingHelper::SendNextFloor(61);
  // The handler sets the floor before it cancels, but it runs to its end within a step, so the
  // checks below see the finished state.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data().curFloor == 3; }));
  EXPECT_TRUE(Data().DigResponseCompletionSources.empty());
  EXPECT_TRUE(Data().RestInfos.empty());
  // The push for floor 3 carries no award, which clears the one from floor 2.
  EXPECT_FALSE(Data().ExtraGainInfo.has_value());
  std::vector<pbproto::ActivityGoldenCarrotRequest> sent =
      bed_.Sent<pbproto::ActivityGoldenCarrotRequest>("ActivityGoldenCarrotRequest");
  // Just the open and the next-floor request; the pushes delivered by the test send nothing.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].ReqType, pbproto::GoldenCarrotReqType::GoldenCarrotReqOpen);
  EXPECT_EQ(sent[0].Index(), 4);
  EXPECT_EQ(sent[0].TplID, 61);
  EXPECT_EQ(sent[1].ReqType, pbproto::GoldenCarrotReqType::GoldenCarrotReqNext);
  EXPECT_FALSE(sent[1].ShouldSerializeIndex());
}

TEST_F(GoldenCarrotTrackingDataTest, AnInitialPushCancelsTheAwaitedSources) {
  platform::Task<pbproto::GoldenCarrotInfo> wait = Data().DigResponseCompletionSources[7].GetTask();
  // Cell 7 is both awaited and contained in this push. The cancel comes before the routing, so the
  // task ends cancelled instead of receiving the cell.
  Push(1, 0, true, Cell(7, 11) + ", " + Cell(8, 11));
  EXPECT_EQ(wait.Status(), platform::TaskStatus::Canceled);
  EXPECT_TRUE(Data().DigResponseCompletionSources.empty());
  EXPECT_TRUE(Data().RestInfos.empty());
  // Cancelling concerns the waiting alone: both cells still reach the list.
  EXPECT_EQ(Data().Infos.size(), 2u);
}

TEST_F(GoldenCarrotTrackingDataTest, TheFloorsCost) {
  // Floor 2 costs 5 of item 3001, so 4 falls one short and 5 is exactly enough.
  Push(2, 0, true, "");
  Hold(4);
  EXPECT_FALSE(GoldenCarrotTrackingHelper::CheckCostEnough(61));
  Hold(5);
  EXPECT_TRUE(GoldenCarrotTrackingHelper::CheckCostEnough(61));
  // A floor without a whole cost, or an unknown season: nothing affordable.
  Push(3, 0, true, "");
  EXPECT_FALSE(GoldenCarrotTrackingHelper::CheckCostEnough(61));
  // The unknown season yields no floor table, which ends in the same refusal as the incomplete
  // cost.
  EXPECT_FALSE(GoldenCarrotTrackingHelper::CheckCostEnough(62));
}

TEST_F(GoldenCarrotTrackingDataTest, AGameLoginResetEmptiesTheSearch) {
  platform::Task<pbproto::GoldenCarrotInfo> wait = Data().DigResponseCompletionSources[7].GetTask();
  // Fills the fields the reset must empty: cell 7 completes its source, cell 8 goes to the rest,
  // 18 finished floors make two rounds, and an award is present. The push is not initial, as that
  // would cancel the source.
  Push(2, 18, false, Cell(7, 12) + ", " + Cell(8, 11), R"(, "ExtraAward": {"ItemID": 2001, "Num": 1})");
  // A second source, left pending on purpose: the one for cell 7 is already completed and could no
  // longer be cancelled.
  platform::Task<pbproto::GoldenCarrotInfo> next = Data().DigResponseCompletionSources[9].GetTask();
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(next.Status(), platform::TaskStatus::Canceled);
  EXPECT_TRUE(Data().Infos.empty());
  EXPECT_TRUE(Data().RestInfos.empty());
  EXPECT_TRUE(Data().DigResponseCompletionSources.empty());
  EXPECT_EQ(Data().curFloor, 0);
  EXPECT_EQ(Data().passRound, 0);
  EXPECT_FALSE(Data().ExtraGainInfo.has_value());
  // Cell 7 held the golden carrot before the reset, so false here shows that the answer follows
  // the emptied list.
  EXPECT_FALSE(GoldenCarrotTrackingHelper::IsGoldenCarrotOpen(61));
}

}  // namespace golden_carrot_tracking_data_test
}  // namespace activity
