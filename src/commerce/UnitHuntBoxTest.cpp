/*
 * Checks what a hunt box cell shows and which pay requests its button sends. The cell is built by
 * hand from controls and controllers named as UnitHuntBox binds them, and the store rows come from
 * fixture tables. Tests push the player's state from the server side, call Show to redraw the
 * cell, and then click. A purchase is seen as a PayStartRequest received by the test server, and a
 * refusal as an unchanged count of them.
 */
#include <gtest/gtest.h>

#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "commerce/UnitHuntBox.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/ActivityGift.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipTable.h"
#include "core/GameAgent.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {
namespace {

// A hunt box cell as its package builds it: buy button with a red dot, counter, title and the
// sold and advert pages.
class UnitHuntBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Agent().Get<MonthCardData>();
    bed_.LogIn();
    item::LoadFixtureTable(config::PayStoreTable::Instance(), "commerce/cashstore/PayStore.csv");
    item::LoadFixtureTable(config::SystemTipTable::Instance(), "commerce/cashstore/SystemTip.csv");
    // The names given here have to match those in DescribeFields. No reward list or advert button
    // is built, so the cell is tested without these two.
    root_ = std::make_shared<platform::GComponent>("Unit_HuntBox");
    button_ = std::make_shared<platform::GButton>("btnBuy");
    dot_ = &button_->AddController("redDot", {"off", "on"});
    root_->AddChild(button_);
    title_ = std::make_shared<platform::GTextField>("title");
    cost_ = std::make_shared<platform::GTextField>("costNum");
    root_->AddChild(title_);
    root_->AddChild(cost_);
    sold_ = &root_->AddController("sold", {"on", "sold"});
    ad_ = &root_->AddController("adState", {"pay", "ad"});
    // Made after the children and controllers are in place, since it binds them by name.
    box_ = ui::UIObjectWrap<platform::GComponent>::Create<UnitHuntBox>(root_.get());
    gift_.Award = {1, 100};
  }
  void TearDown() override { config::SystemTipTable::Instance().Unload(); }
  core::GameAgent& Agent() { return bed_.Agent(); }
  // Looks the row up anew each time. Pushes alone are not expected to redraw the cell, so tests
  // call this after them.
  void Show(const std::string& goods) { box_->Assign(config::PayStoreTable::Instance().Get(goods), &gift_, true); }
  // Reports the purchase and advert counts of one goods id as the server would: Pays("hunt_paid",
  // 2, 0) means two purchases and no adverts.
  void Pays(const std::string& goods, int count, int adCount) {
    bed_.Push("PayNotify", R"({"isInit": true, "infoList": [{"GoodsID": ")" + goods + R"(", "Count": )" + std::to_string(count) +
                               R"(, "ADCount": )" + std::to_string(adCount) + "}]}");
  }
  std::size_t Starts() { return bed_.Game().ReceivedOf("PayStartRequest").size(); }

  CommerceTestBed bed_;
  std::shared_ptr<platform::GComponent> root_;
  std::shared_ptr<platform::GButton> button_;
  std::shared_ptr<platform::GTextField> title_, cost_;
  platform::Controller* dot_ = nullptr;
  platform::Controller* sold_ = nullptr;
  platform::Controller* ad_ = nullptr;
  std::shared_ptr<UnitHuntBox> box_;
  config::ActivityGift gift_;
};

// A free box is followed from its full allowance to none left.
TEST_F(UnitHuntBoxTest, AFreeBoxWithEveryAdvertTakenIsSoldAndDoesNothing) {
  Show("hunt_free");
  EXPECT_EQ(title_->Text(), "Hunt box free");
  EXPECT_EQ(cost_->Text(), "3/3");
  EXPECT_EQ(button_->Title(), "Free");
  EXPECT_EQ(ad_->SelectedIndex(), 1);
  // The button's red dot is on while an advert is left to take.
  EXPECT_EQ(dot_->SelectedIndex(), 1);
  EXPECT_EQ(sold_->SelectedIndex(), 0);
  // Adds 1 to the row's allowance of 3, so the 4 adverts pushed next use up all of it and the
  // counter reads "0/4".
  bed_.Push("AdditionNotify", R"({"isInit": false, "infoList": [{"additionType": 404, "additionID": 0, "value": 1.0}]})");
  Pays("hunt_free", 4, 4);
  Show("hunt_free");
  EXPECT_EQ(cost_->Text(), "0/4");
  EXPECT_EQ(sold_->SelectedIndex(), 1);
  EXPECT_EQ(dot_->SelectedIndex(), 0);
  box_->ClickBuyPayStore();
  bed_.Step();
  // Taking 4 of 4 adverts leaves nothing to buy, so the click sends no request.
  EXPECT_EQ(Starts(), 0u);
}

// Additions outside the int count as 0 and leave "3/3". 2147483647 plus 3 is held at 2147483647,
// and taking away -5 adverts keeps it there. -2147483648 plus 3 fits and gives -2147483645.
TEST_F(UnitHuntBoxTest, AnAdvertAdditionBeyondTheIntIsRefusedAndCountsAtItsEndsAreHeld) {
  struct Case {
    const char* value;
    int adCount;
    const char* text;
  };
  for (const Case& c : {Case{"1e300", 0, "3/3"}, Case{"-1e300", 0, "3/3"}, Case{"2147483647", 0, "2147483647/2147483647"},
                        Case{"2147483647", -5, "2147483647/2147483647"}, Case{"-2147483648", 0, "-2147483645/-2147483645"}}) {
    SCOPED_TRACE(c.value);
    bed_.Push("AdditionNotify",
              std::string(R"({"isInit": true, "infoList": [{"additionType": 404, "additionID": 0, "value": )") + c.value + "}]}");
    Pays("hunt_free", 0, c.adCount);
    Show("hunt_free");
    EXPECT_EQ(cost_->Text(), c.text);
    // The click has no expectation of its own; it takes the same extreme values through
    // BuyGiftGoods, which adds up the allowance separately from the cell.
    box_->ClickBuyPayStore();
    bed_.Step();
  }
}

