// The bullet framework of mini-game 75 against a stopped chain: the radius and field edges of the
// hit test, one hurt per group, penetration, the tick interval, critical hits, the statistics and
// the destroy operation.
#include "minigame/mg75/MiniGame75Bullet.h"

#include <gtest/gtest.h>

#include "config/MiniGame75CardProp.h"
#include "minigame/testing/MiniGame75TestKit.h"
#include "platform/engine/Time.h"

namespace minigame {
namespace test_mg75bullet {

using namespace mg75test;

// Each test starts from one carried skill with one bullet in its list and calls the collision test
// directly. Nothing here flies, so positions change only where a test sets them.
class MiniGame75BulletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = StartStoppedChain(bed_);  // the segments stay where they are put
    ASSERT_TRUE(game_);
    skill_ = CarriedSkill<MiniGame75SkillBase>(2);
    bullet_ = std::make_shared<MiniGame75BulletBase>();
    // This has to match the id of the carried skill above: a bullet finds its owner by id, both to
    // credit damage and to be destroyed.
    bullet_->BaseSkillId = 2;
    bullet_->Attack = 10;
    bullet_->ThroughCount = -1;
    bullet_->SetXY(400, 400);
    skill_->BulletList.push_back(bullet_);
    // The generator is shared by all bullets, so it is seeded again for each test. Otherwise one
    // test's draws would shift the next one's.
    MiniGame75BulletBase::Random().seed(75);
  }
  void TearDown() override { H().Close(); }
  MiniGame75Helper& H() { return MiniGame75Helper::Get(); }
  bool Test() { return bullet_->CheckCollision(*bullet_, 0, -1); }
  // hurtDamage adds up over hits, so the tests compare running totals or differences, not the size
  // of the last hit.
  std::int32_t Damage(std::int32_t group) { return GroupParts(group)[0]->hurtDamage; }

  MiniGameTestBed bed_;
  std::shared_ptr<MiniGame75Dialog> game_;
  std::shared_ptr<MiniGame75SkillBase> skill_;
  std::shared_ptr<MiniGame75BulletBase> bullet_;
};

TEST_F(MiniGame75BulletTest, TheRadiusIsInclusiveAndASegmentBeyondTheFieldsEdgeDoesNotCount) {
  struct Case {
    platform::Vector2 bullet, segment;
    bool hit;
  };
  // The pairs bracket one limit each. The first is the radius of 50. In the other two the segment
  // is at most 36.5 away, well inside the radius, so the miss can only come from the field's edge:
  // past 886 in x, or below 0 in y.
  const Case cases[] = {{{400, 400}, {450, 400}, true}, {{400, 400}, {450.01f, 400}, false},
                        {{850, 400}, {886, 400}, true}, {{850, 400}, {886.5f, 400}, false},
                        {{400, 30}, {400, 0}, true},    {{400, 30}, {400, -0.5f}, false}};
  for (const Case& c : cases) {
    bullet_->SetXY(c.bullet.x, c.bullet.y);
    GroupParts(1)[0]->SetXY(c.segment.x, c.segment.y);
    EXPECT_EQ(Test(), c.hit) << c.segment.x << "," << c.segment.y;
  }
  struct Radius {
    std::int32_t type;
    float limit;
  };
  // Even the widest radius ends at x 800.5, still inside the field, so these misses come from the
  // radius and not from the edge.
  for (const Radius r : {Radius{1, 400}, Radius{2, 150}, Radius{7, 50}}) {
    GroupParts(1)[0]->SetXY(400 + r.limit, 400);
    bullet_->SetXY(400, 400);
    EXPECT_TRUE(bullet_->CheckCollision(*bullet_, r.type, -1)) << r.type;
    GroupParts(1)[0]->SetXY(400 + r.limit + 0.5f, 400);
    EXPECT_FALSE(bullet_->CheckCollision(*bullet_, r.type, -1)) << r.type;
  }
}

