/*
 * Opens the goods chooser over small hand-written tables and checks what it lists, how its rows
 * are drawn and what it hands back. SetUp loads the tables, the discount levels and the UI
 * package, logs a player in and sets chapter and season. Open then waits for the dialog and
 * assigns it chosen_, the shared list that ticks edit in place; lists passed to the save callback
 * gather in saved_. Tables and discount levels are process-wide, so TearDown unloads the former
 * and restores the latter.
 */
#include "home/housekeeper/HouseKeeperShopCustomDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ItemTable.h"
#include "config/ShopItemTable.h"
#include "config/ShopSlotTable.h"
#include "config/SystemTipTable.h"
#include "config/SystemUnlockTable.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperBaseItem.h"
#include "home/testing/HomeStateTestBed.h"
#include "modes/chapter/ChapterData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"

namespace home {
namespace housekeeper_shop_choose_test {

// The daily shop 77 draws from groups 1 and 2 (3 sits at an odd position); chapter 4 of
// season 2. Goods: 10 (group 1, discount 5, new in season 2, priced in item 1), 11 (group 2,
// discount 5), 12 (group 1, discount 8), 13 (group 3), 14 (discount 5, chapters 6 to 9),
// 15 (discount 5, seasons 3 to 4).
class HouseKeeperShopCustomDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nDiscount,{0} off\n");
    player::LoadCsvText(config::SystemUnlockTable::Instance(), "Name,Param\nstring,List<int32>\nn,p\n,\nCoinDaily,\"77\"\n");
    // RandomId 1,3,2,3 gives groups 1 and 2 from positions 0 and 2, and 1,9 adds only a 1 that is
    // already there. Shop 78's row would bring in group 3 if the shop id were ignored.
    player::LoadCsvText(config::ShopSlotTable::Instance(),
                        "ID,Index,RandomId\nint32,int32,list<int32>\nn,i,r\n,,\n77,1,\"1,3,2,3\"\n77,2,\"1,9\"\n78,1,\"3,1\"\n");
    // Goods 12 to 15 each miss the opening list by one condition alone: 12 by its discount, 13 by
    // its group, 14 by its chapters, 15 by its seasons. A dropped check therefore shows up as one
    // extra id.
    player::LoadCsvText(config::ShopItemTable::Instance(),
                        "ID,GroupId,Chapter,Season,ItemID,ItemNum,NeedItemId,NeedNum,Discount\n"
                        "int32,int32,list<int32>,list<int32>,int32,int32,int32,int64,int32\n"
                        "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n"
                        "10,1,\"1,5\",\"2,3\",2,1,1,100,5\n11,2,\"1,5\",\"1,3\",2,2,2,0,5\n12,1,\"1,5\",\"1,3\",2,3,2,0,8\n"
                        "13,3,\"1,5\",\"1,3\",2,4,2,0,5\n14,1,\"6,9\",\"1,3\",2,5,2,0,5\n15,2,\"1,5\",\"3,4\",2,6,2,0,5\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Name,Icon\nint32,string,string\nn,m,i\n,,\n1,Gem,ui://gem\n2,Gold,ui://gold\n");
    // The order sets the combo's indexes: 8 is entry 0, 5 is entry 1 and 3 is entry 2, a level no
    // good here has.
    config::ClientParameterTable::HouseKeeperShopDiscount = {8, 5, 3};
    bed_.UseDialogs({ui::MakeDialogType<HouseKeeperShopCustomDialog>("HouseKeeperShopCustomDialog")});
    ui::UITemplateRow& row = bed_.Row("HouseKeeperShopCustomDialog");
    row.Package = {"HouseKeeper"};
    row.Component = "HouseKeeperShopCustomDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/HouseKeeper.json"));
    // Done before the dialog opens: rows made from this url are of the chooser's item class only
    // once it is registered, and Row's cast gives null for others.
    HouseKeeperShopChooseItem::Register("ui://HouseKeeper/Unit_ShopChoose");
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    auto& chapters = bed_.Agent().Get<modes::ChapterData>();
    chapters.currentChapterId = 4;
    chapters.seasonID = 2;
  }
  void TearDown() override {
    config::ClientParameterTable::HouseKeeperShopDiscount = savedDiscounts_;
    // The instances outlive the fixture; left loaded, these rows would be seen by later tests in
    // the same process.
    for (data::Table<>* t : std::initializer_list<data::Table<>*>{
             &config::SystemTipTable::Instance(), &config::SystemUnlockTable::Instance(), &config::ShopSlotTable::Instance(),
             &config::ShopItemTable::Instance(), &config::ItemTable::Instance()}) {
      t->Unload();
    }
  }

  // Steps the loop until the open task ends and reads the result only if it did. A failed open
  // gives null, so the tests check the pointer before using it. The 2 passed on is the card's
  // season, which decides the new marks.
  std::shared_ptr<HouseKeeperShopCustomDialog> Open(bool showNew) {
    auto task = ui::UIHelper::OpenDialog<HouseKeeperShopCustomDialog>("HouseKeeperShopCustomDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto d = task.IsCompleted() ? task.Result() : nullptr;
    if (d) d->Assign([this](std::vector<std::int32_t>& ids) { saved_.push_back(ids); }, chosen_, 2, showNew);
    return d;
  }
  std::vector<std::int32_t> Listed(const HouseKeeperShopCustomDialog& d) { return d.shopItems; }
  HouseKeeperShopChooseItem* Row(HouseKeeperShopCustomDialog& d, int index) {
    return dynamic_cast<HouseKeeperShopChooseItem*>(d._list->GetItemAt(index));
  }

  // Copied while the fixture is constructed, which is before SetUp writes its own levels.
  const std::vector<std::int32_t> savedDiscounts_ = config::ClientParameterTable::HouseKeeperShopDiscount;
  std::shared_ptr<std::vector<std::int32_t>> chosen_ = std::make_shared<std::vector<std::int32_t>>();
  std::vector<std::vector<std::int32_t>> saved_;
  HomeStateTestBed bed_{{"testdata/server/housekeeper-missions.json"}};
};

