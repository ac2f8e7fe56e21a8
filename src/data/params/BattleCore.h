// The client parameters the battle core keeps a copy of (battle::BattleClientParameters, filled
// in src/game from these), besides those the battle screens read too (BattleUi.h, BattleModes.h,
// BattleGraph.h).
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

// A type changed here must change at the definition too. The Itanium C++ ABI, used by GCC and
// Clang on Linux, leaves a variable's type out of its linker name, so an int32 declared as float
// would still link and have its four bytes misread, unless the defining file includes this header
// and the compiler sees both.
extern bool WaveReset;
extern bool UseActWallVFX;
// Since the battle core reads a copy, assigning to one of these variables later does not reach it
// until the copy is filled again.
extern std::int32_t ModelNpcMaxSize;
extern std::int32_t EvilJumpID;
extern std::int32_t DefaultEnemyDamageDisplay;
extern std::int32_t SkillCardNpcId;
extern std::int32_t LuckyChestShowCount;
extern std::int32_t ReviveSkillID;
extern std::int32_t WallBrokenStages;
extern std::int32_t DropCollectionID;
extern std::int32_t DropDelayOpen;
extern std::int32_t TrailBaseNum;
extern std::int32_t DailyDungeonBaseNum;
extern std::int32_t BattleDamageReportInterval;
extern std::int32_t BattleDamageSkillCapacity;
extern std::int32_t ReportAttrCount;
extern std::int32_t GlacierReviveAdNum;
extern std::int32_t TempleBaseNum;
extern std::int32_t CheckResultEnemyTagCount;
extern float BattleBulletHitDura;
extern float BattleSkill_3102_Random_Start;
extern float BattleSkill_3102_Random_ADD;
extern float BattleSkill_5000_Die_Time;
extern float BattleUncastingGlobalCD;
extern float DefaultPlayerHalfHeight;
extern float BulletXBubbleTurnAngle;
extern float DefaultAimMaxDensityRange;
extern float BattleCameraMoveSmoothTime;
extern float BattleCameraZoomSmoothTime;
extern float DefaultPushTime;
extern float DefaultPullTime;
extern float LootRandomOffset;
extern float DefaultPickupRange;
extern float CollectionSpeedUp;
extern float CollectionOffsetSpeed;
extern float CollectionInterval;
extern float CollectionIntervalIdle;
extern float CollectionPopHSpeed;
extern float CollectionPopVSpeed;
extern float CollectionPopVSpeedMin;
extern float CollectionPopDamping;
extern float CollectionPopGravity;
extern float DefaultScreenAspectRatio;
extern float SkillBulletSplitRange;
extern float SkillBulletSplitMinDistance;
extern float SkillBulletMinInterval;
extern float SkillBuildShowDelayTime;
extern float BattleMinDurationTime;
extern float DropBaseCrclie;
extern float DropFirstDropTime;
extern float DropFirstAcceSpeedY;
extern float DropSecDropTime;
extern float DropSecAcceSpeedY;
extern float DropDelayWaitTime;
extern float DropDelayAddMaxNum;
extern float DropBaseAddCrclie;
extern float DropModifyLimitY;
extern float SnakePushCD;
extern float SnakePushDistance;
extern float SnakePushTime;
extern float ActorMinSpeedPct;
extern float BattleOutMapRangeDamageRatio;
extern float BattleOutMapRangeWallExtWidth;
extern float BattleDamageReport;
extern float JankDeltaTime;
extern float WallAtkSkillBuildCoef;
extern float WallAtkStarCoef;
// This scale and the OfElite and OfBoss ones below are three separate variables. Nothing here
// derives one from another, so changing this one leaves the other two as they were.
extern float EnemyAvoidObsSpeedHorizontalScale;
extern float EnemyAvoidObsSpeedHorizontalScaleOfElite;
extern float EnemyAvoidObsSpeedHorizontalScaleOfBoss;
extern float EnemyBulletHitPlayerOffset;
// These are doubles, unlike the floats above. Passing one through a float rounds it: a float holds
// every whole number only up to 16777216, so 16777217 would come back as 16777216.
extern double DamageMinimum;
extern double DamagePctLimit;
extern double HitLimit;
extern double CritLimit;
extern double CritEffectBase;
extern double CritEffectLimit;
extern double ControlLimit;
extern double NegativeLimit;
// A double, while DropDelayAddMaxNum is a float. Comparing them widens the float, so a 0.1 stored
// in each would not be equal; whole numbers of ordinary size would be.
extern double DropDelayMaxNum;
extern std::string MonsterDieFX;
extern std::string HitMonsterVFX;
extern std::string HitEliteVFX;
extern std::string HeroLevelUpVFX;
extern std::string DummyActorModel;
extern std::string TopEffectLayer;
extern CpIntArray Skill6000ParallelList;
extern CpIntArray CheckTimeMaxToFault;
extern CpFloatArray Skill6000RangeList;
// The angles and the offsets are separate arrays, and no declaration ties their lengths together.
// Code that walks both with one index has to respect each array's own size.
extern CpFloatArray SkillShootParalleAngles;
extern CpFloatArray SkillShootParalleOffsets;
extern CpFloatArray SkillBulletSplitAngles;
extern CpFloatArray AutoBattleSeconds;
extern CpStringArray WallBrokenVFXs;
extern CpIntList BulletXBubbleSkipTargetWithBuff;

}  // namespace data::ClientParameterFields
