// The mines of mini-game 75 against a stopped chain: the throw and landing, the links to the
// three nearest, the port choice and bookkeeping, the laser hits of a red mine, the end that
// takes the beams toward it, the explosion, and the refused throw.
#include "minigame/mg75/MiniGame75Bullet6.h"

#include <gtest/gtest.h>

#include "config/MiniGame75CardProp.h"
#include "minigame/mg75/MiniGame75Skills.h"
#include "minigame/testing/MiniGame75TestKit.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"

namespace minigame {
namespace test_mg75mines {

using namespace mg75test;

class MiniGame75MineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = StartStoppedChain(bed_);
    ASSERT_TRUE(game_);
    skill_ = CarriedSkill<MiniGame75Skill6>(6);
    MiniGame75BulletBase::Random().seed(6);
  }
  void TearDown() override { H().Close(); }
  MiniGame75Helper& H() { return MiniGame75Helper::Get(); }
  // A mine thrown from (400, 1800) to `at`, stepped until it lands.
  std::shared_ptr<MiniGame75Bullet6> Throw(platform::Vector2 at) {
    auto mine = std::dynamic_pointer_cast<MiniGame75Bullet6>(platform::UIPackage::CreateObject("MiniGame75", "Unit_bullet6"));
    EXPECT_TRUE(mine);
    mine->BaseSkillId = 6;
    mine->Speed = 4000;
    mine->Attack = 10;
    mine->BulletAliveTime = -1;
    mine->cachedSkill6 = skill_;
    mine->SetXY(400, 1800);
    mine->SetTargetPosition(at);
    skill_->BulletList.push_back(mine);
    H().resRoot->AddChild(mine);
    for (int i = 0; i < 100 && mine->isFlying(); ++i) Step();
    return mine;
  }
  void Step(double dt = 0.02) {
    Frame(bed_, dt);
    for (const auto& b : std::vector(skill_->BulletList)) b->UpdateBullet();
  }

  MiniGameTestBed bed_;
  std::shared_ptr<MiniGame75Dialog> game_;
  std::shared_ptr<MiniGame75Skill6> skill_;
};

TEST_F(MiniGame75MineTest, EachLandingLinksToTheThreeNearestLandedMines) {
  auto first = Throw({100, 500});
  EXPECT_TRUE(first->hasLanded);
  EXPECT_FLOAT_EQ(first->X(), 100);
  EXPECT_TRUE(first->laserConnections.empty());
  auto second = Throw({300, 500});
  ASSERT_EQ(second->laserConnections.size(), 1u);
  EXPECT_EQ(second->laserLines.size(), 1u);
  Throw({100, 700});
  Throw({800, 1500});
  auto fifth = Throw({200, 600});
  ASSERT_EQ(fifth->laserConnections.size(), 3u);
  for (const auto& c : fifth->laserConnections) EXPECT_NE(c.targetMine.lock()->X(), 800);
}

TEST_F(MiniGame75MineTest, TheBeamJoinsTheClosestPortsAndTiesGoToTheLowestNumbers) {
  auto a = Throw({300, 500});
  auto b = Throw({400, 500});
  const LaserConnection& c = b->laserConnections.at(0);
  EXPECT_EQ(c.startPortIndex, 1);  // b's left port (380) to a's right port (320)
  EXPECT_EQ(c.endPortIndex, 2);
  EXPECT_EQ(b->PortConnections(0), 1);
  EXPECT_EQ(a->PortConnections(1), 1);
  // Two mines on one spot: every pair of the same port ties at 0; port 1 to port 1 wins.
  MiniGame75Bullet6& same = *Throw({300, 500});
  const PortConnection tie = same.GetBestPortConnection(*a);
  EXPECT_EQ(tie.startPortIndex, 1);
  EXPECT_EQ(tie.endPortIndex, 1);
}

TEST_F(MiniGame75MineTest, APortStaysLitUntilBothOfItsBeamsAreGone) {
  auto a = Throw({300, 500});
  auto b = Throw({400, 500});
  auto c = Throw({400, 480});
  ASSERT_EQ(c->laserConnections.size(), 2u);
  EXPECT_GE(b->PortConnections(0) + b->PortConnections(2), 1);
  const std::int32_t aLit = a->PortConnections(1);
  EXPECT_EQ(aLit, 2);  // b's beam and c's beam both end on a's right port
  b->DestroyMine();
  EXPECT_EQ(a->PortConnections(1), 1);
  EXPECT_EQ(c->laserConnections.size(), 1u);  // c's beam toward b went with b
  EXPECT_EQ(c->laserLines.size(), 1u);
  c->DestroyMine();
  EXPECT_EQ(a->PortConnections(1), 0);
  EXPECT_EQ(skill_->BulletList.size(), 1u);
}

