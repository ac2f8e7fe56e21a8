// The season shop pages on the activity test bed against the local game server, over the
// SeasonPages package: the goods order and cells, the purchases and the server's counts coming
// back, the price formats, and the levelled shop's levels, text and locked goods.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/pages/SeasonPages.h"
#include "activity/pages/ShopTemplate.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/BuyCommonDialogs.h"
#include "config/ActivityShopLevelTable.h"
#include "config/ActivityShopTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ItemTable.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/activity.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/ButtonWithCost.h"
#include "widget/IntSlider.h"
#include "widget/MoneyResWidget.h"

namespace activity {
namespace shop_template_test {

constexpr const char* kShopCols =
    "ID,Cost,Award,Count,NeedCostId,NeedCost,Recommend,SubId\n"
    "int32,List<int32>,List<int32>,int32,int32,int32,int32,List<int32>\n"
    "a,b,c,d,e,f,g,h\n,,,,,,,\n";

class ShopTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSeasonPageComponents();
    player::PlayerTestBed::LoadTexts("ShopTemplate1Desc,spent {0} for level {1}\nNotResources,short\nNotMoney,short\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,GroupType,@Name,Icon\nint32,int32,int32,string,string\na,b,c,d,e\n,,,,\n"
                        "501,1,1,Coin,icon/coin\n28,1,0,Cake,icon/cake\n");
    // Season 11 of activity 100, turn 1: the login's shop record has goods 1 bought twice.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n11,100,1\n");
    // The season's entry rows (held, the page loads no nested table of its own).
    bed_.Nested(11, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,ExtraID,SysTag,Dialog\nstring,int32,int32,List<ActivitySysTag>,string\na,b,c,d,e\n,,,,\n"
                "TemplateShop,1,0,SubMain,ShopTemplate\nTemplateShopLevel,0,0,SubMain,ShopTemplate1\n");
    std::vector<ui::DialogType> types = SeasonPageTypes();
    types.push_back(ui::MakeDialogType<commerce::BuyCommonDialog>("BuyCommonDialog"));
    types.push_back(ui::MakeDialogType<commerce::BuyCommonMoreDialog>("BuyCommonMoreDialog"));
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    bed_.Home().UseDialogs(types);
    for (const char* page : {"ShopTemplate", "ShopTemplate1"}) Row(page, kSeasonPagesPackage);
    for (const char* dialog : {"BuyCommonDialog", "BuyCommonMoreDialog"}) Row(dialog, "Shop");
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/SeasonPages.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Shop.json"));
    item::RecordingTipDialog::Texts().clear();
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(2000);
    ActivityTemplateData::ActivitySeasonId = 11;
  }
  void TearDown() override {
    config::ItemTable::Instance().Unload();
    ActivityTemplateData::ActivitySeasonId = -1;
  }
  void Row(const char* name, const char* package) {
    ui::UITemplateRow& row = bed_.Home().Row(name);
    row.Package = {package};
    row.Component = name;
  }
  void Hold(std::int64_t n) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "c", "ItemID": 501, "Num": )" +
                                               std::to_string(n) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  // The season's shop record as the server pushes it: (goods, bought) and the shop total.
  void PushShop(const std::string& goods, int total) {
    ASSERT_TRUE(bed_.Push("ActivityLoopShopNotify",
                          R"({"isInit": false, "infoList": [{"ActivityID": 100, "Turn": 1, "infoList": [)" + goods +
                              R"(], "BuyCount": )" + std::to_string(total) + R"(, "ExpireTime": 0}]})"));
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name, ActParam param) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::any(param));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static void Tap(platform::GObject* target) { ui::testkit::Tap(target); }
  static TemplateShopItem* Cell(platform::GList* list, int i) { return dynamic_cast<TemplateShopItem*>(list->GetChildAt(i)); }
  static std::vector<int> Ids(const std::vector<const config::ActivityShop*>& rows) {
    std::vector<int> ids;
    for (const auto* row : rows) ids.push_back(row->ID);
    return ids;
  }
  // Goods 1 (5 for 100 coins each) and 4 (one for 100) with 250 coins held: the page, its list checked.
  std::shared_ptr<ShopTemplate> OpenTwoGoods() {
    bed_.Nested(11, &config::ActivitySeason::ActivityShopTable,
                std::string(kShopCols) + "1,\"501,100\",\"28,1\",5,0,0,0,0\n4,\"501,100\",\"28,2\",1,0,0,0,0\n");
    Hold(250);
    auto page = Open<ShopTemplate>("ShopTemplate", ActParam(11));
    if (page) {
      EXPECT_EQ(page->_shopIds, (std::vector<int>{1, 4}));
    }
    return page;
  }
  std::vector<std::string>& Tips() {
    bed_.Loop().StepFrames(3);
    return item::RecordingTipDialog::Texts();
  }

  ActivityTestBed bed_;
};