// The row allows 2 purchases and no adverts, so a sold-out click ends in the tip.
TEST_F(UnitHuntBoxTest, APaidBoxBuysUntilItsLimitAndThenTellsNoPurchasesLeft) {
  Show("hunt_paid");
  EXPECT_EQ(cost_->Text(), "2/2");
  EXPECT_EQ(button_->Title(), widget::CashPriceText(600));
  EXPECT_EQ(sold_->SelectedIndex(), 0);
  box_->ClickBuyPayStore();
  // The request travels asynchronously, so the test waits for it before reading its goods id.
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::PayStartRequest>("PayStartRequest")[0].goodsID, "hunt_paid");
  Pays("hunt_paid", 2, 0);
  Show("hunt_paid");
  EXPECT_EQ(cost_->Text(), "0/2");
  EXPECT_EQ(sold_->SelectedIndex(), 1);
  // The recorded tips are static and may hold earlier texts, so they are cleared right before the
  // click that is checked.
  item::RecordingTipDialog::Texts().clear();
  box_->ClickBuyPayStore();
  bed_.Step();
  // Still the one request from the first click.
  EXPECT_EQ(Starts(), 1u);
  EXPECT_EQ(item::RecordingTipDialog::Texts(), std::vector<std::string>{"NoEnoughBuyNum"});
  // Purchases at the int's low end: the purchases left are held at the int's top.
  Pays("hunt_paid", -2147483648, 0);
  Show("hunt_paid");
  // 2 less -2147483648 would be 2147483650, beyond the int, so the counter stops at 2147483647.
  EXPECT_EQ(cost_->Text(), "2147483647/2");
  EXPECT_EQ(sold_->SelectedIndex(), 0);
}

// An unlimited box is never shown sold out and always buys.
TEST_F(UnitHuntBoxTest, AnUnlimitedPaidBoxStaysOnSale) {
  Pays("hunt_open", 9, 0);
  Show("hunt_open");
  EXPECT_EQ(sold_->SelectedIndex(), 0);
  box_->ClickBuyPayStore();
  EXPECT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
}

// The same box is clicked twice, without and with the card, so the card alone makes the
// difference.
TEST_F(UnitHuntBoxTest, TheAdvertFreeCardTakesAnAdvertBoxAtOnce) {
  Show("hunt_ad");
  box_->ClickBuyPayStore();  // without the card a video plays first
  bed_.Step();
  // The request waits for the video's callback, which has not come after one step.
  EXPECT_EQ(Starts(), 0u);
  bed_.Push("MonthCardNotify", R"({"isInit": true, "infoList": [{"ID": 2, "ExpireDay": 1, "ExpireTime": 0, "IsDraw": false}]})");
  box_->ClickBuyPayStore();
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  const auto sent = bed_.Items().Sent<pbproto::PayStartRequest>("PayStartRequest");
  EXPECT_EQ(sent.back().goodsID, "hunt_ad");
}

// The store table loaded again between the drawing and the tap: the tap reads the new load's row
// (its raised limit buys what the old one had sold out), and a row the new load no longer has
// buys nothing and says nothing.
TEST_F(UnitHuntBoxTest, ATapAfterAReloadOfTheStoreTableReadsTheNewRow) {
  // Four heading lines come before the data: column names, types, field names and an empty line.
  // Rows added by the test must follow this column order.
  constexpr const char* kHead =
      "GoodsID,StoreType,Lab,@Name,Price,Param1,AdCount,LimitTimes,PlatformTags,WxAdUid,LockId,PayAward,FirstPayAward,Icon\n"
      "string,PayStoreType,PayShowType,string,int32,int32,int32,int32,List<PlatformFlag>,string,string,List<int32>,List<int32>,"
      "string\n"
      "goodsid,storetype,lab,name,price,param1,adcount,limittimes,platformtags,wxaduid,lockid,payaward,firstpayaward,icon\n"
      ",,,,,,,,,,,,,\n";
  Pays("hunt_paid", 2, 0);
  Show("hunt_paid");
  ASSERT_EQ(sold_->SelectedIndex(), 1) << "sold out by the first load's limit of 2";
  // The new row has LimitTimes 5, so the 2 purchases already made leave 3.
  player::LoadCsvText(config::PayStoreTable::Instance(), std::string(kHead) + "hunt_paid,1,0,Hunt box,600,0,0,5,All,,,,,\n");
  item::RecordingTipDialog::Texts().clear();
  // Show is not called again, so the sold page still comes from the old limit; the click has to go
  // by the new row. FireClick also covers the handler added in InitComponent.
  button_->FireClick();
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::PayStartRequest>("PayStartRequest")[0].goodsID, "hunt_paid");
  EXPECT_TRUE(item::RecordingTipDialog::Texts().empty());

  // This load holds hunt_open alone. The cell still keeps the id hunt_paid, for which Store() now
  // finds no row, so the click ends before BuyGiftGoods and the count stays at 1.
  player::LoadCsvText(config::PayStoreTable::Instance(), std::string(kHead) + "hunt_open,1,0,Hunt box open,600,0,0,0,All,,,,,\n");
  button_->FireClick();
  bed_.Step();
  EXPECT_EQ(Starts(), 1u);
  EXPECT_TRUE(item::RecordingTipDialog::Texts().empty());
}

}  // namespace
}  // namespace commerce
