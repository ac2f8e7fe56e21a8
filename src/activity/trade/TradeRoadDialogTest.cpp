#include "activity/trade/TradeRoadDialog.h"
#include "ui/testing/TapMask.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "activity/trade/TradeWidgets.h"
#include "activity/trade/UnitDicePlay.h"
#include "companion/testing/CompanionTestBed.h"
#include "companion/trade/TradeData.h"
#include "config/ActivityDiamondShipMapTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "core/GameAgent.h"
#include "platform/assets/AssetManager.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/ModelRes.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"

namespace activity {
namespace {

// Map 1 of the trade season has 14 points: rates 1.5%, 30%, 0%, -5%, then 10% up to the last.
class TradeRoadDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Trade.json");
    RegisterTradeWidgets();
    // The dice need an idle animation for each of the six faces. They are registered under the
    // names UnitDicePlay itself builds, so a change of naming there carries over to this data.
    std::string animations;
    for (int face = 1; face <= 6; ++face) {
      animations += (animations.empty() ? "\"" : ",\"") + UnitDicePlay::IdleName(face) + "\":{\"duration\":1.0}";
    }
    platform::AssetManager::Current().RegisterText("Dice/item_travel_SkeletonData",
                                                   R"({"skins":["default"],"animations":{)" + animations + "}}");
    // Whatever text is asked for, the parser answers with the one skeleton registered above, so no
    // model table has to be loaded.
    ui::ModelResSource::SetParser([](std::string_view raw, int) -> std::optional<ui::ModelRes> {
      ui::ModelRes r;
      r.rawRes = std::string(raw);
      r.provider = ui::ModelRes::SpineSpriteObjectProvider;
      r.res = "Dice/item_travel";
      r.scale = 1;
      return r;
    });
    for (const char* name : {"TradeRoadDialog", "TradeSettlementDialog"}) {
      ui::UITemplateRow& row = bed_.Items().Player().Rows()[name];
      row.Name = name;
      row.Package = {"Trade"};
      row.Component = name;
      row.Layer = ui::DialogLayer::Popop;  // a popup over the modal mask, as its row in the sample table
      // The mask is needed by the test that taps it during a roll.
      row.MaskType = 1;
    }
    bed_.Items().AddDialogTypes({ui::MakeDialogType<TradeRoadDialog>("TradeRoadDialog"),
                                 ui::MakeDialogType<TradeSettlementDialog>("TradeSettlementDialog")});
    player::LoadCsvText(config::ActivitySeasonTable::Instance(),
                        "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n100100,28,3\n");
    auto& season = const_cast<config::ActivitySeason&>(*config::ActivitySeasonTable::Instance().Get(100100));
    player::LoadCsvText(*season.ActivityParameterTable(), "sName,sValue\nstring,string\na,b\n,\nDiamondShipCovertToDiamond,10\n");
    // The rows cover each look once: two starting points, a zero rate, a loss, plain gains, and
    // point 14 as the last. The 3000 on point 2 sits exactly on the threshold for the highest rate
    // colour.
    std::string rows = "1,1,150\n1,2,3000\n1,3,0\n1,4,-500\n";
    for (int i = 5; i <= 14; ++i) rows += "1," + std::to_string(i) + ",1000\n";
    player::LoadCsvText(*season.ActivityDiamondShipMapTable(), "ID,Index,Multi\nint32,int32,int32\na,b,c\n,,\n" + rows);
    bed_.Agent().Get<companion::TradeData>();
    bed_.LogIn("t-ann");
  }
  void TearDown() override {
    for (const char* name : {"TradeSettlementDialog", "TradeRoadDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Settle();
    // The parser is set through a static call and would otherwise stay in place for later tests.
    ui::ModelResSource::SetParser(nullptr);
    config::ActivitySeasonTable::Instance().Unload();
  }
  // The default dice add up to 12, which lands on a plain 10% point and leaves room on the 14
  // points for an event in either direction. The map id and curIndex are both 1, matching the rows
  // loaded in SetUp.
  void Voyage(int moveAdd, bool viewed, const std::vector<std::int64_t>& points = {3, 4, 5}) {
    std::string dice;
    for (std::size_t i = 0; i < points.size(); ++i) {
      dice += std::string(i ? ", " : "") + R"({"dicePoint": )" + std::to_string(points[i]) + R"(, "diceIndex": )" +
              std::to_string(i) + "}";
    }
    bed_.Push("DiamondShipNotify", std::string(R"({"IsInit": false, "info": {"mapInfo": [{"mapId": 1, "multi": 0,
        "index": 0, "view": )") + (viewed ? "true" : "false") +
                                       R"(, "moveAdd": )" + std::to_string(moveAdd) + R"(, "diceInfo": [)" + dice +
                                       R"(]}], "curIndex": 1, "ActivityId": 28, "Turn": 3, "Count": 40, "PayAwardCount": 1}})");
    bed_.Settle();
  }
  std::shared_ptr<TradeRoadDialog> Open() {
    // The cargo is passed as a 64-bit integer, the first of the two types OnCreate accepts.
    auto task = ui::UIHelper::OpenDialog<TradeRoadDialog>("TradeRoadDialog", ui::UIDialog::Args(std::int64_t{40}));
    if (!bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  // Page and Name go straight through the looked-up objects, so they may be used only for points,
  // controllers and labels that the package has.
  static int Page(TradeRoadDialog& road, int point, const char* controller) {
    return road.Point(point)->GetController(controller)->SelectedIndex();
  }
  static std::string Name(TradeRoadDialog& road, int point) {
    return dynamic_cast<platform::GTextField*>(road.Point(point)->GetChild("txtName"))->Text();
  }

  companion::CompanionTestBed bed_;
};

// Icons are compared for points 1, 3, 4, 5 and 14, that is a start, zero, loss, gain and last
// point. Point 14 has the same 10% rate as point 5, so its different icon and colour come from its
// position alone.
TEST_F(TradeRoadDialogTest, ThePointsShowTheirRatesAndLooks) {
  Voyage(0, false);
  auto road = Open();
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(Name(*road, 1), "1.5%");
  EXPECT_EQ(Name(*road, 2), "30%");
  EXPECT_EQ(Name(*road, 3), "0%");
  EXPECT_EQ(std::vector<int>({Page(*road, 1, "iconstate"), Page(*road, 3, "iconstate"), Page(*road, 4, "iconstate"),
                              Page(*road, 5, "iconstate"), Page(*road, 14, "iconstate")}),
            std::vector<int>({5, 2, 1, 0, 3}));
  EXPECT_EQ(Page(*road, 3, "c1"), 1);
  EXPECT_EQ(Page(*road, 5, "c1"), 0);
  EXPECT_EQ(std::vector<int>({Page(*road, 2, "textcolor"), Page(*road, 4, "textcolor"), Page(*road, 5, "textcolor"),
                              Page(*road, 14, "textcolor")}),
            std::vector<int>({2, 0, 1, 3}));
  EXPECT_TRUE(road->_btnGo->Visible());
  // The dialog is already open, so this push reaches it through the dirty check in OnUpdate, and
  // the roll button goes once the map counts as viewed.
  Voyage(0, true);
  EXPECT_FALSE(road->_btnGo->Visible());
}

// The dice 3, 4 and 5 give an aim of 12. At 0.5 s a point the walk takes about 6 s, which the 15 s
// limit on the wait covers.
TEST_F(TradeRoadDialogTest, DiceOfTwelveWalkTheShipAndSettleOnTheLandingRate) {
  Voyage(0, false);
  auto road = Open();
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(road->_value, 40);
  EXPECT_TRUE(road->_btnGo->FireClick());
  ASSERT_TRUE(bed_.WaitSent("DiamondShipRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::DiamondShipRequest>("DiamondShipRequest")[0].ReqType,
            pbproto::DiamondShipReqType::DiamondShipReqCheckView);
  // The tap itself lands, but Close returns early while _isPlaying is set, so the dialog must
  // still be there afterwards.
  EXPECT_TRUE(ui::testkit::TapMask());  // no closing during the roll
  bed_.Settle();
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("TradeRoadDialog"));
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return road->_isMove; }));
  EXPECT_EQ(road->_aimIdx, 12);
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return !road->_isMove; }, std::chrono::milliseconds(15000)));
  EXPECT_EQ(road->_preIndex, 12);
  EXPECT_EQ(Page(*road, 12, "iconstate"), 4);
  // Point 11 showed the ship one step earlier, so this proves that Move restores the icon saved by
  // Refresh.
  EXPECT_EQ(Page(*road, 11, "iconstate"), 0);  // back to its resting look
  EXPECT_FALSE(road->_player->Visible());
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([] { return ui::UIHelper::ContainsDialog("TradeSettlementDialog"); }));
  // Row 12 has a Multi of 1000, hence a rate of 10, and 40 goods at 10 diamonds each make the
  // original price 400.
  EXPECT_FLOAT_EQ(road->_settlement.Rate, 10.0f);
  EXPECT_EQ(road->_settlement.Value, 40);
  EXPECT_EQ(road->_settlement.OriginPrice, 400);
}

