// The dream-tree screen's galaxy skin on the activity test bed against the local game server:
// the click gate, the aim of a single draw, the five draw, the grand-prize sweep over every free
// card, the effects' size by tier and hiding mid-draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "activity/draws/ActivityGalaxyButterflyDreamTreeDialog.h"
#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/GachaAwardDialog.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "commerce/GachaScreens.h"
#include "net/messages/butterfly.pb.h"
#include "platform/uitk/Controller.h"
#include "ui/UIHelper.h"

namespace activity {
namespace galaxy_dream_tree_dialog_test {

using Dialog = ActivityGalaxyButterflyDreamTreeDialog;

class GalaxyDreamTreeDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tiers 1 to 3 with 1, 2 and 3 cards.
    ASSERT_TRUE(
        bed_.StartSeason("1,Grand,\"2001,1,1\",1,10,m1,,fx1,win\n2,Fine,\"2001,1,1\",2,10,m2,,fx2,win\n"
                         "3,Good,\"2001,1,1\",3,10,m3,,fx3,win\n"));
    ASSERT_TRUE(bed_.Hold(10));
  }
  std::shared_ptr<Dialog> Open() { return bed_.Open<Dialog>("ActivityGalaxyButterflyDreamTreeDialog"); }
  static int FlippedCards(const Dialog& d) {
    int n = 0;
    for (const auto& [q, cards] : d.Post) n += static_cast<int>(std::count_if(cards.begin(), cards.end(), &Dialog::Flipped));
    return n;
  }
  // Frames until the reward dialog shows (-1 when it does not within `limit`).
  int FramesToReward(int limit = 400) {
    for (int f = 1; f <= limit; ++f) {
      bed_.Loop().StepFrames(1);
      if (DreamTreeTestBed::IsOpen("AliceGetRewardDialog")) return f;
    }
    return -1;
  }
  // Records every card turned to "taken" from now on.
  std::shared_ptr<std::set<platform::GComponent*>> WatchFlips(const Dialog& d) {
    auto flips = std::make_shared<std::set<platform::GComponent*>>();
    for (const auto& [q, cards] : d.Post) {
      for (platform::GComponent* card : cards) {
        platform::Controller* c = card->GetController("state");
        c->OnChanged().Add([flips, card, c](platform::EventContext&) {
          if (c->SelectedIndex() == 1) flips->insert(card);
        });
      }
    }
    return flips;
  }

  DreamTreeTestBed bed_;
};

// The click timer starts at 1 on show and must pass DrawClickTime ("1"): the click of the first
// frame is refused, the next frame's goes out, and a click during the animation is refused.
// The server's single result flips its card after the aim's hops (about 1.8 s) and the reward
// dialog opens in that frame.
TEST_F(GalaxyDreamTreeDialogTest, TheClickTimerGatesTheFirstFrameAndTheSingleDrawFlipsItsCard) {
  auto d = Open();
  ASSERT_TRUE(d && d->_get && d->_widget);
  EXPECT_EQ(d->_spawnPos.size(), 10u);
  d->Hide();
  d->Show();
  EXPECT_FLOAT_EQ(d->_drawTimer, 1.0f);
  d->_get->Content()->FireClick();
  bed_.Loop().Settle();
  EXPECT_EQ(bed_.Requests(), 0u) << "the timer must exceed 1 s";
  bed_.Loop().StepFrames(1);
  d->_get->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !d->drawTargetLst.empty(); }));
  EXPECT_EQ(bed_.Requests(), 1u);
  d->_get->Content()->FireClick();
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(bed_.Requests(), 1u) << "an animation is pending";
  EXPECT_EQ(d->drawTargetLst.size(), 2u) << "the single target is listed twice";
  EXPECT_EQ(d->_drawOneTarget, d->Card(3, 2));
  const int frames = FramesToReward();
  EXPECT_NEAR(frames, 109, 8) << "three hops and the last move (0.8 s), 0.6 s, 0.41 s";
  EXPECT_TRUE(Dialog::Flipped(d->Card(3, 2))) << "the server took it";
  EXPECT_EQ(FlippedCards(*d), 1);
  EXPECT_TRUE(d->drawTargetLst.empty());
  EXPECT_LT(d->_drawTimer, 0.1f) << "the reward restarts the click timer";
  EXPECT_FALSE(ButterflyDreamHelper::isBig);
}