TEST_F(ShopTemplateTest, GoodsOnSaleComeFirstAndCellsShowWhatIsLeft) {
  bed_.Nested(11, &config::ActivitySeason::ActivityShopTable,
              std::string(kShopCols) +
                  "3,\"501,0\",\"28,1\",0,0,0,0,1\n"        // sold out
                  "1,\"501,100\",\"28,1\",5,0,0,1,1\n"      // bought 2 of 5
                  "2,\"501,100\",\"28,1\",-1,0,0,0,1\n"     // no limit
                  "5,\"501,100\",\"28,1\",5,501,10,0,1\n"   // the shop total (2) below its NeedCost
                  "6,\"501,0\",\"28,1\",2,0,0,0,\"1,2\"\n"  // free
                  "7,\"501,100\",\"28,1\",5,0,0,0,2\n");    // another page's
  Hold(150);
  auto page = Open<ShopTemplate>("ShopTemplate", ActParam(11, 1));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_shopIds, (std::vector<int>{1, 2, 5, 6, 3}));
  EXPECT_EQ(Ids(ShopTemplateViewHelper::GetShopList(11, 0)), (std::vector<int>{1, 2, 5, 6, 7, 3}));
  ASSERT_EQ(page->_list->NumItems(), 5);
  struct Case {
    int cell;
    const char* left;
    int condition, state, redDot, enough, recommend;
  };
  const Case cases[] = {
      {0, "3", 1, 0, 0, 0, 1},    // goods 1: 3 left, recommended
      {1, "999", 0, 0, 0, 0, 0},  // goods 2: no limit
      {2, "5", 1, 2, 0, 0, 0},    // goods 5: locked by the spending requirement
      {3, "2", 1, 0, 1, 0, 0},    // goods 6: free, the red dot
      {4, "0", 1, 1, 0, 0, 0},    // goods 3: sold out
  };
  for (const Case& c : cases) {
    TemplateShopItem* cell = Cell(page->_list, c.cell);
    ASSERT_NE(cell, nullptr) << c.cell;
    EXPECT_EQ(cell->_numL->Text(), c.left) << c.cell;
    EXPECT_EQ(cell->_condition->SelectedIndex(), c.condition) << c.cell;
    EXPECT_EQ(cell->_state->SelectedIndex(), c.state) << c.cell;
    EXPECT_EQ(cell->_redDot->SelectedIndex(), c.redDot) << c.cell;
    EXPECT_EQ(cell->_enough->SelectedIndex(), c.enough) << c.cell;
    EXPECT_EQ(cell->_recommend->SelectedIndex(), c.recommend) << c.cell;
  }
  TemplateShopItem* first = Cell(page->_list, 0);
  EXPECT_EQ(first->_title->Text(), "Cake");
  EXPECT_EQ(first->_costIcon->Url(), "icon/coin");
  EXPECT_EQ(first->_costNum->Text(), "100");
  EXPECT_EQ(Cell(page->_list, 2)->_costNum2->Text(), "2/10");
  // Goods 1 bought up by the server's push: the page rebuilds in that frame.
  PushShop(R"({"ID": 1, "Num": 5})", 12);
  EXPECT_EQ(page->_shopIds, (std::vector<int>{2, 5, 6, 1, 3}));
  EXPECT_EQ(Cell(page->_list, 1)->_state->SelectedIndex(), 0);  // goods 5: the total now reaches 10
  EXPECT_EQ(Cell(page->_list, 3)->_state->SelectedIndex(), 1);
}

