// The gravity snake's rules on their own: the edge cases of a move as one table, growth, falls,
// the timing of a won or lost level, the trapped test, and both built-in levels walked move by
// move.
#include "minigame/arcade/snake/MiniGame68Logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/LogCapture.h"

namespace minigame::mg68 {
namespace test_mg68_logic {

using Cells = std::vector<GridPos>;

// Lists the snake's cells head first, the order the expected bodies are written in. CurrentSnake()
// is dereferenced unchecked, so a level has to be built before this is called.
Cells Body(const MiniGame68Logic& logic) {
  Cells out;
  for (const SnakeSegment& s : logic.CurrentSnake()->body) out.emplace_back(s.x, s.y);
  return out;
}

// Every letter other than U, D and L counts as Right, so a mistyped move string still plays.
Direction Dir(char c) {
  switch (c) {
    case 'U':
      return Direction::Up;
    case 'D':
      return Direction::Down;
    case 'L':
      return Direction::Left;
    default:
      return Direction::Right;
  }
}

// Each move tried, then its slide run to the end in frames of 50 ms; "1" for an accepted move,
// "0" for a refused one.
std::string Play(MiniGame68Logic& logic, const std::string& moves) {
  std::string accepted;
  for (char c : moves) {
    accepted += logic.TryMoveSnake(Dir(c)) ? '1' : '0';
    // A move's outcome is applied when its slide ends, so the slide has to finish before the next
    // letter. 40 frames of 0.05 s are 2 s, well over the 0.5 s of a fall; the cap keeps a slide
    // that does not end from hanging the test.
    for (int i = 0; i < 40 && logic.IsAnimating(); ++i) logic.UpdateAnimation(0.05f);
  }
  return accepted;
}

// A w x h map with solid row 0 and the snake flat at `start`.
LevelConfig Floor(int w, int h, GridPos start, int length, std::vector<GridPos> apples) {
  LevelConfig level;
  level.mapWidth = w;
  level.mapHeight = h;
  level.startPosition = start;
  level.finishPosition = start;
  level.initialSnakeLength = length;
  // Height 1 in row 0 is solid because 1 > 0, which leaves row 1 as the lowest row a snake can lie
  // on.
  for (int x = 0; x < w; ++x) level.terrainHeights[{x, 0}] = 1;
  for (GridPos p : apples) level.apples.emplace_back(p, p.y);
  return level;
}

class MiniGame68LogicTest : public ::testing::Test {
 protected:
  // Each call adds another handler to OnGameComplete. The tests that read results_ therefore call
  // this once, while the table, which restarts the level for each case, looks at moves and bodies
  // only.
  void Start(LevelConfig level) {
    logic_.InitLevelConfig(std::move(level));
    logic_.SetGameAreaSize(880, 1920);
    logic_.StartGame();
    logic_.OnGameComplete.Add([this](bool won) { results_.push_back(won); });
  }
  void StartBuiltIn(int number) {
    Start(number == 1 ? MiniGame68GameConfig::CreateLevel2() : MiniGame68GameConfig::CreateDefaultLevel());
  }
  // A logic of its own instead of Instance(): gtest builds a new fixture for each test, so no
  // level or handler carries over.
  MiniGame68Logic logic_;
  std::vector<bool> results_;
};

TEST_F(MiniGame68LogicTest, MoveRulesAsOneTable) {
  struct Case {
    const char* what;
    LevelConfig level;
    std::string before;  // moves played first, each accepted
    char move;
    bool accepted;
    Cells body;  // after the move and its fall
  };
  const LevelConfig first = MiniGame68GameConfig::CreateDefaultLevel();
  const LevelConfig second = MiniGame68GameConfig::CreateLevel2();
  // Some rows worked out: a new snake of two on row 1 reaches row 1 + 2 - 1 = 2. In the tail case
  // "UL" leaves the tail on (2, 1), right below the head, and that cell still refuses the move.
  // The last fall of the second level starts from (10, 3) and (10, 2) and stops after 20 rows, the
  // value of MaxGravityIterations, hence rows -17 and -18.
  const Case cases[] = {
      {"the reach of a new snake is row 2", first, "", 'U', true, {{2, 2}, {2, 1}}},
      {"row 3 is out of reach until the snake grows", first, "U", 'U', false, {{2, 2}, {2, 1}}},
      {"back onto the neck", first, "R", 'L', false, {{3, 1}, {2, 1}}},
      {"into terrain", first, "", 'D', false, {{2, 1}, {1, 1}}},
      {"the tail's cell although the tail would move on",
       Floor(6, 6, {3, 1}, 4, {{5, 5}}),
       "UL",
       'D',
       false,
       {{2, 2}, {3, 2}, {3, 1}, {2, 1}}},
      {"an apple with the old tail free grows there", first, "RR", 'R', true, {{5, 1}, {4, 1}, {3, 1}}},
      {"off a ledge the snake falls to the terrain", second, "R", 'R', true, {{8, 1}, {7, 1}}},
      {"one segment on the top ledge holds the snake", second, "", 'R', true, {{7, 11}, {6, 11}}},
      {"off the map through the bottom", second, "RRURR", 'U', true, {{10, -17}, {10, -18}}},
      {"out of the map sideways", Floor(3, 3, {2, 1}, 2, {{0, 2}}), "", 'R', false, {{2, 1}, {1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.level);
    ASSERT_EQ(Play(logic_, c.before), std::string(c.before.size(), '1'));
    // The slide is left unplayed on purpose: cells, growth and fall are settled inside
    // TryMoveSnake, and only the display positions lag behind.
    EXPECT_EQ(logic_.TryMoveSnake(Dir(c.move)), c.accepted);
    EXPECT_EQ(Body(logic_), c.body);
  }
}

TEST_F(MiniGame68LogicTest, ReachCountsFromTheLowestSupportedSegment) {
  StartBuiltIn(0);
  EXPECT_EQ(logic_.CalculateMaxReachableHeight(), 2);
  ASSERT_EQ(Play(logic_, "RRRRR"), "11111");  // three apples eaten: five segments on row 1
  EXPECT_EQ(logic_.CurrentSnake()->Length(), 5);
  // Row 1 + 5 segments - 1 = 5, so each apple eaten on the floor raises the reach by one row.
  EXPECT_EQ(logic_.CalculateMaxReachableHeight(), 5);
  EXPECT_EQ(logic_.ApplesLeft(), 4);
}

TEST_F(MiniGame68LogicTest, TheWinComesWhenTheSlideEnds) {
  Start(Floor(5, 4, {2, 1}, 2, {{3, 1}}));
  ASSERT_TRUE(logic_.TryMoveSnake(Direction::Right));
  EXPECT_EQ(logic_.CurrentState(), GameState::Playing);
  // 0.25 s is short of MoveDuration (0.3 s); the next 0.06 s make 0.31 s and end the slide. Until
  // then the state stays Playing although the last apple is already gone.
  logic_.UpdateAnimation(0.25f);
  EXPECT_TRUE(results_.empty());
  logic_.UpdateAnimation(0.06f);
  EXPECT_EQ(results_, std::vector<bool>{true});
  EXPECT_EQ(logic_.CurrentState(), GameState::Victory);
  EXPECT_FALSE(logic_.TryMoveSnake(Direction::Right));
}

TEST_F(MiniGame68LogicTest, ALastAppleWithASegmentOutsideWinsAfterTheLongSlide) {
  core::LogCapture log;
  // The body is (0, 1), (-1, 1), (-2, 1). After the move the old tail cell (-2, 1) lies outside,
  // and so do the neighbours of (-1, 1) except (0, 1), which the snake itself covers. Growth finds
  // no cell, a warning is logged and the length stays 3.
  Start(Floor(4, 4, {0, 1}, 3, {{1, 1}}));  // the body starts left of the map
  ASSERT_TRUE(logic_.TryMoveSnake(Direction::Right));
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "no free cell for the new tail"), 1u);
  EXPECT_EQ(logic_.CurrentSnake()->Length(), 3);
  // 0.45 s would already end a normal move of 0.3 s; the segment outside makes this slide last
  // FallDuration, 0.5 s. The eaten last apple still decides the outcome, a win.
  logic_.UpdateAnimation(0.45f);
  EXPECT_TRUE(results_.empty());
  logic_.UpdateAnimation(0.06f);
  EXPECT_EQ(results_, std::vector<bool>{true});
}

TEST_F(MiniGame68LogicTest, FallingOutIsLostAfterHalfASecond) {
  StartBuiltIn(1);
  ASSERT_EQ(Play(logic_, "RRURR"), "11111");
  ASSERT_TRUE(logic_.TryMoveSnake(Direction::Up));
  // Past the 0.3 s of a plain move but short of the 0.5 s of a fall, so the loss is still pending
  // here.
  logic_.UpdateAnimation(0.45f);
  EXPECT_TRUE(results_.empty());
  logic_.UpdateAnimation(0.06f);
  EXPECT_EQ(results_, std::vector<bool>{false});
  EXPECT_EQ(logic_.CurrentState(), GameState::Failed);
}

// With no apples to eat the level still begins as Playing and accepts a move; the win arrives with
// that move's slide.
TEST_F(MiniGame68LogicTest, ALevelWithoutApplesIsWonByTheFirstMove) {
  Start(Floor(5, 4, {2, 1}, 2, {}));
  EXPECT_EQ(Play(logic_, "R"), "1");
  EXPECT_EQ(results_, std::vector<bool>{true});
}

TEST_F(MiniGame68LogicTest, NoDirectionOpenLosesAtTheEndOfTheSlide) {
  StartBuiltIn(0);
  ASSERT_EQ(Play(logic_, "RRRRRUR"), "1111111");
  EXPECT_TRUE(results_.empty());
  // The head goes from (8, 2) to (8, 1): the neck is above it, its own body at (7, 1) to the left,
  // and the other two sides are closed as well.
  ASSERT_TRUE(logic_.TryMoveSnake(Direction::Down));
  // The query alone reports the trap at once; the loss it leads to waits for the slide, so
  // results_ is still empty.
  EXPECT_TRUE(logic_.IsSnakeTrapped());
  EXPECT_TRUE(results_.empty());
  for (int i = 0; i < 10 && logic_.IsAnimating(); ++i) logic_.UpdateAnimation(0.05f);
  EXPECT_EQ(results_, std::vector<bool>{false});
  EXPECT_EQ(Body(logic_), (Cells{{8, 1}, {8, 2}, {7, 2}, {7, 1}, {6, 1}}));
  // Over: neither moves nor the trapped test change anything.
  logic_.CheckTrappedImmediately();
  EXPECT_EQ(results_.size(), 1u);
}

TEST_F(MiniGame68LogicTest, TheFirstLevelWalkedToItsWin) {
  StartBuiltIn(0);
  const std::string moves = "RRRRRURRRUUUUULLLLUUUUUUU";
  // Checkpoints of the walk: the body after the move of that index.
  const std::vector<std::pair<std::size_t, Cells>> checks = {
      {4, {{7, 1}, {6, 1}, {5, 1}, {4, 1}, {3, 1}}},
      {8, {{10, 2}, {9, 2}, {8, 2}, {7, 2}, {7, 1}}},
      {13, {{10, 7}, {10, 6}, {10, 5}, {10, 4}, {10, 3}, {10, 2}, {9, 2}}},
      {16, {{7, 6}, {8, 6}, {9, 6}, {10, 6}, {10, 5}, {10, 4}, {10, 3}, {10, 2}}},
      {22, {{6, 6}, {6, 5}, {6, 4}, {6, 3}, {6, 2}, {6, 1}, {7, 1}, {8, 1}}},
  };
  std::size_t next = 0;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    ASSERT_EQ(Play(logic_, std::string(1, moves[i])), "1") << "move " << i;
    if (next < checks.size() && checks[next].first == i) {
      EXPECT_EQ(Body(logic_), checks[next].second) << "move " << i;
      ++next;
    }
    // An early win or loss would show here at the move that caused it; the last move is left out
    // because it ends the level.
    if (i + 1 < moves.size()) {
      EXPECT_TRUE(results_.empty()) << "move " << i;
    }
  }
  EXPECT_EQ(results_, std::vector<bool>{true});
  EXPECT_EQ(logic_.ApplesLeft(), 0);
  // Two segments at the start plus one for each of the seven apples.
  EXPECT_EQ(logic_.CurrentSnake()->Length(), 9);
}

TEST_F(MiniGame68LogicTest, TheSecondLevelWalkedMoveByMove) {
  StartBuiltIn(1);
  EXPECT_EQ(logic_.MapWidth(), 22);
  EXPECT_EQ(logic_.ApplesLeft(), 135);
  ASSERT_NE(logic_.GetCell(13, 5), nullptr);
  EXPECT_TRUE(logic_.GetCell(13, 5)->hasApple);
  EXPECT_TRUE(logic_.GetCell(4, 9)->isFinishPoint);
  EXPECT_EQ(logic_.GetCell(4, 9)->height, 0);
  // The two refusals are L, back onto the neck, and D, into the terrain under (12, 2). Both leave
  // the body as it was, so the walk goes on from the same cells.
  EXPECT_EQ(Play(logic_, "RRLURRRRDU"), "1101111101");
  EXPECT_EQ(Body(logic_), (Cells{{12, 3}, {12, 2}}));
  EXPECT_EQ(logic_.ApplesLeft(), 135);
  EXPECT_TRUE(results_.empty());
}

TEST_F(MiniGame68LogicTest, InitLevelPicksTheSecondLayoutOnlyForOne) {
  // One logic takes all four numbers in turn, so going from 1 to 2 also shows that a new level
  // replaces the old map.
  for (int n : {0, 1, 2, 7}) {
    logic_.InitLevel(n);
    EXPECT_EQ(logic_.MapWidth(), n == 1 ? 22 : 14) << n;
    EXPECT_EQ(logic_.CurrentState(), GameState::Ready) << n;
    EXPECT_FALSE(logic_.TryMoveSnake(Direction::Right)) << "not started: " << n;
  }
}

TEST(MiniGame68HelperTest, DirectionsGesturesAndBounds) {
  EXPECT_TRUE(MiniGame68Helper::IsOppositeDirection(Direction::Up, Direction::Down));
  EXPECT_TRUE(MiniGame68Helper::IsOppositeDirection(Direction::Right, Direction::Left));
  EXPECT_FALSE(MiniGame68Helper::IsOppositeDirection(Direction::Up, Direction::Left));
  EXPECT_FALSE(MiniGame68Helper::IsOppositeDirection(Direction::Up, std::nullopt));
  struct Swipe {
    float dx, dy;
    std::optional<Direction> d;
  };
  // The swipe's straight length counts: (20, 20) is about 28.3 and too short for 30, (25, 25)
  // about 35.4 and long enough. Equal parts go to the vertical direction, and y grows downward, so
  // a positive dy is Down.
  const Swipe swipes[] = {
      {29, 0, std::nullopt},    {20, 20, std::nullopt},  {30, 0, Direction::Right}, {-40, 10, Direction::Left},
      {0, 40, Direction::Down}, {0, -40, Direction::Up}, {25, 25, Direction::Down}, {-25, -25, Direction::Up},
  };
  for (const Swipe& s : swipes)
    EXPECT_EQ(MiniGame68Helper::GestureToDirection(100, 100, 100 + s.dx, 100 + s.dy, 30), s.d) << s.dx << "," << s.dy;
  Snake snake;
  snake.Initialize(0, 0, 2);
  // The second segment lies on (-1, 0), left of the map, which is enough to be out of bounds. A
  // missing snake counts as inside.
  EXPECT_FALSE(MiniGame68Helper::IsSnakeInBounds(&snake, 3, 3));
  EXPECT_TRUE(MiniGame68Helper::IsSnakeInBounds(nullptr, 3, 3));
  const auto [x, y] = MiniGame68Helper::GridToScreenPositionFixed(2, 1, 14, 12, 880, 1920);
  // The margins centre the grid: (880 - 14 * 58) / 2 = 34 and (1920 - 12 * 58) / 2 = 612. Row 1
  // from the bottom of 12 rows is 10 rows below the top one.
  EXPECT_FLOAT_EQ(x, 34 + 58 * 2);
  EXPECT_FLOAT_EQ(y, 612 + 58 * 10);
}

TEST(MiniGame68LogicNoLevelTest, InitializeWithoutALevelLogsAndKeepsItsState) {
  core::LogCapture log;
  // A separate object is needed here, since Instance() may already hold a level from another test.
  MiniGame68Logic logic;
  logic.InitializeGame();
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[MiniGame68] InitializeGame: no level"), 1u);
  EXPECT_EQ(logic.CurrentSnake(), nullptr);
  EXPECT_EQ(logic.MapWidth(), 0);
}

}  // namespace test_mg68_logic
}  // namespace minigame::mg68
