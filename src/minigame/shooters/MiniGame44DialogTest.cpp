// Mini-game 44 played headless against the local game server by scripted taps: the arm's swing,
// the taps it ignores while out, the side stop, the full reach, ten groups to the win, and the
// loss at the end of the path.
#include "minigame/shooters/MiniGame44Dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "minigame/testing/ChainTestKit.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame {
namespace test_mg44 {

using namespace chaintest;

class MiniGame44DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMiniGame44Items();
    // A low field: the arm's base below it reaches every segment.
    AddChainPackage("MiniGame44", {"SnakeHead", "SnakePart1", "SnakePart2"}, 1080, 1000);
    gamekit::RegisterDialog<MiniGame44Dialog>(bed_, "MiniGame44Dialog", "MiniGame44Dialog",
                                              GameRoot({Desc("level", "text"), Desc("resRoot", "component", 0, 0, 1080, 1920),
                                                        Desc("zuantou", "object", 540, 1000, 20, 100)}));
    bed_.Games("44,544,MiniGame44Dialog,0,\n");
    bed_.LogIn();
    game_ = gamekit::WaitForGame<MiniGame44Dialog>(bed_, "MiniGame44Dialog", 44, 2);
    ASSERT_TRUE(game_);
  }

  // Frames of 20 ms for `seconds`, keeping the longest arm seen.
  float Run(double seconds) {
    float longest = 0;
    for (double t = 0; t < seconds; t += 0.02) {
      Frame(bed_, 0.02);
      longest = std::max(longest, game_->_zuantou->Height());
    }
    return longest;
  }
  void Tap() { gamekit::Tap(game_->_resRoot); }

  MiniGameTestBed bed_;
  std::shared_ptr<MiniGame44Dialog> game_;
};

TEST_F(MiniGame44DialogTest, TheArmSwingsBetweenBothSides) {
  EXPECT_FLOAT_EQ(game_->_angle, 1.5707964f);
  EXPECT_EQ(MiniGame44Helper::Get().curLevel, 3);
  Run(0.5);
  // Turned at the right side at once, then 2 radians a second back.
  EXPECT_LT(game_->_angle, 1.5707964f - 0.7f);
  EXPECT_GT(game_->_angle, 1.5707964f - 1.3f);
  EXPECT_EQ(game_->_swingDirection, -1);
  // On at 2 radians a second to the left side: the frame that passes it stops the arm at the side
  // itself and turns it back, and the next frames swing it right again.
  float lowest = game_->_angle;
  int frames = 0;
  while (game_->_swingDirection == -1 && frames < 200) {
    Frame(bed_, 0.02);
    lowest = std::min(lowest, game_->_angle);
    ++frames;
  }
  ASSERT_EQ(game_->_swingDirection, 1);
  EXPECT_FLOAT_EQ(game_->_angle, -1.5707964f);
  EXPECT_FLOAT_EQ(lowest, -1.5707964f);
  Run(0.1);
  EXPECT_GT(game_->_angle, -1.5707964f + 0.1f);
  ASSERT_NE(game_->_zuantou, nullptr);
  EXPECT_NEAR(game_->_zuantou->Rotation(), game_->_angle * 57.29578f, 1e-3f) << "the arm turns with the swing";
}

TEST_F(MiniGame44DialogTest, ASideThrustStopsPast640AndTapsWhileOutAreIgnored) {
  game_->_swingSpeed = 0;
  game_->_angle = 1.5707964f;
  Tap();
  EXPECT_TRUE(game_->_isFiring);
  EXPECT_FALSE(game_->isSwinging);
  Run(0.1);
  Tap();  // out: ignored
  const float longest = Run(0.5);
  EXPECT_GT(longest, 640);
  EXPECT_LT(longest, 640 + 80);
  Run(0.5);
  EXPECT_FLOAT_EQ(game_->_zuantou->Height(), 100);
  EXPECT_FALSE(game_->_isFiring);
  EXPECT_TRUE(game_->isSwinging);
  EXPECT_EQ(MiniGame44Helper::Get().curKill, 0);
}

TEST_F(MiniGame44DialogTest, AThrustStraightUpReachesItsFullLength) {
  game_->_swingSpeed = 0;
  game_->_angle = 0;
  game_->_zuantou->SetXY(0, 1000);  // beside the chain, which starts above the middle
  Run(0.1);
  Tap();
  const float longest = Run(0.45);
  EXPECT_FLOAT_EQ(longest, 1550);
  Run(0.5);
  EXPECT_TRUE(game_->isSwinging);
}

TEST_F(MiniGame44DialogTest, TenDestroyedGroupsWinAndNothingRewardsThem) {
  MiniGame44Helper& h = MiniGame44Helper::Get();
  game_->_swingSpeed = 0;
  for (int frame = 0; frame < 3000 && h.isGaming; ++frame) {
    if (game_->isSwinging && !h.monsterList.empty()) {
      const SnakePart& target = *h.monsterList.front();
      game_->_angle = std::atan2(target.X() - 540, 1000 - target.Y());
      if (std::fabs(game_->_angle) <= 1.5707964f && target.Y() > -50) Tap();
    }
    Frame(bed_, 0.02);
  }
  EXPECT_FALSE(h.isGaming);
  EXPECT_EQ(h.curKill, 10);
  EXPECT_EQ(h.damage, 100);
  EXPECT_TRUE(game_->_resultPanel->_iconWin->Visible());
  gamekit::StepFor(bed_, 1, 0.05);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 544);
  EXPECT_EQ(sent[0].Level, 3);
  Tap();  // after the end
  EXPECT_FALSE(game_->_isFiring);
}

TEST_F(MiniGame44DialogTest, WithoutTapsTheChainReachesTheEndAndLoses) {
  Run(30);
  EXPECT_FALSE(MiniGame44Helper::Get().isGaming);
  EXPECT_TRUE(game_->_resultPanel->_iconLose->Visible());
  EXPECT_EQ(MiniGame44Helper::Get().curKill, 0);
}

}  // namespace test_mg44
}  // namespace minigame
