/*
 * Checks the reward cell with a real item cell inside it: which item and count its tap shows, and
 * how its received and count looks switch. SetUp builds the cell's package, logs in and gives the
 * player 35 of item 4001 before each test. The tap helper then steps the bed's loop until the tip
 * is open.
 */
#include "item/UnitRewardItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "item/ItemDetailTipDialog.h"
#include "item/UnitItem.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIHelper.h"

namespace item {
namespace {

// A reward cell of its own package: the item cell of testdata/ui/RewardCells.json and the
// received controller.
class UnitRewardItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/RewardCells.json");
    // Registered before any cell is made, so that the child is built as the UnitItem the tests
    // cast it to.
    UnitItem::Register("ui://RewardCells/Unit_Item");
    auto pkg = platform::UIPackage::AddPackage("RewardCellTest");
    platform::ObjectDesc cell;
    // The order matters: SetGet selects by index, 0 for open and 1 for received.
    cell.controllers.push_back({"state", {"open", "received"}});
    platform::ObjectDesc child;
    child.name = "item";
    child.src = "ui://RewardCells/Unit_Item";
    cell.children = {child};
    pkg->AddComponentDesc("Unit_RewardItem", cell);
    UnitRewardItem::Register("ui://RewardCellTest/Unit_RewardItem");
    bed_.LogIn("t-ann");
    Owned(35);
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog("ItemDetailTipDialog", true);
    bed_.Loop().StepFrames(2);
  }
  // Pushes a bag of one stack of item 4001. The uid stays the same, so only the count differs
  // between calls.
  void Owned(int count) {
    bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [{\"ItemUid\": \"C\", \"ItemID\": 4001, \"Num\": " +
                                std::to_string(count) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}]}");
  }
  std::shared_ptr<UnitRewardItem> Make() {
    return std::dynamic_pointer_cast<UnitRewardItem>(platform::UIPackage::CreateObject("RewardCellTest", "Unit_RewardItem"));
  }
  std::shared_ptr<ItemDetailTipDialog> TapAndWaitTip(UnitRewardItem& cell) {
    EXPECT_TRUE(cell.FireClick());
    bed_.Loop().StepUntil([] { return ui::UIHelper::ContainsDialog("ItemDetailTipDialog"); });
    bed_.Loop().StepFrames(2);
    return ui::UIHelper::GetDialog<ItemDetailTipDialog>();
  }

  ItemTestBed bed_;
};

TEST_F(UnitRewardItemTest, TheTipShowsTheLastItemWithTheCountOwnedAtAssign) {
  auto cell = Make();
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(dynamic_cast<UnitItem*>(cell->_item), nullptr);
  // A handler left over from this first item would show id 1. The reward count 5 differs from the
  // owned 35, so the two can't be confused.
  cell->Assign(ItemWrapInfo(1, 3));
  cell->Assign(ItemWrapInfo(4001, 5));
  Owned(10);  // after the assign: the tip keeps 35
  auto tip = TapAndWaitTip(*cell);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->_itemId, 4001);
  EXPECT_EQ(tip->_itemNum, 35);
}

TEST_F(UnitRewardItemTest, TheReceivedLookComesAndGoes) {
  auto cell = Make();
  cell->SetGet(true);
  EXPECT_EQ(cell->_state->SelectedIndex(), 1);
  cell->SetGet(false);
  EXPECT_EQ(cell->_state->SelectedIndex(), 0);
  // The count's look is the item cell's own.
  auto* itemCell = dynamic_cast<UnitItem*>(cell->_item);
  // The hidden page is read, not assumed: the item cell's own SetHasNum(false) must land on the
  // same page, which shows that HasNum forwards to it.
  cell->HasNum(false);
  const int hidden = itemCell->GetController("hasNum")->SelectedIndex();
  itemCell->SetHasNum(false);
  EXPECT_EQ(itemCell->GetController("hasNum")->SelectedIndex(), hidden);
  cell->HasNum(true);
  EXPECT_NE(itemCell->GetController("hasNum")->SelectedIndex(), hidden);
}

}  // namespace
}  // namespace item
