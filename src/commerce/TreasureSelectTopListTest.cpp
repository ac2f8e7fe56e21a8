/*
 * Drives the selection list on a real panel through AssignPanel and checks the wrapper's vectors,
 * its lists and the dialogs that follow a tap. The fixture loads item and relic rows, logs in and
 * creates the panel; each test then sets what the player holds before assigning the choices, since
 * the rows are built from that state. Dialogs open asynchronously, so the tests step the bed until
 * the expected one appears.
 */
#include "commerce/TreasureSelectTopList.h"

#include <gtest/gtest.h>

#include "config/ItemTable.h"
#include "gear/relics/ui/RelicDetailDialog.h"
#include "gear/relics/ui/RelicItem.h"
#include "gear/relics/ui/RelicScreens.h"
#include "gear/testing/RelicScreenBed.h"
#include "item/FragmentCells.h"
#include "item/ItemDetailTipDialog.h"
#include "item/ItemUseDialog.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"

namespace commerce {
namespace detail_TreasureSelectTopListTest {

// The tables, packages and dialog manager are shared by the process, so the fixture takes back the
// item table and the item tip package after each test.
class TreasureSelectTopListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gear::RelicItem::Register("ui://Common/Unit_TreasureItem");
    // The piece cell's class on the item tip package's cell, as the start-up registers it; the
    // sample package's piece page makes that package's cells.
    item::UnitRoleChip::Register("ui://ItemTip/Unit_RoleChip");
    platform::UIPackage::AddPackageFromFile("testdata/ui/ItemTip.json");
    // 6001 and 6002 are fragments of relics 1 and 2; 7001-7003 hero fragments composing at 10.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,@Name,Type,Value1,Compose,Icon\nint32,string,int32,int32,int32,string\na,b,c,d,e,f\n,,,,,\n"
                        "6001,Crown chip,108,1,0,i/6001\n6002,Ring chip,108,2,0,i/6002\n"
                        "7001,Ann chip,3,11,10,i/7001\n7002,Bo chip,3,12,10,i/7002\n7003,Cy chip,3,13,10,i/7003\n");
    // The item tip and the item use dialog on an empty component: only their opening counts here.
    bed_.Equip().AddRow("ItemDetailTipDialog", "Empty");
    bed_.Equip().AddRow("ItemUseDialog", "Empty");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<item::ItemDetailTipDialog>("ItemDetailTipDialog"),
                                                       ui::MakeDialogType<item::ItemUseDialog>("ItemUseDialog")});
    bed_.LogIn();
    // Created after the cell classes are registered and the rows loaded, as the tests assign
    // choices to it at once.
    panel_ = platform::UIPackage::CreateObject("Treasure", "Unit_treasureSelect");
  }
  void TearDown() override {
    config::ItemTable::Instance().Unload();
    platform::UIPackage::RemovePackage("ItemTip");
  }
  // Null when the package could not make the object, which is why the tests assert it before use.
  platform::GComponent* Panel() { return panel_ ? panel_->AsCom() : nullptr; }

  // Defines relics 1 and 2, the targets of fragments 6001 and 6002.
  gear::RelicScreenBed bed_{gear::RelicScreenTypes(), "1,Crown,icon/1,3,1,0,0\n2,Ring,icon/2,3,2,0,0\n"};
  std::shared_ptr<platform::GObject> panel_;
};

