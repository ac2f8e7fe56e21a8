// Mini-game 11 played headless on the framework's clock against the local game server, on the
// package description in testdata: holds that fall short, each next hold 0.3 s shorter, and the
// win by one unbroken growth to the prize.
#include "minigame/arcade/gestures/MiniGame11Dialog.h"

#include <gtest/gtest.h>

#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GTween.h"

namespace minigame::gestures {
namespace test_mg11_dialog {

using namespace minigame::arcadetest;

constexpr std::int32_t kGameId = 11;

// The drill is 300 high and grows to the prize's y 1500.
class MiniGame11DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddPackageDialog<MiniGame11Dialog>(bed_, "MiniGame11", "MiniGame11Dialog");
    bed_.Games("11,510,MiniGame11Dialog,0,\n");
    bed_.LogIn();
  }
  std::shared_ptr<MiniGame11Dialog> Open(std::int32_t level) {
    return Start<MiniGame11Dialog>(bed_, "MiniGame11Dialog", kGameId, level);
  }
  // A finger held on the background for `seconds`, then lifted.
  void Hold(MiniGame11Dialog& game, double seconds) {
    game._bg->TouchBegin(0);
    Advance(bed_, seconds);
    game._bg->TouchEnd(0);
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame11DialogTest, AReleaseLeavesTheDrillShortAndTheNextHoldIsShorterUntilOneReachesThePrize) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  platform::GObject& drill = *game->_zuantou;
  EXPECT_TRUE(drill.Touchable());
  game->_bg->TouchBegin(0);
  ASSERT_TRUE(game->Growth());
  EXPECT_DOUBLE_EQ(game->Growth()->Duration(), 3.5);
  Advance(bed_, 2.0);
  game->_bg->TouchEnd(0);
  EXPECT_FALSE(game->Growth());
  const float reached = drill.Height();
  EXPECT_NEAR(reached, 300 + 1200 * 2.0 / 3.5, 1.0);
  EXPECT_FLOAT_EQ(drill.Width(), 80);
  Advance(bed_, 1.0);
  EXPECT_FLOAT_EQ(drill.Height(), reached);  // the drill keeps what it reached
  EXPECT_FALSE(game->IsFinished());

  // The next hold grows the rest in 3.2 s; lifted a moment before the end, the drill stays short.
  game->_bg->TouchBegin(0);
  EXPECT_DOUBLE_EQ(game->Growth()->Duration(), 3.2);
  Advance(bed_, 3.1);
  game->_bg->TouchEnd(0);
  EXPECT_LT(drill.Height(), 1500);
  EXPECT_GT(drill.Height(), 1480);
  Advance(bed_, 1.0);
  EXPECT_FALSE(game->IsFinished());
  EXPECT_FALSE(game->_resultPanel->visible());

  // The third hold lasts 2.9 s and, unbroken, reaches the prize: won at once.
  game->_bg->TouchBegin(0);
  EXPECT_DOUBLE_EQ(game->Growth()->Duration(), 2.9);
  Advance(bed_, 2.85);
  EXPECT_FALSE(game->IsFinished());
  Advance(bed_, 0.1);
  EXPECT_TRUE(game->IsWon());
  EXPECT_FLOAT_EQ(drill.Height(), 1500);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  game->_bg->TouchEnd(0);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 510);
  EXPECT_EQ(sent[0].Level, 1);
}

TEST_F(MiniGame11DialogTest, FromTheThirteenthPressTheGrowthCompletesAtOnce) {
  auto game = Open(3);
  ASSERT_TRUE(game);
  for (int i = 0; i < 12; ++i) Hold(*game, 0.05);
  EXPECT_FALSE(game->IsFinished());
  EXPECT_NEAR(game->_timer, -0.1, 1e-9);
  game->_bg->TouchBegin(0);
  Advance(bed_, 0.05);
  EXPECT_TRUE(game->IsWon());
  EXPECT_FLOAT_EQ(game->_zuantou->Height(), 1500);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Level, 4);
}

TEST_F(MiniGame11DialogTest, ASecondFingerReplacesTheGrowthSoThatTheReleaseStopsTheDrill) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  game->_bg->TouchBegin(0);
  Advance(bed_, 1.0);
  game->_bg->TouchBegin(1);
  game->_bg->TouchEnd(1);
  Advance(bed_, 4.0);
  EXPECT_FALSE(game->IsFinished());
  EXPECT_EQ(game->RunningTweens(), 0);
}

TEST_F(MiniGame11DialogTest, AGrowthUnderWayDiesWithTheDialog) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  game->_bg->TouchBegin(0);
  Advance(bed_, 1.0);
  auto panel = gamekit::KeepPanel(*game);
  Tap(game->_btnBack);
  Advance(bed_, 0.1);
  EXPECT_TRUE(game->IsClosed());
  EXPECT_EQ(game->RunningTweens(), 0);
  Advance(bed_, 4.0);
  EXPECT_FALSE(game->IsFinished());
  EXPECT_FALSE(panel->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

}  // namespace test_mg11_dialog
}  // namespace minigame::gestures
