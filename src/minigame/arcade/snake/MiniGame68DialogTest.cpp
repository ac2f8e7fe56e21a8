// The gravity snake drawn and played through the toolkit stand-in against the local game
// server: the map's blocks and apples, the parts' slides, growth and facings, the swipes, the
// move queue and its pacing, and a won first level reported as level 1.
#include "minigame/arcade/snake/MiniGame68Dialog.h"

#include <gtest/gtest.h>

#include "minigame/testing/ArcadeTestKit.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"

namespace minigame::mg68 {
namespace test_mg68_dialog {

using namespace minigame::arcadetest;

// The order of the pages matters: PagesFollowTheFacing compares SelectedIndex with the numeric
// value of SnakeDirection, so "down" has to stay at index 2 and "upLeft" at index 7. Head and tail
// have the four sides; the body adds four corners.
void AddSnakePackage() {
  RegisterMiniGame68Items();
  auto pkg = platform::UIPackage::AddPackage("MiniGame68");
  // An empty page list leaves the item without a "direction" controller, as for the block and the
  // apple.
  auto item = [&pkg](const char* name, std::vector<std::string> pages) {
    platform::ObjectDesc d;
    d.width = 58;
    d.height = 58;
    if (!pages.empty()) d.controllers = {{"direction", pages}};
    pkg->AddComponentDesc(name, d);
  };
  item("TerrainBlock", {});
  item("Apple", {});
  item("SnakeHead", {"up", "right", "down", "left"});
  item("SnakeTail", {"up", "right", "down", "left"});
  item("SnakeBody", {"up", "right", "down", "left", "upRight", "downRight", "downLeft", "upLeft"});
}

// terrain maps a cell to its height, and a cell is solid when that height exceeds its row: {{2,
// 0}, 1} is floor, {{2, 5}, 3} is not solid. The snake keeps the length from LevelConfig's
// constructor unless a test changes it.
LevelConfig Level(int w, int h, GridPos start, std::map<GridPos, int> terrain, std::vector<GridPos> apples) {
  LevelConfig level;
  level.mapWidth = w;
  level.mapHeight = h;
  level.startPosition = start;
  level.terrainHeights = std::move(terrain);
  for (GridPos p : apples) level.apples.emplace_back(p, p.y);
  return level;
}

class MiniGame68RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddSnakePackage();
    area_->SetSize(880, 1920);
  }
  // InitLevelConfig comes first because it creates the snake that SetGameAreaSize then places on
  // the screen. Without StartGame the state stays Ready and TryMoveSnake refuses. With the
  // subscriptions in place a move is already drawn when TryMoveSnake returns.
  void Start(LevelConfig level) {
    logic_.InitLevelConfig(std::move(level));
    logic_.SetGameAreaSize(area_->Width(), area_->Height());
    logic_.StartGame();
    map_.Initialize();
    snake_.Initialize();
    logic_.OnSnakeMoved.Add([this](const Snake& s) { snake_.UpdateSnakeRender(&s); });
    logic_.OnAppleEaten.Add([this](GridPos p) { map_.RemoveApple(p); });
  }
  // 880 and 1920 repeat the size SetUp gives area_; if one changes without the other, the expected
  // positions no longer match.
  std::pair<float, float> At(int x, int y) const {
    return MiniGame68Helper::GridToScreenPositionFixed(x, y, logic_.MapWidth(), logic_.MapHeight(), 880, 1920);
  }
  // The order of the members counts: both renderers are built from area_ and logic_, so these two
  // have to be declared before them.
  std::shared_ptr<platform::GComponent> area_ = std::make_shared<platform::GComponent>("gameArea");
  MiniGame68Logic logic_;
  MiniGame68MapRenderer map_{area_.get(), &logic_};
  MiniGame68SnakeRenderer snake_{area_.get(), &logic_};
};