TEST_F(ShopTemplateTest, AnAmountPurchaseOffersWhatTheHoldingPaysAndTheServersCountComesBack) {
  auto page = OpenTwoGoods();
  ASSERT_TRUE(page);
  Tap(Cell(page->_list, 0)->_btnBuy);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<commerce::BuyCommonMoreDialog>(); }));
  auto more = ui::UIHelper::GetDialog<commerce::BuyCommonMoreDialog>();
  ASSERT_TRUE(more);
  EXPECT_EQ(more->_maxNum, 2);  // 250 held at 100 a unit, 3 left
  more->_slider->_addBtn->FireClick();
  more->_okBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Cell(page->_list, 0)->_buyCount == 3; }));
  const auto sent = bed_.Sent<pbproto::ActivityLoopRequest>("ActivityLoopRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::ActivityLoopRequestType::ActivityLoopRequestShopBuy);
  EXPECT_EQ(sent[0].ActivityID, 100);
  EXPECT_EQ(sent[0].Param1(), 1);
  EXPECT_EQ(sent[0].Param2(), 2);
  EXPECT_EQ(Cell(page->_list, 0)->_numL->Text(), "2");

  // A goods row of Count 1 opens the single purchase, whose OK sends one unit.
  Tap(Cell(page->_list, 1)->_btnBuy);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<commerce::BuyCommonDialog>(); }));
  auto single = ui::UIHelper::GetDialog<commerce::BuyCommonDialog>();
  ASSERT_TRUE(single);
  single->_okBtn->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Sent<pbproto::ActivityLoopRequest>("ActivityLoopRequest").size() == 2; }));
  const auto second = bed_.Sent<pbproto::ActivityLoopRequest>("ActivityLoopRequest")[1];
  EXPECT_EQ(second.Param1(), 4);
  EXPECT_EQ(second.Param2(), 1);
}

// The season's shop table loaded again between the drawing of the cells and a tap: the tap buys at
// the new load's price, and a cell whose row the reload took away does nothing.
TEST_F(ShopTemplateTest, ABuyTapAfterAReloadOfTheShopTableReadsTheNewRow) {
  auto page = OpenTwoGoods();
  ASSERT_TRUE(page);
  bed_.Nested(11, &config::ActivitySeason::ActivityShopTable, std::string(kShopCols) + "1,\"501,50\",\"28,1\",5,0,0,0,0\n");
  Tap(Cell(page->_list, 1)->_btnBuy);
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible<commerce::BuyCommonDialog>()) << "row 4 is gone: nothing to buy";
  Tap(Cell(page->_list, 0)->_btnBuy);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<commerce::BuyCommonMoreDialog>(); }));
  auto more = ui::UIHelper::GetDialog<commerce::BuyCommonMoreDialog>();
  ASSERT_TRUE(more);
  EXPECT_EQ(more->_maxNum, 3) << "250 held at the new load's 50 a unit, 3 left";
}

TEST_F(ShopTemplateTest, GoodsWithoutLimitAreBoughtAsIfTheShownCountWereLeft) {
  bed_.Nested(11, &config::ActivitySeason::ActivityShopTable, std::string(kShopCols) + "2,\"501,100\",\"28,1\",-1,0,0,0,0\n");
  Hold(5000000000LL);  // a holding past 32 bits
  auto page = Open<ShopTemplate>("ShopTemplate", ActParam(11));
  ASSERT_TRUE(page);
  Tap(Cell(page->_list, 0)->_btnBuy);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<commerce::BuyCommonMoreDialog>(); }));
  EXPECT_EQ(ui::UIHelper::GetDialog<commerce::BuyCommonMoreDialog>()->_maxNum, TemplateShopItem::kUnlimitedLeft);
}

TEST_F(ShopTemplateTest, PricesShowInTheCountFormat) {
  struct Case {
    long long value;
    const char* text;
  };
  const Case cases[] = {{9999, "9999"}, {123456, "12.345万"}, {-20000, "[color=#f74646]-2万[/color]"}, {10000, "1万"}, {0, "0"}};
  for (const Case& c : cases) EXPECT_EQ(TemplateShopItem::GetItemNumCore(c.value), c.text) << c.value;
  const config::Item* coin = config::ItemTable::Instance().Get(501);
  const config::Item* cake = config::ItemTable::Instance().Get(28);
  ASSERT_TRUE(coin && cake);
  EXPECT_EQ(TemplateShopItem::GetItemNum(coin, 123456), "12.345万");
  EXPECT_EQ(TemplateShopItem::GetItemNum(cake, 123456), "123456");  // group 0: plain
  EXPECT_EQ(TemplateShopItem::GetItemNum(nullptr, 7), "7");
}

class LevelledShopTest : public ShopTemplateTest {
 protected:
  void SetUp() override {
    ShopTemplateTest::SetUp();
    // Goods 1 (bought twice at 75 of item 5: 150 spent) at level 1, 2 at level 2, 3 at level 3.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,GroupType,@Name,Icon\nint32,int32,int32,string,string\na,b,c,d,e\n,,,,\n"
                        "5,1,0,Gem,icon/gem\n28,1,0,Cake,icon/cake\n");
    bed_.Nested(11, &config::ActivitySeason::ActivityShopTable,
                std::string(kShopCols) +
                    "1,\"5,75\",\"28,1\",9,0,0,0,0\n2,\"5,100\",\"28,1\",9,0,0,0,0\n"
                    "3,\"5,100\",\"28,1\",9,0,0,0,0\n");
    bed_.Nested(11, &config::ActivitySeason::ActivityShopLevelTable,
                "ID,ShopId,CostNum\nint32,List<int32>,List<int32>\na,b,c\n,,\n1,1,\n2,2,\"5,100\"\n3,3,\"5,300\"\n");
  }
};

