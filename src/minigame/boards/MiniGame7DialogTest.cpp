// Maze hunt tapped through the toolkit stand-in against the local game server: the moves and
// walls of the fixed maze, the kills and the one report of the third.
#include "minigame/boards/MiniGame7Dialog.h"

#include <gtest/gtest.h>

#include "config/MiniGame7LevelTable.h"
#include "minigame/testing/BoardTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame {
namespace test_mg7 {

using namespace boardtest;

// The cases pair each tested edge with its neighbour: row 19 is the last and 20 is out, column 8
// is the last and 9 is out. Cells 0,0 and 4,3 lie inside the maze but are walls.
TEST(MiniGame7MazeTest, MovesEnterFloorInsideTheMazeOnly) {
  struct Case {
    int row, col;
    bool can;
  };
  const Case cases[] = {{0, 1, true}, {0, 0, false}, {-1, 1, false}, {20, 2, false}, {19, 2, true},
                        {1, 8, true}, {1, 9, false}, {3, -1, false}, {4, 3, false},  {15, 0, true}};
  for (const Case& c : cases)
    EXPECT_EQ(MiniGame7Maze::CanEnter(MiniGame7Maze::kStart, c.row, c.col), c.can) << c.row << "," << c.col;
}

// Builds a dialog with the child names InitComponent looks up and a level table of two rows, then
// logs in. Tests open level 0 for row 1 and level 1 for row 2.
class MiniGame7DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ObjectDesc widget = Desc("widget");
    // The hero is given a size of 98 by 98 because SetHeroPos adds half of it, which is the 49 in
    // the expected positions.
    widget.children = {Desc("level", "text"),     Desc("btnUp", "button"),    Desc("btnDown", "button"),
                       Desc("btnLeft", "button"), Desc("btnRight", "button"), Desc("hero", "loader", 0, 0, 98, 98),
                       Desc("enemy1", "loader"),  Desc("enemy2", "loader"),   Desc("enemy3", "loader")};
    AddDialog<MiniGame7Dialog>(bed_, "MiniGame7Dialog", widget);
    // The 507 in this row is the ID the win report is expected to carry.
    bed_.Games("7,507,MiniGame7Dialog,0,\n");
    // Level 1: the hero starts on enemy 1, enemies 2 and 3 to its right; level 2 at the top.
    player::LoadCsvText(config::MiniGame7LevelTable::Instance(),
                        "ID,HeroPos,EnemyPos1,EnemyPos2,EnemyPos3\nint32,list<int32>,list<int32>,list<int32>,list<int32>\n"
                        "id,hero,e1,e2,e3\n,,,,\n"
                        "1,\"3,4\",\"3,4\",\"3,5\",\"3,6\"\n2,\"0,1\",\"15,0\",\"15,1\",\"15,2\"\n");
    bed_.LogIn();
  }
  MiniGameTestBed bed_;
};