// The snake starts on (3, 1) and (2, 1), so a single move to the right reaches the apple on (4,
// 1).
TEST_F(MiniGame68RendererTest, BlocksForEveryHeightApplesOnlyOnFreeCellsInLayers) {
  // (2, 5) has height 3: drawn, yet not solid; the apple on solid (1, 0) is never drawn.
  Start(Level(5, 6, {3, 1}, {{{0, 0}, 1}, {{1, 0}, 1}, {{2, 0}, 1}, {{3, 0}, 1}, {{4, 0}, 1}, {{2, 5}, 3}},
              {{1, 0}, {4, 1}, {0, 3}}));
  EXPECT_EQ(map_.Terrain().size(), 6u);
  ASSERT_TRUE(map_.Terrain().count({2, 5}));
  EXPECT_EQ(map_.Terrain().at({2, 5})->terrainHeight, 3);
  EXPECT_EQ(map_.Apples().size(), 2u);
  EXPECT_FALSE(map_.Apples().count({1, 0}));
  const auto [ax, ay] = At(4, 1);
  EXPECT_FLOAT_EQ(map_.Apples().at({4, 1})->X(), ax);
  EXPECT_FLOAT_EQ(map_.Apples().at({4, 1})->Y(), ay);
  // Bottom to top: six blocks, two apples, the tail, the head.
  ASSERT_EQ(area_->NumChildren(), 10);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(dynamic_cast<MiniGame68TerrainBlock*>(area_->GetChildAt(i))) << i;
  EXPECT_TRUE(dynamic_cast<MiniGame68Apple*>(area_->GetChildAt(6)));
  EXPECT_TRUE(dynamic_cast<MiniGame68SnakeTail*>(area_->GetChildAt(8)));
  EXPECT_TRUE(dynamic_cast<MiniGame68SnakeHead*>(area_->GetChildAt(9)));
  // Eating (4, 1) removes its apple; disposing empties the playfield.
  ASSERT_TRUE(logic_.TryMoveSnake(Direction::Right));
  EXPECT_FALSE(map_.Apples().count({4, 1}));
  map_.Dispose();
  snake_.Dispose();
  EXPECT_EQ(area_->NumChildren(), 0);
  EXPECT_FALSE(map_.IsInitialized());
}

TEST_F(MiniGame68RendererTest, OnlyTheHeadSlidesOnAFlatMoveAndAFallSlidesEveryPart) {
  std::map<GridPos, int> terrain;
  for (int x = 0; x < 4; ++x) terrain[{x, 0}] = 1;
  // The apple far away on (7, 5) keeps applesLeft above zero. Without it the first finished slide
  // would win the level and the later moves would be refused.
  Start(Level(8, 6, {2, 1}, terrain, {{7, 5}}));
  ASSERT_TRUE(logic_.TryMoveSnake(Direction::Right));  // (3, 1), (2, 1)
  const auto [x2, y1] = At(2, 1);
  const auto [x3, unused] = At(3, 1);
  EXPECT_FLOAT_EQ(snake_.Part(0)->X(), x2);  // the head starts where the old head stood
  EXPECT_FLOAT_EQ(snake_.Part(1)->X(), x2);  // the next part jumps at once
  // Half of the move's 0.3 s, so the head is expected midway between the two cells; the second
  // call completes the slide.
  logic_.UpdateAnimation(0.15f);
  EXPECT_NEAR(snake_.Part(0)->X(), (x2 + x3) / 2, 0.01);
  logic_.UpdateAnimation(0.15f);
  EXPECT_NEAR(snake_.Part(0)->X(), x3, 0.01);
  EXPECT_FLOAT_EQ(snake_.Part(0)->Y(), y1);
  EXPECT_FALSE(logic_.IsAnimating());
  // Up to (3, 2), then right onto (4, 2): nothing below, the snake falls out of the map.
  ASSERT_TRUE(logic_.TryMoveSnake(Direction::Up));
  // Lets the slide up finish, so that the next move starts from parts at rest. Ten steps of 0.05 s
  // are more than one slide takes.
  for (int i = 0; i < 10 && logic_.IsAnimating(); ++i) logic_.UpdateAnimation(0.05f);
  // The cells become (4, 2) and (3, 2) with no solid cell beneath, and gravity lowers both to (4,
  // 1) and (3, 1), where the floor at (3, 0) carries the snake.
  ASSERT_TRUE(logic_.TryMoveSnake(Direction::Right));
  const float neckStart = snake_.Part(1)->Y();
  logic_.UpdateAnimation(0.25f);  // half of the 0.5 s fall
  // Screen y grows downwards, so a larger Y means that the neck is dropping too, not just the
  // head.
  EXPECT_GT(snake_.Part(1)->Y(), neckStart);
}

