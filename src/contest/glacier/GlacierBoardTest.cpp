// The glacier board screen on the home test bed against the local game server
// (testdata/server/glacier.json): the layout of the season's cells, the walker, the arrows, the
// cells that leave their row once its event is done (only while the board is on top), the effects'
// lifetime and the season texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/rules/Contest.h"
#include "contest/glacier/GlacierCellHelper.h"
#include "contest/glacier/GlacierData.h"
#include "contest/glacier/GlacierDialog.h"
#include "contest/glacier/GlacierEventDialogs.h"
#include "contest/glacier/GlacierEventHandler.h"
#include "contest/glacier/GlacierScreens.h"
#include "contest/testing/GlacierTestBed.h"
#include "platform/uitk/Controller.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapMask.h"

namespace contest {
namespace {

constexpr std::int32_t kBoardSelected = 1;
constexpr std::int32_t kBoardDone = 2;

class GlacierBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedMax_ = config::ParameterTable::GlacierSeasonMax;
    config::ParameterTable::GlacierSeasonMax = 5;
    RegisterGlacierScreens();
    ui::UIDialogManager::Instance().RegisterAllDialog(GlacierDialogTypes());
    ASSERT_TRUE(bed_.LogIn());
    ASSERT_TRUE(bed_.LoadSeason());
  }
  void TearDown() override { config::ParameterTable::GlacierSeasonMax = savedMax_; }
  std::shared_ptr<GlacierDialog> OpenBoard() { return bed_.Open<GlacierDialog>(GlacierDialog::DialogName); }
  static std::vector<std::int32_t> Shown(const GlacierCellsPanel& panel) {
    std::vector<std::int32_t> out;
    for (const auto& [index, item] : panel.cellItems) out.push_back(index);
    return out;
  }
  static bool Arrow(const GlacierCellsPanel& panel, std::int32_t index) {
    auto it = panel.cellItems.find(index);
    return it != panel.cellItems.end() && it->second->_arrow && it->second->_arrow->Visible();
  }

  GlacierTestBed bed_;
  std::int32_t savedMax_ = 0;
};

TEST_F(GlacierBoardTest, AFreshSeasonLaysOutEveryCellWithTheWalkerHidden) {
  EXPECT_FALSE(bed_.Glacier().IsChecked.Value());
  auto board = OpenBoard();
  ASSERT_TRUE(board);
  ASSERT_TRUE(board->_cellsPanel);
  const GlacierCellsPanel& panel = *board->_cellsPanel;
  EXPECT_TRUE(bed_.Glacier().IsChecked.Value()) << "the entry's red dot goes";
  EXPECT_EQ(Shown(panel), (std::vector<std::int32_t>{10001, 10002, 10003, 20001, 20002, 30001, 30002, 40001, 50001, 50002}));
  EXPECT_EQ(panel.panelHeight, 5 * 195 + 800);
  const GlacierCellItem* corner = panel.cellItems.at(20001);
  EXPECT_FLOAT_EQ(corner->X(), 331);
  EXPECT_FLOAT_EQ(corner->Y(), 1775 - 195 - 500);
  EXPECT_EQ(corner->_state->SelectedIndex(), 0) << "row 2 is out of reach before the first choice";
  EXPECT_EQ(panel.cellItems.at(10002)->_state->SelectedIndex(), 1);
  EXPECT_EQ(panel.cellItems.at(10002)->_name->Text(), "Buffs");
  EXPECT_FALSE(panel._role->Visible()) << "no finished cell to stand on";
  EXPECT_EQ(board->_txtSeason->Text(), "Season 3");
  EXPECT_EQ(board->_mopup->SelectedIndex(), 0);
  EXPECT_EQ(board->_showCard->SelectedIndex(), 0);

  // A tap on a cell's block goes to the tap rule: the cell's confirmation opens.
  ASSERT_TRUE(panel.cellItems.at(10002)->_block);
  EXPECT_TRUE(panel.cellItems.at(10002)->_block->FireClick());
  auto confirm = bed_.Visible<GlacierConfirmDialog>(GlacierConfirmDialog::DialogName);
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->cellInfo->index, 10002);
}

