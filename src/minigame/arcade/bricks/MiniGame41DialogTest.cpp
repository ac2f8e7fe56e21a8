// The brick breaker played through the launch path against the local server, on the manual
// clock and the seeded random source: reflections and sides as case tables, no second bounce
// off the same wall, paddle or block, the bottom only without a wall bounce, power-ups, the
// drag, a grid of unbreakable blocks won at the launch, a loss, the block grid made once a level,
// and the pools emptied on close.
#include "minigame/arcade/bricks/MiniGame41Dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

#include "config/MiniGame41LevelTable.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg41 {
namespace test_mg41 {

using namespace arcadetest;

TEST(MiniGame41RulesTest, ReflectionsSidesAndContacts) {
  struct Reflection {
    platform::Vector2 d, n, r;
  };
  const float h = std::sqrt(0.5f);
  const Reflection reflections[] = {{{-h, -h}, {-1, 0}, {h, -h}}, {{h, -h}, {0, -1}, {h, h}}, {{0, 1}, {0, -1}, {0, -1}}};
  for (const Reflection& c : reflections) {
    const platform::Vector2 r = MiniGame41Bullet::Reflect(c.d, c.n, 0);
    EXPECT_NEAR(r.x, c.r.x, 1e-5);
    EXPECT_NEAR(r.y, c.r.y, 1e-5);
  }
  MiniGameRandom::Seed(41);
  for (int i = 0; i < 50; ++i) {
    const platform::Vector2 r = MiniGame41Bullet::Reflect({-1, -1}, {-1, 0}, 0.1f);  // unscaled in: unit out
    EXPECT_NEAR(std::sqrt(r.x * r.x + r.y * r.y), 1, 1e-5);
    EXPECT_GT(r.x, 0.5f);
  }
  struct Side {
    platform::Vector2 a, b;
    int side;
  };
  const Side sides[] = {
      {{0, 0}, {10, 1}, 3}, {{0, 0}, {-10, 1}, 2}, {{0, 0}, {1, 10}, 0}, {{0, 0}, {1, -10}, 1}, {{0, 0}, {5, 5}, 0}};
  for (const Side& c : sides) EXPECT_EQ(MiniGame41Helper::GetCollisionDirection(c.a, c.b), c.side);
  platform::GObject a, b;
  a.SetSize(10, 10);
  b.SetSize(10, 10);
  EXPECT_TRUE(MiniGame41Helper::CheckCollision(&a, &b, {9, 9}));
  EXPECT_FALSE(MiniGame41Helper::CheckCollision(&a, &b, {10, 0}));  // touching edges
}

// The grid's near blocks against a scan of all of them: the same overlapping blocks, last first,
// for fields of cells, of mixed sizes, of boxes that only touch, that are inverted, not numbers
// or endless, and for balls inside, between and outside them.
TEST(MiniGame41RulesTest, TheGridYieldsEveryOverlappingBlockLastFirst) {
  std::mt19937 draw(41);
  auto between = [&draw](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(draw); };
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  for (int field = 0; field < 6; ++field) {
    SCOPED_TRACE(field);
    MiniGame41BlockBoxes grid;
    const int n = field == 0 ? 0 : field * 60;
    for (int i = 0; i < n; ++i) {
      if (field % 2) {  // a list's cells, touching
        const float x = static_cast<float>(i % 10) * 100, y = static_cast<float>(i / 10) * 50;
        grid.boxes.emplace_back(x, y, x + 100, y + 50);
      } else {
        const float x = between(-500, 1500), y = between(-200, 900);
        grid.boxes.emplace_back(x, y, x + between(1, 300), y + between(1, 120));
      }
    }
    if (field >= 4) {
      grid.boxes.emplace_back(700, 300, 640, 250);  // inverted
      grid.boxes.emplace_back(nan, 10, 50, 60);     // not a number
      grid.boxes.emplace_back(-inf, 400, 20, 420);  // endless to the left
      grid.boxes.emplace_back(-1e30f, -1e30f, 1e30f, 1e30f);
    }
    grid.Index();
    for (int k = 0; k < 2000; ++k) {
      float x = between(-700, 1700), y = between(-400, 1100);
      if (k % 5 == 0 && !grid.boxes.empty()) {  // on a block's edge
        const MiniGame41Box& b = grid.boxes[static_cast<std::size_t>(k) % grid.boxes.size()];
        x = b.right;
        y = b.top - 20;
      }
      const MiniGame41Box ball(x, y, x + 20, y + 20);
      std::vector<std::uint32_t> scan, near;
      for (std::size_t i = grid.boxes.size(); i-- > 0;) {
        if (ball.Overlaps(grid.boxes[i])) scan.push_back(static_cast<std::uint32_t>(i));
      }
      const std::vector<std::uint32_t>& candidates = grid.Near(ball);
      for (std::size_t j = 1; j < candidates.size(); ++j) ASSERT_GT(candidates[j - 1], candidates[j]);
      for (const std::uint32_t i : candidates) {
        if (ball.Overlaps(grid.boxes[i])) near.push_back(i);
      }
      ASSERT_EQ(near, scan) << x << "," << y;
    }
  }
}

class MiniGame41DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame41Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame41");
    items->AddComponentDesc("Unit_ball", Desc("ball", "component", 0, 0, 20, 20));
    platform::ObjectDesc square = Desc("sq", "component", 0, 0, 100, 50);
    square.controllers = {{"state", {"0", "1", "2"}}};
    items->AddComponentDesc("Unit_Square", square);
    platform::ObjectDesc buff = Desc("buff", "component", 0, 0, 40, 40);
    buff.controllers = {{"state", {"0", "1"}}};
    items->AddComponentDesc("Unit_buff", buff);