// Points whose sum is no walk (nothing, or more than an int holds) end the roll after the dice:
// no endless walk, no settlement, and the dialog can be closed again.
TEST_F(TradeRoadDialogTest, DiceThatSumToNoWalkEndTheRollWithoutMoving) {
  // The first roll sums to 0, below the minimum of 1; the second sums to 4294967295, which fits 64
  // bits but not a 32-bit int.
  const std::vector<std::vector<std::int64_t>> rolls = {{0, 0, 0}, {2147483647, 2147483647, 1}};
  for (const auto& points : rolls) {
    SCOPED_TRACE(points[0]);
    Voyage(0, false, points);
    auto road = Open();
    ASSERT_NE(road, nullptr);
    road->Play();
    ASSERT_TRUE(road->_isPlaying);
    // The 5 s limit is shorter than the 10 s of kPlayLock, so the wait can succeed only if the
    // refused sum itself releases the lock.
    ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return !road->_isPlaying; }, std::chrono::milliseconds(5000)));
    EXPECT_FALSE(road->_isMove);
    EXPECT_FALSE(ui::UIHelper::ContainsDialog("TradeSettlementDialog"));
    ui::UIHelper::CloseDialog("TradeRoadDialog", true);
    bed_.Settle();
  }
}

// The ship reaches 12, the event of -3 shows, and it walks back through 11 and 10 to 9. The
// settlement must wait for this second arrival.
TEST_F(TradeRoadDialogTest, AMapEventWalksBackBeforeSettling) {
  Voyage(-3, false);
  auto road = Open();
  ASSERT_NE(road, nullptr);
  road->Play();
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([&] { return road->_result->Visible(); }, std::chrono::milliseconds(15000)));
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(road->_result->GetChild("txt"))->Text(), "-3");
  ASSERT_TRUE(bed_.Items().Loop().StepUntil([] { return ui::UIHelper::ContainsDialog("TradeSettlementDialog"); },
                                            std::chrono::milliseconds(15000)));
  EXPECT_EQ(road->_preIndex, 9);
  EXPECT_FLOAT_EQ(road->_settlement.Rate, 10.0f);
  EXPECT_FALSE(road->_isPlaying);

  // An event of +2 shows its sign.
  road->_mapInfo->moveAdd = 2;
  // Setting the aim to the current point makes the next Move arrive at once, so Arrive writes the
  // label within the call and no loop steps are needed before reading it.
  road->_aimIdx = road->_curIdx;
  road->Move(road->_curIdx);
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(road->_result->GetChild("txt"))->Text(), "+2");
}

}  // namespace
}  // namespace activity
