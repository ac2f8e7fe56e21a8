// The ring bounce played through the toolkit stand-in against the local game server, on the
// sample level rows and package description in testdata: the angle windows and arc ranges as a
// table, the ring turned by drags, a ball bounced off five arcs to a win the frame after the
// ring ends, a ball lost through a gap, and level rows that start nothing.
#include "minigame/arcade/ringbounce/MiniGame33Dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "config/MiniGame33LevelTable.h"
#include "core/testing/LogCapture.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/SwipeGesture.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/Finger.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg33 {
namespace test_mg33_dialog {

using namespace minigame::arcadetest;
using Range = MiniGame33Dialog::Range;

constexpr std::int32_t kGameId = 33;
constexpr std::int32_t kAward = 330;

TEST(MiniGame33GeometryTest, WindowsAndArcRangesMeetAcrossZero) {
  const Range w = MiniGame33Dialog::Window(2);
  EXPECT_FLOAT_EQ(w.First, 357);
  EXPECT_FLOAT_EQ(w.Second, 7);
  struct Case {
    Range arc, window;
    bool meet;
  } cases[] = {
      {{0, 20}, {357, 7}, true},          {{310, 20}, {357, 7}, true},
      {{30, 90}, {357, 7}, false},        {{95, 155}, {85, 95}, true},  // closed ends touch
      {{160, 225}, {265, 275}, false},    {{350, 10}, {355, 5}, true},  // both wrap
      {{230, 300}, {300.5f, 310}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MiniGame33Dialog::RangesMeet(c.arc, c.window), c.meet)
        << c.arc.First << ".." << c.arc.Second << " / " << c.window.First << ".." << c.window.Second;
  EXPECT_TRUE(MiniGame33Dialog::PositionRangeLimitCheck({-50, 1970}));
  EXPECT_FALSE(MiniGame33Dialog::PositionRangeLimitCheck({937, 900}));
}

class MiniGame33DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGameRandom::Seed(33);
    AddPackageDialog<MiniGame33Dialog>(bed_, "MiniGame33", "MiniGame33Dialog");
    LoadSampleRows(config::MiniGame33LevelTable::Instance(), "MiniGame33Level");
    bed_.Games("33,330,MiniGame33Dialog,0,\n");
    bed_.LogIn();
  }
  void TearDown() override { config::MiniGame33LevelTable::Instance().Unload(); }
  std::shared_ptr<MiniGame33Dialog> Open(std::int32_t level) {
    return Start<MiniGame33Dialog>(bed_, "MiniGame33Dialog", kGameId, level);
  }
  // Frames until the score reaches `score` (at most `frames`).
  bool FramesUntilScore(MiniGame33Dialog& game, int score, int frames = 200) {
    for (int i = 0; i < frames && game.Score() < score && !game.IsGameOver(); ++i) gamekit::StepFrames(bed_, 1, 1.0 / 60);
    return game.Score() >= score;
  }
  // The finger on the playfield, `dx` right of where it went down (at x 600).
  static void Down(MiniGame33Dialog& game) { platform::finger::Down(game.Swipe()->Host(), 600, 900); }
  static void Move(MiniGame33Dialog& game, float dx) { platform::finger::MoveTo(game.Swipe()->Host(), 600 + dx, 900); }
  static void Up(MiniGame33Dialog& game) {
    const auto [x, y] = platform::Stage::Inst().TouchPosition(0);
    platform::finger::Up(game.Swipe()->Host(), x, y);
  }
  // One drag of `dx` across the playfield.
  static void Drag(MiniGame33Dialog& game, float dx) {
    Down(game);
    Move(game, dx);
    Up(game);
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame33DialogTest, DragsTurnTheRingByTheWholeDisplacementAndResetWhenTheFingerTurnsBack) {
  auto game = Open(1);
  ASSERT_TRUE(game);
  Down(*game);
  Move(*game, 80);   // 1 degree
  Move(*game, 160);  // the whole 2 degrees again
  EXPECT_FLOAT_EQ(game->LegalAngleRange()[1].First, 33);
  EXPECT_FLOAT_EQ(game->_circleLineSmall->Rotation(), -3);
  Move(*game, 120);  // back to the left: reset, no turn
  EXPECT_FLOAT_EQ(game->LegalAngleRange()[1].First, 33);
  Move(*game, 200);  // 1 degree from the reset point
  EXPECT_FLOAT_EQ(game->LegalAngleRange()[1].First, 34);
  Up(*game);
  EXPECT_FLOAT_EQ(game->LegalAngleRange()[0].Second, 24);
  Drag(*game, -2400);  // -30 degrees: 310 + 4 - 30 wraps below 0 and back
  EXPECT_FLOAT_EQ(game->LegalAngleRange()[0].First, 284);
  EXPECT_FLOAT_EQ(game->LegalAngleRange()[0].Second, 354);
}

TEST_F(MiniGame33DialogTest, FiveArcsBrokenEndTheRingAndTheTargetWinsInTheNextFrame) {
  auto game = Open(0);  // target 5, the ball straight up from the centre
  ASSERT_TRUE(game);
  const auto panel = KeepPanel(*game);
  ASSERT_TRUE(FramesUntilScore(*game, 1));  // arc 1 at 90
  EXPECT_FALSE(game->InsideArcType()[1]);
  EXPECT_FLOAT_EQ(game->Velocity().y, -8);
  EXPECT_TRUE(game->InsideCircle()[1]->Visible());
  gamekit::StepFrames(bed_, 16, 1.0 / 60);
  EXPECT_FALSE(game->InsideCircle()[1]->Visible());  // hidden 250 ms later
  ASSERT_TRUE(FramesUntilScore(*game, 2));           // arc 4 at 270
  ASSERT_TRUE(FramesUntilScore(*game, 3));           // arc 2's end at 95 meets the window 85..95
  EXPECT_FALSE(game->InsideArcType()[2]);
  Drag(*game, 4400);  // +55: arc 3 reaches 270
  ASSERT_TRUE(FramesUntilScore(*game, 4));
  EXPECT_FALSE(game->InsideArcType()[3]);
  Drag(*game, 4800);  // +60: arc 0 reaches 65..135
  ASSERT_TRUE(FramesUntilScore(*game, 5));
  // The ring ended in that frame; the next ring holds the preview's marks.
  EXPECT_EQ(game->AlreadyPass(), 1);
  EXPECT_FALSE(game->IsGameOver());
  EXPECT_FLOAT_EQ(game->_circleLineSmall->Rotation(), 0);
  EXPECT_FLOAT_EQ(game->LegalAngleRange()[0].First, 310);
  EXPECT_EQ(game->CollisionCnt(), 2);
  // The arcs reassemble: their transitions play backwards.
  for (const char* arc : {"t0", "t1", "t2", "t3", "t4"}) {
    platform::Transition* t = game->_circleLineSmall->GetTransition(arc);
    ASSERT_NE(t, nullptr) << arc;
    EXPECT_TRUE(t->Reversed()) << arc;
    EXPECT_GE(t->ReverseCount(), 1) << arc;
  }
  EXPECT_FLOAT_EQ(game->RateCalc(), std::log10(3.0f) / std::log10(2.0f));
  // Arc 0, broken in the ring's last frame, keeps its image: its hiding was for the old ring.
  gamekit::StepFrames(bed_, 1, 1.0 / 60);
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_TRUE(game->IsWon());
  gamekit::StepFrames(bed_, 20, 1.0 / 60);
  EXPECT_EQ(game->InsideCircle()[0]->Visible(), game->InsideArcType()[0]);
  gamekit::StepFrames(bed_, 15, 1.0 / 60);
  EXPECT_TRUE(panel->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, kAward);
  EXPECT_EQ(sent[0].Level, 1);
  EXPECT_EQ(game->miniGameLevel, 0);  // the exit event carries the 0-based level
}

TEST_F(MiniGame33DialogTest, ABallThroughAGapIsLostOutsideThePlayfield) {
  auto game = Open(1);  // target 10
  ASSERT_TRUE(game);
  ASSERT_TRUE(FramesUntilScore(*game, 3));
  // Down again at 270: arc 4 is gone and nothing else covers it.
  for (int i = 0; i < 400 && !game->IsGameOver(); ++i) gamekit::StepFrames(bed_, 1, 1.0 / 60);
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_FALSE(game->IsWon());
  EXPECT_EQ(game->Score(), 3);
  EXPECT_GT(game->BallPosition().y, 1970);
  gamekit::StepFrames(bed_, 31, 1.0 / 60);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame33DialogTest, AnArcWhoseAnimationPlaysCannotBreak) {
  auto game = Open(1);
  ASSERT_TRUE(game);
  ASSERT_TRUE(FramesUntilScore(*game, 1));
  ASSERT_TRUE(FramesUntilScore(*game, 2));
  // Arc 2 is still reassembling when the ball comes to it: the ball passes.
  game->_circleLineSmall->GetTransition("t2")->Play();
  EXPECT_FALSE(game->CheckCollision(92));
  EXPECT_TRUE(game->InsideArcType()[2]);
}

TEST_F(MiniGame33DialogTest, BadLevelRowsStartNothing) {
  struct Case {
    std::int32_t level;
    const char* log;
  } cases[] = {{2, "SpeedUpBase must be above 1"},
               {3, "InitSpeed and InitPlace need two values"},
               {8, "no MiniGame33Level row for level 9"}};
  for (const Case& c : cases) {
    core::LogCapture log;
    auto game = Open(c.level);
    ASSERT_TRUE(game);
    gamekit::StepFrames(bed_, 10, 1.0 / 60);
    EXPECT_TRUE(log.Contains(c.log)) << c.level;
    EXPECT_FLOAT_EQ(game->BallPosition().x, 400) << c.level;
    EXPECT_FLOAT_EQ(game->BallPosition().y, 900) << c.level;
    EXPECT_FALSE(game->IsGameOver()) << c.level;
    game->Close();
  }
}

}  // namespace test_mg33_dialog
}  // namespace minigame::mg33
