// The dream-tree screen's archer skin on the activity test bed against the local game server:
// the pace of a single and of a five draw, the power shot of a tier-1 prize, the move area, a
// draw without a target, the click gate and hiding mid-draw.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/draws/ActivityArcherDreamTreeDialog.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "commerce/GachaScreens.h"

namespace activity {
namespace archer_dream_tree_dialog_test {

using Dialog = ActivityArcherDreamTreeDialog;

class ArcherDreamTreeDialogTest : public ::testing::Test {
 protected:
  virtual const char* Parameters() const { return ""; }
  void SetUp() override {
    // Tiers 1 to 5 with 2, 2, 3, 2 and 1 targets.
    ASSERT_TRUE(
        bed_.StartSeason("1,Grand,\"2001,1,1\",2,10,m1,die1,fx1,win\n2,Fine,\"2001,1,1\",2,10,m2,die2,fx2,win\n"
                         "3,Good,\"2001,1,1\",3,10,m3,die3,fx3,win\n4,Plain,\"2001,1,1\",2,10,m4,die4,fx4,win\n"
                         "5,Small,\"2001,1,1\",1,10,m5,die5,fx5,win\n",
                         Parameters()));
    ASSERT_TRUE(bed_.Hold(10));
  }
  std::shared_ptr<Dialog> Open() { return bed_.Open<Dialog>("ActivityArcherDreamTreeDialog"); }
  struct Frames {
    std::map<ArcherTargetUnit*, int> died, hidden;
    int reward = -1, idle = -1;
    // The bow's largest turn either way and the frame it was reached.
    float bowTurn = 0;
    int bowTurnFrame = -1;
  };
  // Steps until the screen is idle again after the reward dialog, recording when each target
  // died and hid.
  Frames Run(Dialog& d, int limit = 400) {
    Frames out;
    for (int f = 1; f <= limit && out.idle < 0; ++f) {
      bed_.Loop().StepFrames(1);
      for (ArcherTargetUnit* u : d._targets) {
        if (u->State() == ArcherTargetUnitState::Died && !out.died.count(u)) out.died[u] = f;
        if (!u->content()->Visible() && !out.hidden.count(u)) out.hidden[u] = f;
      }
      if (out.reward < 0 && DreamTreeTestBed::IsOpen("AliceGetRewardDialog")) out.reward = f;
      if (out.reward >= 0 && !d._isPlaying) out.idle = f;
      if (d._bow && std::abs(d._bow->Rotation()) > std::abs(out.bowTurn)) {
        out.bowTurn = d._bow->Rotation();
        out.bowTurnFrame = f;
      }
    }
    return out;
  }

  DreamTreeTestBed bed_;
};

// Without a "graphRect" the targets roam x 44 to 842, y 318 to 818; every card has a target.
TEST_F(ArcherDreamTreeDialogTest, WithoutAGraphTheTargetsRoamTheDefaultArea) {
  auto d = Open();
  ASSERT_TRUE(d && d->_widget);
  EXPECT_EQ(d->_graphRect, nullptr);
  EXPECT_EQ(d->_targets.size(), 10u);
  ASSERT_TRUE(d->Target(3, 2));
  const DreamTreeRect& r = d->Target(3, 2)->_rect;
  EXPECT_FLOAT_EQ(r.x, 44);
  EXPECT_FLOAT_EQ(r.y, 318);
  EXPECT_FLOAT_EQ(r.x + r.width, 842);
  EXPECT_FLOAT_EQ(r.y + r.height, 818);
  EXPECT_EQ(d->_spawnPos.size(), 10u);
}

// A single draw: 0.5 s a shot (the arrow lands 1.05 s after the result, the target hides at
// 1.55 s, its die effect ends at 2.25 s, then the reward dialog and 0.2 s later idle). The
// second click within DrawClickTime is ignored and does not restart the timer.
TEST_F(ArcherDreamTreeDialogTest, ASingleDrawShootsInHalfASecondAndEndsWithTheReward) {
  auto d = Open();
  ASSERT_TRUE(d);
  bed_.Loop().StepFrames(1);
  d->_get->Content()->FireClick();
  bed_.Loop().StepFrames(1);
  const float timer = d->_clickGetTimer;
  d->_get->Content()->FireClick();
  EXPECT_FLOAT_EQ(d->_clickGetTimer, timer) << "ignored, the timer runs on";
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_isPlaying; }));
  EXPECT_EQ(bed_.Requests(), 1u);
  EXPECT_FALSE(d->_isfive->Touchable()) << "the toggle is locked while a draw plays";
  const Frames f = Run(*d);
  ArcherTargetUnit* shot = d->Target(3, 2);
  ASSERT_TRUE(f.died.count(shot) && f.hidden.count(shot));
  EXPECT_NEAR(f.died.at(shot), 63, 3);
  EXPECT_NEAR(f.hidden.at(shot), 93, 3);
  EXPECT_NEAR(f.reward, 135, 4);
  EXPECT_NEAR(f.idle - f.reward, 12, 2);
  EXPECT_EQ(f.died.size(), 1u) << "only the drawn target";
  // The bow turns toward the target after the lock time (0.3 s) and ends its turn 0.5 s later, at
  // the reset; it is back at 0 half a second after that.
  EXPECT_GT(std::abs(f.bowTurn), 1.0f) << "the bow turned";
  EXPECT_NEAR(f.bowTurnFrame, 48, 3);
  EXPECT_FLOAT_EQ(d->_bow->Rotation(), 0);
  EXPECT_FALSE(ButterflyDreamHelper::isBig);
  EXPECT_TRUE(d->_isfive->Touchable());
  EXPECT_FALSE(shot->content()->Visible()) << "taken: hidden by the refresh";
  EXPECT_TRUE(d->Target(3, 0)->content()->Visible());
}

