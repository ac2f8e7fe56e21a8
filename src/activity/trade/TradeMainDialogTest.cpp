/*
 * Drives the trade hub on a logged-in companion bed: server notifications go in, and the tests
 * read back the hub's widgets, the tips and the DiamondShipRequest messages sent. Voyage pushes a
 * voyage state, Open brings the hub up on it, and Tap and Requests act on the hub and collect what
 * went out. Voyage may be pushed again while the hub is open, so one test can pass through several
 * states; sent requests add up and are read by position.
 */
#include "activity/trade/TradeMainDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "activity/trade/TradeWidgets.h"
#include "companion/testing/CompanionTestBed.h"
#include "companion/trade/TradeData.h"
#include "companion/trade/TradeHelper.h"
#include "config/ActivityDiamondShipMapPredictTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "ui/testing/TapControl.h"
#include "widget/MoneyResWidget.h"

namespace activity {
namespace {

// The trade hub on the companion bed with the trade season (forecasts for maps 1 to 3) and the goods item.
class TradeMainDialogTest : public ::testing::Test {
 protected:
  // The season row is loaded first, because the parameter and forecast tables are reached through
  // the season object looked up from it. Each CSV text carries four heading lines before its data,
  // the last of them empty cells.
  void SetUp() override {
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Trade.json");
    RegisterTradeWidgets();
    ui::UITemplateRow& row = bed_.Items().Player().Rows()["TradeMainDialog"];
    row.Name = "TradeMainDialog";
    row.Package = {"Trade"};
    row.Component = "TradeMainDialog";
    bed_.Items().AddDialogTypes({ui::MakeDialogType<TradeMainDialog>("TradeMainDialog")});
    player::LoadCsvText(config::ActivitySeasonTable::Instance(),
                        "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n100100,28,3\n");
    auto& season = const_cast<config::ActivitySeason&>(*config::ActivitySeasonTable::Instance().Get(100100));
    player::LoadCsvText(*season.ActivityParameterTable(),
                        "sName,sValue\nstring,string\na,b\n,\nDiamondShipCovertToDiamond,10\nDiamondShipMinCarryGood,30\n");
    player::LoadCsvText(*season.ActivityDiamondShipMapPredictTable(),
                        "ID,PredictMulti,@Talk\nint32,list<int32>,string\na,b,c\n,,\n1,\"5,20\",Calm\n2,\"-10,40\",Windy\n"
                        "3,\"0,60\",Storm\n");
    player::LoadCsvText(
        config::ItemTable::Instance(),
        "ID,@Name,Type,Quality\nint32,string,ItemType,int32\nid,name,type,quality\n,,,\n1,Diamond,100,5\n2525,Goods,100,1\n");
    bed_.Agent().Get<companion::TradeData>();
    bed_.LogIn("t-ann");
    // Tips are reached through a static call, so the list is emptied here to keep tips from the
    // login or an earlier test out of the exact comparison in the port test.
    companion::CompanionTestBed::Tips().clear();
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog("TradeMainDialog", true);
    bed_.Settle();
    config::ActivitySeasonTable::Instance().Unload();
    // ActSeasonID is static and outlives the fixture, so the next test must find it back on the
    // season that Open passes.
    companion::TradeHelper::ActSeasonID = 100100;
  }
  // Pushes the whole voyage state at once. A mapId of 0 leaves mapInfo empty, which stands for a
  // ship in port; otherwise it holds one record. ActivityId 28 and Turn 3 repeat the season row
  // loaded in SetUp, so the three must change together.
  void Voyage(int curIndex, bool viewed, int mapId, int payAward, int count = 40) {
    std::string maps;
    if (mapId > 0) {
      maps = "{\"mapId\": " + std::to_string(mapId) + ", \"multi\": 0, \"index\": 0, \"view\": " + (viewed ? "true" : "false") +
             ", \"moveAdd\": 0}";
    }
    bed_.Push("DiamondShipNotify", "{\"IsInit\": false, \"info\": {\"mapInfo\": [" + maps +
                                       "], \"curIndex\": " + std::to_string(curIndex) +
                                       ", \"ActivityId\": 28, \"Turn\": 3, \"Count\": " + std::to_string(count) +
                                       ", \"PayAwardCount\": " + std::to_string(payAward) + "}}");
    bed_.Settle();
  }
  // Returns null when the dialog does not finish opening, so each test asserts the result before
  // touching a widget.
  std::shared_ptr<TradeMainDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<TradeMainDialog>("TradeMainDialog", ui::UIDialog::Args(ActParam(100100)));
    if (!bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    bed_.Settle();
    return task.Result();
  }
  static void Tap(platform::GObject* object) { ui::testkit::Tap(object); }
  std::vector<pbproto::DiamondShipRequest> Requests() { return bed_.Sent<pbproto::DiamondShipRequest>("DiamondShipRequest"); }

