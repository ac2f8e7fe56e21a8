// The seeking sword of mini-game 75 against a stopped chain: flight without targets, the nearest
// distance and the weights of its choice, the overshoot and the exclusion of reached spots, the
// far spot, the snapping turn, and penetration.
#include "minigame/mg75/MiniGame75Bullet8.h"

#include <gtest/gtest.h>

#include "config/MiniGame75CardProp.h"
#include "minigame/testing/MiniGame75TestKit.h"
#include "platform/engine/Time.h"

namespace minigame {
namespace test_mg75sword {

using namespace mg75test;

// Every test starts from the same scene: a stopped chain and one sword at (400, 1000) heading up
// at speed 200. The tests place single segments by hand, so distances can be read straight off the
// coordinates.
class MiniGame75SwordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = StartStoppedChain(bed_);
    ASSERT_TRUE(game_);
    skill_ = CarriedSkill<MiniGame75SkillBase>(8);
    sword_ = std::make_shared<MiniGame75Bullet8>();
    sword_->BaseSkillId = 8;
    sword_->Speed = 200;
    sword_->Attack = 1;
    sword_->ThroughCount = -1;
    sword_->BulletAliveTime = -1;
    sword_->SetXY(400, 1000);
    sword_->InitSword({0, 1});
    skill_->BulletList.push_back(sword_);
    // The generator is shared by all bullets, so a fixed seed keeps the weighted draws the same
    // from run to run.
    MiniGame75BulletBase::Random().seed(8);
  }
  void TearDown() override { H().Close(); }
  MiniGame75Helper& H() { return MiniGame75Helper::Get(); }
  // Advances the clock first and steps the sword second, so each update sees the new time. The
  // 1e-9 slack keeps rounding in the summed 0.02 steps from adding an extra frame, and the loop
  // stops once the sword is disposed.
  void Fly(double seconds) {
    for (double t = 0; t < seconds - 1e-9 && !sword_->IsDisposed(); t += 0.02) {
      Frame(bed_, 0.02);
      sword_->UpdateBullet();
    }
  }

  MiniGameTestBed bed_;
  std::shared_ptr<MiniGame75Dialog> game_;
  std::shared_ptr<MiniGame75SkillBase> skill_;
  std::shared_ptr<MiniGame75Bullet8> sword_;
};

// In 5.5 s at speed 200 the sword covers 1100 units, from y 1000 to about -100. It is off the
// field but alive, and only passing 6 s ends it.
TEST_F(MiniGame75SwordTest, WithoutSegmentsOnTheFieldItFliesStraightOffTheFieldUntilItsLifetime) {
  sword_->BulletAliveTime = 6;
  sword_->CreateTime = platform::Time::RealtimeSinceStartup();
  Fly(5.5);
  EXPECT_FALSE(sword_->IsDisposed());
  EXPECT_FLOAT_EQ(sword_->X(), 400);
  EXPECT_LT(sword_->Y(), 0);
  EXPECT_EQ(sword_->curState, MiniGame75SwordState::Seeking);
  Fly(0.6);
  EXPECT_TRUE(sword_->IsDisposed());
}

TEST_F(MiniGame75SwordTest, TheNearestChoosableSegmentIsEightyAwayAndWeightsFallWithDistance) {
  // The segment is 79 away here and refused; at 480 it is exactly 80 away and accepted, so the
  // limit is inclusive.
  H().PartAt(0)->SetXY(479, 1000);
  EXPECT_TRUE(sword_->SelectWeightedTarget() == platform::Vector2::Zero());
  H().PartAt(0)->SetXY(480, 1000);
  EXPECT_TRUE((sword_->SelectWeightedTarget() == platform::Vector2{480, 1000}));
  struct Case {
    float distance, weight;
  };
  // For 100 the factor is 300 / 200 = 1.5. The distances 2900 and 0 give exactly the floor 0.1 and
  // the cap 3.
  for (const Case c : {Case{100, 1.5f}, Case{2900, 0.1f}, Case{0, 3}, Case{200, 1}})
    EXPECT_FLOAT_EQ(MiniGame75Bullet8::DistanceWeight(c.distance), c.weight) << c.distance;
  // The walk returns the first position whose running sum reaches the draw.
  EXPECT_TRUE((sword_->WeightedRandomSelect({{{1, 1}, 0}, {{2, 2}, 0}}) == platform::Vector2{1, 1}));
  EXPECT_TRUE(sword_->WeightedRandomSelect({}) == platform::Vector2::Zero());
}