    platform::ObjectDesc board = Desc("board", "component", 400, 1700, 200, 30);
    board.children = {Desc("left", "component", 0, -25), Desc("mid", "component", 90, -25), Desc("right", "component", 180, -25)};
    platform::ObjectDesc list = Desc("list", "list", 0, 200, 1000, 500);
    list.url = MiniGame41Block::kUrl;
    platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1000, 1920);
    widget.children = {Desc("levelLabel", "text"), list, Desc("resRoot", "component"), board};
    AddDialog<MiniGame41Dialog>(bed_, "MiniGame41Dialog", widget);
    bed_.Games("41,541,MiniGame41Dialog,0,\n");
    player::PlayerTestBed::LoadTexts("BagLevelText,Level {0}\n");
    MiniGameRandom::Seed(41);
    bed_.LogIn();
  }
  void TearDown() override {
    if (auto game = ui::UIDialogManager::Instance().GetDialog("MiniGame41Dialog")) game->Close();
    bed_.Loop().StepFrames(2);
    config::MiniGame41LevelTable::Instance().Unload();
  }
  void Levels(const std::string& rows) {
    player::LoadCsvText(config::MiniGame41LevelTable::Instance(), "ID,Panel\nint32,list<int32>\na,b\n,\n" + rows);
  }
  std::shared_ptr<MiniGame41Dialog> Open(std::int32_t level = 0) {
    return Start<MiniGame41Dialog>(bed_, "MiniGame41Dialog", 41, level);
  }
  void Drag(MiniGame41Dialog& game, float x0, float x1, bool release = true) {
    platform::Stage::Inst().SetTouchPosition(0, x0, 1800);
    game.Content->TouchBegin(0);
    platform::Stage::Inst().SetTouchPosition(0, x1, 1800);
    game.Content->TouchMove(0);
    if (release) game.Content->TouchEnd(0);
  }
  // Every ball stopped, so that a test moves them itself.
  static void StopAll() {
    for (const auto& b : MiniGame41Helper::BulletList) b->isMove = false;
  }
  void Frames(int n) { gamekit::StepFrames(bed_, n, 0.05); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame41DialogTest, TheDragMovesThePaddleWithinTheWallsAndTheReleaseLaunches) {
  // One row of breakable blocks, one unbreakable, two empty cells.
  Levels("1,\"0,7,1,1,2,2\"\n");
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_levelLabel->Text(), "Level 1");
  EXPECT_EQ(MiniGame41Helper::BlockData.size(), 10u);
  EXPECT_EQ(MiniGame41Helper::BlockList.size(), 8u);  // the empty cells take no part
  MiniGame41Bullet* ball = game->InitBullet();
  ASSERT_TRUE(ball);
  EXPECT_FLOAT_EQ(ball->X(), 490);
  EXPECT_FLOAT_EQ(ball->Y(), 1675);
  EXPECT_FALSE(ball->isMove);
  Drag(*game, 500, 300, false);
  EXPECT_FLOAT_EQ(game->_board->X(), 200);
  EXPECT_FLOAT_EQ(ball->X(), 290);
  Frames(3);
  EXPECT_FLOAT_EQ(ball->Y(), 1675);  // resting until the release
  platform::Stage::Inst().SetTouchPosition(0, -300, 1800);
  game->Content->TouchMove(0);  // held at the left wall while the finger goes on: the ball drifts
  EXPECT_FLOAT_EQ(game->_board->X(), 0);
  EXPECT_FLOAT_EQ(ball->X(), -310);
  game->Content->TouchEnd(0);
  EXPECT_TRUE(MiniGame41Helper::IsStartGame);
  EXPECT_TRUE(ball->isMove);
  Drag(*game, 0, 2000);
  EXPECT_FLOAT_EQ(game->_board->X(), 800);  // the right wall less the paddle
}

