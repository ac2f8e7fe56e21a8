// Mini-game 75's level choice opened by the launcher against the local game server: the cell
// states from the stored progress, the focused row, the section lock, a claim request, empty
// cells, and the start of a level that opens the game at its index.
#include "minigame/mg75/MiniGame75ChooseDialog.h"

#include <gtest/gtest.h>

#include <sstream>

#include "minigame/framework/MiniGameEntrance.h"
#include "minigame/testing/MiniGame75TestKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "widget/IdNumItemLists.h"

namespace minigame {
namespace test_mg75choose {

using namespace mg75test;

// Opens the dialog from a small hand-made package, with 23 levels so that the fifth row is only
// partly filled.
class MiniGame75ChooseDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddPackage(bed_);
    auto pkg = platform::UIPackage::AddPackage("MiniGame75");
    platform::ObjectDesc cell = Desc("ChooseTemplateLevelItem", "component", 0, 0, 150, 200);
    platform::ObjectDesc snake = Desc("snakeHead");
    // Four pages, one for each of the maps 1 to 4 that the level rows use below.
    snake.controllers = {{"snake", {"grass", "lava", "snow", "sand"}}};
    cell.children = {Desc("txtName", "text"), Desc("txtLockDesc", "text"), Desc("btnEntry", "button"),
                     Desc("get", "button"),   Desc("listAward", "list"),   snake};
    // The page order matches the numbers of State(): 0 locked, 1 next, 2 claimed, 3 to claim.
    cell.controllers = {{"state", {"locked", "next", "claimed", "claim"}}};
    pkg->AddComponentDesc("ChooseTemplateLevelItem", cell);
    platform::ObjectDesc row = Desc("ChooseTemplateItem", "component", 0, 0, 800, 200);
    for (int i = 1; i <= 5; ++i)
      row.children.push_back(gamekit::Typed("choose" + std::to_string(i), MiniGame75ChooseTemplateLevelItem::kUrl));
    pkg->AddComponentDesc("ChooseTemplateItem", row);
    platform::ObjectDesc list = Desc("list", "list");
    // The list creates its rows by this url, and each row its cells by the cell url above, so both
    // components have to be in the package under these names.
    list.url = MiniGame75ChooseTemplateItem::kUrl;
    platform::ObjectDesc root = Desc("root", "component", 0, 0, 1080, 1920);
    root.children = {Desc("widget"), list, Desc("btnBack", "button"), Desc("backBtn", "button"), Desc("guide")};
    root.controllers = {{"state", {"plain", "guide"}}, {"titleState", {"a", "b"}}};
    gamekit::RegisterDialog<MiniGame75ChooseDialog>(bed_, "MiniGame75ChooseDialog", "MiniGame75ChooseDialog", root);
    // 23 levels of award 575; level 9 is behind section 5; maps 1 to 4 in turn.
    std::ostringstream awards;
    // Level 9 becomes 575,9,"1001,9",5. The reward count equals the level, so a cell filled from
    // the wrong row shows a wrong count.
    for (int level = 1; level <= 23; ++level)
      awards << "575," << level << ",\"1001," << level << "\"," << (level == 9 ? 5 : 0) << "\n";
    bed_.Awards(awards.str());
    std::vector<LevelRow> levels;
    for (int level = 1; level <= 23; ++level) {
      LevelRow r;
      r.id = level;
      // Levels 1 to 4 get maps 1 to 4, and level 5 starts again at 1.
      r.map = (level - 1) % 4 + 1;
      levels.push_back(r);
    }
    LoadLevels(levels);
    LoadCards("", "");
    bed_.LogIn();
    player::PlayerTestBed::LoadTexts(
        "BagLevelText,Level {0}\nMiniGameNextLevelTips,Pass the level before\n"
        "DailyDungeonCondition,Reach {0}\n");
  }
  // Steps the loop until the dialog exists and is initialised. A timeout only records a failure
  // and may return null, so callers check the result first.
  std::shared_ptr<MiniGame75ChooseDialog> Open() {
    MiniGameEntrance::GotoGame(75);
    std::shared_ptr<MiniGame75ChooseDialog> choose;
    EXPECT_TRUE(bed_.Loop().StepUntil([&] {
      choose =
          std::dynamic_pointer_cast<MiniGame75ChooseDialog>(ui::UIDialogManager::Instance().GetDialog("MiniGame75ChooseDialog"));
      return choose && choose->isinit;
    }));
    return choose;
  }
  // The list's children start at FirstIndex, so the row number has to be shifted: when the first
  // child is row 3, level 23 in row 4 is in child 1, at cell index 2.
  MiniGame75ChooseTemplateLevelItem* Cell(const MiniGame75ChooseDialog& choose, int level) {
    const int row = (level - 1) / 5;
    auto* item = dynamic_cast<MiniGame75ChooseTemplateItem*>(choose._list->GetChildAt(row - choose._list->FirstIndex()));
    return item ? item->Cell((level - 1) % 5) : nullptr;
  }

