// Bag-packing merge puzzle: the bag's lookups on plain numbers, and items dragged into the bag
// through the toolkit stand-in, reporting to the local game server.
#include "minigame/boards/BagLikeDialog.h"

#include <gtest/gtest.h>

#include "config/BackpackItemTable.h"
#include "config/BackpackLevelTable.h"
#include "config/MiniGameAwardTable.h"
#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameChooseTemplateItem.h"
#include "minigame/testing/BoardTestKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame {
namespace test_bag {

using namespace boardtest;

TEST(BagLikeHelperTest, CellLookupsAndCentres) {
  struct Case {
    float x, y;
    bool inside;
    int index;
  };
  const Case cases[] = {{0, 0, true, 0},      {109.9f, 0, true, 0}, {110, 0, true, 1}, {166, 167, true, 7},
                        {659, 659, true, 35}, {660, 10, false, 6},  {-1, 10, false, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(BagLikeHelper::IsWithinGridBounds(c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(BagLikeHelper::GetGridIndexByPos(c.x, c.y), c.index) << c.x << "," << c.y;
  }
  for (const auto& [k, x, y] : {std::tuple{0, 55.0f, 55.0f}, std::tuple{7, 166.0f, 167.0f}, std::tuple{35, 610.0f, 615.0f}}) {
    EXPECT_FLOAT_EQ(BagLikeHelper::GetGridCenterByIndex(k).x, x);
    EXPECT_FLOAT_EQ(BagLikeHelper::GetGridCenterByIndex(k).y, y);
  }
  const platform::Vector2 c = BagLikeHelper::GetGridCenter({{55, 55}, {166, 55}, {55, 167}});
  EXPECT_FLOAT_EQ(c.x, 110.5f);
  EXPECT_FLOAT_EQ(c.y, 111);
}

class BagLikeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BagLikeHelper::RegisterItems();
    auto pkg = platform::UIPackage::AddPackage("MiniGame");
    platform::ObjectDesc item = Desc("", "button");
    item.children = {Desc("icon", "loader")};
    pkg->AddComponentDesc("Unit_BagItem", item);
    platform::ObjectDesc cell = Desc("", "component", 0, 0, 111, 112);
    cell.controllers = {{"grid", {"empty", "fits", "occupied", "collides"}}};
    pkg->AddComponentDesc("Unit_BagCell", cell);
    platform::ObjectDesc widget = Desc("widget");
    widget.controllers = {{"state", {"playing", "won"}}};
    platform::ObjectDesc list = Desc("GridList", "list");
    list.url = BagItem::kUrl;
    widget.children = {list,
                       Desc("refreshbtn", "button"),
                       Desc("next", "button"),
                       Desc("swap", "button"),
                       Desc("number", "text"),
                       Desc("level", "text"),
                       Desc("icon", "loader"),
                       Desc("grid1", "component", 800, 100),
                       Desc("grid2", "component", 800, 300),
                       Desc("grid3", "component", 800, 500)};
    AddDialog<BagLikeDialog>(bed_, "BagLikeDialog", widget);
    bed_.Games("90,600,BagLikeDialog,0,\n");
    // Kind 1: a single cell of two levels; kind 3: a domino of one level.
    player::LoadCsvText(config::BackpackItemTable::Instance(),
                        "ID,itemType,itemIcons\nint32,int32,list<string>\nid,type,icons\n,,\n1,1,\"a0,a1\"\n3,3,\"d0\"\n");
    player::LoadCsvText(config::BackpackLevelTable::Instance(),
                        "ID,ItemLv,itemType\nint32,int32,int32\nid,lv,type\n,,\n0,1,1\n1,3,1\n");
    player::LoadCsvText(
        config::MiniGameAwardTable::Instance(),
        "ID,Level,Award,Goal,Section\nint32,int32,list<int32>,list<int32>,int32\nid,level,award,goal,section\n,,,,\n"
        "600,1,,\"1,2\",0\n600,2,,\"1,2\",0\n600,3,,\"1,2\",0\n");
    bed_.LogIn();
  }
  std::shared_ptr<BagLikeDialog> Open(int level) {
    auto game = Start<BagLikeDialog>(bed_, "BagLikeDialog", 90, level);
    if (!game) return game;
    // The layout's cells: 111 x 112 steps from the bag's origin.
    for (int k = 0; k < 36; ++k) {
      if (BagItem* cell = game->Cell(k)) cell->SetXY(static_cast<float>((k % 6) * 111), static_cast<float>((k / 6) * 112));
    }
    return game;
  }
  // Drags the item so that its reference point lies at (x, y) of the bag and drops it.
  static void Drop(Dragable* d, float x, float y) {
    ASSERT_TRUE(d);
    d->StartDrag(0);
    d->DragTo(x, y);
    d->EndDrag();
  }
  MiniGameTestBed bed_;
};

TEST_F(BagLikeDialogTest, PlacingMergingAndTheGoal) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  ASSERT_EQ(game->GridList->NumItems(), 36);
  EXPECT_EQ(game->number->Text(), "10/10");
  EXPECT_EQ(game->icon->Url(), "a1");
  for (const auto& slot : game->grid) {
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->Id, 1);
    EXPECT_EQ(slot->Icon(), "a0");
  }
  EXPECT_FLOAT_EQ(game->grid[1]->Y(), 300);
  Dragable* first = game->grid[0].get();
  Dragable* second = game->grid[1].get();
  Dragable* third = game->grid[2].get();
  Drop(first, 150, 150);  // inside cell 7, off its centre
  EXPECT_FLOAT_EQ(first->X(), 166);
  EXPECT_FLOAT_EQ(first->Y(), 167);
  EXPECT_EQ(game->Cell(7)->State(), 2);
  EXPECT_EQ(game->grid[0], nullptr);
  Drop(second, 230, 200);  // cell 8, next to the occupied cell 7
  EXPECT_FLOAT_EQ(second->X(), 2 * 111 + 55);
  EXPECT_FLOAT_EQ(second->Y(), 1 * 112 + 55);
  EXPECT_EQ(game->edGrid.size(), 2u);
  EXPECT_TRUE(Sent(bed_).empty());
  Drop(third, 166, 167);  // onto the level-0 item of cell 7: a merge into level 1, the goal
  EXPECT_TRUE(third->IsDisposed());
  EXPECT_EQ(game->Cell(7)->drag.get(), first);
  EXPECT_EQ(first->Level, 1);
  EXPECT_EQ(first->Icon(), "a1");
  EXPECT_EQ(game->state->SelectedIndex(), 1);
  auto sent = Sent(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 600);
  EXPECT_EQ(sent[0].Level, 1);
  // A re-draw refills the three slots; a level-0 merge on cell 8, then level 1 onto level 1:
  // the kind's last level, no merge, the item goes back to its cells.
  ASSERT_TRUE(game->swap->FireClick());
  EXPECT_EQ(game->number->Text(), "9/10");
  ASSERT_TRUE(game->grid[0]);
  Drop(game->grid[0].get(), 277, 167);
  EXPECT_EQ(second->Level, 1);
  Drop(second, 166, 167);
  EXPECT_FALSE(second->IsDisposed());
  EXPECT_FLOAT_EQ(second->X(), 277);
  EXPECT_EQ(game->Cell(8)->drag.get(), second);
  EXPECT_EQ(game->Cell(8)->State(), 2);
  EXPECT_EQ(game->Cell(7)->drag.get(), first);
  EXPECT_EQ(first->Level, 1);
}

