// The bullet kinds of mini-game 75 stepped by hand against a stopped chain: the bursts and splits
// of kind 1, the bounces of kinds 2 and 7, the dragon's turn, the orbit and the poison of kind 4,
// the lightning of kind 5, the growth of kind 7, the range of kind 9 and the aura of kind 10.
#include "minigame/mg75/MiniGame75BulletKinds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "config/MiniGame75CardProp.h"
#include "minigame/testing/MiniGame75TestKit.h"
#include "platform/engine/Time.h"

namespace minigame {
namespace test_mg75kinds {

using namespace mg75test;

class MiniGame75BulletKindsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = StartStoppedChain(bed_);
    ASSERT_TRUE(game_);
    MiniGame75BulletBase::Random().seed(75);
  }
  void TearDown() override { H().Close(); }
  MiniGame75Helper& H() { return MiniGame75Helper::Get(); }
  // Every segment far off the field.
  void Park() {
    for (std::size_t i = 0; i < H().monsterList.size(); ++i) H().PartAt(i)->SetXY(5000, 5000);
  }
  // A bullet of kind T listed by a skill of `skillId` at (x, y), flying at `speed`.
  template <class T>
  std::shared_ptr<T> Make(std::int32_t skillId, float x, float y, float speed = 100) {
    if (!H().Hero()->SkillMgr->GetSkill(skillId)) CarriedSkill<MiniGame75SkillBase>(skillId);
    auto b = std::make_shared<T>();
    b->BaseSkillId = skillId;
    b->Speed = speed;
    b->Attack = 5;
    b->ThroughCount = -1;
    b->BulletAliveTime = -1;
    b->SetXY(x, y);
    H().Hero()->SkillMgr->GetSkill(skillId)->BulletList.push_back(b);
    return b;
  }
  // Steps of 0.02 s of the bullet for `seconds` (or until it ends).
  void Fly(MiniGame75BulletBase& b, double seconds) {
    for (double t = 0; t < seconds - 1e-9 && !b.IsDisposed(); t += 0.02) {
      Frame(bed_, 0.02);
      b.UpdateBullet();
    }
  }

  MiniGameTestBed bed_;
  std::shared_ptr<MiniGame75Dialog> game_;
};

TEST_F(MiniGame75BulletKindsTest, KindOneBurstsOnItsFirstStepAndSplitsAtItsFirstHit) {
  int bursts = 0;
  auto burst = Make<MiniGame75Bullet1>(1, 400, 1000);
  burst->SpecialSkill = 2;
  burst->SetSpecialSkillAction2([&](platform::Vector2) { ++bursts; });
  Fly(*burst, 0.02);
  EXPECT_TRUE(burst->IsDisposed());
  EXPECT_EQ(bursts, 1);
  std::vector<std::int32_t> splits;
  auto split = Make<MiniGame75Bullet1>(1, 400, 1000);
  split->SpecialSkill = 1;
  split->SetSpecialSkillAction1([&](platform::Vector2, std::int32_t g) { splits.push_back(g); });
  Fly(*split, 0.5);
  EXPECT_FALSE(split->IsDisposed());  // nothing hit yet
  GroupParts(2)[0]->SetXY(400, split->Y() - 20);
  Fly(*split, 0.1);
  EXPECT_TRUE(split->IsDisposed());
  EXPECT_EQ(splits, std::vector<std::int32_t>{2});
  // A plain bullet ends at the field's edge.
  auto plain = Make<MiniGame75Bullet1>(1, 400, 10, 1000);
  Fly(*plain, 0.1);
  EXPECT_TRUE(plain->IsDisposed());
}

TEST_F(MiniGame75BulletKindsTest, KindTwoBouncesOnceMoreThanItsCountThenLeaves) {
  Park();
  auto b = Make<MiniGame75Bullet2>(2, 800, 1000, 1000);
  b->BounceCount = 0;
  b->AddEffect(MiniGame75BulletType::Bounce);
  b->SetDirection({1, 0});
  Fly(*b, 0.2);
  EXPECT_EQ(b->bounceCount, 1);
  EXPECT_FALSE(b->HasEffect(MiniGame75BulletType::Bounce));
  // No segment on the field: the new heading is within 15 degrees of the mirrored one (-90).
  const float heading = std::atan2(b->direction.x, b->direction.y) * 180.0f / 3.14159265f;
  EXPECT_NEAR(heading, -90, 15.01f);
  EXPECT_NEAR(b->Rotation(), heading, 1e-3f) << "the bullet is drawn turned to its heading";
  Fly(*b, 3);
  EXPECT_TRUE(b->IsDisposed());
}

TEST_F(MiniGame75BulletKindsTest, AReflectionInACornerFlipsBothComponents) {
  platform::GObject o;
  o.SetXY(890, 1925);
  platform::Vector2 dir{0.6f, -0.8f};
  ASSERT_TRUE(Reflect75(o, {880, 1915}, dir));
  EXPECT_FLOAT_EQ(dir.x, -0.6f);
  EXPECT_FLOAT_EQ(dir.y, 0.8f);
  EXPECT_FLOAT_EQ(o.X(), 890);  // the vertical rule's plain x move
  EXPECT_FLOAT_EQ(o.Y(), 1915);
  o.SetXY(-4, 500);
  dir = {-1, 0};
  ASSERT_TRUE(Reflect75(o, {6, 500}, dir));
  EXPECT_FLOAT_EQ(o.X(), 4);
  EXPECT_FLOAT_EQ(dir.x, 1);
}

