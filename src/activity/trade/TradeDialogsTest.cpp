/*
 * Checks the settlement's price text on its own, then opens both pop-ups on a bed with a pushed
 * voyage and reads their controls, the request sent and the dialogs left open. The fixture writes
 * the template rows and dialog types before logging in, and each test opens its screens through
 * Open. TearDown closes the screens by name, so a failed test does not leave them to the next one.
 */
#include "activity/trade/TradeDialogs.h"
#include "ui/testing/TapMask.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "companion/testing/CompanionTestBed.h"
#include "companion/trade/TradeData.h"
#include "core/GameAgent.h"
#include "net/messages/diamond.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"

namespace activity {
namespace {

TEST(TradeSettlementTest, ThePriceWithTheRateShowsItsGainOrLoss) {
  struct Case {
    float rate;
    std::int64_t origin;
    std::string text;
  };
  // The loss case traced: -12.5 / 100 + 1 is 0.875, times 1000 is 875, and 875 - 1000 gives the
  // -125 in red. The case of 4000000000 needs more than 32 bits for both the price and the gain.
  for (const Case& c :
       {Case{30, 1000, "1300([color=#78FF54]+300[/color])"}, Case{-12.5f, 1000, "875([color=#ff0000]-125[/color])"},
        Case{0, 1000, "1000"}, Case{50, 4000000000LL, "6000000000([color=#78FF54]+2000000000[/color])"},
        // Worked out in single precision: 1.1f x 10 is 11 there (12 in double).
        Case{10, 10, "11([color=#78FF54]+1[/color])"}, Case{20, 35, "42([color=#78FF54]+7[/color])"},
        Case{10, 1000, "1100([color=#78FF54]+100[/color])"}}) {
    EXPECT_EQ(TradeSettlement(c.rate, c.origin, 0).PriceText(), c.text) << c.rate;
  }
}

// The trade pop-ups on the companion bed (the local game server) with a voyage pushed.
class TradeDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Trade.json");
    for (const char* name : {"TradeSellDialog", "TradeSettlementDialog", "TradeRoadDialog"}) {
      ui::UITemplateRow& row = bed_.Items().Player().Rows()[name];
      row.Name = name;
      row.Package = {"Trade"};
      // The road is played by a recording screen that needs only some component from the package,
      // so it borrows Unit_TradeValue.
      row.Component = std::string(name) == "TradeRoadDialog" ? "Unit_TradeValue" : name;
      row.Layer = ui::DialogLayer::Popop;  // a popup over the modal mask, as its row in the sample table
      row.MaskType = 1;
    }
    bed_.Items().AddDialogTypes({ui::MakeDialogType<TradeSellDialog>("TradeSellDialog"),
                                 ui::MakeDialogType<TradeSettlementDialog>("TradeSettlementDialog"),
                                 ui::MakeDialogType<companion::RecordingOpenedScreen>("TradeRoadDialog")});
    bed_.Agent().Get<companion::TradeData>();
    bed_.LogIn("t-ann");
    // The voyage has not sailed (curIndex 0). Its ActivityId 28 and Turn 3 are the values the sale
    // request must carry back.
    bed_.Push("DiamondShipNotify", R"({"IsInit": false, "info": {"mapInfo": [], "curIndex": 0, "ActivityId": 28,
        "Turn": 3, "Count": 40, "PayAwardCount": 1}})");
  }
  void TearDown() override {
    for (const char* name : {"TradeSellDialog", "TradeSettlementDialog", "TradeRoadDialog"})
      ui::UIHelper::CloseDialog(name, true);
    // Lets the closing finish while the bed still exists, since the bed is destroyed only after
    // TearDown.
    bed_.Settle();
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name, ui::UIDialog::Args args) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::move(args));
    // Null stands for an opening that did not finish, so the callers assert on the result before
    // using it.
    if (!bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  static std::string Text(platform::GComponent* com) {
    // The component must have a text field called txt2; the cast result is used unchecked.
    return dynamic_cast<platform::GTextField*>(com->GetChild("txt2"))->Text();
  }

  companion::CompanionTestBed bed_;
};

TEST_F(TradeDialogsTest, TheSaleShowsTheGoodsAndTheirPriceAndSendsEvenNone) {
  // The braces fix the type at std::int32_t, the one type the dialog's cast accepts.
  auto sell = Open<TradeSellDialog>("TradeSellDialog", std::int32_t{12});
  ASSERT_NE(sell, nullptr);
  EXPECT_EQ(Text(sell->_amount), "12");
  EXPECT_EQ(Text(sell->_price), "120");  // 10 diamonds a unit at rate 1
  EXPECT_EQ(sell->_price->GetController("state")->SelectedIndex(), 1);
  // Changed after the view was filled, so the click has to send the field's present value and not
  // the 12 on screen.
  sell->_value = 0;
  EXPECT_TRUE(sell->_btn->FireClick());
  ASSERT_TRUE(bed_.WaitSent("DiamondShipRequest", 1));
  const auto sent = bed_.Sent<pbproto::DiamondShipRequest>("DiamondShipRequest");
  EXPECT_EQ(sent[0].ReqType, pbproto::DiamondShipReqType::DiamondShipReqReceive);
  EXPECT_EQ(sent[0].Value(), 0);
  // A zero value alone could also mean a field that was never set; this proves that the zero was
  // written on purpose.
  EXPECT_TRUE(sent[0].ShouldSerializeValue());
  EXPECT_EQ(sent[0].ActivityId, 28);
  EXPECT_EQ(sent[0].Turn, 3);
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("TradeSellDialog"));
}

TEST_F(TradeDialogsTest, TheSettlementShowsTheRateAndItsMaskClosesTheRoadToo) {
  // Opened first so that it lies under the settlement, as in the game, and is there to be closed.
  ASSERT_NE(Open<companion::RecordingOpenedScreen>("TradeRoadDialog", {}), nullptr);
  auto settlement = Open<TradeSettlementDialog>("TradeSettlementDialog", TradeSettlement(30, 1000, 0));
  ASSERT_NE(settlement, nullptr);
  EXPECT_EQ(settlement->_txtPrice->Text(), "1300([color=#78FF54]+300[/color])");
  // The text comes back as its bare key here, so this checks which text is used and not the rate
  // put into it.
  EXPECT_EQ(settlement->_txtRate->Text(), "TradeTip2");
  bed_.Settle();  // the stack lays its mask under the popup
  EXPECT_TRUE(ui::testkit::TapMask());
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("TradeSettlementDialog"));
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("TradeRoadDialog"));
}

}  // namespace
}  // namespace activity