TEST_F(BagLikeDialogTest, ADominoPastTheBagsEdgeReturnsToItsSlot) {
  auto game = Open(1);
  ASSERT_TRUE(game);
  Dragable* domino = game->grid[0].get();
  ASSERT_TRUE(domino);
  EXPECT_EQ(domino->Id, 3);
  domino->StartDrag(0);
  domino->DragTo(620, 55);  // the left half over cell 5, the right half past x 660
  EXPECT_EQ(game->Cell(5)->State(), 1);
  domino->EndDrag();
  EXPECT_FLOAT_EQ(domino->X(), 800);
  EXPECT_FLOAT_EQ(domino->Y(), 100);
  EXPECT_EQ(game->Cell(5)->State(), 0);
  EXPECT_EQ(game->grid[0].get(), domino);
  EXPECT_TRUE(game->edGrid.empty());
  // Across cells 0 and 1 it fits and is centred between them.
  Drop(domino, 110, 55);
  EXPECT_FLOAT_EQ(domino->X(), 110.5f);
  EXPECT_EQ(game->Cell(0)->State(), 2);
  EXPECT_EQ(game->Cell(1)->State(), 2);
}

TEST_F(BagLikeDialogTest, TheRedrawCountAndTheButtonsThatDoNothing) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  ASSERT_TRUE(game->next->FireClick());  // still playing below the last level: nothing
  EXPECT_EQ(game->Level, 0);
  for (int left = 9; left >= 0; --left) {
    ASSERT_TRUE(game->swap->FireClick());
    EXPECT_EQ(game->number->Text(), std::to_string(left) + "/10");
  }
  ASSERT_TRUE(game->swap->FireClick());
  EXPECT_EQ(game->number->Text(), "0/10");
  EXPECT_EQ(game->refreshTimes, 10);
  // The clear starts a fresh board with the full count.
  Drop(game->grid[0].get(), 55, 55);
  ASSERT_TRUE(game->refreshbtn->FireClick());
  EXPECT_EQ(game->number->Text(), "10/10");
  EXPECT_TRUE(game->edGrid.empty());
  EXPECT_EQ(game->Cell(0)->State(), 0);
  EXPECT_EQ(game->Cell(0)->drag, nullptr);
  EXPECT_TRUE(Sent(bed_).empty());
}

