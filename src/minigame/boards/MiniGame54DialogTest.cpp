// Sum-to-ten sliding grid: the board rules on plain data, and the screen dragged with touches
// through the toolkit stand-in against the local game server.
#include "minigame/boards/MiniGame54Dialog.h"

#include <gtest/gtest.h>

#include "minigame/testing/BoardTestKit.h"
#include "platform/engine/Random.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "widget/GTweenerTool.h"

namespace minigame {
namespace test_mg54 {

using namespace boardtest;
using Cell = SumTenBoard::Cell;

// Stands in for the random source where every opening cell must find a partner; a call fails the
// test, and the 1 merely lets the drop finish.
int NoRandom() {
  ADD_FAILURE() << "no random number expected";
  return 1;
}

TEST(SumTenBoardTest, TheStartingBoardAndTheHitTest) {
  SumTenBoard b;
  // 49 cells less the eight opening ones.
  EXPECT_EQ(b.LockCount(), 41);
  EXPECT_EQ(b.State(3, 3), SumTenBoard::Open);
  EXPECT_EQ(b.Val(2, 4), 8);
  EXPECT_EQ(b.State(4, 4), SumTenBoard::Locked);
  struct Case {
    float x, y;
    std::optional<Cell> cell;
  };
  // The pairs around a border show where a cell ends: 157 - 42 = 115 is still column 0, 158 - 42 =
  // 116 is column 1, and 7 * 116 is already past the last column.
  const Case cases[] = {{42, 559, Cell{0, 0}},
                        {0, 460, Cell{0, 0}},  // up to 115 above or left still hit 0
                        {157.9f, 674.9f, Cell{0, 0}},
                        {158, 675, Cell{1, 1}},
                        {42 + 116 * 6 + 115, 559, Cell{0, 6}},
                        {42 + 116 * 7, 559, std::nullopt},
                        {42, 559 + 116 * 7, std::nullopt},
                        {-80, 559, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(SumTenBoard::HitTest(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(SumTenBoardTest, DropsPairOnlyOpenNumbersThatMakeTen) {
  struct Case {
    const char* what;
    Cell from, to;
    bool paired;
  };
  // Each refusal meets a different condition. The last one matters most: 5 + 5 on the same cell
  // does make 10, so only the comparison of the two places stops it.
  const Case cases[] = {
      {"5 on 5", {4, 3}, {3, 3}, true},
      {"2 on 8 along a row", {2, 3}, {2, 4}, true},
      {"1 on 9 down a column", {2, 2}, {4, 2}, true},
      {"1 on 2: not ten", {2, 2}, {2, 3}, false},
      {"on a locked cell", {3, 4}, {4, 4}, false},
      {"from a locked cell", {0, 0}, {3, 3}, false},
      {"on its own place", {3, 3}, {3, 3}, false},
  };
  for (const Case& c : cases) {
    // A new board for each case, so that an earlier pair cannot change the numbers of a later one.
    SumTenBoard b;
    EXPECT_EQ(b.Conflate(c.from, c.to, [] { return 1; }), c.paired) << c.what;
    if (!c.paired) {
      EXPECT_EQ(b.LockCount(), 41) << c.what;
    }
  }
}

TEST(SumTenBoardTest, TheTargetsNeighboursOpenFromTheirLineOrAtRandomAndLoneOpenCellsClear) {
  SumTenBoard b;
  // Of the eight cells around (3, 3) only (4, 4) is locked, so exactly one opens.
  ASSERT_TRUE(b.Conflate({4, 3}, {3, 3}, NoRandom));
  EXPECT_EQ(b.State(4, 3), SumTenBoard::Cleared);
  EXPECT_EQ(b.State(3, 3), SumTenBoard::Cleared);
  EXPECT_EQ(b.State(4, 4), SumTenBoard::Open);
  EXPECT_EQ(b.Val(4, 4), 2);  // 10 - the 8 at (2, 4), met first in the column scan
  EXPECT_EQ(b.LockCount(), 40);
  // All six keep a locked side and so stay open; (3, 2), for example, still touches (3, 1).
  for (const Cell& c : {Cell{2, 2}, Cell{2, 3}, Cell{2, 4}, Cell{3, 2}, Cell{3, 4}, Cell{4, 2}})
    EXPECT_EQ(b.State(c.first, c.second), SumTenBoard::Open);
  // 2 at (2, 3) on 8 at (2, 4): five cells open; (1, 3) finds no open cell in its column or row.
  int randoms = 0;
  ASSERT_TRUE(b.Conflate({2, 3}, {2, 4}, [&] {
    ++randoms;
    return 7;
  }));
  EXPECT_EQ(randoms, 1);
  struct Opened {
    int row, col, val;
  };
  // Only the 7 at (1, 3) is random. (1, 4) takes 10 - 4 from (3, 4), (1, 5) takes 10 - 7 from the
  // new (1, 3), and (2, 5) and (3, 5) both take 10 - 3 from the new (1, 5).
  for (const Opened& o : {Opened{1, 3, 7}, Opened{1, 4, 6}, Opened{1, 5, 3}, Opened{2, 5, 7}, Opened{3, 5, 7}}) {
    EXPECT_EQ(b.State(o.row, o.col), SumTenBoard::Open) << o.row << "," << o.col;
    EXPECT_EQ(b.Val(o.row, o.col), o.val) << o.row << "," << o.col;
  }
  EXPECT_EQ(b.State(3, 4), SumTenBoard::Open);  // checked while (3, 5) was still locked
  EXPECT_EQ(b.LockCount(), 35);
}

// One locked corner left; the 5 at (0, 2) dropped on the 5 at (0, 1) opens it.
SumTenBoard NearlyOpenBoard() {
  // Both grids start as zeros, which means locked, so every state is first filled with cleared. By
  // the time the corner opens both fives are gone, its line holds no open cell, and its number
  // comes from the random source.
  SumTenBoard::Grid states{}, values{};
  for (auto& row : states) row.fill(SumTenBoard::Cleared);
  states[0][0] = SumTenBoard::Locked;
  states[0][1] = states[0][2] = SumTenBoard::Open;
  values[0][1] = values[0][2] = 5;
  return SumTenBoard(states, values);
}

TEST(SumTenBoardTest, OpenNeighboursTouchingNoLockedCellClearWithoutAPartner) {
  SumTenBoard::Grid states{}, values{};
  for (auto& row : states) row.fill(SumTenBoard::Cleared);
  states[3][3] = states[3][4] = SumTenBoard::Open;
  values[3][3] = values[3][4] = 5;
  states[2][2] = SumTenBoard::Open;  // all four sides cleared: it clears
  values[2][2] = 7;
  states[4][4] = SumTenBoard::Open;  // (5, 4) below is locked: it stays
  values[4][4] = 3;
  states[5][4] = SumTenBoard::Locked;
  states[0][6] = SumTenBoard::Open;  // on the board's edge, not a neighbour: untouched
  values[0][6] = 4;
  SumTenBoard b(states, values);
  // No neighbour of (3, 3) is locked, so nothing opens and NoRandom must stay silent. The locked
  // (5, 4) lies two rows away and remains the one lock counted below.
  ASSERT_TRUE(b.Conflate({3, 4}, {3, 3}, NoRandom));
  EXPECT_EQ(b.State(2, 2), SumTenBoard::Cleared);
  EXPECT_EQ(b.State(4, 4), SumTenBoard::Open);
  EXPECT_EQ(b.State(0, 6), SumTenBoard::Open);
  EXPECT_EQ(b.LockCount(), 1);
}

// Builds the screen from descriptions made in code and opens the game through the launch path, so
// the touches below pass through the same listeners as in play.
class MiniGame54DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered before the dialog is built, or the grid children would not be MiniGame54Grid
    // objects and InitUI would find none.
    MiniGame54Grid::RegisterItem();
    platform::ObjectDesc cell;
    cell.width = 116;
    cell.height = 116;
    // The pages stand in the order of CellState, because SetPage uses the state's number as the
    // page index.
    cell.controllers = {{"state", {"locked", "open", "cleared"}}};
    cell.children = {Desc("title", "text")};
    platform::UIPackage::AddPackage("MiniGame54")->AddComponentDesc("Unit_grid", cell);
    platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
    widget.children = {Desc("levelLabel", "text")};
    // The cells are laid out with the corner and pitch that HitTest assumes; other positions would
    // make drops land on the wrong cell.
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 7; ++c)
        widget.children.push_back(Item("grid_" + std::to_string(r) + "_" + std::to_string(c), MiniGame54Grid::kUrl,
                                       42.0f + 116.0f * static_cast<float>(c), 559.0f + 116.0f * static_cast<float>(r), 116,
                                       116));
    AddDialog<MiniGame54Dialog>(bed_, "MiniGame54Dialog", widget);
    bed_.Games("54,554,MiniGame54Dialog,0,\n");
    bed_.LogIn();
    game_ = Start<MiniGame54Dialog>(bed_, "MiniGame54Dialog", 54, 0);
    ASSERT_TRUE(game_);
  }
  // A point of the board (widget space) as the stage position of touch `id`.
  void Finger(int id, float x, float y) {
    // The inverse of what TouchPoint does, so the game reads back the same board point.
    const platform::Vector2 p = widget::GTweenerTool::LocalToGlobal(game_->_widget, {x, y});
    platform::Stage::Inst().SetTouchPosition(id, p.x, p.y);
  }
  static platform::Vector2 Centre(int row, int col) {
    // 58 is half a cell; the centre of (4, 3) is (448, 1081).
    return {42.0f + 116.0f * static_cast<float>(col) + 58, 559.0f + 116.0f * static_cast<float>(row) + 58};
  }
  // A finger down on the cell, moved by (dx, dy), and lifted.
  void Drag(int row, int col, float dx, float dy) {
    const platform::Vector2 c = Centre(row, col);
    Finger(0, c.x, c.y);
    game_->_widget->TouchBegin(0);
    // The whole distance comes in one move, so dx and dy together choose the axis.
    Finger(0, c.x + dx, c.y + dy);
    game_->_widget->TouchMove(0);
    game_->_widget->TouchEnd(0);
  }
  MiniGameTestBed bed_;
  std::shared_ptr<MiniGame54Dialog> game_;
};

TEST_F(MiniGame54DialogTest, TheFiveOnTheFiveClearsBothAndOpensTheCornerWithTwo) {
  MiniGame54Grid* five = game_->Cell(4, 3);
  ASSERT_TRUE(five && five->title);
  EXPECT_EQ(five->title->Text(), "5");
  EXPECT_EQ(five->Page(), 1);
  EXPECT_EQ(game_->Cell(0, 0)->Page(), 0);
  // The 10 to the side is dropped because the larger distance makes the drag vertical.
  Drag(4, 3, 10, -116);  // up along the column
  EXPECT_EQ(five->Page(), 2);
  EXPECT_EQ(game_->Cell(3, 3)->Page(), 2);
  EXPECT_EQ(game_->Cell(4, 4)->Page(), 1);
  EXPECT_EQ(game_->Cell(4, 4)->title->Text(), "2");
  EXPECT_FLOAT_EQ(five->X(), 42 + 116 * 3);  // back to its place, cleared
  EXPECT_FLOAT_EQ(five->Y(), 559 + 116 * 4);
  EXPECT_EQ(game_->_dragGrid, nullptr);
}

TEST_F(MiniGame54DialogTest, BadDropsAndDeadCellsChangeNothing) {
  struct Case {
    const char* what;
    int row, col;
    float dx, dy;
  };
  // The drop at -400 puts the centre at x = -68, which still divides to column 0, so the locked
  // cell (2, 0) refuses it. The tie moves up onto the 2, and 5 + 2 is not ten.
  const Case cases[] = {
      {"1 on 2: not ten", 2, 2, 116, 0},
      {"on a locked cell", 3, 4, 116, 0},
      {"off the board", 2, 2, -400, 0},
      {"a tie moves vertically: 5 onto (2, 3)", 3, 3, 116, -116},
      {"a locked cell starts no drag", 0, 0, 116, 0},
  };
  for (const Case& c : cases) {
    Drag(c.row, c.col, c.dx, c.dy);
    EXPECT_EQ(game_->board.LockCount(), 41) << c.what;
    EXPECT_FLOAT_EQ(game_->Cell(c.row, c.col)->X(), 42.0f + 116.0f * static_cast<float>(c.col)) << c.what;
    EXPECT_FLOAT_EQ(game_->Cell(c.row, c.col)->Y(), 559.0f + 116.0f * static_cast<float>(c.row)) << c.what;
  }
  // The drag follows one axis only: the first move's larger distance.
  const platform::Vector2 c = Centre(3, 2);
  Finger(0, c.x, c.y);
  game_->_widget->TouchBegin(0);
  // 50 against 10 makes the drag horizontal, so the later 300 downward leaves Y alone while X
  // follows to 60.
  Finger(0, c.x + 50, c.y + 10);
  game_->_widget->TouchMove(0);
  Finger(0, c.x + 60, c.y + 300);
  game_->_widget->TouchMove(0);
  EXPECT_FLOAT_EQ(game_->Cell(3, 2)->X(), 42 + 116 * 2 + 60);
  EXPECT_FLOAT_EQ(game_->Cell(3, 2)->Y(), 559 + 116 * 3);
  // A second finger is not taken; any touch end ends the drag.
  Finger(1, Centre(2, 2).x, Centre(2, 2).y);
  // Touch 0 still holds the game, so this begin returns at once and the drag stays on (3, 2).
  game_->_widget->TouchBegin(1);
  EXPECT_EQ(game_->_dragGrid, game_->Cell(3, 2));
  // The centre is now over (3, 3), but 6 + 5 is 11, so the cell only goes back to its place.
  game_->_widget->TouchEnd(1);
  EXPECT_EQ(game_->_dragGrid, nullptr);
  EXPECT_FLOAT_EQ(game_->Cell(3, 2)->X(), 42 + 116 * 2);
  // A cleared cell starts no drag.
  Drag(4, 3, 0, -116);
  Drag(4, 3, 0, -116);
  EXPECT_EQ(game_->_dragGrid, nullptr);
  EXPECT_EQ(game_->board.LockCount(), 40);
}

TEST_F(MiniGame54DialogTest, LoneOpenedCellsTakeTheSeededSourceAndTheSameSeedGivesTheSameBoard) {
  auto play = [&](unsigned seed) {
    // The generator is shared by the whole process, so each play seeds it again before its first
    // draw.
    platform::Random::InitState(static_cast<std::int32_t>(seed));
    SumTenBoard b;
    // Clear the centre, then pair whatever opens next to the top-left of the block.
    b.Conflate({4, 3}, {3, 3}, [] { return MiniGame54Helper::RandomNumber(); });
    b.Conflate({2, 3}, {2, 4}, [] { return MiniGame54Helper::RandomNumber(); });
    // These two drops make 6 + 4 and 1 + 9, from cells that the earlier drops left open.
    b.Conflate({3, 2}, {3, 4}, [] { return MiniGame54Helper::RandomNumber(); });
    b.Conflate({2, 2}, {4, 2}, [] { return MiniGame54Helper::RandomNumber(); });
    std::vector<int> values;
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 7; ++c) values.push_back(b.State(r, c) * 10 + b.Val(r, c));
    return values;
  };
  EXPECT_EQ(play(7), play(7));
  // A sample of draws that checks both ends of the range.
  for (int i = 0; i < 200; ++i) {
    const int n = MiniGame54Helper::RandomNumber();
    EXPECT_TRUE(n >= 1 && n <= 8) << n;
  }
}

TEST_F(MiniGame54DialogTest, TheWinShowsASecondAfterTheLastOpeningAndNotAfterAClose) {
  for (bool close : {false, true}) {
    // Closes the game that SetUp opened, and in the second round the one already won, so each
    // round starts with a new dialog.
    game_->Close();
    Advance(bed_, 0.2);
    game_ = Start<MiniGame54Dialog>(bed_, "MiniGame54Dialog", 54, 0);
    ASSERT_TRUE(game_);
    // Only the rules are replaced; the cells still show the opening board. The drag works all the
    // same because OnTouchBegin asks the board and not the page.
    game_->board = NearlyOpenBoard();
    EXPECT_EQ(game_->board.LockCount(), 1);
    // The centre lands on (0, 1), 5 + 5 clears both, and the corner opens as the last lock.
    Drag(0, 2, -116, 0);
    ASSERT_TRUE(game_->board.Won());
    if (close) {
      // Closes halfway through the one second delay, then waits well past its end to show that the
      // pending result is dropped.
      Advance(bed_, 0.5);
      const auto panel = KeepPanel(*game_);
      game_->Close();
      Advance(bed_, 1.0);
      EXPECT_FALSE(panel->Visible());
      EXPECT_EQ(game_->RunningTweens(), 0);
    } else {
      // Measures both sides of the delay: hidden at 0.9 seconds, shown at 1.1.
      Advance(bed_, 0.9);
      EXPECT_FALSE(game_->_resultPanel->visible());
      Advance(bed_, 0.2);
      EXPECT_TRUE(game_->_resultPanel->visible());
    }
  }
  const auto sent = Sent(bed_);
  // Two wins but one request: only the round left open reports. Its level is 1 because Assign adds
  // one to index 0.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 554);
  EXPECT_EQ(sent[0].Level, 1);
}

}  // namespace test_mg54
}  // namespace minigame
