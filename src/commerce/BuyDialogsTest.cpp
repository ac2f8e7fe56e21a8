#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "commerce/BuyDialogs.h"
#include "commerce/DrawCardHelper.h"
#include "commerce/UIShopItem.h"
#include "commerce/testing/SummonTestBed.h"
#include "config/ConsumeTable.h"
#include "config/ShopItemTable.h"
#include "core/GameAgent.h"
#include "net/messages/playervalue.pb.h"
#include "net/messages/shop.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/ButtonWithCost.h"
#include "widget/IntSlider.h"

namespace commerce {
namespace {

class BuyDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("NotMoney,Not enough gems\nNotResources,Not enough resources\n");
    bed_.LogIn();
  }
  bool Closed(const std::shared_ptr<ui::UIDialog>& d) {
    bed_.Loop().StepFrames(3);
    return d->state != ui::State::Visible;
  }
  std::vector<pbproto::ShopRequest> Buys() { return bed_.Items().Sent<pbproto::ShopRequest>("ShopRequest"); }

  SummonTestBed bed_;
};

TEST_F(BuyDialogsTest, TheQuantityOfferIsBoundByStockAndMoney) {
  struct Case {
    std::int32_t goods;
    std::int32_t bought;
    std::int64_t gems;
    const char* offered;
  };
  const Case cases[] = {
      {101, 0, 150, "7"},     // unlimited, 20 a piece: 150 / 20
      {103, 0, 5000, "999"},  // unlimited caps at 999
      {102, 1, 5000, "2"},    // 3 allowed, 1 bought
  };
  for (const Case& c : cases) {
    bed_.SetMoney(1, c.gems);
    auto dialog = bed_.Open<BuyItemDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Assign(10, 4, c.goods, c.bought);
    EXPECT_EQ(dialog->_buyNum->Text(), c.offered) << c.goods;
    EXPECT_EQ(dialog->_slider->_barText->Text(), std::string("1/") + c.offered) << c.goods;
    dialog->Close();
    bed_.Loop().StepFrames(3);
  }
}

TEST_F(BuyDialogsTest, TheChosenCountIsBoughtOrRefusedWithNotMoney) {
  bed_.SetMoney(1, 150);
  auto dialog = bed_.Open<BuyItemDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(10, 4, 101, 0);
  for (int i = 0; i < 10; ++i) dialog->_slider->_addBtn->FireClick();
  EXPECT_EQ(dialog->_slider->GetNum(), 7);
  EXPECT_EQ(dialog->_okBtn->num->Text(), "x 140");
  EXPECT_EQ(dialog->_okBtn->state->SelectedIndex(), 1);
  bed_.SetMoney(1, 100);  // spent elsewhere meanwhile
  dialog->ShowCostButtonNum();
  EXPECT_EQ(dialog->_okBtn->state->SelectedIndex(), 0);
  dialog->_okBtn->Content()->FireClick();
  EXPECT_FALSE(Closed(dialog));
  EXPECT_EQ(bed_.Tips(), std::vector<std::string>{"Not enough gems"});
  bed_.SetMoney(1, 150);
  dialog->_okBtn->Content()->FireClick();
  EXPECT_TRUE(Closed(dialog));
  ASSERT_TRUE(bed_.Items().WaitSent("ShopRequest", 1));
  const auto sent = Buys();
  EXPECT_EQ(sent[0].reqType, pbproto::ShopRequestType::ShopRequestBuy);
  EXPECT_EQ(sent[0].shopId, 10);
  EXPECT_EQ(sent[0].index, 4);
  EXPECT_EQ(sent[0].buyNum, 7);
}

TEST_F(BuyDialogsTest, TheConfirmationBuysOneUnitOrSaysNotResources) {
  bed_.SetMoney(1, 10);
  auto dialog = bed_.Open<BuyConfirmDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(10, 2, 102);
  EXPECT_EQ(dialog->_num->Text(), "50");
  EXPECT_EQ(dialog->_icon->Url(), "icon/diamond");
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  dialog->_okBtn->FireClick();
  EXPECT_FALSE(Closed(dialog));
  EXPECT_EQ(bed_.Tips(), std::vector<std::string>{"Not enough resources"});
  bed_.SetMoney(1, 50);
  dialog->_okBtn->FireClick();
  EXPECT_TRUE(Closed(dialog));
  ASSERT_TRUE(bed_.Items().WaitSent("ShopRequest", 1));
  EXPECT_EQ(Buys()[0].buyNum, 1);
  EXPECT_EQ(Buys()[0].index, 2);
}

