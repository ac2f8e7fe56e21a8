// The random shop against the local game server (testdata/server/season-pages.json answers
// the refresh and the purchase of slot 1): the refresh count, page and price bands, the free
// refresh, the slot cells and their purchase, the discount label and the pool dialog.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/pages/CrazyHatShop.h"
#include "activity/pages/SeasonPages.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/BuyCommonDialogs.h"
#include "config/ActivityRandomShopItemTable.h"
#include "config/ActivityRandomShopTable.h"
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
#include "widget/ButtonWithRedDot.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace crazy_hat_shop_test {

// Each test starts logged in at time 2000 with season 11 (activity 100, turn 1), two free and five
// paid refreshes and a pool of four rows. A test adds the shop record and the coins it needs
// through PushShop and Hold.
class CrazyHatShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSeasonPageComponents();
    // The {0} takes the row's discount, so Discount 8 reads "8 off".
    player::PlayerTestBed::LoadTexts("Discount,{0} off\nNotResources,short\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,GroupType,@Name,Icon\nint32,int32,int32,string,string\na,b,c,d,e\n,,,,\n"
                        "7,1,0,Hat coin,icon/hat\n28,1,0,Cake,icon/cake\n29,1,0,Tea,icon/tea\n");
    // The nested tables below belong to season row 11, so this row is loaded before them.
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n11,100,1\n");
    // RefreshCost reads as triples of item, price and number of refreshes: 50 of item 7 for the
    // first 3 paid refreshes, then 100 for the next 2, which together fill MaxRefresh 5.
    bed_.Nested(11, &config::ActivitySeason::ActivityRandomShopTable,
                "ID,FreeRefresh,MaxRefresh,RefreshCost\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n"
                "1,2,5,\"7,50,3,7,100,2\"\n");
    // ItemList and Cost are pairs of item and amount: row 1 gives 2 of item 28 for 30 of item 7.
    // Row 2 has no price, and its Show 0 keeps it out of the pool dialog but not out of a slot.
    bed_.Nested(11, &config::ActivitySeason::ActivityRandomShopItemTable,
                "ID,ItemList,Cost,Discount,Show\nint32,List<int32>,List<int32>,int32,int32\na,b,c,d,e\n,,,,\n"
                "1,\"28,2\",\"7,30\",8,1\n2,\"29,1\",,10,0\n3,\"28,5\",\"7,60\",0,1\n4,\"29,3\",\"7,10\",0,1\n");
    std::vector<ui::DialogType> types = SeasonPageTypes();
    // The purchase confirmation is added to the season's own page types because the buy button of
    // a slot opens it.
    types.push_back(ui::MakeDialogType<commerce::BuyCommonDialog>("BuyCommonDialog"));
    bed_.Home().UseDialogs(types);
    for (const char* page : {"CrazyHatShopDialog", "CrazyHatShopListDialog"}) Row(page, kSeasonPagesPackage);
    Row("BuyCommonDialog", "Shop");
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/SeasonPages.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Shop.json"));
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(2000);
  }
  // The item table is one instance for the whole process, so rows left in it would be seen by the
  // tests that run next.
  void TearDown() override { config::ItemTable::Instance().Unload(); }
  void Row(const char* name, const char* package) {
    ui::UITemplateRow& row = bed_.Home().Row(name);
    row.Package = {package};
    row.Component = name;
  }
  // Item 7 is the coin that both the slot prices and the refresh prices are paid in.
  void Hold(std::int64_t n) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "h", "ItemID": 7, "Num": )" +
                                               std::to_string(n) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  // The shop record the server pushes: free and paid refreshes, slot 1 of pool row 1 bought
  // `bought` times and slot 2 of pool row 2.
  void PushShop(int freeUsed, int paid, int bought = 0) {
    // Activity 100 and turn 1 have to match the season row of SetUp, because the slots are looked
    // up by that pair.
    ASSERT_TRUE(bed_.Push("ActivityRandomShopNotify",
                          R"({"isInit": true, "infoList": [{"ActivityID": 100, "Turn": 1, "infoList": [{"Slot": 1, "TpltID": 1,
                          "BuyCount": )" +
                              std::to_string(bought) + R"(}, {"Slot": 2, "TpltID": 2, "BuyCount": 0}], "FreeRefreshTime": )" +
                              std::to_string(freeUsed) + R"(, "RefreshTime": )" + std::to_string(paid) + "}]}"));
  }
  std::shared_ptr<CrazyHatShopDialog> Open() {
    // Opening is asynchronous, so the loop is stepped until the task ends. A dialog that never
    // finishes opening gives null, which is why callers assert the result first.
    auto task = ui::UIHelper::OpenDialog<CrazyHatShopDialog>("CrazyHatShopDialog", std::any(ActParam(11, 2)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static void Tap(platform::GObject* target) { ui::testkit::Tap(target); }
  // The index is the position in the list, not the slot number: a bought slot is listed behind the
  // unbought ones. A child that is no slot cell gives null.
  static UICHShopItem* Cell(platform::GList* list, int i) { return dynamic_cast<UICHShopItem*>(list->GetChildAt(i)); }
  std::vector<pbproto::ActivityRandomShopRequest> Sent() {
    // Settling lets the request of a tap go out and the server's answer come back, so checks made
    // after Sent() see the rebuilt screen. The result is cumulative over the test, not just the
    // latest request.
    bed_.Loop().Settle();
    return bed_.Sent<pbproto::ActivityRandomShopRequest>("ActivityRandomShopRequest");
  }

  ActivityTestBed bed_{{"testdata/server/activity.json", "testdata/server/season-pages.json"}};
};

TEST_F(CrazyHatShopTest, AFreeRefreshLeftShowsTheFreeCountAndIsSentAsFree) {
  PushShop(1, 0);
  auto shop = Open();
  ASSERT_TRUE(shop);
  // With free refreshes left the field shows those left over the total: 2 - 1 used gives "1/2".
  // Once they are gone it shows paid refreshes used over the maximum, so the same field reads
  // "0/5" after the answer.
  EXPECT_EQ(shop->_refreshCount->Text(), "1/2");
  EXPECT_EQ(shop->_max->SelectedIndex(), 0);
  EXPECT_FALSE(shop->_cost->visible());
  EXPECT_EQ(shop->_refreshBtn->redDot->SelectedIndex(), 1);
  EXPECT_TRUE(CrazyHatShopViewHelper::HadFreeFreshTime(11));
  Tap(shop->_refreshBtn->Content());
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::AcRandomShopReqType::AcRandomShopReqRefresh);
  EXPECT_EQ(sent[0].ActivityID, 100);
  EXPECT_TRUE(sent[0].IsFree());
  // The server's answer: both free refreshes used, new slots; the screen rebuilds.
  EXPECT_EQ(shop->_refreshCount->Text(), "0/5");
  EXPECT_EQ(shop->_max->SelectedIndex(), 1);
  ASSERT_EQ(shop->_shopList.size(), 2u);
  // Pool row 3 was not in the pushed record, so finding it here proves that the slots were
  // replaced by the server's answer.
  EXPECT_EQ(shop->_shopList[0].TpltID, 3);
  EXPECT_FALSE(CrazyHatShopViewHelper::HadFreeFreshTime(11));
}

TEST_F(CrazyHatShopTest, PaidRefreshesArePricedByTheirBand) {
  Hold(500);
  struct Case {
    int paid;
    const char* count;
    int max;
    const char* price;
  };
  // With 0 paid the first band applies (50). After 3 paid that band is used up and the second
  // applies (100). At 5 of 5 the controller moves to page 2, while the cost stays visible.
  const Case cases[] = {{0, "0/5", 1, "50"}, {3, "3/5", 1, "100"}, {5, "5/5", 2, "50"}};
  // The dialog is opened once, before the pushes, so each case also checks that an open screen
  // follows a new record.
  auto shop = Open();
  ASSERT_TRUE(shop);
  for (const Case& c : cases) {
    // Both free refreshes are used in each case, otherwise the free count would show instead of a
    // price.
    PushShop(2, c.paid);
    EXPECT_EQ(shop->_refreshCount->Text(), c.count) << c.paid;
    EXPECT_EQ(shop->_max->SelectedIndex(), c.max) << c.paid;
    EXPECT_TRUE(shop->_cost->visible());
    auto* num = dynamic_cast<platform::GTextField*>(shop->_cost->Content()->GetChild("title"));
    ASSERT_NE(num, nullptr);
    // The price is searched for inside the text, so the check doesn't depend on the rest of the
    // field's format.
    EXPECT_NE(num->Text().find(c.price), std::string::npos) << num->Text();
    EXPECT_EQ(shop->_refreshBtn->redDot->SelectedIndex(), 0);
  }
  // A paid refresh is sent as one.
  PushShop(2, 1);
  // One paid refresh of five is used and 500 coins cover the price of 50, so the tap is allowed to
  // send.
  Tap(shop->_refreshBtn->Content());
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(sent[0].IsFree());
}

TEST_F(CrazyHatShopTest, SlotsShowTheirGoodsAndASlotIsBoughtOnce) {
  // 100 coins cover the 30 that slot 1 costs, so the tap below reaches the confirmation.
  Hold(100);
  PushShop(2, 0);
  auto shop = Open();
  ASSERT_TRUE(shop);
  ASSERT_EQ(shop->_list->NumItems(), 2);
  UICHShopItem* first = Cell(shop->_list, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_title->Text(), "Cake");
  // One purchase per slot less a BuyCount of 0 leaves 1; after the purchase the same field shows
  // 0.
  EXPECT_EQ(first->_numL->Text(), "1");
  EXPECT_EQ(first->_state->SelectedIndex(), 0);
  EXPECT_EQ(first->_discountState->SelectedIndex(), 1);  // Discount 8
  EXPECT_EQ(first->_discount->Text(), "8 off");
  UICHShopItem* second = Cell(shop->_list, 1);
  EXPECT_EQ(second->_discountState->SelectedIndex(), 0);  // Discount 10
  EXPECT_EQ(second->_redDot->SelectedIndex(), 1);         // no price
  Tap(first->_btnBuy);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<commerce::BuyCommonDialog>(); }));
  // The request goes out on confirmation, not on the tap of the buy button.
  ui::UIHelper::GetDialog<commerce::BuyCommonDialog>()->_okBtn->FireClick();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::AcRandomShopReqType::AcRandomShopReqBuy);
  EXPECT_EQ(sent[0].ID, 1);
  // The server's record: slot 1 bought (listed after the unbought slot), sold, a tap opens nothing.
  first = Cell(shop->_list, 1);
  EXPECT_EQ(first->_index, 1);
  EXPECT_EQ(first->_numL->Text(), "0");
  EXPECT_EQ(first->_state->SelectedIndex(), 1);
  Tap(first->_btnBuy);
  // Still the one request of the first purchase: the tap on the sold slot added none.
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(CrazyHatShopTest, ThePoolDialogListsTheShownRowsInTableOrder) {
  auto shop = Open();
  ASSERT_TRUE(shop);
  Tap(shop->_totalBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<CrazyHatShopListDialog>(); }));
  auto pool = ui::UIHelper::GetDialog<CrazyHatShopListDialog>();
  ASSERT_EQ(pool->_shopList.size(), 3u);
  // Row 2 has Show 0 and is left out, so list position 1 is pool row 3, whose item 28 is the
  // "Cake" checked below.
  EXPECT_EQ(pool->_shopList, (std::vector<std::int32_t>{1, 3, 4}));
  auto* row = dynamic_cast<UICHShopItemList*>(pool->_list->GetChildAt(1));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_itemName->Text(), "Cake");
}

