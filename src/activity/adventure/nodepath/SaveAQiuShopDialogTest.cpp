#include "activity/adventure/nodepath/SaveAQiuShopDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/adventure/nodepath/testing/SaveAQiuRewardTestBed.h"
#include "commerce/BuyCommonDialogs.h"
#include "config/ActivityAQiuShopTable.h"
#include "config/ActivityParameterTable.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {
namespace shop_dialog_test {

std::string Good(int slot, int id, bool sold) {
  return R"({"Slot": )" + std::to_string(slot) + R"(, "ID": )" + std::to_string(id) + R"(, "IsSold": )" +
         (sold ? "true" : "false") + "}";
}

// Goods 1 (a Bun for 10 Keys, 20% off), 2 (2 Buns for 15 Keys), 3 (a Key for 5 Buns), 4 (a free
// Bun) and 5 (a Bun for 16 Keys); the buy-all factor 0.8.
class SaveAQiuShopDialogTest : public ::testing::Test {
 protected:
  SaveAQiuShopDialogTest() : bed_({"ItemSourceDialog"}) {}
  void SetUp() override {
    bed_.Bed().Nested(NodePathTestBed::kSeason, &config::ActivitySeason::ActivityAQiuShopTable,
                      "ID,ItemList,Cost,Discount\nint32,List<int32>,List<int32>,int32\na,b,c,d\n,,,\n"
                      "1,\"2519,1\",\"601,10\",8\n2,\"2519,2\",\"601,15\",0\n3,\"601,1\",\"2519,5\",10\n4,\"2519,1\",\"0,0\",0\n"
                      "5,\"2519,1\",\"601,16\",0\n");
    bed_.Bed().Nested(
        NodePathTestBed::kSeason, &config::ActivitySeason::ActivityParameterTable,
        "sName,sValue\nstring,string\na,b\n,\nSaveAQiuShopMoneyList,\"601,2519\"\nSaveAQiuShopBuyAllDiscount,0.8\n"
        "SaveAQiuShopMessageTitle,ShopTitle\nSaveAQiuShopBuyAllTip,BuyAll{0}\nSaveAQiuShopExitStrongholdTip,ShopExit\n");
    player::PlayerTestBed::LoadTexts(
        "BuyAll4,Buy the rest for 4?\nShopExit,Leave the shop?\nDiscount,{0} off\nNotResources,Too little\n");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<commerce::BuyCommonDialog>("BuyCommonDialog")});
    ui::UITemplateRow& row = bed_.Bed().Home().Row("BuyCommonDialog");
    row.Name = "BuyCommonDialog";
    row.Package = {"Activity1023_SaveAQiu"};
    row.Component = "SaveAQiuStandIn";
  }
  void TearDown() override { ui::UIHelper::CloseDialog("BuyCommonDialog", true); }
  void Goods(const std::vector<std::string>& goods) {
    std::string list;
    for (const std::string& g : goods) list += (list.empty() ? "" : ",") + g;
    ASSERT_TRUE(bed_.Deliver("ActivityAQiuShopNotify", R"({"TplID": 23, "IsInit": true, "InfoList": [)" + list + "]}"));
    bed_.NextFrame();
  }
  std::shared_ptr<SaveAQiuShopDialog> Open() {
    auto d = bed_.Open<SaveAQiuShopDialog>("SaveAQiuShopDialog");
    if (d) {
      EXPECT_TRUE(bed_.Loop().StepUntil([&] { return d->state == ui::State::Visible; }));
    }
    return d;
  }
  static SaveAQiuShopItem* Cell(SaveAQiuShopDialog& d, int index) {
    return dynamic_cast<SaveAQiuShopItem*>(d._list->GetItemAt(index));
  }
  std::vector<pbproto::ActivitySaveAQiuNodeRequest> Leaves() {
    return bed_.Sent<pbproto::ActivitySaveAQiuNodeRequest>("ActivitySaveAQiuNodeRequest");
  }
  std::vector<pbproto::ActivityAQiuShopBuyRequest> Buys() {
    return bed_.Sent<pbproto::ActivityAQiuShopBuyRequest>("ActivityAQiuShopBuyRequest");
  }

  SaveAQiuRewardTestBed bed_;
};