TEST_F(MiniGame75BulletTest, TwoSegmentsOfAGroupTakeOneHurtOnTheFirstListed) {
  auto parts = GroupParts(1);
  parts[0]->SetXY(400, 410);
  parts[1]->SetXY(410, 400);
  // A finite count is needed here, because with -1 the counter stays at 0 and could not show that
  // the group was counted once.
  bullet_->ThroughCount = 5;
  ASSERT_TRUE(Test());
  EXPECT_EQ(parts[0]->hurtDamage, 10);
  EXPECT_EQ(parts[1]->hurtDamage, 0);
  EXPECT_EQ(H().activeDamageText.size(), 1u);
  EXPECT_EQ(bullet_->CurrentThroughCount, 1);
  EXPECT_EQ(skill_->TotalDamage, 10);
}

TEST_F(MiniGame75BulletTest, PenetrationCountsEveryGroupInRangeAndMinusOneNeverEnds) {
  for (std::int32_t g = 1; g <= 3; ++g) GroupParts(g)[0]->SetXY(400, 400 + static_cast<float>(g));
  // The limit is not applied within a single test: all three groups are hurt and the counter runs
  // past 2 to 3. Ending the bullet is a separate question, asked afterwards.
  bullet_->ThroughCount = 2;
  ASSERT_TRUE(Test());
  for (std::int32_t g = 1; g <= 3; ++g) EXPECT_EQ(Damage(g), 10);
  EXPECT_EQ(bullet_->CurrentThroughCount, 3);
  EXPECT_TRUE(bullet_->ShouldDestroyByPenetration());
  bullet_->ThroughCount = -1;
  bullet_->CurrentThroughCount = 0;
  for (int i = 0; i < 5; ++i) Test();
  EXPECT_EQ(bullet_->CurrentThroughCount, 0);
  EXPECT_FALSE(bullet_->ShouldDestroyByPenetration());
}

TEST_F(MiniGame75BulletTest, ATickIntervalSpacesTheHitsOnAGroupAndSkippedGroupsStillCount) {
  GroupParts(1)[0]->SetXY(400, 400);
  bullet_->BulletTickTime = 0.5f;
  bullet_->ThroughCount = 100;
  std::vector<std::int32_t> damage;
  // The test runs before the frame, so the first hit falls at 0 s. Hits at 0, 0.5 and 1.0 s give 3
  // x 10 = 30, and the next would be due only at 1.5 s, which leaves group 1 resting when the loop
  // ends at about 1.1 s.
  for (int step = 0; step <= 55; ++step) {  // 1.1 s in steps of 0.02
    Test();
    damage.push_back(Damage(1));
    Frame(bed_, 0.02);
  }
  EXPECT_EQ(damage.front(), 10);
  EXPECT_EQ(damage.back(), 30);  // at 0, 0.5 and 1.0 s
  // Group 1 is resting in its interval; group 2 comes into range: both count.
  const std::int32_t counted = bullet_->CurrentThroughCount;
  GroupParts(2)[0]->SetXY(400, 405);
  ASSERT_TRUE(Test());
  // One for group 2, which is hurt, and one for group 1, which is only in range. A test that hurts
  // nobody, like the next one, adds nothing.
  EXPECT_EQ(bullet_->CurrentThroughCount, counted + 2);
  EXPECT_FALSE(Test());  // both resting: nothing hit, nothing counted
  EXPECT_EQ(bullet_->CurrentThroughCount, counted + 2);
  // Without an interval every test hits.
  bullet_->BulletTickTime = 0;
  const std::int32_t before = Damage(1);
  Test();
  Test();
  EXPECT_EQ(Damage(1), before + 20);
}

