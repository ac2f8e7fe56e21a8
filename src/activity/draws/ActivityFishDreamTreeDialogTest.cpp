// The dream-tree screen's fish skin on the activity test bed against the local game server: the
// click gate, the pace of the hits, the grand prize, a fish at its bound and hiding mid-draw.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activity/draws/ActivityFishDreamTreeDialog.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "commerce/GachaScreens.h"

namespace activity {
namespace fish_dream_tree_dialog_test {

using Dialog = ActivityFishDreamTreeDialog;

class FishDreamTreeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tiers 1 to 5 with 2, 2, 3, 2 and 1 fish.
    ASSERT_TRUE(
        bed_.StartSeason("1,Grand,\"2001,1,1\",2,10,m1,,fx1,win\n2,Fine,\"2001,1,1\",2,10,m2,,fx2,win\n"
                         "3,Good,\"2001,1,1\",3,10,m3,,fx3,win\n4,Plain,\"2001,1,1\",2,10,m4,,fx4,win\n"
                         "5,Small,\"2001,1,1\",1,10,m5,,fx5,win\n"));
    ASSERT_TRUE(bed_.Hold(10));
  }
  std::shared_ptr<Dialog> Open() { return bed_.Open<Dialog>("ActivityFishDreamTreeDialog"); }
  // Steps until the reward dialog shows, recording the frame at which each fish's card hid.
  int Run(Dialog& d, std::map<FishUnit*, int>& hidden, int limit = 400) {
    for (int f = 1; f <= limit; ++f) {
      bed_.Loop().StepFrames(1);
      for (auto& [q, fishes] : d._fishs) {
        for (auto& fish : fishes) {
          if (fish->content() && !fish->content()->Visible() && !hidden.count(fish.get())) hidden[fish.get()] = f;
        }
      }
      if (DreamTreeTestBed::IsOpen("AliceGetRewardDialog")) return f;
    }
    return -1;
  }

  DreamTreeTestBed bed_;
};

// A click in the first frame after the show is refused (the timer starts at 1 and must exceed
// DrawClickTime "1"); the next frame's is sent; a click right after it is refused; the draw of
// the server's single slot plays (aim 0.8 s, fire 0.2 s, hit 0.8 s) and opens the reward.
TEST_F(FishDreamTreeDialogTest, TheClickTimerRefusesTheFirstFrameAndEveryClickForASecond) {
  auto d = Open();
  ASSERT_TRUE(d && d->_get && d->_isfive);
  d->Hide();
  d->Show();
  d->_get->Content()->FireClick();
  bed_.Loop().Settle();
  EXPECT_EQ(bed_.Requests(), 0u);
  bed_.Loop().StepFrames(1);
  d->_get->Content()->FireClick();
  d->_get->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_isPlaying; }));
  EXPECT_EQ(bed_.Requests(), 1u);
  std::map<FishUnit*, int> hidden;
  const int frames = Run(*d, hidden);
  EXPECT_NEAR(frames, 108, 6);
  EXPECT_FALSE(d->_isPlaying);
  EXPECT_FALSE(ButterflyDreamHelper::isBig);
  EXPECT_FALSE(d->Fish(3, 2)->content()->Visible()) << "taken";
  EXPECT_EQ(d->Fish(3, 2)->State(), FishUnitState::Hide);
  EXPECT_TRUE(d->Fish(3, 0)->content()->Visible());
}

// The server's five without the grand prize: hits 0.1 s apart after the firing, the drawn fish
// hidden one after another; the five toggle is remembered across screens.
TEST_F(FishDreamTreeDialogTest, AFiveWithoutTheGrandPrizeHitsEveryTenthOfASecond) {
  auto d = Open();
  ASSERT_TRUE(d);
  d->_isfive->FireClick();
  EXPECT_TRUE(ButterflyDreamHelper::IsFive);
  bed_.Loop().StepFrames(61);
  d->_get->Content()->FireClick();
  std::map<FishUnit*, int> hidden;
  ASSERT_GT(Run(*d, hidden), 0);
  const std::vector<std::pair<int, int>> order{{3, 0}, {4, 0}, {4, 1}, {5, 0}, {3, 1}};
  ASSERT_TRUE(hidden.count(d->Fish(3, 0)));
  const int first = hidden[d->Fish(3, 0)];
  for (std::size_t i = 0; i < order.size(); ++i) {
    FishUnit* fish = d->Fish(order[i].first, order[i].second);
    ASSERT_TRUE(hidden.count(fish)) << i;
    EXPECT_NEAR(hidden[fish] - first, static_cast<int>(6 * i), 1) << i;
  }
  EXPECT_FLOAT_EQ(d->_hitInterval, 0.1f);
}