TEST_F(SaveAQiuShopDialogTest, UnsoldGoodsComeFirstHigherSlotFirstEachCellWithItsMarks) {
  bed_.SetBag(601, 5);
  Goods({Good(1, 1, false), Good(2, 2, true), Good(3, 3, false), Good(4, 4, false)});
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_discount->SelectedIndex(), 1);
  ASSERT_EQ(d->_list->NumItems(), 4);
  std::vector<int> slots;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Cell(*d, i)) << i;
    slots.push_back(Cell(*d, i)->_info.Slot);
  }
  EXPECT_EQ(slots, (std::vector<int>{4, 3, 1, 2}));
  // The screen sorts what it draws, never the shop's own list (the server's order stays).
  std::vector<int> held;
  for (const pbproto::AQiuShopItemInfo& g : SaveAQiuShopHelper::GetShopList()) held.push_back(g.Slot);
  EXPECT_EQ(held, (std::vector<int>{1, 2, 3, 4}));
  struct Marks {
    int redDot, sold, discount, short_;
  };
  const Marks expected[] = {{1, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    SaveAQiuShopItem* c = Cell(*d, i);
    SCOPED_TRACE(c->_info.Slot);
    EXPECT_EQ(c->_redDot->SelectedIndex(), expected[i].redDot);
    EXPECT_EQ(c->_state->SelectedIndex(), expected[i].sold);
    EXPECT_EQ(c->_discountState->SelectedIndex(), expected[i].discount);
    EXPECT_EQ(c->_enough->SelectedIndex(), expected[i].short_);
  }
  EXPECT_EQ(Cell(*d, 2)->_title->Text(), "Bun");
  EXPECT_EQ(Cell(*d, 2)->_discount->Text(), "8 off");
  // Too few Keys for good 1: the Key's source screen, no purchase.
  bed_.Tap(Cell(*d, 2)->_btnBuy);
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return NodePathTestBed::IsOpen("ItemSourceDialog"); }));
  EXPECT_FALSE(NodePathTestBed::IsOpen("BuyCommonDialog"));
  EXPECT_TRUE(Buys().empty());
}

TEST_F(SaveAQiuShopDialogTest, TheBuyAllPriceIsTheSumTimesTheFactorTruncatedPerCurrency) {
  struct Case {
    std::vector<std::string> goods;
    float factor;
    std::vector<std::pair<std::int32_t, std::int64_t>> prices;
  };
  const std::vector<Case> cases = {
      {{Good(1, 1, false), Good(2, 2, false)}, 0.8f, {{601, 20}}},
      {{Good(1, 1, false), Good(5, 5, false)}, 0.8f, {{601, 20}}},
      {{Good(1, 1, false), Good(2, 2, false)}, 0.0f, {{601, 25}}},
      {{Good(1, 1, false), Good(2, 2, false)}, -2.0f, {{601, 25}}},
      {{Good(3, 3, false), Good(1, 1, false), Good(2, 2, true)}, 1.0f, {{2519, 5}, {601, 10}}},
  };
  for (const Case& c : cases) {
    Goods(c.goods);
    EXPECT_EQ(SaveAQiuShopDialog::BuyAllPrices(bed_.Shop().list, NodePathTestBed::kSeason, c.factor), c.prices) << c.factor;
  }
}

// Buy-all over Buns and Keys: short of the second currency only a tip; with both the question
// names the first currency's price, and the server's sold-out push makes the shop leave.
TEST_F(SaveAQiuShopDialogTest, BuyAllShortOfAnyCurrencyTipsElseAsksAndTheSoldOutPushLeaves) {
  bed_.SetBag(2519, 100);
  bed_.SetBag(601, 1);
  Goods({Good(1, 1, false), Good(3, 3, false)});
  auto d = Open();
  ASSERT_TRUE(d);
  bed_.Tap(d->_buyBtn);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"Too little"}));
  EXPECT_TRUE(NodePathMsgBox::titles.empty());
  bed_.SetBag(601, 100);
  bed_.Tap(d->_buyBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return NodePathMsgBox::titles.size() == 1; }));
  EXPECT_EQ(NodePathMsgBox::titles[0], "ShopTitle");
  EXPECT_EQ(NodePathMsgBox::contents[0], "Buy the rest for 4?");
  EXPECT_TRUE(Buys().empty());
  NodePathMsgBox::ok();
  std::vector<pbproto::ActivityAQiuShopBuyRequest> buys = Buys();
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_TRUE(buys[0].IsOneKey);
  EXPECT_FALSE(buys[0].ShouldSerializeBuyIndex());
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !NodePathTestBed::IsOpen("SaveAQiuShopDialog"); }));
  std::vector<pbproto::ActivitySaveAQiuNodeRequest> leaves = Leaves();
  ASSERT_EQ(leaves.size(), 1u);
  EXPECT_EQ(leaves[0].ReqType, pbproto::ActivityNodeReqType::ActivityNodeReqContinue);
  EXPECT_EQ(leaves[0].TplID, 23);
}

