// The chain buffs of mini-game 75 on a running level: the slow-down and speed-up stacks and their
// end, the burn ticks, the stack limits, and a burn whose segment left with its dead group.
#include "minigame/mg75/MiniGame75Buffs.h"

#include <gtest/gtest.h>

#include "minigame/testing/MiniGame75TestKit.h"

namespace minigame {
namespace test_mg75buffs {

using namespace mg75test;

class MiniGame75BuffsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = StartStoppedChain(bed_, false);
    ASSERT_TRUE(game_);
    H().GameState = MiniGame75State::Gaming;
    H().snakeMoveNormalSpeed = H().snakeMoveSpeed = 100;
    H().snakeMoveSlowSpeed = 30;
  }
  void TearDown() override { H().Close(); }
  MiniGame75Helper& H() { return MiniGame75Helper::Get(); }
  void Config(std::int32_t type, float percent, float duration, std::int32_t stacks) {
    H().buffConfigs[type] = BuffConfig{type, percent, duration, stacks};
  }
  // Buff steps of `seconds` without moving the chain, and a last step of a millisecond: the buffs
  // read the engine's real time as a float, so a tick due exactly at a whole second is seen or
  // not by a rounding that depends on how long the start took; past the second by a millisecond
  // it is always seen.
  void Run(double seconds) {
    H().GameState = MiniGame75State::Stop;
    for (double t = 0; t < seconds - 1e-9; t += 0.05) {
      Frame(bed_, 0.05);
      H().Panel()->BuffMgr().Update();
    }
    Frame(bed_, 0.001);
    H().Panel()->BuffMgr().Update();
    H().GameState = MiniGame75State::Gaming;
  }
  std::shared_ptr<Snake75Part> Segment(std::int32_t group) {
    return std::static_pointer_cast<Snake75Part>(GroupParts(group)[0]->shared_from_this());
  }

  MiniGameTestBed bed_;
  std::shared_ptr<MiniGame75Dialog> game_;
};

TEST_F(MiniGame75BuffsTest, SlowDownsCompoundDownToTheFloorAndTheEndRestoresTheNormalSpeed) {
  Config(1, 0.2f, 2, 3);
  const float expected[] = {80, 48, 30, 30};
  for (float speed : expected) {
    MiniGame75BuffEffectManager::ApplyBuffToEnemy(Segment(1), 1, 10);
    EXPECT_FLOAT_EQ(H().snakeMoveSpeed, speed);
  }
  Run(1.5);
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 30);  // the fourth hit only restarted the time
  Run(0.6);
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 100);
  EXPECT_TRUE(H().Panel()->BuffMgr().buffs.empty());
}

TEST_F(MiniGame75BuffsTest, SpeedUpsMultiplyWithoutALimitAndAnyEndSetsTheNormalSpeed) {
  Config(3, 50, 2, 2);
  Config(1, 0.1f, 1, 1);
  MiniGame75BuffEffectManager::ApplySkillBuffs(Segment(1), {3}, 5);
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 150);
  MiniGame75BuffEffectManager::ApplySkillBuffs(Segment(1), {3, 4, 0}, 5);  // kinds 4 and 0 do nothing
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 300);
  MiniGame75BuffEffectManager::ApplySkillBuffs(Segment(1), {1}, 5);
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 270);
  Run(1.1);  // the slow-down ends first: normal speed, the speed-up not applied again
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 100);
  Run(1.0);
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 100);
}

TEST_F(MiniGame75BuffsTest, ABurnTicksItsShareOfTheHitAndAStackAddsTheExactShare) {
  Config(2, 50, 3, 2);
  const auto first = Segment(1);
  MiniGame75BuffEffectManager::ApplySkillBuffs(first, {2}, 25);
  const auto burn = H().Panel()->BuffMgr().GetBuff<MiniGame75BurnBuff>(2);
  ASSERT_TRUE(burn);
  EXPECT_FLOAT_EQ(burn->EffectValue, 12);
  EXPECT_EQ(first->_color->SelectedIndex(), 3);
  Run(1.0);
  EXPECT_EQ(first->hurtDamage, 12);
  MiniGame75BuffEffectManager::ApplySkillBuffs(Segment(2), {2}, 25);  // stacks the burn of group 1
  EXPECT_FLOAT_EQ(burn->EffectValue, 12.5f);
  EXPECT_EQ(burn->CurrentStacks, 2);
  Run(1.0);
  EXPECT_EQ(first->hurtDamage, 37);
  EXPECT_EQ(Segment(2)->hurtDamage, 0);
  EXPECT_FALSE(H().activeDamageText.empty());
  EXPECT_EQ(H().activeDamageText.back()->Text(), "25");
}