// The aim of a single draw never starts at the last spawn point.
TEST_F(GalaxyDreamTreeDialogTest, TheLastSpawnPointIsNeverAnAimsStart) {
  auto d = Open();
  ASSERT_TRUE(d && d->_spawnPos.size() == 10u && d->_spawnPos[9]);
  auto* data = ButterflyDreamHelper::Data();
  pbproto::ActivityButterflyBallInfo ball;
  ball.QualityId = 2;
  ball.Pos = 1;
  data->drawInfos = {ball};
  bool sawFirst = false;
  for (int i = 0; i < 60; ++i) {
    d->DrawOne();
    ASSERT_TRUE(d->_fightOneTarget);
    EXPECT_NE(d->_fightOneTarget->X(), d->_spawnPos[9]->X());
    sawFirst = sawFirst || d->_fightOneTarget->X() == d->_spawnPos[0]->X();
    d->OnHide();
  }
  EXPECT_TRUE(sawFirst);
}

// A five holding the grand prize flips every card that was free, drawn or not; the reward
// dialog opens once the drawn cards have flipped. Its effects of tier 3 show at 0.8.
TEST_F(GalaxyDreamTreeDialogTest, AGrandPrizeFiveSweepsEveryFreeCard) {
  ASSERT_TRUE(bed_.Board(R"({"QualityId": 3, "Pos": 2})"));
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_hasNoFight.size(), 5u);
  EXPECT_EQ(FlippedCards(*d), 1);
  ASSERT_TRUE(bed_.Reward());
  ASSERT_TRUE(bed_.Result(R"({"QualityId": 1, "Pos": 0}, {"QualityId": 3, "Pos": 0})"));
  auto flips = WatchFlips(*d);
  bool sawSmall = false;
  int frames = -1;
  for (int f = 1; f <= 400 && frames < 0; ++f) {
    bed_.Loop().StepFrames(1);
    for (auto* l : d->hasUseGLoader3d) sawSmall = sawSmall || std::abs(l->ScaleX() - 0.8f) < 1e-4f;
    if (DreamTreeTestBed::IsOpen("AliceGetRewardDialog")) frames = f;
  }
  // The drawn cards are the sweep's first, second and fourth: the reward dialog opens with the
  // fourth flip (1 s flight, 0.6 s, 3 x 0.15 s, 0.41 s), the last card flips 0.15 s later.
  EXPECT_NEAR(frames, 60 + 36 + 27 + 25, 6);
  bed_.Loop().StepFrames(30);
  EXPECT_EQ(flips->size(), 5u) << "the free cards of tier 2 flip too";
  EXPECT_FALSE(flips->count(d->Card(3, 2))) << "taken before";
  EXPECT_TRUE(ButterflyDreamHelper::isBig) << "the summary follows the grand prize";
  EXPECT_TRUE(sawSmall);
}

// A five result while the screen is in single mode is animated as a five, so the reward dialog
// opens and draws are accepted again.
TEST_F(GalaxyDreamTreeDialogTest, AFiveResultInSingleModeStillEnds) {
  auto d = Open();
  ASSERT_TRUE(d && d->_drawOne);
  ASSERT_TRUE(bed_.Reward());
  ASSERT_TRUE(bed_.Result(R"({"QualityId": 2, "Pos": 0}, {"QualityId": 3, "Pos": 1})"));
  auto flips = WatchFlips(*d);
  EXPECT_GT(FramesToReward(), 0);
  EXPECT_TRUE(d->drawTargetLst.empty());
  EXPECT_EQ(*flips, (std::set<platform::GComponent*>{d->Card(2, 0), d->Card(3, 1)}));
}

// Hiding mid-draw stops it: no flip, no reward dialog, no effect left; the next show redraws the
// board from the taken slots.
TEST_F(GalaxyDreamTreeDialogTest, HidingMidDrawStopsTheAnimation) {
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Reward());
  ASSERT_TRUE(bed_.Result(R"({"QualityId": 2, "Pos": 0})"));
  bed_.Loop().StepFrames(20);
  ASSERT_FALSE(d->hasUseGLoader3d.empty());
  d->Hide();
  bed_.Loop().StepFrames(200);
  EXPECT_TRUE(d->hasUseGLoader3d.empty());
  EXPECT_TRUE(d->drawTargetLst.empty());
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("AliceGetRewardDialog"));
  EXPECT_EQ(FlippedCards(*d), 0);
  ASSERT_TRUE(bed_.Board(R"({"QualityId": 2, "Pos": 0})"));
  d->Show();
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(FlippedCards(*d), 1);
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("AliceGetRewardDialog"));
}

}  // namespace galaxy_dream_tree_dialog_test
}  // namespace activity