// The back button brings back the level choice the game was started from as it stands: a mixed
// row left in MixedGameId by an earlier sequence does not replace the bag's own levels.
TEST_F(BagLikeDialogTest, BackReturnsToTheLevelChoiceItCameFrom) {
  bed_.Games("90,600,BagLikeDialog,0,\n95,700,BagLikeDialog,1,\"90\"\n");
  bed_.AddChoose();
  MiniGameHelper::MixedGameId = 0;
  MiniGameTemplateDialog::GotoGame(90);
  std::shared_ptr<MiniGameChooseTemplateDialog> choose;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    choose = std::dynamic_pointer_cast<MiniGameChooseTemplateDialog>(
        ui::UIDialogManager::Instance().GetDialog(BagLikeDialog::kChooseDialog));
    return choose && choose->isinit;
  }));
  ASSERT_TRUE(choose->Line(0) && choose->Line(0)->_btnEntry);
  ASSERT_TRUE(choose->Line(0)->_btnEntry->FireClick());
  std::shared_ptr<BagLikeDialog> game;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    game = std::dynamic_pointer_cast<BagLikeDialog>(ui::UIDialogManager::Instance().GetDialog("BagLikeDialog"));
    return game && game->miniGameId == 90;
  }));
  MiniGameHelper::MixedGameId = 95;  // left over from an earlier mixed row
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnBack"));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !ui::UIDialogManager::Instance().GetDialog("BagLikeDialog"); }));
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog(BagLikeDialog::kChooseDialog), choose);
  EXPECT_EQ(choose->gameID, 90);
  EXPECT_EQ(choose->gameAwardId, 600);
  MiniGameHelper::MixedGameId = 0;
}

}  // namespace test_bag
}  // namespace minigame

namespace minigame {
namespace test_bag {

TEST_F(BagLikeDialogTest, NextAfterTheGoalStartsTheNextLevelOnAFreshBoard) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  Drop(game->grid[0].get(), 55, 55);
  Drop(game->grid[1].get(), 55, 55);
  ASSERT_EQ(game->state->SelectedIndex(), 1);
  ASSERT_TRUE(game->next->FireClick());
  EXPECT_EQ(game->Level, 1);
  EXPECT_EQ(game->state->SelectedIndex(), 0);
  EXPECT_TRUE(game->edGrid.empty());
  EXPECT_EQ(game->number->Text(), "10/10");
  ASSERT_TRUE(game->grid[0]);
  EXPECT_EQ(game->grid[0]->Id, 3);  // level 1 draws the domino
  EXPECT_EQ(game->Cell(0)->drag, nullptr);
}

}  // namespace test_bag
}  // namespace minigame