// The server's five: three times the pace, a shot every 1/6 s (the arrows land 0.55 s + i/6 s
// after the result).
TEST_F(ArcherDreamTreeDialogTest, AFiveShootsEverySixthOfASecond) {
  auto d = Open();
  ASSERT_TRUE(d);
  d->_isfive->FireClick();
  EXPECT_TRUE(ButterflyDreamHelper::IsFive);
  bed_.Loop().StepFrames(61);
  d->_get->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_isPlaying; }));
  const Frames f = Run(*d);
  const std::vector<std::pair<int, int>> order{{3, 0}, {4, 0}, {4, 1}, {5, 0}, {3, 1}};
  const int first = f.died.at(d->Target(3, 0));
  for (std::size_t i = 0; i < order.size(); ++i) {
    ArcherTargetUnit* u = d->Target(order[i].first, order[i].second);
    ASSERT_TRUE(f.died.count(u)) << i;
    EXPECT_NEAR(f.died.at(u) - first, static_cast<int>(10 * i), 1) << i;
  }
  EXPECT_NEAR(first, 33, 3);
  EXPECT_GT(f.reward, 0);
}

// A tier-1 entry at any position fires the power shot: every visible target falls, the screen
// shakes; after the refresh only the slots the server reports taken stay hidden.
TEST_F(ArcherDreamTreeDialogTest, ATierOneEntryFiresThePowerShotAtEveryTarget) {
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Board(R"({"QualityId": 1, "Pos": 1}, {"QualityId": 2, "Pos": 0})"));
  ASSERT_TRUE(bed_.Reward());
  ASSERT_TRUE(bed_.Result(R"({"QualityId": 2, "Pos": 0}, {"QualityId": 1, "Pos": 1})"));
  bool shook = false;
  Frames f;
  for (int i = 1; i <= 400 && f.idle < 0; ++i) {
    bed_.Loop().StepFrames(1);
    shook = shook || d->_shake.Running();
    for (ArcherTargetUnit* u : d->_targets) {
      if (u->State() == ArcherTargetUnitState::Died && !f.died.count(u)) f.died[u] = i;
    }
    if (f.reward < 0 && DreamTreeTestBed::IsOpen("AliceGetRewardDialog")) f.reward = i;
    if (f.reward >= 0 && !d->_isPlaying) f.idle = i;
  }
  EXPECT_TRUE(ButterflyDreamHelper::isBig);
  EXPECT_TRUE(shook);
  EXPECT_EQ(f.died.size(), d->_targets.size()) << "drawn or not";
  EXPECT_NEAR(f.died.at(d->Target(5, 0)), 75, 2) << "1.2536 s after the result";
  EXPECT_NEAR(f.reward, 75 + 72, 4) << "the die effects end 1.2 s later";
  for (ArcherTargetUnit* u : d->_targets) {
    const bool taken = (u->QualityId() == 1 && u->Pos() == 1) || (u->QualityId() == 2 && u->Pos() == 0);
    EXPECT_EQ(u->content()->Visible(), !taken) << u->QualityId() << "," << u->Pos();
  }
}

// A draw whose entries have no target ends at once: the reward opens and the screen is idle.
TEST_F(ArcherDreamTreeDialogTest, ADrawWithoutATargetEndsAtOnce) {
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Reward());
  ASSERT_TRUE(bed_.Result(R"({"QualityId": 3, "Pos": 9}, {"QualityId": 8, "Pos": 0})"));
  const Frames f = Run(*d, 60);
  EXPECT_GT(f.reward, 0);
  EXPECT_LT(f.idle, 30);
  EXPECT_TRUE(f.died.empty());
}

// Hiding mid-draw: no further shot, the effects go back to the pool, the reward that has
// arrived opens; the next show is idle with a reborn board.
TEST_F(ArcherDreamTreeDialogTest, HidingMidDrawPoolsTheEffectsAndOpensTheReward) {
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Reward());
  ASSERT_TRUE(bed_.Result(R"({"QualityId": 2, "Pos": 0}, {"QualityId": 2, "Pos": 1})"));
  bed_.Loop().StepFrames(10);
  ASSERT_FALSE(d->_effects.Active().empty());
  d->Hide();
  EXPECT_TRUE(d->_effects.Active().empty());
  EXPECT_GT(d->_effects.Idle(), 0u);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return DreamTreeTestBed::IsOpen("AliceGetRewardDialog"); }));
  d->Show();
  EXPECT_FALSE(d->_isPlaying);
  bed_.Loop().StepFrames(120);
  EXPECT_NE(d->Target(2, 0)->State(), ArcherTargetUnitState::Died) << "no further shot";
  EXPECT_TRUE(d->Target(2, 0)->content()->Visible());
}

// A DrawClickTime that is no whole number falls back to 1 s.
class ArcherOddClickTimeTest : public ArcherDreamTreeDialogTest {
  const char* Parameters() const override { return "DrawClickTime,0.5\n"; }
};

TEST_F(ArcherOddClickTimeTest, ANonWholeClickTimeFallsBackToOneSecond) {
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_FLOAT_EQ(d->ClickTime(), 1.0f);
}

}  // namespace archer_dream_tree_dialog_test
}  // namespace activity