TEST_F(MiniGame75SwordTest, AReachedSpotIsOvershotAndExcludedForItsDuration) {
  H().PartAt(0)->SetXY(400, 700);  // straight ahead
  Fly(0.02);
  ASSERT_EQ(sword_->curState, MiniGame75SwordState::Turning);
  ASSERT_TRUE(FramesUntil(bed_, 3, [&] {
    sword_->UpdateBullet();
    return sword_->curState == MiniGame75SwordState::Overrun;
  }));
  // Taken in the frame the overshoot begins, which is also when the exclusion starts to count.
  const float reached = platform::Time::RealtimeSinceStartup();
  // The spot is (400, 700): 30 away lies inside the radius of 60, 61 away lies outside.
  EXPECT_TRUE(sword_->IsTargetExcluded({430, 700}));
  EXPECT_FALSE(sword_->IsTargetExcluded({461, 700}));
  // 0.28 s is still within the overshoot of 0.3 s; the next 0.06 s makes 0.34 s and ends it.
  Fly(0.28);
  EXPECT_EQ(sword_->curState, MiniGame75SwordState::Overrun);
  Fly(0.06);
  EXPECT_NE(sword_->curState, MiniGame75SwordState::Overrun);
  EXPECT_NE(sword_->curState, MiniGame75SwordState::Turning);  // the only segment is still excluded
  // Steps only the remainder up to 1.6 s after the spot was reached, just past the 1.5 s
  // exclusion.
  gamekit::StepFor(bed_, 1.6 - (platform::Time::RealtimeSinceStartup() - reached), 0.02);
  EXPECT_FALSE(sword_->IsTargetExcluded({430, 700}));
}

TEST_F(MiniGame75SwordTest, AFarSpotSendsItBackToSeekingAndALongTurnSnapsOntoItsTarget) {
  sword_->curState = MiniGame75SwordState::Turning;
  sword_->nextTarget = {400, -100};  // 1100 away
  sword_->turningStartTime = platform::Time::RealtimeSinceStartup();
  Fly(0.02);
  EXPECT_EQ(sword_->curState, MiniGame75SwordState::Seeking);
  // A target behind a very slow sword: the turn cannot finish; after 5 s it snaps.
  sword_->Speed = 1;
  sword_->curDir = {0, 1};
  sword_->curState = MiniGame75SwordState::Turning;
  sword_->nextTarget = {400, 1500};
  // Restarts the turn's clock, so that 4.9 s falls short of the 5 s limit and 5.1 s exceeds it.
  sword_->turningStartTime = platform::Time::RealtimeSinceStartup();
  Fly(4.9);
  EXPECT_EQ(sword_->curState, MiniGame75SwordState::Turning);
  Fly(0.2);
  EXPECT_EQ(sword_->curState, MiniGame75SwordState::Charging);
  // Directions count y upward while field y grows downward, so a target at a larger y gives -1.
  EXPECT_NEAR(sword_->curDir.y, -1, 0.01f);
}

TEST_F(MiniGame75SwordTest, ASpecialSwordNeverEndsByPenetration) {
  sword_->ThroughCount = 1;
  sword_->SpecialSkill = 1;
  // Ten units ahead of the sword, so the first step already hits and spends the single
  // penetration.
  GroupParts(1)[0]->SetXY(400, 990);
  Fly(0.02);
  EXPECT_TRUE(sword_->ShouldDestroyByPenetration());
  EXPECT_FALSE(sword_->IsDisposed());
  sword_->SpecialSkill = 0;
  sword_->CurrentThroughCount = 0;
  // Four units is one step of travel at speed 200 over 0.02 s, so the next step lands on the
  // segment.
  GroupParts(2)[0]->SetXY(sword_->X(), sword_->Y() - 4);
  Fly(0.02);
  EXPECT_TRUE(sword_->IsDisposed());
}

}  // namespace test_mg75sword
}  // namespace minigame
