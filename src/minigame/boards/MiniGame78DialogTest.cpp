// Path-clearing match board: the group, neighbour and link rules on plain data, and the board
// tapped through the toolkit stand-in against the local game server.
#include "minigame/boards/MiniGame78Dialog.h"

#include <gtest/gtest.h>

#include "config/MiniGame78LevelTable.h"
#include "minigame/testing/BoardTestKit.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame {
namespace test_mg78 {

using namespace boardtest;

int At(int row, int col) { return row * 6 + col; }

// A checkerboard of colours 0 and 3 (no two neighbours alike) with the given cells overwritten.
std::vector<int> Board(const std::map<int, int>& cells) {
  std::vector<int> grids;
  // Row plus column changes parity with every orthogonal step, so neighbours get different
  // colours: cell 0 gets 0, cells 1 and 6 get 3.
  for (int i = 0; i < 36; ++i) grids.push_back((i / 6 + i % 6) % 2 == 0 ? 0 : 3);
  for (const auto& [i, c] : cells) grids[static_cast<std::size_t>(i)] = c;
  return grids;
}

// Level 1: column 3 of colour 1 but for its row 2 (colour 2), the 1 beside it at (2, 2); the
// first two cells hold colours found nowhere else.
std::vector<int> PathBoard() {
  // Swapping (2, 2) with (2, 3) completes column 3, cells 3, 9, 15, 21, 27 and 33, and so joins
  // top to bottom. Cells 21, 27 and 33 are already three alike but stay until a swapped tile
  // belongs to their group.
  return Board({{At(0, 3), 1},
                {At(1, 3), 1},
                {At(2, 3), 2},
                {At(3, 3), 1},
                {At(4, 3), 1},
                {At(5, 3), 1},
                {At(2, 2), 1},
                {At(0, 0), 5},
                {At(0, 1), 6}});
}
// Level 2: swapping (2, 1) and (2, 2) makes an L of 1s and a row of three 2s.
std::vector<int> TwoGroupBoard() {
  // Before the swap neither colour has more than two tiles together. Afterwards 6, 12, 13 hold 1
  // and 14, 15, 16 hold 2, so each swapped tile completes a group of its own.
  return Board({{At(1, 0), 1}, {At(2, 0), 1}, {At(2, 1), 2}, {At(2, 2), 1}, {At(2, 3), 2}, {At(2, 4), 2}});
}

// Builds the same index-to-colour map that Assign makes from a level row.
std::map<int, int> Colours(const std::vector<int>& grids) {
  std::map<int, int> m;
  for (std::size_t i = 0; i < grids.size(); ++i) m[static_cast<int>(i)] = grids[i];
  return m;
}

TEST(MatchBoardRulesTest, NeighboursAreOrthogonalOnly) {
  struct Case {
    int a, b;
    bool adjacent;
  };
  // 5 and 6 are consecutive indices in different rows, 0 and 7 touch at a corner, and 14 and 16
  // are two columns apart.
  const Case cases[] = {{0, 1, true},   {0, 6, true},   {0, 7, false},  {5, 6, false},
                        {14, 15, true}, {14, 20, true}, {14, 16, false}};
  for (const Case& c : cases) EXPECT_EQ(MatchBoardRules::IsAdjacent(c.a, c.b), c.adjacent) << c.a << "," << c.b;
}

TEST(MatchBoardRulesTest, GroupsFollowTheColourAroundCornersAndSkipEmptyCells) {
  std::map<int, int> colours = Colours(TwoGroupBoard());
  std::swap(colours[At(2, 1)], colours[At(2, 2)]);
  struct Case {
    int cell;
    std::size_t size;
  };
  const Case cases[] = {{At(1, 0), 3}, {At(2, 4), 3}, {At(0, 0), 1}};
  for (const Case& c : cases) EXPECT_EQ(MatchBoardRules::Group(colours, c.cell).size(), c.size) << c.cell;
  // (2, 0) is the corner of the L; without it (1, 0) and (2, 1) share no side.
  colours.erase(At(2, 0));
  EXPECT_EQ(MatchBoardRules::Group(colours, At(1, 0)).size(), 1u);  // the L broken by an empty cell
  EXPECT_TRUE(MatchBoardRules::Group(colours, At(2, 0)).empty());
}

// Link looks at empty cells and not at colours, so the 2 at (2, 3) can be removed here without a
// swap.
TEST(MatchBoardRulesTest, OnlyRemovedCellsLinkAndTheirLinksMakeThePath) {
  MatchBoardRules::DSU dsu(36);
  std::map<int, int> colours = Colours(PathBoard());
  std::vector<int> column;
  for (int r = 0; r < 6; ++r) column.push_back(At(r, 3));
  std::vector<int> upper(column.begin(), column.begin() + 3);
  for (int c : upper) colours.erase(c);
  MatchBoardRules::Link(dsu, upper, colours);
  EXPECT_FALSE(MatchBoardRules::PathCleared(dsu));
  EXPECT_NE(dsu.Find(At(2, 3)), dsu.Find(At(3, 3)));  // (3, 3) still holds a tile
  std::vector<int> lower(column.begin() + 3, column.end());
  for (int c : lower) colours.erase(c);
  // Cell 21 finds its neighbour 15 empty from the first round, and that link joins the two halves
  // from 3 down to 33.
  MatchBoardRules::Link(dsu, lower, colours);
  EXPECT_TRUE(MatchBoardRules::PathCleared(dsu));
  // (0, 2) still holds a tile, so it stays outside the path beside it.
  EXPECT_NE(dsu.Find(At(0, 2)), dsu.Find(At(0, 3)));
}

// Tiles of 100 x 100 and a walker 100 wide fix the coordinates the tests expect, and the seven
// state pages cover the colours 0 to 6. The child "top" comes last, to show that tiles are placed
// beneath it.
class MiniGame78DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EliminateElement::RegisterItem();
    platform::ObjectDesc tile;
    tile.width = 100;
    tile.height = 100;
    tile.controllers = {{"state", {"0", "1", "2", "3", "4", "5", "6"}}};
    platform::UIPackage::AddPackage("MiniGame78")->AddComponentDesc("Unit_item", tile);
    platform::ObjectDesc widget = Desc("widget");
    widget.controllers = {{"state", {"playing", "cleared"}}};
    widget.children = {Desc("level", "text"), Desc("role", "component", 0, 0, 100, 150), Desc("top", "component")};
    AddDialog<MiniGame78Dialog>(bed_, "MiniGame78Dialog", widget);
    bed_.Games("78,578,MiniGame78Dialog,0,\n");
    // The quotes keep the commas of a grid inside one CSV field.
    auto list = [](const std::vector<int>& v) {
      std::string s = "\"";
      for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
      return s + "\"";
    };
    player::LoadCsvText(config::MiniGame78LevelTable::Instance(), "ID,grids\nint32,list<int32>\nid,grids\n,\n1," +
                                                                      list(PathBoard()) + "\n2," + list(TwoGroupBoard()) + "\n");
    bed_.LogIn();
  }
  // Level 0 opens PathBoard and level 1 TwoGroupBoard, as Assign adds one to find the row. gtest
  // allows ASSERT only in functions returning void, so a null game is reported here and the caller
  // has to stop.
  std::shared_ptr<MiniGame78Dialog> Open(int level) {
    auto game = Start<MiniGame78Dialog>(bed_, "MiniGame78Dialog", 78, level);
    EXPECT_NE(game, nullptr);
    EXPECT_EQ(game ? game->_elements.size() : 0u, 36u);
    return game;
  }
  // Taps whichever tile holds the cell now; after a swap the same cell number reaches the other
  // tile.
  static void TapCell(MiniGame78Dialog& game, int cell) { Tap(game._elements[static_cast<std::size_t>(cell)]); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame78DialogTest, ASwapFormingNoThreeIsUndoneAfterTheWaitAndTapsWaitForIt) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  EliminateElement* a = game->_elements[0];
  EliminateElement* b = game->_elements[1];
  EXPECT_FLOAT_EQ(b->X(), 334);
  EXPECT_FLOAT_EQ(game->_elements[At(1, 0)]->Y(), 1046);
  EXPECT_EQ(game->widget->GetChildIndex(game->widget->GetChild("top")), game->widget->NumChildren() - 1);
  TapCell(*game, 0);
  TapCell(*game, 7);  // a diagonal: the selection moves
  EXPECT_FALSE(a->IsSelected);
  EXPECT_EQ(game->_selectedElement, game->_elements[7]);
  TapCell(*game, 7);  // the selected tile again: deselected
  EXPECT_EQ(game->_selectedElement, nullptr);
  TapCell(*game, 0);
  // Cells 0 and 1 hold 5 and 6, colours found nowhere else, so this swap cannot form a group.
  TapCell(*game, 1);
  EXPECT_TRUE(game->_mutex);
  EXPECT_EQ(game->_elements[0], b);
  TapCell(*game, 2);  // ignored while the swap resolves
  EXPECT_EQ(game->_selectedElement, nullptr);
  // Just past the 0.3 s wait the board data is back in order, but the tiles have only begun to
  // slide back; their positions are checked after another 0.35 s.
  Advance(bed_, 0.35);
  EXPECT_FALSE(game->_mutex);
  EXPECT_EQ(game->_elements[0], a);
  EXPECT_EQ(a->Index, 0);
  Advance(bed_, 0.35);
  EXPECT_FLOAT_EQ(a->X(), 234);
  EXPECT_FLOAT_EQ(b->X(), 334);
  EXPECT_EQ(game->_gridsColor.size(), 36u);
}