TEST_F(MiniGame41DialogTest, NoSecondBounceOffOneWallAndTheBottomOnlyWithoutAWallBounce) {
  Levels("1,\"0,1\"\n");
  auto game = Open();
  ASSERT_TRUE(game);
  Drag(*game, 500, 500);
  MiniGame41Bullet* ball = game->InitBullet();
  ASSERT_TRUE(ball);
  ball->SetXY(-5, 1000);
  ball->moveDirection = {-0.6f, -0.8f};
  Frames(1);
  EXPECT_EQ(ball->lastCollisionObj, "LeftWall");
  EXPECT_GT(ball->moveDirection.x, 0);
  ball->SetXY(-5, 1000);
  ball->moveDirection = {-1, 0};
  Frames(1);  // the same wall again: no bounce
  EXPECT_LT(ball->X(), -5);
  EXPECT_LT(ball->moveDirection.x, 0);
  // Past the bottom and the right wall in one frame: the wall wins, the ball is lost a frame later.
  ball->SetXY(990, 1950);
  ball->moveDirection = {1, 0};
  Frames(1);
  EXPECT_EQ(ball->lastCollisionObj, "RightWall");
  EXPECT_EQ(MiniGame41Helper::BulletList.size(), 1u);
  EXPECT_FALSE(game->IsFinished());
  Frames(1);
  EXPECT_TRUE(MiniGame41Helper::BulletList.empty());
  EXPECT_FALSE(ball->Visible());
  EXPECT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->IsWon());
  Frames(21);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame41DialogTest, ABlockIsBrokenOnceAndThePaddleBouncesOnce) {
  Levels("1,\"1,1,0,1\"\n");  // cell 0 unbreakable at (0, 200), cell 1 breakable at (100, 200)
  auto game = Open();
  ASSERT_TRUE(game);
  Drag(*game, 500, 500);
  MiniGame41Bullet* ball = game->InitBullet();
  ball->SetXY(110, 255);  // just under the breakable block, going up (a top or bottom hit)
  ball->moveDirection = {0, -1};
  Frames(1);
  EXPECT_EQ(ball->lastCollisionObj, "Block1");
  EXPECT_GT(ball->moveDirection.y, 0);
  EXPECT_EQ(MiniGame41Helper::BlockList.size(), 1u);
  // Won: only the unbreakable block is left.
  EXPECT_TRUE(game->IsFinished() && game->IsWon());
  game->Close();
  Frames(2);

  Levels("1,\"1,1,0,1\"\n");
  game = Open();
  Drag(*game, 500, 500);
  ball = game->InitBullet();
  ball->SetXY(10, 255);  // under the unbreakable block: it stays and reflects
  ball->moveDirection = {0, -1};
  Frames(1);
  EXPECT_EQ(ball->lastCollisionObj, "Block0");
  EXPECT_EQ(MiniGame41Helper::BlockList.size(), 2u);
  ball->SetXY(10, 255);
  ball->moveDirection = {0, -1};
  Frames(1);  // the same block twice in a row: no bounce
  EXPECT_LT(ball->moveDirection.y, 0);
  // The paddle: one bounce, then none while the ball is still on it.
  ball->SetXY(500, 1690);
  ball->moveDirection = {0, 1};
  Frames(1);
  EXPECT_EQ(ball->lastCollisionObj, "Board");
  EXPECT_LT(ball->moveDirection.y, 0);
  ball->SetXY(500, 1690);
  ball->moveDirection = {0, 1};
  Frames(1);
  EXPECT_GT(ball->moveDirection.y, 0);
}

