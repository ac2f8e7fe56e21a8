/*
 * Copies the loaded client parameters into the battle's own struct, one field at a time and by
 * matching name. A macro turns each listed name into a check that the parameter is given and a
 * call to Take, which picks plain assignment, element-wise conversion or a cast from the two field
 * types at compile time. The result is a snapshot: values loaded later reach the struct only
 * through another call.
 */
#include "battle/core/BattleParameterCopy.h"

#include <type_traits>
#include <vector>

#include "battle/core/BattleClientParameters.h"
#include "data/ClientParameterFields.h"
#include "data/params/BattleCore.h"
#include "data/params/BattleGraph.h"
#include "data/params/BattleModes.h"
#include "data/params/BattleUi.h"

namespace battle {

namespace detail_BattleParameterCopy {

// Lets Take tell lists from single values at compile time; a type that the specialization below
// does not match counts as a single value.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// The battle keeps some parameters in a wider or narrower type than the list (seconds as float
// where the list has whole seconds, a rate as double): the value is converted as it is copied.
template <class To, class From>
void Take(To& to, const From& from) {
  // The branches must be `if constexpr`: the ones not chosen are not instantiated, and a cast
  // between vectors of different element types would not compile.
  if constexpr (std::is_same_v<To, From>) {
    to = from;
  } else if constexpr (IsVector<To>::value && IsVector<From>::value) {
    // The list is replaced, not extended, so defaults already in the field do not survive and a
    // second copy adds no duplicates. An empty source leaves an empty list.
    to.clear();
    to.reserve(from.size());
    // Elements are cast one by one: whole numbers {15, 30} become {15.0f, 30.0f} in a float list.
    // The cast is not recursive, so nested lists must have the same type on both sides and take
    // the first branch.
    for (const auto& v : from) to.push_back(static_cast<typename To::value_type>(v));
  } else {
    // Usual C++ conversion rules apply: 3 becomes 3.0f, while a fraction going into an integer
    // field is cut towards zero, 2.9 to 2. A list given for a single number does not compile.
    to = static_cast<To>(from);
  }
}

}  // namespace detail_BattleParameterCopy

void CopyBattleParameters(BattleClientParameters& into) {
  using detail_BattleParameterCopy::Take;
// One token serves as the lookup string and as both member names: BATTLE_PARAMETER(WaveReset)
// tests IsGiven("WaveReset") and then copies ClientParameterFields::WaveReset into into.WaveReset.
// A name missing from either struct therefore fails to compile. The semicolon is part of the
// macro, so the lines below carry none.
#define BATTLE_PARAMETER(Name) \
  if (data::ClientParameterFields::IsGiven(#Name)) Take(into.Name, data::ClientParameterFields::Name);
  // Each line touches only its own field, so their order does not matter. A new parameter needs a
  // field of the same name on both sides and a line here; without the line it compiles but keeps
  // the battle's own value.
  BATTLE_PARAMETER(BattleTables)
  BATTLE_PARAMETER(CollectionInterval)
  BATTLE_PARAMETER(CollectionIntervalIdle)
  BATTLE_PARAMETER(DummyActorModel)
  BATTLE_PARAMETER(ActorMinSpeedPct)
  BATTLE_PARAMETER(ModelNpcMaxSize)
  BATTLE_PARAMETER(NewHudEnable)
  BATTLE_PARAMETER(ControlLimit)
  BATTLE_PARAMETER(NegativeLimit)
  BATTLE_PARAMETER(BulletXBubbleTurnAngle)
  BATTLE_PARAMETER(SkillBulletMinInterval)
  BATTLE_PARAMETER(DefaultPushTime)
  BATTLE_PARAMETER(DefaultPullTime)
  BATTLE_PARAMETER(SkillBulletSplitAngles)
  BATTLE_PARAMETER(SkillBulletSplitRange)
  BATTLE_PARAMETER(SkillBulletSplitMinDistance)
  BATTLE_PARAMETER(WallAtkSkillBuildCoef)
  BATTLE_PARAMETER(WallAtkStarCoef)
  BATTLE_PARAMETER(DefaultPlayerHalfHeight)
  BATTLE_PARAMETER(SnakePushCD)
  BATTLE_PARAMETER(SnakePushDistance)
  BATTLE_PARAMETER(SnakePushTime)
  BATTLE_PARAMETER(EnemyAvoidObsSpeedHorizontalScale)
  BATTLE_PARAMETER(EnemyAvoidObsSpeedHorizontalScaleOfElite)
  BATTLE_PARAMETER(EnemyAvoidObsSpeedHorizontalScaleOfBoss)
  BATTLE_PARAMETER(EnemyBulletHitPlayerOffset)
  BATTLE_PARAMETER(SkillBuildShowDelayTime)
  BATTLE_PARAMETER(DefaultPickupRange)
  BATTLE_PARAMETER(DropDelayOpen)
  BATTLE_PARAMETER(DropDelayWaitTime)
  BATTLE_PARAMETER(CollectionPopGravity)
  BATTLE_PARAMETER(CollectionPopDamping)
  BATTLE_PARAMETER(CollectionPopVSpeedMin)
  BATTLE_PARAMETER(CollectionOffsetSpeed)
  BATTLE_PARAMETER(TopEffectLayer)
  BATTLE_PARAMETER(CollectionSpeedUp)
  BATTLE_PARAMETER(WaveReset)
  BATTLE_PARAMETER(UseActWallVFX)
  BATTLE_PARAMETER(DamagePlayerCountMax)
  BATTLE_PARAMETER(DamagePlayerSpace)
  BATTLE_PARAMETER(DamagePlayerOffset)
  BATTLE_PARAMETER(BattleCameraMoveSmoothTime)
  BATTLE_PARAMETER(BattleCameraZoomSmoothTime)
  BATTLE_PARAMETER(DefaultScreenAspectRatio)
  BATTLE_PARAMETER(JankDeltaTime)
  BATTLE_PARAMETER(HitEliteVFX)
  BATTLE_PARAMETER(BattleBulletHitDura)
  BATTLE_PARAMETER(BattleLuckySkillMaxMSDura)
  BATTLE_PARAMETER(HitMonsterVFX)
  BATTLE_PARAMETER(MonsterDieFX)
  BATTLE_PARAMETER(WallBrokenStages)
  BATTLE_PARAMETER(WallBrokenVFXs)
  BATTLE_PARAMETER(DropModifyLimitY)
  BATTLE_PARAMETER(DropBaseCrclie)
  BATTLE_PARAMETER(DropBaseAddCrclie)
  BATTLE_PARAMETER(DropDelayMaxNum)
  BATTLE_PARAMETER(DropDelayAddMaxNum)
  BATTLE_PARAMETER(DropCollectionID)
  BATTLE_PARAMETER(DropFirstDropTime)
  BATTLE_PARAMETER(DropFirstAcceSpeedY)
  BATTLE_PARAMETER(DropSecDropTime)
  BATTLE_PARAMETER(DropSecAcceSpeedY)
  BATTLE_PARAMETER(LootRandomOffset)
  BATTLE_PARAMETER(CollectionPopHSpeed)
  BATTLE_PARAMETER(CollectionPopVSpeed)
  BATTLE_PARAMETER(GuideMapId)
  BATTLE_PARAMETER(BattleMinDurationTime)
  BATTLE_PARAMETER(CheckTimeMaxToFault)
  BATTLE_PARAMETER(CheckResultEnemyTagCount)
  BATTLE_PARAMETER(SkillCardNpcId)
  BATTLE_PARAMETER(LuckyChestShowCount)
  BATTLE_PARAMETER(BattleDamageReportInterval)
  BATTLE_PARAMETER(BattleDamageReport)
  BATTLE_PARAMETER(BattleDamageSkillCapacity)
  BATTLE_PARAMETER(ReportAttrCount)
  BATTLE_PARAMETER(TrailBaseNum)
  BATTLE_PARAMETER(TempleBaseNum)
  BATTLE_PARAMETER(DailyDungeonBaseNum)
  BATTLE_PARAMETER(ReviveSkillID)
  BATTLE_PARAMETER(GlacierReviveAdNum)
  BATTLE_PARAMETER(EvilJumpID)
  BATTLE_PARAMETER(AutoBattleSeconds)
  BATTLE_PARAMETER(HeroLevelUpVFX)
  BATTLE_PARAMETER(BattleUncastingGlobalCD)
  BATTLE_PARAMETER(HitLimit)
  BATTLE_PARAMETER(DamagePctLimit)
  BATTLE_PARAMETER(CritLimit)
  BATTLE_PARAMETER(CritEffectBase)
  BATTLE_PARAMETER(CritEffectLimit)
  BATTLE_PARAMETER(DamageMinimum)
  BATTLE_PARAMETER(DamageCountMax)
  BATTLE_PARAMETER(DamageHealCountMax)
  BATTLE_PARAMETER(DefaultAimMaxDensityRange)
  BATTLE_PARAMETER(SkillShootParalleAngles)
  BATTLE_PARAMETER(SkillShootParalleOffsets)
  BATTLE_PARAMETER(Skill6000ParallelList)
  BATTLE_PARAMETER(Skill6000RangeList)
  BATTLE_PARAMETER(BattleSkill_5000_Die_Time)
  BATTLE_PARAMETER(BattleOutMapRangeDamageRatio)
  BATTLE_PARAMETER(BattleOutMapRangeWallExtWidth)
  BATTLE_PARAMETER(DefaultEnemyDamageDisplay)
  BATTLE_PARAMETER(BattleSkill_3102_Random_Start)
  BATTLE_PARAMETER(BattleSkill_3102_Random_ADD)
  BATTLE_PARAMETER(BulletXBubbleSkipTargetWithBuff)
#undef BATTLE_PARAMETER
}

}  // namespace battle
