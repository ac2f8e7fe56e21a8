// Mini-game 17 played headless on the framework's clock against the local game server, on the
// package description in testdata: taps anywhere on the screen play the two animations, the end
// of the second wins, and a closed game hears no tap.
#include "minigame/arcade/gestures/JumpKnifeDialog.h"

#include <gtest/gtest.h>

#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Transition.h"

namespace minigame::gestures {
namespace test_mg17_dialog {

using namespace minigame::arcadetest;

constexpr std::int32_t kGameId = 17;

// The first animation lasts 1 s, the second 1.5 s.
class JumpKnifeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddPackageDialog<JumpKnifeDialog>(bed_, "MiniGame17", "JumpKnifeDialog");
    bed_.Games("17,517,JumpKnifeDialog,0,\n");
    bed_.LogIn();
  }
  std::shared_ptr<JumpKnifeDialog> Open(std::int32_t level) {
    return Start<JumpKnifeDialog>(bed_, "JumpKnifeDialog", kGameId, level);
  }
  static void TapScreen() { platform::Stage::Inst().Touch(nullptr); }
  MiniGameTestBed bed_;
};

TEST_F(JumpKnifeDialogTest, ASecondTapDuringTheFirstAnimationStartsTheSecondWhoseEndWins) {
  auto game = Open(1);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->Count, 0);
  TapScreen();
  EXPECT_TRUE(game->_t0->Playing());
  EXPECT_FALSE(game->_t1->Playing());
  Advance(bed_, 0.5);
  TapScreen();  // the first is still playing: the second starts at once
  EXPECT_TRUE(game->_t1->Playing());
  EXPECT_EQ(game->Count, 2);
  TapScreen();  // later taps play nothing
  TapScreen();
  EXPECT_EQ(game->Count, 4);
  EXPECT_EQ(game->_t0->PlayCount(), 1);
  EXPECT_EQ(game->_t1->PlayCount(), 1);
  Advance(bed_, 1.4);
  EXPECT_FALSE(game->IsFinished());
  Advance(bed_, 0.15);
  EXPECT_TRUE(game->IsWon());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 517);
  EXPECT_EQ(sent[0].Level, 2);
}

TEST_F(JumpKnifeDialogTest, TheFirstAnimationAloneWinsNothing) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  TapScreen();
  Advance(bed_, 3.0);
  EXPECT_FALSE(game->_t0->Playing());
  EXPECT_FALSE(game->IsFinished());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(JumpKnifeDialogTest, TapsAfterTheGameClosedPlayAndReportNothing) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  TapScreen();
  TapScreen();
  auto panel = gamekit::KeepPanel(*game);
  Tap(game->_btnBack);  // closed while the second animation plays
  Advance(bed_, 2.0);
  EXPECT_TRUE(game->IsClosed());
  EXPECT_FALSE(game->IsFinished());
  const int count = game->Count;
  TapScreen();
  EXPECT_EQ(game->Count, count);
  EXPECT_FALSE(panel->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

}  // namespace test_mg17_dialog
}  // namespace minigame::gestures