TEST_F(MiniGame41DialogTest, OnlyUnbreakableBlocksWinRightAfterTheLaunchAndReportASecondLater) {
  Levels("1,\"1,5,2,3\"\n");
  auto game = Open();
  ASSERT_TRUE(game);
  Frames(3);
  EXPECT_FALSE(game->IsFinished());  // nothing before the launch
  Drag(*game, 500, 520);
  Frames(1);
  EXPECT_TRUE(game->IsFinished() && game->IsWon());
  Frames(21);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 541);
  EXPECT_EQ(sent[0].Level, 1);
}

// The sample levels give the player blocks to break: after the launch the game goes on.
TEST_F(MiniGame41DialogTest, TheSampleLevelsHaveBreakableBlocks) {
  std::ifstream in("testdata/tables/MiniGame41Level.csv");
  ASSERT_TRUE(in) << "run from the repository root";
  std::stringstream csv;
  csv << in.rdbuf();
  player::LoadCsvText(config::MiniGame41LevelTable::Instance(), csv.str());
  for (std::int32_t level = 0; level < 3; ++level) {
    auto game = Open(level);
    ASSERT_TRUE(game) << level;
    EXPECT_TRUE(std::any_of(MiniGame41Helper::BlockList.begin(), MiniGame41Helper::BlockList.end(),
                            [](const MiniGame41Block* b) { return b && b->GetState() == 0; }))
        << "level " << level + 1 << " has no breakable block";
    Drag(*game, 500, 520);
    Frames(2);
    EXPECT_FALSE(game->IsFinished()) << level;
    game->Close();
    bed_.Loop().StepFrames(2);
  }
}

// A grid of more cells than the list can hold is refused before anything is made.
TEST_F(MiniGame41DialogTest, AGridBeyondAThousandCellsIsRefused) {
  Levels("1,\"0,1000\"\n2,\"0,600,1,401\"\n3,\"0,2000000000\"\n");
  auto game = Open(0);
  ASSERT_TRUE(game);
  EXPECT_FALSE(game->LevelMissing());
  EXPECT_EQ(MiniGame41Helper::BlockData.size(), 1000u);
  game->Close();
  bed_.Loop().StepFrames(2);
  for (std::int32_t level : {1, 2}) {
    game = Open(level);
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->LevelMissing()) << level;
    EXPECT_TRUE(MiniGame41Helper::BlockData.empty()) << level;
    game->Close();
    bed_.Loop().StepFrames(2);
  }
}