TEST_F(MiniGame75BuffsTest, AHitOfNoDamageBurnsForNothingAndShowsZero) {
  Config(2, 50, 3, 1);
  MiniGame75BuffEffectManager::ApplySkillBuffs(Segment(1), {2}, 0);
  Run(1.0);
  EXPECT_EQ(Segment(1)->hurtDamage, 0);
  ASSERT_FALSE(H().activeDamageText.empty());
  EXPECT_EQ(H().activeDamageText.back()->Text(), "0");
}

TEST_F(MiniGame75BuffsTest, AZeroStackLimitGivesOneToANewBuffAndLeavesAnExistingOnesLimit) {
  Config(1, 0.1f, 5, 0);
  MiniGame75BuffEffectManager::ApplySlowDownBuff();
  auto slow = H().Panel()->BuffMgr().GetBuff<MiniGame75SlowDownBuff>(1);
  ASSERT_TRUE(slow);
  EXPECT_EQ(slow->MaxStacks, 1);
  slow->MaxStacks = 4;
  MiniGame75BuffEffectManager::ApplySlowDownBuff();
  EXPECT_EQ(slow->MaxStacks, 4);
  EXPECT_EQ(slow->CurrentStacks, 2);
  // Without a config, or with an invalid one, nothing happens.
  H().buffConfigs.clear();
  MiniGame75BuffEffectManager::ApplySpeedUpBuff();
  Config(3, 50, 0, 2);
  MiniGame75BuffEffectManager::ApplySpeedUpBuff();
  EXPECT_EQ(H().Panel()->BuffMgr().buffs.size(), 1u);
}

TEST_F(MiniGame75BuffsTest, ABurnOnADeadGroupsSegmentTicksOnToItsEnd) {
  Config(2, 100, 2.5f, 1);
  MiniGame75BuffEffectManager::ApplySkillBuffs(Segment(1), {2}, 10);
  std::weak_ptr<Snake75Part> segment = Segment(1);
  Kill(1);
  gamekit::StepFor(bed_, 0.3, 0.02);
  ASSERT_TRUE(GroupParts(1).empty());
  const std::int32_t before = segment.lock()->hurtDamage;
  Run(1.0);
  EXPECT_EQ(segment.lock()->hurtDamage, before + 10);
  Run(2.0);
  EXPECT_TRUE(H().Panel()->BuffMgr().buffs.empty());
}

TEST(MiniGame75BuffConfigTest, ValidityAndTickDamage) {
  struct Case {
    BuffConfig c;
    bool valid;
    float tick;  // of a hit of 25
  };
  const Case cases[] = {
      {{2, 50, 3, 1}, true, 12.5f}, {{0, 50, 3, 1}, false, 12.5f}, {{2, 50, 0, 1}, false, 12.5f}, {{2, 0, 3, 1}, true, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.c.IsValid(), c.valid);
    EXPECT_FLOAT_EQ(c.c.CalcTickDamage(25), c.tick);
  }
  const BuffConfig burn{2, 50, 3, 1};
  EXPECT_FLOAT_EQ(burn.CalcTickDamage(0), 0);
  EXPECT_TRUE(MiniGame75TreasureTypeExtensions::IsWeaponBox(MiniGame75TreasureType::WeaponBox));
  EXPECT_TRUE(MiniGame75TreasureTypeExtensions::IsEnhanceBox(MiniGame75TreasureType::BulletTower));
  EXPECT_FALSE(MiniGame75TreasureTypeExtensions::IsEnhanceBox(MiniGame75TreasureType::WeaponBox));
}

}  // namespace test_mg75buffs
}  // namespace minigame