TEST_F(GlacierBoardTest, ADoneEventRemovesItsRowMatesWithEffectsOnceTheBoardIsOnTop) {
  auto board = OpenBoard();
  ASSERT_TRUE(board);
  GlacierCellsPanel& panel = *board->_cellsPanel;
  // While the event is open its row stays whole, and the arrow marks only the chosen cell.
  bed_.PushState(10002, kBoardSelected, {});
  bed_.StepFrames(2);
  EXPECT_EQ(Shown(panel).size(), 10u);
  EXPECT_TRUE(Arrow(panel, 10002));
  EXPECT_FALSE(Arrow(panel, 10001));
  EXPECT_FALSE(Arrow(panel, 20001));

  // Another screen covers the board: the done event waits for it.
  GlacierEventHandler::OpenAwardDialog(bed_.Glacier().SeasonInfo.GetCell(10002), nullptr);
  auto cover = bed_.Visible<GlacierAwardDialog>(GlacierAwardDialog::DialogName);
  ASSERT_TRUE(cover);
  bed_.PushState(10002, kBoardDone, {10002});
  bed_.StepFrames(3);
  EXPECT_EQ(Shown(panel).size(), 10u);
  EXPECT_TRUE(panel.playingEffects.empty());

  ASSERT_TRUE(ui::testkit::TapMask());
  ASSERT_TRUE(bed_.StepUntil([&] { return panel.cellItems.size() == 8; }));
  EXPECT_EQ(Shown(panel), (std::vector<std::int32_t>{10002, 20001, 20002, 30001, 30002, 40001, 50001, 50002}));
  EXPECT_EQ(panel.rows.at(1), 1);
  ASSERT_EQ(panel.playingEffects.size(), 4u) << "two effects for each removed cell";
  // The walker stands on the done cell; the arrows mark the two reachable cells of row 2.
  EXPECT_TRUE(panel._role->Visible());
  EXPECT_FLOAT_EQ(panel._role->X(), 443);
  EXPECT_EQ(panel.currentLocation, 1);
  EXPECT_TRUE(Arrow(panel, 20001));
  EXPECT_TRUE(Arrow(panel, 20002));
  EXPECT_FALSE(Arrow(panel, 30001));
  EXPECT_FALSE(panel.cellItems.at(10002)->_icon->Visible()) << "the finished row shows no icon";

  // The effects end after their three seconds.
  ASSERT_TRUE(bed_.StepUntil([&] { return panel.playingEffects.empty(); }));
}

TEST_F(GlacierBoardTest, TwelveRowsMakeAPanelOf3140WithRowOneAt2640AndAFinishedBoardMarksTheWalker) {
  std::string cells;
  for (std::int32_t row = 1; row <= 12; ++row) {
    cells += (cells.empty() ? "" : ", ") + std::string("{\"index\": ") + std::to_string(row * 10000 + 1) + ", \"EventID\": 104}";
  }
  bed_.Push("GlacierSeasonNotify",
            "{\"season\": 3, \"endTime\": 1798600000, \"adTimes\": 0, \"isInit\": true, \"cells\": [" + cells + "]}");
  std::vector<std::int32_t> all;
  for (std::int32_t row = 1; row <= 12; ++row) all.push_back(row * 10000 + 1);
  bed_.PushState(120001, kBoardDone, all);
  auto board = OpenBoard();
  ASSERT_TRUE(board);
  const GlacierCellsPanel& panel = *board->_cellsPanel;
  EXPECT_EQ(panel.panelHeight, 3140);
  EXPECT_FLOAT_EQ(panel.cellItems.at(10001)->Y(), 2640);
  EXPECT_TRUE(panel._role->Visible());
  EXPECT_EQ(panel._role->_state->SelectedIndex(), 1) << "every cell finished";
  EXPECT_FLOAT_EQ(panel.scrollY, GlacierCellHelper::CellPosToViewPos(1, 12, 3140).y - 960);
  EXPECT_FALSE(panel.scrollAnimated) << "the first scroll jumps";
}

}  // namespace
}  // namespace contest