// Many balls among many blocks on the seeded source: which blocks break, in which frame, and
// where every ball ends, as such a run first played.
TEST_F(MiniGame41DialogTest, ABusyFieldPlaysAsItFirstDid) {
  // Four rows of ten: breakable cells with unbreakable ones between them.
  Levels("1,\"0,12,1,3,0,9,1,2,0,14\"\n");
  auto game = Open();
  ASSERT_TRUE(game);
  Drag(*game, 500, 500);
  ASSERT_EQ(MiniGame41Helper::BlockList.size(), 40u);
  for (int i = 0; i < 40; ++i) {
    const float x = static_cast<float>(40 + (i * 97) % 900), y = static_cast<float>(450 + (i * 53) % 900);
    const float dx = static_cast<float>((i % 7) - 3) / 3.0f;
    MiniGame41Helper::SpawnBullet({x, y}, {dx, -1}, true);
  }
  std::uint64_t fingerprint = 14695981039346656037ull;
  auto mix = [&fingerprint](std::uint32_t v) { fingerprint = (fingerprint ^ v) * 1099511628211ull; };
  int frames = 0;
  for (; frames < 600 && !game->IsFinished(); ++frames) {
    Frames(1);
    mix(static_cast<std::uint32_t>(MiniGame41Helper::BlockList.size()));
    mix(static_cast<std::uint32_t>(MiniGame41Helper::BulletList.size()));
  }
  for (const auto& ball : MiniGame41Helper::BulletList) {
    for (const float v : {ball->X(), ball->Y(), ball->moveDirection.x, ball->moveDirection.y}) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      mix(bits);
    }
    for (const char ch : ball->lastCollisionObj) mix(static_cast<unsigned char>(ch));
  }
  EXPECT_EQ(frames, 56);
  EXPECT_TRUE(game->IsWon());
  EXPECT_EQ(MiniGame41Helper::BlockList.size(), 5u);  // the unbreakable ones
  EXPECT_EQ(MiniGame41Helper::BulletList.size(), 41u);
  EXPECT_EQ(fingerprint, 13611745236459591516ull);
  // The level's grid was made once, at the first ball's ask; each of the 35 hits took its block
  // out of it.
  const MiniGame41Helper::BlockBoxes& boxes = MiniGame41Helper::CurrentBlockBoxes();
  EXPECT_EQ(boxes.Indexes(), 1);
  EXPECT_EQ(boxes.Count(), 5u);
  EXPECT_EQ(boxes.boxes.size(), 40u);
}

TEST_F(MiniGame41DialogTest, PowerUpsAddBallsAndThePoolsAreEmptiedOnClose) {
  Levels("1,\"0,1\"\n");
  auto game = Open();
  ASSERT_TRUE(game);
  Drag(*game, 500, 500);
  StopAll();
  struct Case {
    std::size_t before;
    int state;
    std::size_t after;
  };
  const Case cases[] = {{3, 1, 9}, {15, 1, 35}, {2, 0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    while (MiniGame41Helper::BulletList.size() < c.before) MiniGame41Helper::SpawnBullet({500, 800}, {0, -1}, false);
    while (MiniGame41Helper::BulletList.size() > c.before)
      MiniGame41Helper::ReleaseBullet(MiniGame41Helper::BulletList.back().get());
    MiniGame41Helper::SpawnBuff({game->_board->X() + 50, game->_board->Y() - 30}, c.state);
    Frames(1);
    EXPECT_EQ(MiniGame41Helper::BulletList.size(), c.after);
    EXPECT_TRUE(MiniGame41Helper::BuffList.empty());
    EXPECT_TRUE(MiniGame41Helper::BulletList.back()->isMove);
    StopAll();
  }
  // State 0: from the paddle's three parts.
  const auto& last = MiniGame41Helper::BulletList;
  EXPECT_FLOAT_EQ(last[last.size() - 3]->X(), game->_board->X());
  EXPECT_FLOAT_EQ(last[last.size() - 1]->moveDirection.x, 1);
  EXPECT_FALSE(game->IsFinished());
  game->Close();
  Frames(2);
  EXPECT_TRUE(MiniGame41Helper::BulletList.empty());
  EXPECT_TRUE(MiniGame41Helper::BuffList.empty());
  EXPECT_EQ(MiniGame41Helper::BulletPool().Count(), 0);
  EXPECT_EQ(MiniGame41Helper::BuffPool().Count(), 0);
}

}  // namespace test_mg41
}  // namespace minigame::mg41