TEST_F(MiniGame75BulletTest, CriticalHitsMultiplyTheAttackAndShowTheTruncatedNumber) {
  GroupParts(1)[0]->SetXY(400, 400);
  bullet_->Attack = 12.9f;
  bullet_->CriticalHitDamage = 1.5f;
  // Rates of 1 and 0 take chance out of the result, whatever the seed.
  bullet_->CriticalHitRate = 1;
  Test();
  // 12.9 x 1.5 = 19.35, cut to 19.
  EXPECT_EQ(Damage(1), 19);
  EXPECT_EQ(H().activeDamageText.back()->Text(), "19");
  EXPECT_EQ(H().activeDamageText.back()->_state->SelectedIndex(), 1);
  bullet_->CriticalHitRate = 0;
  for (int i = 0; i < 20; ++i) Test();
  // Each plain hit is cut from 12.9 to 12 before it is added, giving 19 + 240 = 259. Cutting only
  // the sum would give 277.
  EXPECT_EQ(Damage(1), 19 + 20 * 12);
  EXPECT_EQ(skill_->TotalDamage, 19 + 20 * 12);
}

TEST_F(MiniGame75BulletTest, LifetimeMinusOneNeverEndsAndTheDestroyNeedsTheOwningSkill) {
  bullet_->CreateTime = platform::Time::RealtimeSinceStartup();
  bullet_->BulletAliveTime = 0.5f;
  EXPECT_FALSE(bullet_->ShouldDestroyByTime());
  gamekit::StepFor(bed_, 0.6, 0.05);
  EXPECT_TRUE(bullet_->ShouldDestroyByTime());
  // The bullet is already older than 0.5 s, so only the -1 can make the answer false again.
  bullet_->BulletAliveTime = -1;
  EXPECT_FALSE(bullet_->ShouldDestroyByTime());
  // A bullet whose skill is not in the hero's manager keeps flying.
  auto stray = std::make_shared<MiniGame75BulletBase>();
  stray->BaseSkillId = 9;
  stray->DestroyBullet();
  EXPECT_FALSE(stray->IsDisposed());
  // Disposal also takes the bullet out of its skill's list. The fixture's own pointer keeps the
  // object alive, so its state can still be read.
  bullet_->DestroyBullet();
  EXPECT_TRUE(bullet_->IsDisposed());
  EXPECT_TRUE(skill_->BulletList.empty());
  // The pause compensation moves only the creation time.
  auto held = std::make_shared<MiniGame75BulletBase>();
  held->CreateTime = 3;
  held->LastHitTime = 2;
  // The compensation reaches bullets through the skills' lists, so the bullet must be listed
  // before the call. Its creation time then goes from 3 to 4.5.
  skill_->BulletList.push_back(held);
  H().CompensateBulletTime(1.5f);
  EXPECT_FLOAT_EQ(held->CreateTime, 4.5f);
  EXPECT_FLOAT_EQ(held->LastHitTime, 2);
}

// Needs no level or skill, so it runs without the fixture.
TEST(MiniGame75BulletMathTest, EffectsAndRotation) {
  MiniGame75BulletBase b;
  b.AddEffect(MiniGame75BulletType::Bounce);
  b.AddEffect(MiniGame75BulletType::Through);
  EXPECT_TRUE(b.HasEffect(MiniGame75BulletType::Bounce));
  b.RemoveEffect(MiniGame75BulletType::Bounce);
  EXPECT_FALSE(b.HasEffect(MiniGame75BulletType::Bounce));
  EXPECT_TRUE(b.HasEffect(MiniGame75BulletType::Through));
  // The angle is measured from +y towards +x, in degrees, so straight along +y is 0 and the sign
  // follows x.
  EXPECT_FLOAT_EQ(MiniGame75Rotation({0, 1}), 0);
  EXPECT_FLOAT_EQ(MiniGame75Rotation({1, 0}), 90);
  EXPECT_FLOAT_EQ(MiniGame75Rotation({-1, 0}), -90);
}

}  // namespace test_mg75bullet
}  // namespace minigame