TEST_F(MiniGame75BulletKindsTest, TheDragonTurnsTowardTheSideWithMoreSegments) {
  const float xs[] = {600, 650, 700, 100};
  for (int i = 0; i < 4; ++i) H().PartAt(static_cast<std::size_t>(i))->SetXY(xs[i], 100);
  auto b = Make<MiniGame75Bullet3>(3, 400, 1000);
  b->InitDragon({0, 1});
  Fly(*b, 0.02);
  EXPECT_EQ(b->curState, MiniGame75DragonState::Turning);  // 1000 ≤ 1100: at once
  EXPECT_GE(b->targetTurnAngle, 15);
  EXPECT_LE(b->targetTurnAngle, 45);
  // A turn of 40 degrees snaps to its target after 0.5 s, before 71.6 °/s would reach it.
  auto turn = Make<MiniGame75Bullet3>(3, 400, 1500);
  turn->InitDragon({0, 1});
  turn->curState = MiniGame75DragonState::Turning;
  turn->turningStartTime = platform::Time::RealtimeSinceStartup();
  turn->targetTurnAngle = 40;
  Fly(*turn, 0.3);
  const float heading = std::atan2(turn->curDir.x, turn->curDir.y) * 180.0f / 3.14159265f;
  EXPECT_NEAR(heading, 71.6f * 0.3f, 2.5f);
  Fly(*turn, 0.24);
  EXPECT_NEAR(std::atan2(turn->curDir.x, turn->curDir.y) * 180.0f / 3.14159265f, 40, 1e-3f);
}

TEST_F(MiniGame75BulletKindsTest, KindFourOrbitsUntilItsLifetimePoisonsAndEndsStraightAtMinusTwoHundred) {
  auto orbit = Make<MiniGame75Bullet4>(4, 0, 0, 90);
  orbit->SetOrbitMode({400, 1000}, 150, 0);
  orbit->BulletAliveTime = 1;
  orbit->CreateTime = platform::Time::RealtimeSinceStartup();
  GroupParts(1)[0]->SetXY(550, 1000);
  Fly(*orbit, 0.02);
  EXPECT_TRUE(GroupParts(1)[0]->isPoisoned);
  Fly(*orbit, 0.9);
  EXPECT_FALSE(orbit->IsDisposed());
  Fly(*orbit, 0.2);
  EXPECT_TRUE(orbit->IsDisposed());
  auto up = Make<MiniGame75Bullet4>(4, 400, 0, 1000);
  Fly(*up, 0.18);
  EXPECT_FALSE(up->IsDisposed());  // y −180: not yet
  Fly(*up, 0.04);
  EXPECT_TRUE(up->IsDisposed());
}

TEST_F(MiniGame75BulletKindsTest, LightningPassesOverEverySegmentInRangeAsOftenAsItsTimes) {
  auto parts = GroupParts(1);
  parts[0]->SetXY(400, 1000);
  parts[1]->SetXY(420, 1000);
  auto b = Make<MiniGame75Bullet5>(5, 400, 1010);
  b->ThunderTimes = 2;
  b->ThunderRange = 100;
  b->ThunderDamage = 7;
  b->ThroughCount = 1;
  Fly(*b, 0.02);
  EXPECT_EQ(parts[0]->hurtDamage, 5 + 14);  // the hit, then two strikes
  EXPECT_EQ(parts[1]->hurtDamage, 14);
  EXPECT_TRUE(b->IsDisposed());
}

TEST_F(MiniGame75BulletKindsTest, KindSevenGrowsToFullSizeOverItsTransformTimeAndBouncesOnwards) {
  auto b = Make<MiniGame75Bullet7>(7, 400, 1000, 300);
  b->SpecialSkill = 1;
  b->SetDirection({1, 1});
  b->SetConfig(1, 10, 1);
  b->StoneFistSize = 1;
  b->StoneFistDamage = 20;
  b->StoneFistTransformTime = 2;
  Fly(*b, 1);
  EXPECT_NEAR(b->currentScale, 1.5f, 0.02f);
  Fly(*b, 1.2);
  EXPECT_FLOAT_EQ(b->currentScale, 2);
  EXPECT_FLOAT_EQ(b->Attack, 30);
  EXPECT_FLOAT_EQ(b->ScaleX(), 2);
  EXPECT_FALSE(b->IsDisposed());
  EXPECT_FALSE(b->IsOutside({b->X(), b->Y()}));
}

TEST_F(MiniGame75BulletKindsTest, KindNineEndsAfterItsDistanceAndHitsWideAndTheAuraStaysOnTheHero) {
  auto b = Make<MiniGame75Bullet9>(9, 400, 1500, 1000);
  b->SetMoveDistance(500);
  GroupParts(1)[0]->SetXY(540, 1480);  // 140 beside its first step: inside the radius of 150
  Fly(*b, 0.02);
  EXPECT_EQ(GroupParts(1)[0]->hurtDamage, 5);
  Fly(*b, 0.46);
  EXPECT_FALSE(b->IsDisposed());
  Fly(*b, 0.06);
  EXPECT_TRUE(b->IsDisposed());
  int fired = 0;
  auto aura = Make<MiniGame75Bullet10>(10, 0, 0);
  aura->SpecialSkill = 1;
  aura->SetSpecialSkillAction([&](platform::Vector2, platform::Vector2) { ++fired; });
  Fly(*aura, 2);
  const MiniGame75Hero& hero = *H().Hero();
  EXPECT_FLOAT_EQ(aura->X(), hero.X());
  EXPECT_FLOAT_EQ(aura->Y(), hero.Y() - 80);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(aura->IsDisposed());
}

}  // namespace test_mg75kinds
}  // namespace minigame