// The season table loaded again while the shop and its pool show (the new load with another turn
// and pool rows): the next render of the slots carries the new load's turn, and the pool's next
// render draws the new load's rows, leaving a line whose row the reload took away as it is.
TEST_F(CrazyHatShopTest, ARenderAfterAReloadOfTheSeasonTableReadsTheNewLoad) {
  PushShop(2, 0);
  auto shop = Open();
  ASSERT_TRUE(shop);
  Tap(shop->_totalBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible<CrazyHatShopListDialog>(); }));
  auto pool = ui::UIHelper::GetDialog<CrazyHatShopListDialog>();
  ASSERT_TRUE(Cell(shop->_list, 0));
  ASSERT_EQ(Cell(shop->_list, 0)->_turn, 1);
  // Only the turn differs from the first load, so a cell that shows turn 2 must have read the new
  // season row.
  bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n11,100,2\n");
  // Row 3 now gives item 29 instead of 28, and row 4 is missing. The open pool dialog still holds
  // the ids 1, 3 and 4.
  bed_.Nested(11, &config::ActivitySeason::ActivityRandomShopItemTable,
              "ID,ItemList,Cost,Discount,Show\nint32,List<int32>,List<int32>,int32,int32\na,b,c,d,e\n,,,,\n"
              "1,\"28,2\",\"7,30\",8,1\n2,\"29,1\",,10,0\n3,\"29,5\",\"7,60\",0,1\n");
  // Redrawing the list alone, with no new push, leaves the lookup made while rendering as the
  // source of the new turn.
  shop->_list->RefreshVirtualList();
  ASSERT_TRUE(Cell(shop->_list, 0));
  EXPECT_EQ(Cell(shop->_list, 0)->_turn, 2);
  pool->_list->RefreshVirtualList();
  auto line = [&](int i) { return dynamic_cast<UICHShopItemList*>(pool->_list->GetChildAt(i)); };
  ASSERT_TRUE(line(1) && line(2));
  EXPECT_EQ(line(1)->_itemName->Text(), "Tea");
  // Old row 4 also gave item 29, so "Tea" here is the text drawn before the reload.
  EXPECT_EQ(line(2)->_itemName->Text(), "Tea") << "row 4 is gone: its line is left as drawn";
}

}  // namespace crazy_hat_shop_test
}  // namespace activity