// The move eats the apple on (3, 1); the one on (5, 3) stays, so the level isn't won. The snake
// grows from two parts to three.
TEST_F(MiniGame68RendererTest, GrowingRebuildsThePartsWithTheNewTailAtRest) {
  std::map<GridPos, int> terrain;
  for (int x = 0; x < 6; ++x) terrain[{x, 0}] = 1;
  Start(Level(6, 4, {2, 1}, terrain, {{3, 1}, {5, 3}}));
  ASSERT_EQ(snake_.PartCount(), 2);
  // A weak pointer doesn't keep the old head alive, so the check below can accept either a
  // destroyed part or one that is disposed but still held elsewhere.
  const std::weak_ptr<platform::GObject> oldHead = snake_.Part(0)->shared_from_this();
  ASSERT_TRUE(logic_.TryMoveSnake(Direction::Right));
  ASSERT_EQ(snake_.PartCount(), 3);
  EXPECT_TRUE(oldHead.expired() || oldHead.lock()->IsDisposed());
  EXPECT_TRUE(dynamic_cast<MiniGame68SnakeBody*>(snake_.Part(1)));
  EXPECT_TRUE(dynamic_cast<MiniGame68SnakeTail*>(snake_.Part(2)));
  // (1, 1) is the cell the old tail left. It has floor beneath it and is free again, so the new
  // tail goes there without a slide.
  const auto [tx, ty] = At(1, 1);
  EXPECT_FLOAT_EQ(snake_.Part(2)->X(), tx);
  EXPECT_FLOAT_EQ(snake_.Part(2)->Y(), ty);
  // The last child is drawn on top, so the head has to stay above the parts created with it.
  EXPECT_EQ(area_->GetChildIndex(snake_.Part(0)), area_->NumChildren() - 1);
}

TEST(MiniGame68FacingTest, PartsFaceAlongTheBodyAndCornersNameTheirNeighbours) {
  // body lists the cells from head to tail, and index picks the part whose facing is checked.
  struct Case {
    std::vector<GridPos> body;
    int index;
    SnakeDirection facing;
  };
  // Straight parts point along the body towards the tail end: a head with its neck below faces
  // Down, and a tail whose neighbour is on the right faces Left. A corner is named after the two
  // sides its neighbours are on, whichever comes first in the body. A lone segment faces Right.
  const Case cases[] = {
      {{{2, 2}, {2, 1}}, 0, SnakeDirection::Down},  // neck below the head
      {{{2, 1}, {1, 1}}, 0, SnakeDirection::Left},
      {{{2, 1}, {1, 1}}, 1, SnakeDirection::Left},
      {{{1, 1}, {2, 1}}, 1, SnakeDirection::Right},
      {{{1, 2}, {1, 1}, {1, 0}}, 1, SnakeDirection::Down},
      {{{1, 2}, {1, 1}, {2, 1}}, 1, SnakeDirection::UpRight},  // neighbours above and right
      {{{2, 1}, {1, 1}, {1, 2}}, 1, SnakeDirection::UpRight},
      {{{1, 2}, {1, 1}, {0, 1}}, 1, SnakeDirection::UpLeft},
      {{{1, 0}, {1, 1}, {2, 1}}, 1, SnakeDirection::DownRight},
      {{{1, 0}, {1, 1}, {0, 1}}, 1, SnakeDirection::DownLeft},
      {{{3, 3}}, 0, SnakeDirection::Right},
  };
  for (const Case& c : cases) {
    Snake snake;
    for (std::size_t i = 0; i < c.body.size(); ++i) snake.body.emplace_back(c.body[i].x, c.body[i].y, static_cast<int>(i));
    EXPECT_EQ(MiniGame68SnakeRenderer::CalculateSegmentDirection(snake, c.index), c.facing)
        << c.body.size() << " segments, index " << c.index;
  }
}

// The floor carries all three parts on row 1, so the head may rise to row 1 + 3 - 1 = 3 and the
// move up is accepted.
TEST_F(MiniGame68RendererTest, PagesFollowTheFacing) {
  std::map<GridPos, int> terrain;
  for (int x = 0; x < 6; ++x) terrain[{x, 0}] = 1;
  LevelConfig level = Level(6, 6, {3, 1}, terrain, {{5, 5}});
  level.initialSnakeLength = 3;
  Start(level);
  // (3, 1), (2, 1), (1, 1) -> up: (3, 2), (3, 1), (2, 1): the body part has the head above and the tail left.
  ASSERT_TRUE(logic_.TryMoveSnake(Direction::Up));
  EXPECT_EQ(snake_.Part(0)->_direction->SelectedIndex(), 2);  // head: neck below
  EXPECT_EQ(snake_.Part(1)->_direction->SelectedIndex(), static_cast<int>(SnakeDirection::UpLeft));
  EXPECT_EQ(snake_.Part(2)->_direction->SelectedIndex(), static_cast<int>(SnakeDirection::Left));
  MiniGame68SnakeHead head;
  head.SetDirection(SnakeDirection::UpRight);  // no controller: only the value is kept
  EXPECT_EQ(head.currentDirection, SnakeDirection::UpRight);
}

