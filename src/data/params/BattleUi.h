// The client parameters read in src/battleui, src/bench, src/commerce, src/game, src/home/idle, src/minigame/arcade,
// src/modes/battle, src/modes/lineup, src/quest/model, src/replay/ui. Declarations only: the built-in defaults are in
// data/ClientParameterList.inc, so that a changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"
#include "platform/engine/Vector.h"

namespace data::ClientParameterFields {

// The order of these lines carries no meaning: each extern stands alone, and moving one changes
// neither its address nor its initial value.
extern float BattleStartNoticeTime;
extern std::string FormatValueMax;
extern bool BattleShowCardPoolTick;
extern bool NewHudEnable;
extern std::int32_t HeroSeatMaxID;
extern std::int32_t DamageCountMax;
extern std::int32_t DamageHealCountMax;
extern std::int32_t DamagePlayerCountMax;
extern std::int32_t DamageDisplaySortSkip;
extern std::int32_t MemeCountMax;
extern std::int32_t HeroLevelColorDiv;
extern std::int32_t GuideMapId;
extern std::int32_t ClanBossOneBattleCanRougeUseTimes;
extern std::int32_t ReviveBaseCnt;
extern std::int32_t BattleBossHPStageNum;
extern std::int32_t BattleBossHPColorLoop;
extern std::int32_t SkillBuildADRefreshCount;
extern std::int32_t AdMaxCount;
extern std::int32_t NoAdMapId;
// An int32 rather than a bool, so a plain condition treats every non-zero value as true, while a
// comparison with `true` matches 1 only: a value of 2 passes the first and fails the second.
extern std::int32_t GameOverHasDamage;
extern std::int32_t BattleAutoNextDelay;
extern std::int32_t ReportBtnShowLevel;
// The only 64-bit integer in this header. Storing it in an int32 keeps values up to 2147483647;
// anything larger changes.
extern std::int64_t ReviveTime;
extern float DefaultPlayerHPLowPercent;
extern float DamagePlayerSpace;
extern float DamageDisplayTime;
// Declared apart from DamageDisplayTime, with nothing here to keep it the smaller of the two.
// std::clamp, for one, has undefined behaviour when its lower bound exceeds its upper one.
extern float DamageDisplayTimeMin;
extern float MemeDisplayTime;
extern float MemeRandomScale;
extern float HeroHudOffset;
extern float DefaultEnemyDamageScale;
extern float BattleStartShowHPTime;
extern float BattleRoundNoticeTime;
extern float BattleBossHPTime;
extern float BattleSnakeBossDamageBarDuration;
extern float BattleLimitDropTipDelay;
extern float BattleLimitDropBtnDelay;
extern float GameOverDropItemFlyInterval;
extern float GameOverDropItemFlyTime;
extern float LimitDropRatio;
extern float CombatWallSKillIconHeight;
// Needs the include of Vector.h above; the other declarations use built-in types, std::string or
// the Cp types.
extern platform::Vector2 CombatWallSKillIconStartPos;
extern std::string DamagePackageName;
extern std::string DamageComponentName;
extern std::string MemePackageName;
extern std::string MemeComponentName;
extern std::string HeroHudPackageName;
extern std::string HeroHudComponentName;
extern std::string EnemyHudPackageName;
extern std::string EnemyHudComponentName;
extern std::string FormatValue1PlusValue2;
extern std::string SoundAlertBoss;
extern std::string SoundAlertEnemy;
extern std::string SoundStart;
extern std::string SoundVictory;
extern std::string SoundFailed;
extern std::string SoundSkillBuildOpen;
extern std::string SoundSkillBuildSelect;
extern std::string RevivieADUID;
extern std::string SoundRebirth;
extern std::string BattleBossHPLastStageColor;
extern std::string BattleAdUid;
extern std::string BattleBondHeroUrl;
extern std::string BattleBondHeroCommon;
extern CpIntArray GameOverDamageGuide;
// Both offsets are arrays, not a Vector2, so the type promises no fixed number of elements, and a
// reader must know the length before indexing.
extern CpFloatArray DamageRandomOffset;
extern CpFloatArray DamagePlayerOffset;

}  // namespace data::ClientParameterFields