// The consumable purchase starts at what the caller still needs and opens the cost's
// source when the money is short.
TEST_F(BuyDialogsTest, AConsumePurchaseStartsAtTheMissingCountAndOpensTheSourceWhenShort) {
  bed_.SetBag(24, 3);
  bed_.SetMoney(1, 1000);
  auto dialog = bed_.Open<BuyDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(1, 10, nullptr, 0, 0);
  EXPECT_EQ(dialog->_slider->GetNum(), 7);  // 10 needed, 3 owned
  EXPECT_EQ(dialog->_slider->_barText->Text(), "7/50");
  EXPECT_EQ(dialog->_okBtn->num->Text(), "x 1050");
  EXPECT_EQ(dialog->_okBtn->state->SelectedIndex(), 0);
  dialog->_okBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.IsOpen("ItemSourceDialog"); }));
  EXPECT_FALSE(Closed(dialog));
  dialog->_slider->_minusBtn->FireClick();
  dialog->_okBtn->Content()->FireClick();
  EXPECT_TRUE(Closed(dialog));
  ASSERT_TRUE(bed_.Items().WaitSent("ConsumeRequest", 1));
  const auto sent = bed_.Items().Sent<pbproto::ConsumeRequest>("ConsumeRequest");
  EXPECT_EQ(sent[0].Id, 1);
  EXPECT_EQ(sent[0].Num, 6);
}

TEST_F(BuyDialogsTest, OwningMoreThanNeededStartsAtZeroAndRefusesUntilACountIsChosen) {
  bed_.SetBag(24, 12);
  bed_.SetMoney(1, 1000);
  auto dialog = bed_.Open<BuyDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(1, 10, nullptr, 4, 6);  // 2 units left of the allowance
  EXPECT_EQ(dialog->_slider->_bar->Max(), 2);
  EXPECT_LE(dialog->_slider->GetNum(), 0);
  dialog->_okBtn->Content()->FireClick();
  EXPECT_FALSE(Closed(dialog));
  dialog->_slider->_bar->ReleaseGrip();  // lifted to 1
  bool called = false;
  dialog->onOkClick = [&] { called = true; };
  dialog->_okBtn->Content()->FireClick();
  EXPECT_TRUE(called);
  EXPECT_TRUE(Closed(dialog));
  bed_.Step();
  EXPECT_TRUE(bed_.Game().ReceivedOf("ConsumeRequest").empty());  // the caller's action replaced it
}

// Times made and allowed come from the server: their difference at the int's ends is held, so
// the offer is the row's own cap (50) or nothing to buy (a bar of one), never an overflow.
TEST_F(BuyDialogsTest, TheAllowanceLeftIsHeldAtTheIntsEnds) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::lowest();
  const struct {
    std::int32_t made, allowed;
    double barMax;
  } cases[] = {{-1, kMax, 50}, {kMin, 1, 50}, {1, kMin, 1}, {kMax, -1, 1}};
  bed_.SetMoney(1, 1000);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.made) + " of " + std::to_string(c.allowed));
    auto dialog = bed_.Open<BuyDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Assign(1, 10, nullptr, c.made, c.allowed);
    EXPECT_EQ(dialog->_slider->_bar->Max(), c.barMax);
    dialog->Close();
    bed_.Loop().StepFrames(3);
  }
}

