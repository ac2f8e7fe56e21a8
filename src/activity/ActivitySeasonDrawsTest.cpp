// Season draw pools against the local game server: the draw red dot at MaxNum, the draw
// request bytes or the limit tip of the pool drawn from, affordability of ten draws in the bag,
// free draws and the up counter.
#include <gtest/gtest.h>

#include <map>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityDrawPoolTable.h"
#include "config/ItemTable.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace activity {

// Stands in for the system tip dialog and keeps each text it is told to show. The texts are static
// because the UI creates the dialog instance itself, which leaves the test no object to ask. They
// therefore outlive a test and SetUp has to clear them.
class TipRecorder : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override { Texts().push_back(text); }
  static std::vector<std::string>& Texts() {
    static std::vector<std::string> texts;
    return texts;
  }
};

namespace {

using H = ActivityTemplateHelper;

// The draw service is replaced by callbacks over the fixture's maps, so a test sets up a server
// state by writing to drawn_ or records_. Both are read afresh on every call.
class ActivitySeasonDrawsTest : public ::testing::Test {
 protected:
  // The config tables are filled before the login and the season push. The clock is set to 1000,
  // well before the season's EndTime of 5000, so the season is in play when a test starts.
  void SetUp() override {
    TipRecorder::Texts().clear();
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,int32\na,b\n,\n501,1\n");
    bed_.Seasons(
        "ID,ActivityID,Turn,Cost\nint32,int32,int32,List<int32>\nid,activityid,turn,cost\n,,,\n"
        "41,300,1,\"501,160\"\n");
    // Pool 61: at most 10 draws, one free draw, up counts 30 (turn 0), 40 (turn 1), 50 (turn 2).
    // Pool 62: at most 100 draws.
    bed_.Nested(41, &config::ActivitySeason::ActivityDrawPoolTable,
                "ID,MaxNum,FreeTimes,Cost,LoopUp\nint32,int32,int32,List<int32>,List<int32>\na,b,c,d,e\n,,,,\n"
                "61,10,1,\"501,160\",\"30,0,40,0,50,0\"\n62,100,0,\"501,160\",\n");
    // Indexing the map adds a missing pool with 0, so pools a test never mentions count as
    // undrawn.
    ActivityServices::Get().draw.hadDrawNum = [this](std::int32_t pool) { return drawn_[pool]; };
    // Uses find and not indexing, because a missing record must stay null: "no record" is a case
    // of its own for free draws and turns.
    ActivityServices::Get().draw.getInfo = [this](std::int32_t pool) -> const pbproto::DrawInfo* {
      auto it = records_.find(pool);
      return it == records_.end() ? nullptr : &it->second;
    };
    // Item 501 has a consume row, which sends every shortage of it to openBuyDialog, where the
    // count can be checked.
    ActivityServices::Get().draw.consumeRowOf = [](std::int32_t item) { return item == 501 ? 1 : 0; };
    ActivityServices::Get().draw.openBuyDialog = [this](std::int32_t count) { buyDialogs_.push_back(count); };
    bed_.Home().UseDialogs({ui::MakeDialogType<TipRecorder>("SystemTipDialog")});
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(1000);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 41, .ActivityID = 300, .EndTime = 5000, .ClosedTime = 9000}}, true));
    // DrawCard and GetDrawPoolTable take their pools from this static id, not from an argument.
    ActivityTemplateData::ActivitySeasonId = 41;
  }
  // The callbacks capture this fixture, so they must be dropped before it is destroyed.
  void TearDown() override {
    ActivityServices::Reset();
    config::ItemTable::Instance().Unload();
  }
  // Sets the held amount of item 501 and does not add to it: Hold(159) after Hold(160) leaves 159,
  // which the red dot test depends on.
  void Hold(std::int64_t n) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "t", "ItemID": 501, "Num": )" +
                                               std::to_string(n) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  // Dereferences without a check, so only the ids set up above, 61 and 62, may be passed.
  const config::ActivityDrawPool& Pool(std::int32_t id) { return *bed_.Season(41).ActivityDrawPoolTable()->Get(id); }

  ActivityTestBed bed_;
  std::map<std::int32_t, std::int32_t> drawn_;
  std::map<std::int32_t, pbproto::DrawInfo> records_;
  std::vector<std::int32_t> buyDialogs_;
};

// Each step breaks one condition while the others hold: first the draw limit, then the money, then
// the time.
TEST_F(ActivitySeasonDrawsTest, DrawRedDotStopsAtTheFirstPoolsMaxNum) {
  Hold(160);
  EXPECT_TRUE(H::EnoughDraw(41));
  EXPECT_TRUE(H::EnoughDraw(0));  // the current season
  // 10 draws made reach MaxNum 10, so the dot goes out although 160 are still held.
  drawn_[61] = 10;
  EXPECT_FALSE(H::EnoughDraw(41));
  drawn_[61] = 9;
  Hold(159);
  EXPECT_FALSE(H::EnoughDraw(41));
  Hold(160);
  // Now equals EndTime, which already counts as out of time. Money and draw limit would both still
  // allow a draw.
  bed_.SetNow(5000);
  EXPECT_FALSE(H::EnoughDraw(41));
}