// The L and the row touch at cells 13 and 14, so all six removed cells end up in one linked group.
TEST_F(MiniGame78DialogTest, AnLAndARowGoInOneSwapAndOnlyTheirCellsLink) {
  auto game = Open(1);
  ASSERT_TRUE(game);
  TapCell(*game, At(2, 1));
  TapCell(*game, At(2, 2));
  Advance(bed_, 0.35);
  for (int cell : {At(1, 0), At(2, 0), At(2, 1), At(2, 2), At(2, 3), At(2, 4)}) {
    EXPECT_FALSE(game->_gridsColor.contains(cell)) << cell;
    EXPECT_EQ(game->_elements[static_cast<std::size_t>(cell)], nullptr) << cell;
    EXPECT_EQ(game->_dsu->Find(cell), game->_dsu->Find(At(1, 0))) << cell;
  }
  EXPECT_EQ(game->_gridsColor.size(), 30u);
  EXPECT_NE(game->_dsu->Find(At(0, 0)), game->_dsu->Find(At(1, 0)));
  // A tile next to an empty cell has no neighbour there to swap with.
  TapCell(*game, At(3, 0));
  EXPECT_EQ(game->_selectedElement, game->_elements[At(3, 0)]);
  Advance(bed_, 1.0);
  EXPECT_FALSE(game->_isGameOver);
  // Hidden and shown again: the remaining tiles come back and still take taps.
  game->Hide();
  EXPECT_TRUE(game->_elements.empty());
  game->Show();
  EXPECT_EQ(game->_elements[At(2, 1)], nullptr);
  ASSERT_NE(game->_elements[At(3, 0)], nullptr);
  // This tile was selected before the hide; the selection went with the old tiles, so this tap
  // selects afresh.
  TapCell(*game, At(3, 0));
  EXPECT_EQ(game->_selectedElement, game->_elements[At(3, 0)]);
}