// Kind 4 is followed from fragment ids to relic ids, through a second assignment, to the detail
// dialog.
TEST_F(TreasureSelectTopListTest, ARelicFragmentBoxListsTheRelicsOfItsFragmentsAndATapOpensTheirDetail) {
  bed_.Relics(gear::RelicScreenBed::Relic(2, 0, 0, 3));
  ASSERT_TRUE(Panel());
  TreasureSelectTopList::AssignPanel(Panel(), {item::ItemWrapInfo(6001, 1), item::ItemWrapInfo(6002, 1)}, 4);
  auto list = TreasureSelectTopList::Of(Panel());
  ASSERT_TRUE(list && list->_state && list->_list);
  // Kind 4 shares the relic page, so the index is 0 and not 4 - 1 = 3.
  EXPECT_EQ(list->_state->SelectedIndex(), 0);
  ASSERT_EQ(list->_relicWrapList.size(), 2u);
  // The rows carry the relic ids from Value1, 1 and 2, and no longer the fragment ids 6001 and
  // 6002.
  EXPECT_EQ(list->_relicWrapList[0].ID(), 1);
  EXPECT_EQ(list->_relicWrapList[1].ID(), 2);
  EXPECT_EQ(list->_list->NumItems(), 2);
  // The same panel keeps its wrapper.
  TreasureSelectTopList::AssignPanel(Panel(), {item::ItemWrapInfo(6002, 1)}, 4);
  EXPECT_EQ(TreasureSelectTopList::Of(Panel()), list);
  // The second set of choices replaces the first; one row instead of three shows that nothing was
  // appended.
  EXPECT_EQ(list->_list->NumItems(), 1);
  // The only row now stands for fragment 6002, so the tap has to open relic 2.
  bed_.Tap(list->_list->GetItemAt(0));
  std::shared_ptr<gear::RelicDetailDialog> detail;
  ASSERT_TRUE(bed_.StepUntil([&] {
    detail = std::dynamic_pointer_cast<gear::RelicDetailDialog>(ui::UIDialogManager::Instance().GetDialog("RelicDetailDialog"));
    return detail && detail->_relicData.ID() == 2;
  }));
  // The dialog pages through the box's relics as they were at the tap, here a single one, and the
  // false given to Assgin shows as _isPrview unset.
  EXPECT_EQ(detail->_relicList.size(), 1u);
  EXPECT_FALSE(detail->_isPrview);
}

// Holdings of 2, 12 and 0 against a Compose of 10 cover a short fragment, a full one and one not
// held.
TEST_F(TreasureSelectTopListTest, HeroFragmentsAreListedMostOwnedFirstAndAShortOneOpensTheItemTip) {
  bed_.Owned(7001, 2);
  bed_.Owned(7002, 12);
  ASSERT_TRUE(Panel());
  TreasureSelectTopList::AssignPanel(Panel(),
                                     {item::ItemWrapInfo(7001, 1), item::ItemWrapInfo(7002, 1), item::ItemWrapInfo(7003, 1)}, 3);
  auto list = TreasureSelectTopList::Of(Panel());
  ASSERT_TRUE(list && list->_list3);
  // Kind 3 selects page 3 - 1 = 2.
  EXPECT_EQ(list->_state->SelectedIndex(), 2);
  std::vector<std::int32_t> order;
  for (const auto& chip : list->_items) order.push_back(chip.ID());
  EXPECT_EQ(order, (std::vector<std::int32_t>{7002, 7001, 7003}));
  ASSERT_EQ(list->_list3->NumItems(), 3);
  auto* chip = dynamic_cast<item::UnitRoleChip*>(list->_list3->GetItemAt(1));
  ASSERT_TRUE(chip && chip->_haveCount);
  // Row 1 is fragment 7001 with 2 held; any amount above zero gives index 1.
  EXPECT_EQ(chip->_haveCount->SelectedIndex(), 1);
  // Every cell draws its compose progress: the count held against Compose, bar shown.
  const std::vector<std::pair<double, std::string>> progress{{12, "12/10"}, {2, "2/10"}, {0, "0/10"}};
  for (int i = 0; i < 3; ++i) {
    auto* cell = dynamic_cast<item::UnitRoleChip*>(list->_list3->GetItemAt(i));
    ASSERT_TRUE(cell && cell->_bar && cell->_barNum && cell->_hasBar) << "cell " << i;
    EXPECT_EQ(cell->_bar->Value(), progress[static_cast<std::size_t>(i)].first) << "cell " << i;
    EXPECT_EQ(cell->_bar->Max(), 10) << "cell " << i;
    EXPECT_EQ(cell->_barNum->Text(), progress[static_cast<std::size_t>(i)].second) << "cell " << i;
    EXPECT_EQ(cell->_hasBar->SelectedIndex(), 1) << "cell " << i;
  }
  // 2 of 10: the item tip, not the use dialog.
  list->ClickItem(list->_items[1]);
  EXPECT_TRUE(bed_.StepUntil([] { return ui::UIDialogManager::Instance().GetDialog("ItemDetailTipDialog") != nullptr; }));
  // Checked before the second tap, as that one does open the use dialog.
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("ItemUseDialog"), nullptr);
  // 12 of 10: the use dialog.
  list->ClickItem(list->_items[0]);
  EXPECT_TRUE(bed_.StepUntil([] { return ui::UIDialogManager::Instance().GetDialog("ItemUseDialog") != nullptr; }));
}

}  // namespace detail_TreasureSelectTopListTest
}  // namespace commerce