// Walks back and forth along row 3 so that every enemy is met, one cleared cell is crossed again,
// and moves continue after the win.
TEST_F(MiniGame7DialogTest, KillsCountOnceEachAndTheThirdReportsOnce) {
  auto game = Start<MiniGame7Dialog>(bed_, "MiniGame7Dialog", 7, 0);
  ASSERT_TRUE(game);
  // The hero starts at row 3, column 4, so X is 49 + 392 = 441 and Y is 49 + 294 = 343.
  EXPECT_FLOAT_EQ(game->_hero->X(), 49 + 4 * 98);
  EXPECT_FLOAT_EQ(game->_hero->Y(), 49 + 3 * 98);
  EXPECT_FLOAT_EQ(game->_enemy[1]->X(), 5 * 98);  // enemies stand at the cell corner
  EXPECT_EQ(game->killCount, 0);                  // on enemy 1 from the start: not killed
  EXPECT_EQ(game->_enemy[0]->Url(), MiniGame7Dialog::kEnemyUrl);
  struct Step {
    platform::GButton* button;
    int kills;
    const char* what;
  };
  // The columns visited are 5, 4, 5, 6, 5, 6. Enemy 1 falls only on the second step, when the hero
  // returns to its start cell, and the third step finds floor where enemy 2 stood.
  const Step steps[] = {
      {game->_btnRight, 1, "onto enemy 2"},          {game->_btnLeft, 2, "back onto enemy 1"},
      {game->_btnRight, 2, "onto the cleared cell"}, {game->_btnRight, 3, "onto enemy 3: the win"},
      {game->_btnLeft, 3, "after the win"},          {game->_btnRight, 3, "the cleared cell again"},
  };
  for (const Step& s : steps) {
    ASSERT_TRUE(s.button->FireClick()) << s.what;
    EXPECT_EQ(game->killCount, s.kills) << s.what;
  }
  for (auto* enemy : game->_enemy) EXPECT_EQ(enemy->Url(), MiniGame7Dialog::kCorpseUrl);
  // The last step went right, which undoes the -1 left by the step before it.
  EXPECT_EQ(game->initScaleX, 1);
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = Sent(bed_);
  // Two more moves followed the third kill, so a single entry shows that they sent no further
  // report.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 507);
  // The dialog was opened with level 0, and the report is expected to count from 1.
  EXPECT_EQ(sent[0].Level, 1);
}

// Uses the level whose enemies all stand in row 15, away from every cell the cases touch, so the
// kill count must still be 0 at the end.
TEST_F(MiniGame7DialogTest, ArrowsIntoWallsOrOutOfTheMazeDoNothing) {
  auto game = Start<MiniGame7Dialog>(bed_, "MiniGame7Dialog", 7, 1);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->initX, 0);
  EXPECT_EQ(game->initY, 1);
  struct Case {
    int row, col;
    platform::GButton* button;
    int wantRow, wantCol, scaleX, scaleY;
  };
  // A blocked arrow must leave the scales alone as well as the position. Where the move succeeds,
  // only the scale of its own axis follows the direction: up from 2,8 gives scaleY -1, left from
  // 3,5 gives scaleX -1.
  const Case cases[] = {
      {0, 1, game->_btnUp, 0, 1, 1, 1},     // row 0: up does nothing
      {0, 1, game->_btnLeft, 0, 1, 1, 1},   // a wall
      {1, 8, game->_btnRight, 1, 8, 1, 1},  // column 8: right does nothing
      {1, 8, game->_btnDown, 2, 8, 1, 1},   {2, 8, game->_btnUp, 1, 8, 1, -1},
      {19, 2, game->_btnDown, 19, 2, 1, 1},  // the last row
      {3, 5, game->_btnLeft, 3, 4, -1, 1},
  };
  for (const Case& c : cases) {
    // The hero is put on the cell directly, without SetHeroPos, so the cases don't depend on a
    // walkable path between them. Resetting both scales means a -1 seen afterwards comes from this
    // click.
    game->initX = c.row;
    game->initY = c.col;
    game->initScaleX = game->initScaleY = 1;
    ASSERT_TRUE(c.button->FireClick());
    EXPECT_EQ(game->initX, c.wantRow) << c.row << "," << c.col;
    EXPECT_EQ(game->initY, c.wantCol) << c.row << "," << c.col;
    EXPECT_EQ(game->initScaleX, c.scaleX) << c.row << "," << c.col;
    EXPECT_EQ(game->initScaleY, c.scaleY) << c.row << "," << c.col;
  }
  EXPECT_EQ(game->killCount, 0);
  // The game's own back button closes without the exit event.
  ASSERT_TRUE(game->_btnBack->FireClick());
  EXPECT_TRUE(game->IsClosed());
  for (const std::string& e : bed_.MiniGameEvents()) EXPECT_EQ(e.back(), '0') << e;
}

}  // namespace test_mg7
}  // namespace minigame