  companion::CompanionTestBed bed_;
};

// The push carries the default Count of 40, yet the amount shown is 0: in port the hub shows the
// goods item held, and none was granted here. That is below the DiamondShipMinCarryGood of 30.
TEST_F(TradeMainDialogTest, InPortWithoutGoodsTheGoButtonOnlyTips) {
  Voyage(0, false, 0, 0);
  auto hub = Open();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->_amount->Value(), 0);
  EXPECT_EQ(hub->_gamestate->SelectedIndex(), 0);
  EXPECT_EQ(hub->_c1->SelectedIndex(), 0);
  EXPECT_EQ(hub->_lowstate->SelectedIndex(), 3);
  EXPECT_FALSE(hub->_moneyRes->GetChild("btnAdd")->Visible());
  Tap(hub->_btnGo);
  bed_.Settle();
  EXPECT_EQ(companion::CompanionTestBed::Tips(), std::vector<std::string>({"TradeTip1"}));
  // The bed runs 60 frames to the second, so 100 frames are about 1.67 s, just beyond the
  // kSailDelay of 1.5 s. A shorter run could miss a request that was merely delayed.
  bed_.Items().Loop().StepFrames(100);  // past the sailing delay
  EXPECT_TRUE(Requests().empty());
}

// After map 3 the next map wraps round to 1, so the forecast comes from row 1 ("5,20"), while the
// remark still comes from the current map's row 3 ("Storm").
TEST_F(TradeMainDialogTest, TheViewedThirdMapForecastsMapOneAndNoAwardClaimsNothing) {
  Voyage(3, true, 3, 0);
  auto hub = Open();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->GetNextMapID(), 1);
  EXPECT_EQ(hub->_txtNextTitle->Text(), "TradeTips6");
  EXPECT_EQ(hub->_txtPct->Text(), "[color=#60fe36]+5%[/color]~[color=#60fe36]+20%[/color]");
  EXPECT_EQ(hub->_gamestate->SelectedIndex(), 3);
  EXPECT_EQ(hub->_c1->SelectedIndex(), 1);
  EXPECT_EQ(hub->_txtTalk->Text(), "Storm");
  EXPECT_EQ(hub->_amount->Value(), 40);  // the goods on board
  // The label is looked up once and read again after the second push, so the hub has to update
  // this same object and not replace it.
  auto* num = dynamic_cast<platform::GTextField*>(hub->_btnCharge->GetChild("num"));
  EXPECT_EQ(num->Text(), "TradeTips4");
  EXPECT_EQ(hub->_btnCharge->GetController("redDot")->SelectedIndex(), 0);
  Tap(hub->_btnCharge);
  bed_.Settle();
  EXPECT_TRUE(Requests().empty());

  // A pay award waits: its count, the dot, and the claim.
  Voyage(3, true, 3, 2);
  EXPECT_EQ(num->Text(), "2");
  EXPECT_EQ(hub->_btnCharge->GetController("redDot")->SelectedIndex(), 1);
  Tap(hub->_btnCharge);
  ASSERT_TRUE(bed_.WaitSent("DiamondShipRequest", 1));
  EXPECT_EQ(Requests()[0].ReqType, pbproto::DiamondShipReqType::DiamondShipReqReceivePayAward);
}

// With 45 goods at 10 diamonds each the price is 450, and 45 clears the minimum of 30, so the tap
// sails instead of giving a tip.
TEST_F(TradeMainDialogTest, DepartureAndSailingOnGoOutAfterTheSailingDelay) {
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 2525, "Amount": 45}]})");
  Voyage(0, false, 0, 0);
  auto hub = Open();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->_amount->Value(), 45);
  EXPECT_EQ(hub->_price->Value(), 450);
  Tap(hub->_btnGo);
  EXPECT_TRUE(hub->_going->Visible());
  bed_.Items().Loop().StepFrames(30);  // half a second: nothing yet
  EXPECT_TRUE(Requests().empty());
  ASSERT_TRUE(bed_.WaitSent("DiamondShipRequest", 1));
  EXPECT_EQ(Requests()[0].ReqType, pbproto::DiamondShipReqType::DiamondShipReqInit);
  EXPECT_EQ(Requests()[0].Value(), 45);
  bed_.Settle();
  EXPECT_FALSE(hub->_going->Visible());

  Voyage(1, true, 1, 0);
  EXPECT_EQ(hub->_gamestate->SelectedIndex(), 2);
  EXPECT_EQ(hub->GetNextMapID(), 2);
  EXPECT_EQ(hub->_txtNextTitle->Text(), "TradeTips6");
  Tap(hub->_btnNext);
  ASSERT_TRUE(bed_.WaitSent("DiamondShipRequest", 2));
  EXPECT_EQ(Requests()[1].ReqType, pbproto::DiamondShipReqType::DiamondShipReqMove);
  // Only departure states an amount; sailing on sends the move request with its value unset.
  EXPECT_FALSE(Requests()[1].ShouldSerializeValue());

  // Diamonds won while the hub is open fly to the diamond bar, which ends at the new amount.
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 1, "Amount": 900}]})");
  bed_.Settle();
  // Money 1 is the diamond item from the item table. The check is on the amount the hub keeps, not
  // on the flight itself.
  EXPECT_EQ(hub->_curDiamond, 900);
}

}  // namespace
}  // namespace activity