// --- the dialog ----------------------------------------------------------------------------------

class MiniGame68DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddSnakePackage();
    platform::ObjectDesc widget = Desc("widget");
    widget.children = {Desc("level", "text"), Desc("gameArea", "component", 100, 0, 880, 1920)};
    AddDialog<MiniGame68Dialog>(bed_, "MiniGame68Dialog", widget);
    // 680 is the ID that the reported win carries, while 68 is the one in the exit event.
    bed_.Games("68,680,MiniGame68Dialog,0,\n");
    bed_.LogIn();
  }
  std::shared_ptr<MiniGame68Dialog> Open(int level) {
    auto game = Start<MiniGame68Dialog>(bed_, "MiniGame68Dialog", 68, level);
    Advance(bed_, 0.5);  // past the first cooldown
    return game;
  }
  // A swipe of (dx, dy) stage pixels on the playfield.
  void SwipeBy(MiniGame68Dialog& game, float dx, float dy) { Swipe(game._gameArea, 400, 900, 400 + dx, 900 + dy); }
  // Reads the shared logic the dialog plays on. It needs a started game, because neither the snake
  // nor its head is checked for null.
  GridPos HeadCell() const {
    const SnakeSegment* h = MiniGame68Logic::Instance().CurrentSnake()->Head();
    return {h->x, h->y};
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame68DialogTest, ShortSwipesAreIgnoredAndSwipesMoveTheSnake) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_level->Text(), "关卡 1");
  EXPECT_EQ(game->MapRenderer()->Apples().size(), 7u);
  // The swipes are 29 and sqrt(15 * 15 + 20 * 20) = 25 long, both below SwipeMinDistance.
  SwipeBy(*game, 29, 0);
  SwipeBy(*game, 15, -20);
  EXPECT_EQ(HeadCell(), GridPos(2, 1));
  EXPECT_TRUE(game->InputBuffer().empty());
  // About 61 long and mostly horizontal, so the small downward part is ignored and the move is
  // Right.
  SwipeBy(*game, 60, 10);
  EXPECT_EQ(HeadCell(), GridPos(3, 1));
}

TEST_F(MiniGame68DialogTest, QuickSwipesQueueUpToThreeAndRunOneCooldownApart) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  SwipeBy(*game, 60, 0);  // right: at once
  EXPECT_EQ(HeadCell(), GridPos(3, 1));
  const double first = platform::Time::CurrentTimeAsDouble();
  SwipeBy(*game, 0, -60);  // up
  SwipeBy(*game, -60, 0);  // left
  SwipeBy(*game, 0, -60);  // up
  SwipeBy(*game, 60, 0);   // right: the oldest (up) is dropped
  EXPECT_EQ(game->InputBuffer(), (std::deque<Direction>{Direction::Left, Direction::Up, Direction::Right}));
  SwipeBy(*game, 60, 0);  // the same as the newest: ignored
  EXPECT_EQ(game->InputBuffer().size(), 3u);
  // Left reverses the last move and is refused when its turn comes; up and right follow, each
  // at least one cooldown after the move before it.
  std::vector<std::pair<GridPos, double>> moves;
  // Thirty frames of 0.05 s give 1.5 s for the queue to drain. A change of the head's cell marks a
  // move, so the refused Left leaves no entry.
  for (int frame = 0; frame < 30; ++frame) {
    const GridPos before = HeadCell();
    gamekit::StepFrames(bed_, 1, 0.05);
    if (!(HeadCell() == before)) moves.emplace_back(HeadCell(), platform::Time::CurrentTimeAsDouble());
  }
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].first, GridPos(3, 2));
  EXPECT_EQ(moves[1].first, GridPos(4, 1));  // nothing below (4, 2): one row down
  EXPECT_GE(moves[0].second - first, MiniGame68GameConfig::MoveCooldown - 1e-3);
  EXPECT_GE(moves[1].second - moves[0].second, MiniGame68GameConfig::MoveCooldown - 1e-3);
  // The upper bound allows two frames of 0.05 s on top of the cooldown, since a queued move can
  // start no earlier than the next frame.
  EXPECT_LE(moves[1].second - moves[0].second, MiniGame68GameConfig::MoveCooldown + 0.1 + 1e-3);
  EXPECT_TRUE(game->InputBuffer().empty());
  EXPECT_TRUE(game->IsGameActive());
}