// The swap resolves after 0.3 s and the result is due 0.6 s later. At 0.4 s the win is decided but
// not shown; at 1.0 s the panel is up and the 0.5 s walk back is over.
TEST_F(MiniGame78DialogTest, ClearingTheColumnWinsAndTheResultFollowsLater) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  Advance(bed_, 10.0);
  ASSERT_TRUE(game->_role);
  const float x = game->_role->X();
  // The walker starts at 543 - 100 = 443 and has moved about 21 to the left after 10 s.
  EXPECT_LT(x, 443);  // the walk is under way
  TapCell(*game, At(2, 2));
  TapCell(*game, At(2, 3));
  Advance(bed_, 0.4);
  EXPECT_TRUE(game->_isGameOver);
  EXPECT_EQ(game->_state->SelectedIndex(), 1);
  EXPECT_FALSE(game->_resultPanel->visible());
  Advance(bed_, 0.6);
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  EXPECT_FLOAT_EQ(game->_role->X(), 443);  // walked back to its start
  const auto sent = Sent(bed_);
  ASSERT_EQ(sent.size(), 1u);
  // The report carries 578, the second value of the Games row, and the level counted from 1.
  EXPECT_EQ(sent[0].ID, 578);
  EXPECT_EQ(sent[0].Level, 1);
}

TEST_F(MiniGame78DialogTest, TheWalkEndsTheLevelAsALossAtThreeHundredSeconds) {
  auto game = Open(1);
  ASSERT_TRUE(game);
  // The walker arrives after about 253 s, yet the level must run on until the full 300 s have been
  // counted.
  for (int s = 0; s < 299; ++s) bed_.Loop().Player().Step(1.0);
  EXPECT_FALSE(game->_isGameOver);
  EXPECT_FLOAT_EQ(game->_role->X(), -100);  // the walker's line ended before its time
  EXPECT_NEAR(game->_role->Y(), 537, 0.01);
  bed_.Loop().Player().Step(1.0);
  Advance(bed_, 0.1);
  EXPECT_TRUE(game->_isGameOver);
  Advance(bed_, 0.6);
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  // A loss is shown but not reported.
  EXPECT_TRUE(Sent(bed_).empty());
}

// Close falls between the decided win and its panel, so the pending result and the walk back must
// both be dropped.
TEST_F(MiniGame78DialogTest, ClosedDuringTheEndingShowsReportsAndMovesNothing) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  Advance(bed_, 1.0);
  TapCell(*game, At(2, 2));
  TapCell(*game, At(2, 3));
  Advance(bed_, 0.4);
  ASSERT_TRUE(game->_isGameOver);
  // Held separately so the panel can still be examined after Close.
  const auto panel = KeepPanel(*game);
  game->Close();
  EXPECT_EQ(game->RunningTweens(), 0);
  // Goes past the moment at which the panel and the report would have been due.
  Advance(bed_, 1.0);
  EXPECT_FALSE(panel->Visible());
  EXPECT_TRUE(Sent(bed_).empty());
}

}  // namespace test_mg78
}  // namespace minigame
