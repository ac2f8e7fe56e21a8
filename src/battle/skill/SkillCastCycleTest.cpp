/*
 * Drives SkillCastCycle by hand on a hero with two skills, an Ultimate that channels and a second
 * skill that it disables. The tests call the phases in the shooter's order with chosen frame
 * times, then read rockState, the cooldown fields and the other skill's disable flag. The numbers
 * expected for rockState are 0 None, 1 Rocking, 2 Casting, 3 Uncasting and 4 Finish.
 */
#include "battle/skill/SkillCastCycle.h"

#include <gtest/gtest.h>

#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/testing/SkillTestKit.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

// The Ultimate winds up for 0.5 s, channels for 1 s and cools down for 8 s. Its chargeMax of 1
// makes a single shot a complete series.
struct ChannelBed {
  // `heroesBefore`: heroes placed ahead of the owner, so that the owner's slot differs from its skills'.
  explicit ChannelBed(float uncastingCd, int heroesBefore = 0)
      : bed({}, [uncastingCd](testkit::BattleWorldBuilder& b) {
          b.Parameters([uncastingCd](BattleClientParameters& p) { p.BattleUncastingGlobalCD = uncastingCd; });
        }) {
    for (int i = 0; i < heroesBefore; ++i) bed.AddHero(10 + i);
    owner = &bed.AddHero(3);
    testkit::AddSkills(*owner, 2, 900);
    SkillData& ult = Ult();
    ult.tags = 4;  // Ultimate
    ult.rock = 0.5f;
    ult.castTime = 1;
    ult.cd = 8;
    ult.chargeMax = 1;
    Other().cd = 2;
  }
  SkillData& Ult() { return owner->skilList->Ref(0); }
  SkillData& Other() { return owner->skilList->Ref(1); }
  // Only the Ultimate is stepped, so a change in the other skill comes from the Ultimate's own
  // cycle.
  void Step(float dt) { SkillCastCycle::Step(bed.World(), owner->skilList.get(), Ult(), *owner, dt); }
  testkit::SkillTestBed bed;
  Actor* owner = nullptr;
};

TEST(SkillCastCycleTest, AChannelHoldsTheCooldownAndTheOtherSkillsUntilTheRecoveryEnds) {
  ChannelBed b(0.75f);
  SkillCastCycle::BeginWindUp(b.owner->skilList.get(), b.Ult(), *b.owner);
  EXPECT_EQ(b.Ult().rockState, 1);
  EXPECT_TRUE(b.Other().disable);
  EXPECT_FALSE(b.Ult().disable);
  // Exactly the wind-up time: reaching the limit is enough to finish it.
  b.Step(0.5f);
  EXPECT_EQ(b.Ult().rockState, 4) << "wind-up done";
  SkillCastCycle::AfterFirstShot(b.Ult(), *b.owner);
  EXPECT_EQ(b.Ult().rockState, 2);
  SkillCastCycle::PostFire(b.Ult(), *b.owner, 1);
  EXPECT_TRUE(b.Ult().cdStop) << "the series ended during the channel: the cooldown waits";
  b.Step(0.6f);
  EXPECT_EQ(b.Ult().rockState, 2);
  // 0.6 + 0.4 reaches the 1 s channel. The cooldown then starts at its full 8, with no channel
  // time taken off.
  b.Step(0.4f);
  EXPECT_EQ(b.Ult().rockState, 3);
  EXPECT_FALSE(b.Ult().cdStop);
  EXPECT_FLOAT_EQ(b.Ult().cdRemain, 8);
  b.Step(0.5f);
  EXPECT_TRUE(b.Other().disable) << "0.5 s of the 0.75 s recovery";
  b.Step(0.25f);
  EXPECT_EQ(b.Ult().rockState, 0);
  EXPECT_FALSE(b.Other().disable);
}

TEST(SkillCastCycleTest, ARecoveryOfZeroEndsTheChannelInOneFrame) {
  // With one hero ahead, the owner's index is no longer the Ultimate's place in the skill list, so
  // looking the skill up by the wrong one of the two would fail here.
  for (int heroesBefore : {0, 1}) {
    ChannelBed b(0, heroesBefore);
    SkillCastCycle::BeginWindUp(b.owner->skilList.get(), b.Ult(), *b.owner);
    b.Step(0.5f);
    SkillCastCycle::AfterFirstShot(b.Ult(), *b.owner);
    b.Step(1.0f);
    EXPECT_EQ(b.Ult().rockState, 0) << "Casting, Uncasting and None in one frame; heroes before: " << heroesBefore;
    EXPECT_FALSE(b.Other().disable);
  }
}

TEST(SkillCastCycleTest, CastTimesManualFlagsAndOtherChannels) {
  ChannelBed b(0.75f);
  Actor& owner = *b.owner;
  (*owner.attribute)[AttributeType::Casting] = 0.5;
  (*owner.attribute)[AttributeType::CastingPct] = 1;
  // (1 + 0.5) x (1 + 1) = 3: the flat bonus is scaled as well.
  EXPECT_FLOAT_EQ(SkillCastCycle::EffectiveCastTime(b.Ult(), owner), 3);
  b.Ult().tags |= 33554432;  // ConstCasting
  EXPECT_FLOAT_EQ(SkillCastCycle::EffectiveCastTime(b.Ult(), owner), 1);
  b.Ult().castTime = 0;
  EXPECT_FLOAT_EQ(SkillCastCycle::EffectiveCastTime(b.Ult(), owner), 0);
  // A channel is needed again, or BeginWindUp would leave the other skill alone.
  b.Ult().castTime = 1;

  // Another skill channelling without a manual flag restarts its cooldown when disabled.
  b.Other().rockState = 2;
  b.Other().charge = 1;
  SkillCastCycle::BeginWindUp(owner.skilList.get(), b.Ult(), owner);
  EXPECT_EQ(b.Other().charge, 0);
  EXPECT_FLOAT_EQ(b.Other().cdRemain, 2);

  SkillData manual;
  manual.cd = 1;
  manual.manualFlag = static_cast<std::int32_t>(ManualFlag::Run);
  SkillCastCycle::RestartCooldown(manual, owner);
  EXPECT_EQ(manual.manualFlag, static_cast<std::int32_t>(ManualFlag::Wait));

  // A series that goes on clears the pause and adds the interval.
  SkillData series;
  // One shot of three leaves the series open, so cdRemain goes from 0 to 0.2.
  series.chargeMax = 3;
  series.interval = 0.2f;
  series.cdStop = true;
  SkillCastCycle::PostFire(series, owner, 1);
  EXPECT_FALSE(series.cdStop);
  EXPECT_FLOAT_EQ(series.cdRemain, 0.2f);
}

}  // namespace
}  // namespace battle