TEST_F(HouseKeeperShopCustomDialogTest, OpensOnDiscountFiveWithTheDailyShopsGoodsOfChapterAndSeason) {
  auto d = Open(true);
  ASSERT_TRUE(d && d->_list && d->_discount);
  EXPECT_EQ(d->discountNum, 5);
  EXPECT_EQ(d->_discount->SelectedIndex(), 1);
  EXPECT_EQ(Listed(*d), (std::vector<std::int32_t>{10, 11}));
  ASSERT_EQ(d->_list->NumItems(), 2);
  HouseKeeperShopChooseItem* first = Row(*d, 0);
  HouseKeeperShopChooseItem* second = Row(*d, 1);
  ASSERT_TRUE(first && second && first->_new && first->_discountState);
  EXPECT_EQ(first->_new->SelectedIndex(), 1);  // first season 2 = the card's season
  // Good 11 is also sold in season 2, but its first season is 1.
  EXPECT_EQ(second->_new->SelectedIndex(), 0);
  EXPECT_EQ(first->_discountState->SelectedIndex(), 1);
  EXPECT_EQ(first->_discount->Text(), "5 off");
  EXPECT_EQ(first->_name->Text(), "Gold");
  EXPECT_EQ(first->_costIcon->Url(), "ui://gem");
  // Item 1 is not owned: the price is red, and the row can still be ticked.
  EXPECT_EQ(first->_costNum->Text(),
            player::UITextHelper::ChangeColor(player::UITextHelper::GetItemNum(1, 100), HouseKeeperBaseItem::Red));
  EXPECT_EQ(second->_costNum->Text(),
            player::UITextHelper::ChangeColor(player::UITextHelper::GetItemNum(2, 0), HouseKeeperBaseItem::Dark));
  ASSERT_TRUE(first->_selectBtn->FireClick());
  EXPECT_EQ(*chosen_, (std::vector<std::int32_t>{10}));
}

TEST_F(HouseKeeperShopCustomDialogTest, TicksStayAcrossDiscountLevelsAndTheCloseHandsTheListBack) {
  auto d = Open(false);
  ASSERT_TRUE(d);
  EXPECT_EQ(Row(*d, 0)->_new->SelectedIndex(), 0);  // the card shows no new marks
  d->AddItem(11);
  d->AddItem(11);  // twice: once in the list
  // Picking entry 0 runs the change handler, which lists the goods of level 8 and leaves the ticks
  // in chosen_ alone.
  ASSERT_TRUE(d->_discount->Pick(0));
  EXPECT_EQ(d->discountNum, 8);
  EXPECT_EQ(Listed(*d), (std::vector<std::int32_t>{12}));
  ASSERT_TRUE(Row(*d, 0)->_selectBtn->FireClick());
  ASSERT_TRUE(d->_discount->Pick(1));
  EXPECT_EQ(Listed(*d), (std::vector<std::int32_t>{10, 11}));
  EXPECT_FALSE(Row(*d, 0)->_selectBtn->Selected());
  EXPECT_TRUE(Row(*d, 1)->_selectBtn->Selected());
  ASSERT_TRUE(Row(*d, 1)->_selectBtn->FireClick());  // unticks 11
  EXPECT_EQ(*chosen_, (std::vector<std::int32_t>{12}));
  // The tap on the mask closes the dialog; the loop settles before the check that the save
  // callback ran exactly once, with the final list.
  ASSERT_TRUE(ui::testkit::TapMask());
  bed_.Loop().Settle();
  ASSERT_EQ(saved_.size(), 1u);
  EXPECT_EQ(saved_[0], (std::vector<std::int32_t>{12}));
}

// The goods table loaded again between the drawing of the list and a tap: a good the reload took
// away is not ticked, and the list's next draw reads the new load's price of the other.
TEST_F(HouseKeeperShopCustomDialogTest, ATickAfterAReloadReadsTheNewGoods) {
  auto d = Open(false);
  ASSERT_TRUE(d);
  ASSERT_EQ(Listed(*d), (std::vector<std::int32_t>{10, 11}));
  // Good 10 is left out, and 11 now costs 50 of item 1 instead of 0 of item 2.
  player::LoadCsvText(config::ShopItemTable::Instance(),
                      "ID,GroupId,Chapter,Season,ItemID,ItemNum,NeedItemId,NeedNum,Discount\n"
                      "int32,int32,list<int32>,list<int32>,int32,int32,int32,int64,int32\n"
                      "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n11,2,\"1,5\",\"1,3\",2,2,1,50,5\n");
  ASSERT_TRUE(Row(*d, 0)->_selectBtn->FireClick());
  EXPECT_TRUE(chosen_->empty()) << "good 10 has no row any more";
  // Redraws the rows without building the id list again, so index 1 is still good 11.
  d->_list->RefreshVirtualList();
  EXPECT_EQ(Row(*d, 1)->_costNum->Text(),
            player::UITextHelper::ChangeColor(player::UITextHelper::GetItemNum(1, 50), HouseKeeperBaseItem::Red));
  ASSERT_TRUE(Row(*d, 1)->_selectBtn->FireClick());
  EXPECT_EQ(*chosen_, (std::vector<std::int32_t>{11}));
}

}  // namespace housekeeper_shop_choose_test
}  // namespace home