// The season table loaded again while the shop shows, with the season's parameters and goods of
// the new load: the buy-all tap asks with the new load's title and discounted price.
TEST_F(SaveAQiuShopDialogTest, ABuyAllTapAfterAReloadOfTheSeasonTableAsksWithTheNewLoadsNumbers) {
  bed_.SetBag(601, 100);
  Goods({Good(1, 1, false)});
  auto d = Open();
  ASSERT_TRUE(d);
  bed_.ReloadSeasons();
  bed_.Bed().Nested(NodePathTestBed::kSeason, &config::ActivitySeason::ActivityAQiuShopTable,
                    "ID,ItemList,Cost,Discount\nint32,List<int32>,List<int32>,int32\na,b,c,d\n,,,\n1,\"2519,1\",\"601,20\",0\n");
  bed_.Bed().Nested(NodePathTestBed::kSeason, &config::ActivitySeason::ActivityParameterTable,
                    "sName,sValue\nstring,string\na,b\n,\nSaveAQiuShopBuyAllDiscount,0.5\n"
                    "SaveAQiuShopMessageTitle,NewTitle\nSaveAQiuShopBuyAllTip,BuyAll{0}\n");
  player::PlayerTestBed::LoadTexts("BuyAll10,Buy the rest for 10?\n");
  bed_.Tap(d->_buyBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return NodePathMsgBox::titles.size() == 1; }));
  EXPECT_EQ(NodePathMsgBox::titles[0], "NewTitle");
  EXPECT_EQ(NodePathMsgBox::contents[0], "Buy the rest for 10?") << "20 at the new load's half price";
}

// The last unsold good bought through the purchase box: the push marks it sold and the shop
// leaves by itself.
TEST_F(SaveAQiuShopDialogTest, BuyingTheLastGoodLeavesWhenThePushMarksItSold) {
  bed_.SetBag(601, 50);
  Goods({Good(1, 1, false), Good(2, 2, true)});
  auto d = Open();
  ASSERT_TRUE(d);
  bed_.Tap(Cell(*d, 0)->_btnBuy);
  std::shared_ptr<commerce::BuyCommonDialog> buy;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    buy = std::dynamic_pointer_cast<commerce::BuyCommonDialog>(ui::UIDialogManager::Instance().GetDialog("BuyCommonDialog"));
    return buy && buy->_onClickBuy;
  }));
  EXPECT_EQ(buy->_costId, 601);
  EXPECT_EQ(buy->_costNum, 10);
  EXPECT_EQ(buy->_awardId, 2519);
  EXPECT_TRUE(Leaves().empty());
  buy->ClickOK();
  std::vector<pbproto::ActivityAQiuShopBuyRequest> buys = Buys();
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].BuyIndex(), 1);
  EXPECT_FALSE(buys[0].IsOneKey);
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !NodePathTestBed::IsOpen("SaveAQiuShopDialog"); }));
  EXPECT_EQ(Leaves().size(), 1u);
}

// An empty goods list is a shop with nothing left to buy: the screen opened before any goods push
// stays open at its show, and the first change (here the empty goods push, then a currency change
// for a screen opened over an emptied list) sends the leave request once and closes.
TEST_F(SaveAQiuShopDialogTest, AnEmptyListLeavesAtTheFirstChangeButNotAtTheShow) {
  auto d = Open();
  ASSERT_TRUE(d);
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(NodePathTestBed::IsOpen("SaveAQiuShopDialog"));
  EXPECT_TRUE(Leaves().empty());
  Goods({});
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !NodePathTestBed::IsOpen("SaveAQiuShopDialog"); }));
  ASSERT_EQ(Leaves().size(), 1u);
  EXPECT_EQ(Leaves()[0].TplID, 23);

  auto again = Open();
  ASSERT_TRUE(again);
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(NodePathTestBed::IsOpen("SaveAQiuShopDialog"));
  ASSERT_TRUE(bed_.Deliver("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 1, "Amount": 5}]})"));
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !NodePathTestBed::IsOpen("SaveAQiuShopDialog"); }));
  EXPECT_EQ(Leaves().size(), 2u);
}

// The leave button asks while goods are unsold; cancel keeps the screen, confirm leaves.
TEST_F(SaveAQiuShopDialogTest, TheLeaveButtonAsksWhileGoodsAreUnsold) {
  auto d = Open();
  ASSERT_TRUE(d);
  Goods({Good(1, 1, false)});
  bed_.Tap(d->_exitBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return NodePathMsgBox::titles.size() == 1; }));
  EXPECT_EQ(NodePathMsgBox::titles[0], "ShopTitle");
  EXPECT_EQ(NodePathMsgBox::contents[0], "Leave the shop?");
  NodePathMsgBox::cancel();
  EXPECT_TRUE(Leaves().empty());
  NodePathMsgBox::ok();
  EXPECT_TRUE(bed_.Loop().StepUntil([] { return !NodePathTestBed::IsOpen("SaveAQiuShopDialog"); }));
  EXPECT_EQ(Leaves().size(), 1u);
}

}  // namespace shop_dialog_test
}  // namespace activity
