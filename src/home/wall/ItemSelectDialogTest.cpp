/*
 * These tests run the dialog in a screen bed with three small recipes, act on it by taps, presses
 * and button clicks, and read the result back from the cells' state index and item id. Tips are
 * recorded by a hook in the item services instead of being opened. The tables and that hook are
 * shared by the whole process, so each test fills them in SetUp and empties them in TearDown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "commerce/MonthCardAwardItem.h"
#include "config/ItemForgeTable.h"
#include "config/ItemTable.h"
#include "home/testing/WallScreenBed.h"
#include "home/wall/ItemSelectDialog.h"
#include "item/ItemServices.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/TapListItem.h"
#include "ui/testing/TapMask.h"

namespace home {
namespace item_select_dialog_test {

// Recipes 11 (costs item 7, gives item 8), 12 (costs 9, gives 7) and 13 (costs 8, gives 9);
// item 7 is a wall skin fragment, whose tip is the wall skin's.
class ItemSelectDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dialog reads just the first number of each list: recipe 11 shows as item 7 in cost mode
    // and as item 8 in reverse mode.
    player::LoadCsvText(config::ItemForgeTable::Instance(),
                        "ID,CostItems,ItemAwards,MaxTimes\nint32,list<int32>,list<int32>,int32\na,b,c,d\n,,,\n"
                        "11,\"7,10\",\"8,1\",5\n12,\"9,3\",\"7,2\",5\n13,\"8,1\",\"9,1\",5\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Icon\nint32,ItemType,ItemSubType,string\na,b,c,d\n,,,\n"
                        "7,1,6050,icon7\n8,1,0,icon8\n9,1,0,icon9\n");
    item::ItemServices::Get().openTip = [this](item::ItemTipKind kind, std::int32_t id) { tips_.emplace_back(kind, id); };
    ASSERT_TRUE(bed_.LogIn());
    dialog_ = bed_.Open<ItemSelectDialog>("ItemSelectDialog");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use these pointers
    // without checking them again.
    ASSERT_TRUE(dialog_ && dialog_->_list && dialog_->_getBtn && dialog_->_backBtn);
  }
  void TearDown() override {
    // The hook captured this fixture, so it has to go before the fixture is destroyed.
    item::ItemServices::Reset();
    config::ItemForgeTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }
  // Null when the list has no such cell or the cell is of another type.
  commerce::MonthCardAwardItem* Cell(int index) {
    return dynamic_cast<commerce::MonthCardAwardItem*>(dialog_->_list->GetItemAt(index));
  }
  // The state index of each cell in list order, 1 for the selected one. A missing cell gives -1,
  // so the comparison fails with a readable list instead of a crash.
  std::vector<int> States() {
    std::vector<int> out;
    for (int i = 0; i < dialog_->_list->NumItems(); ++i) out.push_back(Cell(i) ? Cell(i)->_state->SelectedIndex() : -1);
    return out;
  }
  // The item id each cell shows, in list order, with the same -1 for a missing cell.
  std::vector<std::int32_t> Shown() {
    std::vector<std::int32_t> out;
    for (int i = 0; i < dialog_->_list->NumItems(); ++i) out.push_back(Cell(i) ? Cell(i)->_item->itemId : -1);
    return out;
  }

  WallScreenBed bed_;
  std::shared_ptr<ItemSelectDialog> dialog_;
  std::vector<std::pair<item::ItemTipKind, std::int32_t>> tips_;
};

TEST_F(ItemSelectDialogTest, ATapMovesTheSelectionAndTheConfirmReturnsTheRecipeId) {
  const std::vector<std::int32_t> recipes{11, 12, 13};
  std::vector<std::int32_t> returned;
  dialog_->Assign(
      recipes, [&](std::int32_t id) { returned.push_back(id); }, 12, false);
  EXPECT_EQ(Shown(), (std::vector<std::int32_t>{7, 9, 8}));  // the first cost items
  // Recipe 12 is passed as the current choice, so the second cell is marked before any tap.
  EXPECT_EQ(States(), (std::vector<int>{0, 1, 0}));
  ASSERT_TRUE(ui::testkit::TapListItem(dialog_->_list, 2));
  // Index 2 is recipe 13; the mark leaves recipe 12 in the same redraw.
  EXPECT_EQ(States(), (std::vector<int>{0, 0, 1}));
  EXPECT_TRUE(returned.empty());  // nothing goes back before the confirm
  // Firing the button, rather than calling ClickGet, also covers the handler added in
  // InitComponent.
  dialog_->_getBtn->FireClick();
  EXPECT_EQ(returned, (std::vector<std::int32_t>{13}));  // the recipe, not its item 8
}

TEST_F(ItemSelectDialogTest, ReverseModeShowsTheAwardsAndAnUnlistedChoiceComesBackUnchanged) {
  const std::vector<std::int32_t> recipes{11, 99, 13};
  std::vector<std::int32_t> returned;
  dialog_->Assign(
      recipes, [&](std::int32_t id) { returned.push_back(id); }, 12, true);
  // Recipe 99 has no row: its cell stays blank, the others show their first awards.
  EXPECT_EQ(Shown(), (std::vector<std::int32_t>{8, 0, 9}));
  // The choice is recipe 12, which is not in this list, so no cell is marked; the id is still kept
  // and handed back below.
  EXPECT_EQ(States(), (std::vector<int>{0, 0, 0}));
  dialog_->ClickGet();
  EXPECT_EQ(returned, (std::vector<std::int32_t>{12}));
}

TEST_F(ItemSelectDialogTest, ClosingWithoutTheConfirmNeverCallsBack) {
  const std::vector<std::int32_t> recipes{11};
  // One counter serves both openings: neither the back button nor a tap on the mask may reach the
  // callback.
  int calls = 0;
  dialog_->Assign(
      recipes, [&](std::int32_t) { ++calls; }, 11, false);
  dialog_->_backBtn->FireClick();
  // Closing may take several frames, so the loop is stepped until the first dialog is done and the
  // second can be opened.
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog_->state == ui::State::Close || dialog_->state == ui::State::None; }));
  auto again = bed_.Open<ItemSelectDialog>("ItemSelectDialog");
  ASSERT_NE(again, nullptr);
  again->Assign(
      recipes, [&](std::int32_t) { ++calls; }, 11, false);
  ASSERT_TRUE(ui::testkit::TapMask());
  bed_.StepUntil([&] { return again->state == ui::State::Close || again->state == ui::State::None; });
  EXPECT_EQ(calls, 0);
}

TEST_F(ItemSelectDialogTest, ALongPressOpensTheTipOfTheItemTheCellShowsNow) {
  const std::vector<std::int32_t> recipes{13, 11};
  dialog_->Assign(recipes, nullptr, 0, false);
  // Redrawn in reverse mode, cell 0 shows recipe 13's award item 9; then cost mode again: item 8.
  dialog_->Assign(recipes, nullptr, 0, true);
  // Recipe 11 in cell 1 has now been drawn as item 7, then 8, then 7. An action left over from the
  // second drawing would record a tip for item 8 and fail the loop at the end.
  dialog_->Assign(recipes, nullptr, 0, false);
  ASSERT_NE(Cell(1), nullptr);
  Cell(1)->_item->OnTouchBegin().Call(*std::make_unique<platform::EventContext>());
  // The press fires after a hold, so time has to pass between touch begin and touch end. It may
  // repeat during the hold, which is why the checks accept more than one tip.
  ASSERT_TRUE(bed_.StepUntil([&] { return !tips_.empty(); }));
  Cell(1)->_item->OnTouchEnd().Call(*std::make_unique<platform::EventContext>());
  EXPECT_EQ(tips_.front(), std::make_pair(item::ItemTipKind::WallSkin, 7));
  ASSERT_NE(dialog_->PressOf(Cell(1)), nullptr);
  EXPECT_FLOAT_EQ(dialog_->PressOf(Cell(1))->interval, 0.1f);
  // Only the item shown now: one action per cell, not one per drawing.
  for (const auto& tip : tips_) EXPECT_EQ(tip.second, 7);
}

}  // namespace item_select_dialog_test
}  // namespace home