  MiniGameTestBed bed_;
};

TEST_F(MiniGame75ChooseDialogTest, CellStatesFollowThePassedAndClaimedLevelsAndTheSectionLock) {
  bed_.Push("MiniGameNotify", R"({"isInit": false, "infoList": [{"ID": 575, "Level": 7, "DrawLevel": 5}]})");
  auto choose = Open();
  ASSERT_TRUE(choose);
  EXPECT_EQ(choose->gameAwardId, 575);
  EXPECT_EQ(choose->_list->NumItems(), 10);
  EXPECT_EQ(choose->FocusRow(), 1);
  // Seven levels are passed and five claimed: 1 to 5 are claimed, 6 and 7 wait for their claim, 8
  // is next, and 9 and 10 are locked.
  const int expected[] = {2, 2, 2, 2, 2, 3, 3, 1, 0, 0};
  for (int level = 1; level <= 10; ++level) {
    MiniGame75ChooseTemplateLevelItem* cell = Cell(*choose, level);
    ASSERT_TRUE(cell) << level;
    EXPECT_EQ(cell->State(), expected[level - 1]) << level;
    EXPECT_EQ(cell->line._txtName->Text(), "Level " + std::to_string(level));
    EXPECT_EQ(cell->_snakeHead->GetController("snake")->SelectedIndex(), (level - 1) % 4);
    // The cell's own reward list ("listAward") shows the level's one reward with its count.
    ASSERT_TRUE(cell->line._list) << level;
    EXPECT_EQ(cell->line._list->dataList, (std::vector<std::int64_t>{1001, level})) << level;
    EXPECT_EQ(cell->line._list->Content()->NumItems(), 1) << level;
  }
  // Level 8 is not passed yet, so level 9 has both reasons to be locked and shows only that of the
  // section.
  EXPECT_EQ(Cell(*choose, 9)->line._txtLockDesc->Text(), "Reach ");  // the section lock comes first
  EXPECT_EQ(Cell(*choose, 10)->line._txtLockDesc->Text(), "Pass the level before");
  // Claiming level 6 sends one claim; level 5 is claimed already.
  ASSERT_TRUE(Cell(*choose, 6)->line._get->FireClick());
  // The click itself succeeds on a claimed level, so the proof that it sends nothing is the
  // request count below.
  ASSERT_TRUE(Cell(*choose, 5)->line._get->FireClick());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::MiniGameReqType::MiniGameReqDraw);
  EXPECT_EQ(sent[0].ID, 575);
  EXPECT_EQ(sent[0].Level, 6);
}

TEST_F(MiniGame75ChooseDialogTest, TheFocusedRowAndTheEmptyCellsAfterTheLastLevel) {
  bed_.Push("MiniGameNotify", R"({"isInit": false, "infoList": [{"ID": 575, "Level": 23, "DrawLevel": 0}]})");
  auto choose = Open();
  ASSERT_TRUE(choose);
  // Level 23 is held to index 22, and 22 / 5 is row 4.
  EXPECT_EQ(choose->FocusRow(), 4);
  choose->_list->ScrollToView(4, false, true);
  ASSERT_TRUE(Cell(*choose, 23));
  EXPECT_TRUE(Cell(*choose, 23)->Visible());
  EXPECT_FALSE(Cell(*choose, 24)->Visible());  // no award row: shown empty
  choose->curLevel = 0;
  choose->levels.assign(choose->levels.begin(), choose->levels.begin() + 3);
  EXPECT_EQ(choose->FocusRow(), 0);
}

TEST_F(MiniGame75ChooseDialogTest, StartingTheNextLevelOpensTheGameAtItsIndex) {
  bed_.Push("MiniGameNotify", R"({"isInit": false, "infoList": [{"ID": 575, "Level": 1, "DrawLevel": 1}]})");
  auto choose = Open();
  ASSERT_TRUE(choose);
  ASSERT_EQ(Cell(*choose, 2)->State(), 1);
  ASSERT_TRUE(Cell(*choose, 2)->line._btnEntry->FireClick());
  std::shared_ptr<MiniGame75Dialog> game;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    game = std::dynamic_pointer_cast<MiniGame75Dialog>(ui::UIDialogManager::Instance().GetDialog("MiniGame75Dialog"));
    return game && game->miniGameId == 75;
  }));
  // The dialog's level counts from 0 and the helper's from 1, so level 2 shows as 1 and as 2.
  EXPECT_EQ(game->miniGameLevel, 1);
  EXPECT_EQ(MiniGame75Helper::Get().curLevel, 2);
  // The helper is one shared object, so its level is ended here and does not carry over into
  // another test.
  MiniGame75Helper::Get().Close();
}

}  // namespace test_mg75choose
}  // namespace minigame