TEST_F(LevelledShopTest, ItOpensOnTheLastUnlockedLevelAndTipsWhenTheNextOpens) {
  auto page = Open<ShopTemplate1>("ShopTemplate1", ActParam(11));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->curLevel, 2);
  EXPECT_EQ(page->_levelUnlock, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(page->_stateList->NumItems(), 3);
  EXPECT_EQ(page->_stateList->SelectedIndex(), 1);
  EXPECT_EQ(page->_desc->Text(), "spent 150/300 for level 3");
  EXPECT_EQ(page->cost, std::vector<std::int32_t>{5});
  ASSERT_EQ(page->_list->NumItems(), 1);
  EXPECT_EQ(Cell(page->_list, 0)->_unlock->SelectedIndex(), 0);
  EXPECT_TRUE(Tips().empty());  // the first refresh never tips

  // Level 3, still locked: its goods show locked and a tap tips instead of buying.
  Tap(page->_stateList->GetChildAt(2));
  EXPECT_EQ(page->curLevel, 3);
  TemplateShopItem* locked = Cell(page->_list, 0);
  EXPECT_EQ(locked->_unlock->SelectedIndex(), 1);
  Tap(locked->_btnBuy);
  EXPECT_EQ(Tips(), std::vector<std::string>{"ShopTemplate1LockDesc"});
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible<commerce::BuyCommonMoreDialog>());

  // The server's record reaching 300 spent: the tip, the level shown kept, level 3's goods open.
  Tap(page->_stateList->GetChildAt(1));
  item::RecordingTipDialog::Texts().clear();
  PushShop(R"({"ID": 1, "Num": 4})", 4);
  EXPECT_EQ(Tips(), std::vector<std::string>{"ShopTemplate1UnLockDesc"});
  EXPECT_EQ(page->curLevel, 2);
  EXPECT_EQ(page->_desc->Text(), "");  // every level open
  Tap(page->_stateList->GetChildAt(2));
  EXPECT_EQ(Cell(page->_list, 0)->_unlock->SelectedIndex(), 0);
}

// The page shows the levels of the season its argument names, with no season current (the
// levelled shop opened first) or another one (another season's page opened before it).
TEST_F(LevelledShopTest, ThePageShowsTheLevelsOfTheSeasonItsArgumentNames) {
  for (const int current : {-1, 12}) {
    ActivityTemplateData::ActivitySeasonId = current;
    auto page = Open<ShopTemplate1>("ShopTemplate1", ActParam(11));
    ASSERT_TRUE(page) << current;
    EXPECT_EQ(page->_stateList->NumItems(), 3) << current;
    EXPECT_EQ(page->curLevel, 2) << current;
    EXPECT_EQ(page->_desc->Text(), "spent 150/300 for level 3") << current;
    ASSERT_EQ(page->_list->NumItems(), 1) << current;
    EXPECT_EQ(Cell(page->_list, 0)->SeasonId, 11) << current;
    page->Close();
    bed_.Loop().StepFrames(2);
  }
}

TEST_F(LevelledShopTest, SpendingOfEveryPriceItemCountsInTheText) {
  // Goods 2 bought once at 100 of item 5 and goods 4 at 50 of item 501: 150 beside the 150.
  bed_.Nested(11, &config::ActivitySeason::ActivityShopTable,
              std::string(kShopCols) +
                  "1,\"5,75\",\"28,1\",9,0,0,0,0\n2,\"5,100\",\"28,1\",9,0,0,0,0\n"
                  "3,\"5,100\",\"28,1\",9,0,0,0,0\n4,\"501,50\",\"28,1\",9,0,0,0,0\n");
  PushShop(R"({"ID": 1, "Num": 2}, {"ID": 4, "Num": 1})", 3);
  auto page = Open<ShopTemplate1>("ShopTemplate1", ActParam(11));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->curCount, 200);
  EXPECT_EQ(page->_desc->Text(), "spent 200/300 for level 3");
}

}  // namespace shop_template_test
}  // namespace activity