// The limit is checked during the call, so changing drawn_ between calls affects only the later
// ones, even though the loop is settled once at the end.
TEST_F(ActivitySeasonDrawsTest, DrawCardSendsWithinThePoolsOwnLimitElseTheTip) {
  drawn_[61] = 10;
  H::DrawCard(300, 61, 1, pbproto::DrawUseType::DrawUseNormal);   // at MaxNum: the tip
  H::DrawCard(300, 62, 10, pbproto::DrawUseType::DrawUseNormal);  // pool 62's own limit allows it
  drawn_[61] = 5;
  // 5 made and 5 wanted come to exactly 10, the last count that pool 61 allows.
  H::DrawCard(300, 61, 5, pbproto::DrawUseType::DrawUseFree);
  H::DrawCard(300, 99, 1, pbproto::DrawUseType::DrawUseNormal);  // no such pool: nothing
  bed_.Loop().Settle();
  const auto sent = bed_.Sent<pbproto::ActivityLoopDrawRequest>("ActivityLoopDrawRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].ActivityID, 300);
  EXPECT_EQ(sent[0].poolId, 62);
  EXPECT_EQ(sent[0].times, 10);
  EXPECT_EQ(sent[0].useType, pbproto::DrawUseType::DrawUseNormal);
  EXPECT_EQ(sent[1].poolId, 61);
  EXPECT_EQ(sent[1].useType, pbproto::DrawUseType::DrawUseFree);
  // Exactly one tip: the refused draw on pool 61 brings it, the unknown pool 99 does not.
  EXPECT_EQ(TipRecorder::Texts(), (std::vector<std::string>{"DrawMaxDesc"}));

  H::CallSerSetActivityLoopDraw(300, 1, 61, 2);
  bed_.Loop().Settle();
  const auto set = bed_.Sent<pbproto::ActivityLoopDrawSetRequest>("ActivityLoopDrawSetRequest");
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0].Turn, 1);
  EXPECT_EQ(set[0].setIndex, 2);
}

// Ten draws cost 10 * 160 = 1600, so 1599 is one short and opens the purchase dialog with the
// count 10. In the overflow case 26843546 * 160 is 4294967360, which is 64 more than 2^32. A
// 32-bit product would be 64, and the 1600 held would seem to cover it.
TEST_F(ActivitySeasonDrawsTest, TenDrawsAtOneHundredSixty) {
  Hold(1599);
  EXPECT_FALSE(H::IsEnoughBuy(Pool(61), 10));
  EXPECT_EQ(buyDialogs_, (std::vector<std::int32_t>{10}));
  Hold(1600);
  EXPECT_TRUE(H::IsEnoughBuy(Pool(61), 10));
  // Still the one entry from the shortage, so an affordable draw opens no dialog.
  EXPECT_EQ(buyDialogs_.size(), 1u);
  // A count whose 32-bit product would wrap to a small number is still unaffordable.
  EXPECT_FALSE(H::IsEnoughBuy(std::vector<std::int32_t>{501, 160}, 26843546));
  // A cost without an amount is refused before the item is even looked up.
  EXPECT_FALSE(H::IsEnoughBuy(std::vector<std::int32_t>{501}, 1));
  EXPECT_FALSE(H::IsEnoughBuy(std::vector<std::int32_t>{999, 1}, 1));  // no item row
}

TEST_F(ActivitySeasonDrawsTest, FreeDrawsTurnsAndChosenPrize) {
  EXPECT_TRUE(H::HadFreeNum(Pool(61)));   // no record
  EXPECT_FALSE(H::HadFreeNum(Pool(62)));  // no free draws
  // Creates the record and keeps a reference to it. The service callback hands out a pointer to
  // this same map entry, so later changes through r are seen by the next call.
  pbproto::DrawInfo& r = records_[61];
  r.drawId = 61;
  r.nextFreeTime = 1000;
  r.turn = 2;
  r.up1Num = 7;
  r.SetSelectIndex(3);
  EXPECT_TRUE(H::HadFreeNum(Pool(61)));  // nextFreeTime is now
  r.nextFreeTime = 1001;
  // One second ahead of the clock at 1000 is enough to refuse the free draw.
  EXPECT_FALSE(H::HadFreeNum(Pool(61)));
  EXPECT_EQ(H::HadUp1Num(Pool(61)), 43);  // LoopUp[4] - 7
  EXPECT_EQ(H::GetDrawTurn(Pool(61)), 2);
  EXPECT_EQ(H::GetDrawSelecId(Pool(61)), 3);
  r.turn = 3;
  EXPECT_EQ(H::HadUp1Num(Pool(61)), 0);  // past the list
  // Pool 62 has an empty LoopUp and no record, so index 0 is already past the end.
  EXPECT_EQ(H::HadUp1Num(Pool(62)), 0);
  EXPECT_EQ(H::GetDrawSelecId(Pool(62)), 0);
  ASSERT_NE(H::GetDrawPoolTable(), nullptr);
  EXPECT_EQ(H::GetDrawPoolTable()->ID, 61);
}

}  // namespace
}  // namespace activity