// The grand prize: the firing lasts 1 s, a blast shakes the screen, the first quality-1 fish is
// hit first; the other quality-1 fish stays in its hit pose until the end; the reward opens.
TEST_F(FishDreamTreeDialogTest, TheGrandPrizeHitsTheFirstTierOneFishFirstAfterABlast) {
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Reward());
  ASSERT_TRUE(bed_.Result(R"({"QualityId": 3, "Pos": 0}, {"QualityId": 1, "Pos": 1}, {"QualityId": 1, "Pos": 0})"));
  std::map<FishUnit*, int> hidden;
  bool shook = false, frozen = false;
  int frames = -1;
  for (int f = 1; f <= 400 && frames < 0; ++f) {
    bed_.Loop().StepFrames(1);
    shook = shook || d->_shake.Running();
    for (auto* fish : {d->Fish(1, 0), d->Fish(3, 0), d->Fish(1, 1)}) {
      if (!fish->content()->Visible() && !hidden.count(fish)) hidden[fish] = f;
    }
    if (hidden.count(d->Fish(3, 0))) frozen = frozen || d->Fish(1, 1)->State() == FishUnitState::Died;
    if (DreamTreeTestBed::IsOpen("AliceGetRewardDialog")) frames = f;
  }
  EXPECT_TRUE(ButterflyDreamHelper::isBig);
  EXPECT_TRUE(shook);
  EXPECT_TRUE(frozen) << "only the first quality-1 fish is hit";
  ASSERT_TRUE(hidden.count(d->Fish(1, 0)) && hidden.count(d->Fish(3, 0)));
  EXPECT_NEAR(hidden[d->Fish(1, 0)], 120, 3) << "1 s firing, 1 s blast";
  EXPECT_NEAR(hidden[d->Fish(3, 0)] - hidden[d->Fish(1, 0)], 12, 1) << "0.1 s interval plus 0.1 s";
  EXPECT_NEAR(frames, 120 + 12 + 48, 4);
}

// Hiding mid-draw returns the effects to the pool and opens the reward that has arrived; the
// next show starts idle.
TEST_F(FishDreamTreeDialogTest, HidingMidDrawPoolsTheEffectsAndOpensTheReward) {
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Reward());
  ASSERT_TRUE(bed_.Result(R"({"QualityId": 2, "Pos": 0}, {"QualityId": 2, "Pos": 1})"));
  bed_.Loop().StepFrames(10);
  ASSERT_EQ(d->_effects.Active().size(), 2u);
  d->Hide();
  EXPECT_TRUE(d->_effects.Active().empty());
  EXPECT_EQ(d->_effects.Idle(), 2u);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return DreamTreeTestBed::IsOpen("AliceGetRewardDialog"); }));
  d->Show();
  EXPECT_FALSE(d->_isPlaying);
  EXPECT_TRUE(d->Fish(2, 0)->content()->Visible());
}

// A fish swimming past its card's right bound stops on it facing back; a heading of scale 1
// faces right (the facing is minus the scale).
TEST(FishUnitTest, AFishPastItsBoundStopsThereFacingBack) {
  auto parent = std::make_shared<platform::GComponent>();
  parent->SetSize(886, 400);
  auto card = std::make_shared<platform::GComponent>();
  card->SetSize(80, 80);
  parent->AddChild(card);
  FishUnit fish(card.get(), 2, ActParam(15));
  EXPECT_FLOAT_EQ(fish._left, 0);
  EXPECT_FLOAT_EQ(fish._right, 806);
  EXPECT_GE(fish._speed, 50);
  EXPECT_LT(fish._speed, 150);
  EXPECT_GE(card->X(), 100);
  EXPECT_LE(card->X(), 686);
  fish.ChangeState(FishUnitState::Move, true);
  card->SetScale(1, 1);
  card->SetXY(800, 0);
  fish._speed = 100;
  fish._moveTimer = 5;
  fish.Update(0.1f);
  EXPECT_FLOAT_EQ(card->X(), 806);
  EXPECT_FLOAT_EQ(card->ScaleX(), -1);
  EXPECT_FLOAT_EQ(fish._dir(), 1);
  fish.Update(0.1f);
  EXPECT_FLOAT_EQ(card->X(), 796);
  FishUnit none(nullptr, 1, ActParam(15));
  EXPECT_FLOAT_EQ(none._left, 100);
  EXPECT_FLOAT_EQ(none._right, 786);
  EXPECT_FLOAT_EQ(none._dir(), -1);
}

}  // namespace fish_dream_tree_dialog_test
}  // namespace activity