TEST_F(MiniGame68DialogTest, AWonFirstLevelShowsTheWinAndReportsLevelOne) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  // The route eats the seven apples in turn. The last one, on (6, 8), needs the length of 8 gained
  // from the first six: with the lowest part on row 1, the head reaches row 1 + 8 - 1 = 8.
  for (char c : std::string("RRRRRURRRUUUUULLLLUUUUUUU")) {
    const float dx = c == 'R' ? 60.0f : c == 'L' ? -60.0f : 0.0f;
    const float dy = c == 'U' ? -60.0f : c == 'D' ? 60.0f : 0.0f;
    SwipeBy(*game, dx, dy);
    // Longer than the 0.3 s slide, so each move has finished before the next swipe.
    Advance(bed_, 0.35);
  }
  EXPECT_FALSE(game->IsGameActive());
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 680);
  // The screen was opened with level 0, yet the report says 1; the exit event below keeps the 0.
  EXPECT_EQ(sent[0].Level, 1);
  // The result's background leaves with the exit event.
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "resultPanel.btnBg"));
  EXPECT_EQ(bed_.MiniGameEvents().back(), "game_id=68,level=0,state=1");
  EXPECT_TRUE(game->IsClosed());
}

TEST_F(MiniGame68DialogTest, ATrappedSnakeLosesAndSendsNothing) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  // Counted while the dialog is open, so that closing can be checked as one subscriber fewer,
  // whatever else listens to the shared logic.
  const std::size_t subscribers = MiniGame68Logic::Instance().OnGameComplete.Count();
  // The snake ends on (8, 1), (8, 2), (7, 2), (7, 1), (6, 1): its own body is above and to the
  // left of the head, the floor below and the step at (9, 1) to the right, so no direction is
  // left.
  for (char c : std::string("RRRRRURD")) {
    const float dx = c == 'R' ? 60.0f : c == 'L' ? -60.0f : 0.0f;
    const float dy = c == 'U' ? -60.0f : c == 'D' ? 60.0f : 0.0f;
    SwipeBy(*game, dx, dy);
    Advance(bed_, 0.35);
  }
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_FALSE(game->IsGameActive());
  SwipeBy(*game, 0, -60);
  EXPECT_TRUE(game->InputBuffer().empty());
  // Lets pending work finish first, so a request sent late would still be seen.
  bed_.Loop().Settle();
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
  // Closing drops the screen's subscriptions to the shared logic and its drawing.
  game->Close();
  // The local pointer keeps the dialog object alive after the manager drops it, so its renderers
  // can still be read below.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIDialogManager::Instance().GetDialog("MiniGame68Dialog"); }));
  EXPECT_EQ(MiniGame68Logic::Instance().OnGameComplete.Count(), subscribers - 1);
  EXPECT_FALSE(game->MapRenderer()->IsInitialized());
  EXPECT_FALSE(game->SnakeRenderer()->IsInitialized());
}

TEST_F(MiniGame68DialogTest, ThePushesOfASilentReloginLeaveTheGameRunning) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  SwipeBy(*game, 60, 0);
  Advance(bed_, 0.35);
  // What the login answer pushes again: the player record and the whole progress record.
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Ann"}})");
  // The pushed progress lists another ID, so this game isn't in it.
  bed_.Push("MiniGameNotify", R"({"isInit": true, "infoList": [{"ID": 500, "Level": 2, "DrawLevel": 1}]})");
  Advance(bed_, 0.1);
  EXPECT_TRUE(game->IsGameActive());
  EXPECT_FALSE(game->IsClosed());
  // More than 0.4 s have passed since the first swipe, so this one moves the snake at once instead
  // of waiting in the queue.
  SwipeBy(*game, 60, 0);
  EXPECT_EQ(HeadCell(), GridPos(4, 1));
}

}  // namespace test_mg68_dialog
}  // namespace minigame::mg68