TEST_F(MiniGame75MineTest, ARedMinesLaserHitsEverySegmentOnItAndGrowsToTwice) {
  skill_->isRed = true;
  auto a = Throw({200, 500});
  auto b = Throw({600, 500});
  EXPECT_EQ(b->_color->SelectedIndex(), 1);
  auto parts = GroupParts(1);
  ASSERT_EQ(b->laserConnections.size(), 1u);
  const LaserConnection& beam = b->laserConnections[0];
  const platform::Vector2 mid{(beam.startPort.x + beam.endPort.x) / 2, (beam.startPort.y + beam.endPort.y) / 2};
  parts[0]->SetXY(mid.x, mid.y + 30);  // within 50 of the beam
  parts[1]->SetXY(mid.x + 40, mid.y - 30);
  Step();
  EXPECT_EQ(parts[0]->hurtDamage, 10);
  EXPECT_EQ(parts[1]->hurtDamage, 10);
  EXPECT_NEAR(b->damageMultiplier, 1.1f, 1e-5f);
  for (int i = 0; i < 12; ++i) Step();
  EXPECT_FLOAT_EQ(b->damageMultiplier, 2);
  EXPECT_FLOAT_EQ(a->damageMultiplier, 1);  // the target mine owns no beam
  // With an interval the mine hits once per interval in all.
  b->BulletTickTime = 0.5f;
  const std::int32_t before = parts[0]->hurtDamage + parts[1]->hurtDamage;
  for (int i = 0; i < 30; ++i) Step();  // 0.6 s after the last hit: one more hit of 10 × 2
  EXPECT_EQ(parts[0]->hurtDamage + parts[1]->hurtDamage, before + 20);
}

TEST_F(MiniGame75MineTest, AnExplosiveMineDealsFiveTimesItsAttackWithinItsRadiusAtItsEnd) {
  skill_->isExplosiveSkillActivated = true;
  auto mine = Throw({400, 500});
  mine->BulletAliveTime = 0.5f;
  auto parts = GroupParts(2);
  parts[0]->SetXY(520, 500);
  parts[1]->SetXY(521, 500);
  for (int i = 0; i < 30 && !mine->IsDisposed(); ++i) Step();
  ASSERT_TRUE(mine->IsDisposed());
  EXPECT_EQ(parts[0]->hurtDamage, 50);
  EXPECT_EQ(parts[1]->hurtDamage, 0);
  EXPECT_EQ(H().activeDamageText.back()->_state->SelectedIndex(), 1);
  EXPECT_TRUE(skill_->BulletList.empty());
  // A mine of unlimited lifetime never ends.
  auto lasting = Throw({400, 500});
  for (int i = 0; i < 100; ++i) Step(0.1);
  EXPECT_FALSE(lasting->IsDisposed());
}

TEST_F(MiniGame75MineTest, AMineOfSpeedZeroIsRefused) {
  auto mine = std::dynamic_pointer_cast<MiniGame75Bullet6>(platform::UIPackage::CreateObject("MiniGame75", "Unit_bullet6"));
  ASSERT_TRUE(mine);
  mine->BaseSkillId = 6;
  mine->cachedSkill6 = skill_;
  skill_->BulletList.push_back(mine);
  mine->SetTargetPosition({400, 500});
  EXPECT_TRUE(mine->IsDisposed());
  EXPECT_TRUE(skill_->BulletList.empty());
  EXPECT_FLOAT_EQ(MiniGame75Bullet6::PointToLineSegmentDistance({5, 5}, {0, 0}, {0, 0}), std::sqrt(50.0f));
  EXPECT_FLOAT_EQ(MiniGame75Bullet6::PointToLineSegmentDistance({5, 5}, {0, 0}, {10, 0}), 5);
  EXPECT_FLOAT_EQ(MiniGame75Bullet6::PointToLineSegmentDistance({15, 0}, {0, 0}, {10, 0}), 5);
}

}  // namespace test_mg75mines
}  // namespace minigame