// A cost paid in a bag item: the button shows it affordable, as the purchase accepts it.
TEST_F(BuyDialogsTest, ABagItemCostLooksAffordableWhenItIs) {
  bed_.SetBag(24, 10);
  auto dialog = bed_.Open<BuyDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(3, 1, nullptr, 0, 0);
  for (int i = 0; i < 4; ++i) dialog->_slider->_addBtn->FireClick();
  EXPECT_EQ(dialog->_slider->GetNum(), 5);
  EXPECT_EQ(dialog->_okBtn->num->Text(), "x 10");
  EXPECT_EQ(dialog->_okBtn->state->SelectedIndex(), 1);
  dialog->_slider->_addBtn->FireClick();
  EXPECT_EQ(dialog->_okBtn->state->SelectedIndex(), 0);
  dialog->_slider->_minusBtn->FireClick();
  dialog->_okBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.Items().WaitSent("ConsumeRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::ConsumeRequest>("ConsumeRequest")[0].Num, 5);
}

TEST_F(BuyDialogsTest, TheTowerCardButtonOpensItsPurchaseAndCloses) {
  auto dialog = bed_.Open<BuyDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Assign(2001, 1, nullptr, 0, 0);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_towercard->GetController("unlock")->SelectedIndex(), 1);
  dialog->_towercard->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.IsOpen("TowerVIPBuyDialog"); }));
  EXPECT_TRUE(Closed(dialog));
}

TEST_F(BuyDialogsTest, AShortDrawCostOpensThePurchaseForTheDrawCount) {
  bed_.SetBag(24, 2);
  EXPECT_FALSE(DrawCardHelper::IsEnoughBuy(bed_.Agent(), 1, 10, true));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.IsOpen("BuyDialog"); }));
  auto dialog = std::dynamic_pointer_cast<BuyDialog>(ui::UIDialogManager::Instance().GetDialog("BuyDialog"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_id, 1);
  EXPECT_EQ(dialog->_buyNum, 10);
  EXPECT_EQ(dialog->_slider->GetNum(), 8);
}

}  // namespace
}  // namespace commerce

namespace commerce {
namespace {

// The shop cell opens the confirmation for goods sold one at a time and the quantity dialog
// while purchases remain; a sold-out slot opens nothing.
TEST_F(BuyDialogsTest, AShopCellOpensThePurchaseDialogOfItsGoods) {
  struct Case {
    std::int32_t goods, bought;
    const char* opens;  // "" for nothing
  };
  const Case cases[] = {
      {100, 0, "BuyConfirmDialog"}, {100, 1, ""}, {101, 40, "BuyItemDialog"}, {102, 2, "BuyItemDialog"}, {102, 3, ""},
  };
  auto component = std::make_shared<platform::GComponent>("cell");
  auto cell = ui::UIObjectWrap<platform::GComponent>::Create<UIShopItem>(component.get());
  for (const Case& c : cases) {
    pbproto::ShopItemInfo slot;
    slot.index = 5;
    slot.tplId = c.goods;
    slot.buyCount = c.bought;
    cell->Assign(10, slot);
    ASSERT_TRUE(component->FireClick());
    bed_.Loop().StepFrames(5);
    for (const char* name : {"BuyConfirmDialog", "BuyItemDialog"}) {
      const bool open = bed_.IsOpen(name);
      EXPECT_EQ(open, std::string(c.opens) == name) << c.goods << "/" << c.bought << " " << name;
      if (open) {
        ui::UIHelper::CloseDialog(name, true);
        bed_.Loop().StepFrames(3);
      }
    }
  }
}

}  // namespace
}  // namespace commerce

