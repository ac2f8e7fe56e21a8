// The layered stone breaker played through the toolkit stand-in against the local game server,
// on the package description in testdata: the hammer's cool-down, the crack and break of a
// layer with input and clock paused until the stack has moved, a layer's clock running out, and
// all five layers broken for a win that reports the level number.
#include "minigame/arcade/stonebreaker/MiniGame79Dialog.h"

#include <gtest/gtest.h>

#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"

namespace minigame::mg79 {
namespace test_mg79_dialog {

using namespace minigame::arcadetest;

constexpr std::int32_t kGameId = 79;
constexpr std::int32_t kAward = 790;

class MiniGame79DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMiniGame79Items();
    AddPackageDialog<MiniGame79Dialog>(bed_, "MiniGame79", "MiniGame79Dialog");
    bed_.Games("79,790,MiniGame79Dialog,0,\n");
    bed_.LogIn();
  }
  std::shared_ptr<MiniGame79Dialog> Open(std::int32_t level) {
    return Start<MiniGame79Dialog>(bed_, "MiniGame79Dialog", kGameId, level);
  }
  void Frames(int n, double frame) { gamekit::StepFrames(bed_, n, frame); }
  // Hits the current layer until it breaks, one accepted tap a 50 ms frame.
  void BreakTop(MiniGame79Dialog& game) {
    const int hits = game.Layers()[0].RemainingHits;
    for (int i = 0; i < hits; ++i) {
      Tap(game._btnHit);
      Frames(1, 0.05);
    }
  }
  // Steps frames until the break and the stack's move are over (the frame that ends the move
  // already runs the next clock) or the game is decided.
  void SettleBreak(MiniGame79Dialog& game) {
    for (int i = 0; i < 40 && game.IsLayerBreaking() && !game.IsGameOver(); ++i) Frames(1, 0.05);
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame79DialogTest, TapsCloserThanTheCoolDownAfterAnAcceptedOneAreIgnored) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  ASSERT_EQ(game->Layers().size(), 5u);
  // Twelve taps 20 ms apart: one is accepted, the next two fall in its 50 ms cool-down.
  for (int i = 0; i < 12; ++i) {
    Tap(game->_btnHit);
    Tap(game->_btnHit);  // a second tap in the same frame never counts
    Frames(1, 0.02);
  }
  EXPECT_EQ(game->Layers()[0].RemainingHits, 5 - 4);
}

TEST_F(MiniGame79DialogTest, TheStoneCracksWithOneHitLeftAndTheNextClockWaitsForTheMove) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_text->Text(), "5.0 s left, 5 hits");
  MiniGame79Stone* top = game->StoneAt(0);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->TotalRequiredHits, 5);
  for (int i = 0; i < 4; ++i) {
    Tap(game->_btnHit);
    Frames(1, 0.05);
  }
  EXPECT_EQ(top->RemainingHits, 1);
  EXPECT_EQ(top->_state2->SelectedIndex(), 1);  // cracked
  EXPECT_EQ(game->_widget->GetTransition("Hammer")->PlayCount(), 4);
  Tap(game->_btnHit);
  EXPECT_TRUE(game->IsLayerBreaking());
  const float clock = game->Layers()[0].RemainingTime;
  // During the break and the move: taps ignored and the clock stands.
  for (int i = 0; i < 4; ++i) {
    Frames(1, 0.1);
    Tap(game->_btnHit);
  }
  EXPECT_EQ(game->Layers().size(), 5u);
  EXPECT_FLOAT_EQ(game->Layers()[0].RemainingTime, clock);
  EXPECT_FLOAT_EQ(game->StoneAt(0)->Alpha(), 0);
  EXPECT_EQ(game->StoneAt(1)->_state->SelectedIndex(), 0);  // the next stone takes the top's look
  SettleBreak(*game);
  ASSERT_EQ(game->Layers().size(), 4u);
  EXPECT_EQ(game->Layers()[0].Config.RequiredHits, 6);
  // The next clock started with the move's end, in the frame that ended it.
  EXPECT_NEAR(game->Layers()[0].RemainingTime, 5.0f, 0.051f);
  EXPECT_EQ(game->_text->Text(), "4.9 s left, 6 hits");
  ASSERT_EQ(game->_list->NumChildren(), 4);
  EXPECT_EQ(game->StoneAt(0)->TotalRequiredHits, 6);
  EXPECT_FLOAT_EQ(game->StoneAt(0)->Alpha(), 1);
  EXPECT_EQ(game->_widget->GetTransition("t1")->PlayCount(), 1);
  const float running = game->Layers()[0].RemainingTime;
  Frames(1, 0.05);
  EXPECT_NEAR(game->Layers()[0].RemainingTime, running - 0.05f, 1e-4);
}

TEST_F(MiniGame79DialogTest, ALayerNotBrokenInTimeLosesAndTheResultFollowsLater) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  const auto panel = KeepPanel(*game);
  Tap(game->_btnHit);
  Frames(99, 0.05);
  EXPECT_FALSE(game->IsGameOver());
  Frames(1, 0.05);
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_EQ(game->_text->Text(), "0.0 s left, 0 hits");
  Tap(game->_btnHit);  // input stopped at once
  EXPECT_EQ(game->Layers()[0].RemainingHits, 4);
  Frames(11, 0.05);
  EXPECT_FALSE(panel->Visible());
  Frames(2, 0.05);
  EXPECT_TRUE(panel->Visible());
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame79DialogTest, AllThirtySixHitsInTimeWinAndLevelNReportsNPlusOne) {
  auto game = Open(2);
  ASSERT_TRUE(game);
  const auto panel = KeepPanel(*game);
  int hits = 0;
  for (int layer = 0; layer < 5; ++layer) {
    ASSERT_FALSE(game->IsGameOver()) << layer;
    hits += game->Layers()[0].RemainingHits;
    BreakTop(*game);
    SettleBreak(*game);
  }
  EXPECT_EQ(hits, 36);
  EXPECT_TRUE(game->Layers().empty());
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_TRUE(game->IsWon());
  Frames(11, 0.05);
  EXPECT_FALSE(panel->Visible());
  Frames(2, 0.05);
  EXPECT_TRUE(panel->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, kAward);
  EXPECT_EQ(sent[0].Level, 3);
}

TEST(MiniGame79StoneTest, CountsStayWithinTheTotalAndPagesOnlyWhereTheyExist) {
  MiniGame79Stone stone;
  stone.BindProgress(5);
  stone.SetRemainingHits(9);
  EXPECT_EQ(stone.RemainingHits, 5);
  stone.SetRemainingHits(-2);
  EXPECT_EQ(stone.RemainingHits, 0);
  // Without controllers and loader nothing is shown and nothing breaks.
  stone.SetBroken(true);
  stone.SetLayerState(7);
  stone.PlayHitFx();
  EXPECT_FALSE(stone.HitFxRunning());
  bool done = false;
  stone.PlayBreakAnimation([&] { done = true; });
  EXPECT_FALSE(done);
}

}  // namespace test_mg79_dialog
}  // namespace minigame::mg79