namespace commerce {
namespace {

// The goods table loaded again between the drawing of a purchase dialog and its tap: the tap
// reads the new load's row (a dearer price refuses the purchase), and goods the new load no
// longer has buy nothing, say nothing and leave the dialog open.
TEST_F(BuyDialogsTest, ATapAfterAReloadOfTheGoodsTableReadsTheNewRow) {
  constexpr const char* kHead =
      "ID,ItemID,ItemNum,BuyNum,NeedItemId,NeedNum\nint32,int32,int32,int32,int32,int64\n"
      "id,itemid,itemnum,buynum,needitemid,neednum\n,,,,,\n";
  const std::string dearer = std::string(kHead) + "100,2001,5,1,1,500\n101,2001,1,-1,1,200\n";
  const std::string without = std::string(kHead) + "102,24,1,3,1,50\n";
  struct Case {
    const char* what;
    bool confirm;  // BuyConfirmDialog for goods 100, else BuyItemDialog for goods 101
    const std::string* reload;
    std::vector<std::string> tips;
  };
  const Case cases[] = {
      {"quantity, dearer", false, &dearer, {"Not enough gems"}},
      {"quantity, gone", false, &without, {}},
      {"confirmation, dearer", true, &dearer, {"Not enough resources"}},
      {"confirmation, gone", true, &without, {}},
  };
  bed_.SetMoney(1, 150);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::shared_ptr<ui::UIDialog> shown;
    if (c.confirm) {
      auto dialog = bed_.Open<BuyConfirmDialog>();
      ASSERT_NE(dialog, nullptr);
      dialog->Assign(10, 2, 100);
      player::LoadCsvText(config::ShopItemTable::Instance(), *c.reload);
      dialog->_okBtn->FireClick();
      shown = dialog;
    } else {
      auto dialog = bed_.Open<BuyItemDialog>();
      ASSERT_NE(dialog, nullptr);
      dialog->Assign(10, 4, 101, 0);
      ASSERT_EQ(dialog->_buyNum->Text(), "7") << "drawn from the first load: 150 / 20";
      player::LoadCsvText(config::ShopItemTable::Instance(), *c.reload);
      dialog->_okBtn->Content()->FireClick();
      shown = dialog;
    }
    EXPECT_FALSE(Closed(shown));
    EXPECT_TRUE(Buys().empty());
    EXPECT_EQ(bed_.Tips(), c.tips);
    bed_.Tips().clear();
    shown->Close();
    bed_.Loop().StepFrames(3);
    item::LoadFixtureTable(config::ShopItemTable::Instance(), "commerce/ShopItem.csv");
  }
}

// The Consume table loaded again between the drawing of the consumable purchase and the player's
// next move: the slider and the tap read the new load's row (a cheaper price now buys the count
// that was short), and a row the new load no longer has buys nothing, opens nothing and leaves the
// dialog open.
TEST_F(BuyDialogsTest, AConsumePurchaseAfterAReloadReadsTheNewRow) {
  constexpr const char* kHead =
      "ID,@Name,Cost,Value,Max\nint32,string,List<int32>,List<int32>,int32\n"
      "id,name,cost,value,max\n,,,,\n";
  const std::string cheaper = std::string(kHead) + "1,Summon scroll,\"1,100\",\"24,1\",50\n";
  const std::string without = std::string(kHead) + "2001,Tower ticket,\"1,50\",\"27,1\",5\n";
  struct Case {
    const char* what;
    const std::string* reload;
    const char* cost;     // the button after the slider moves down by one
    std::int32_t bought;  // the count sent on the tap, 0 for none
  };
  const Case cases[] = {
      {"cheaper", &cheaper, "x 600", 6},
      {"gone", &without, "x 1050", 0},
  };
  bed_.SetBag(24, 3);
  bed_.SetMoney(1, 1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto dialog = bed_.Open<BuyDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->Assign(1, 10, nullptr, 0, 0);
    ASSERT_EQ(dialog->_okBtn->num->Text(), "x 1050") << "drawn from the first load: 7 at 150";
    player::LoadCsvText(config::ConsumeTable::Instance(), *c.reload);
    dialog->_slider->_minusBtn->FireClick();
    EXPECT_EQ(dialog->_okBtn->num->Text(), c.cost) << "a row the reload took away leaves the button as drawn";
    dialog->_okBtn->Content()->FireClick();
    if (c.bought) {
      EXPECT_TRUE(Closed(dialog));
      ASSERT_TRUE(bed_.Items().WaitSent("ConsumeRequest", 1));
      const auto sent = bed_.Items().Sent<pbproto::ConsumeRequest>("ConsumeRequest");
      EXPECT_EQ(sent.back().Id, 1);
      EXPECT_EQ(sent.back().Num, c.bought);
    } else {
      EXPECT_FALSE(Closed(dialog));
      EXPECT_FALSE(bed_.IsOpen("ItemSourceDialog"));
      EXPECT_EQ(bed_.Items().Sent<pbproto::ConsumeRequest>("ConsumeRequest").size(), 1u) << "only the first case's";
      dialog->Close();
      bed_.Loop().StepFrames(3);
    }
    item::LoadFixtureTable(config::ConsumeTable::Instance(), "commerce/Consume.csv");
  }
}

}  // namespace
}  // namespace commerce
