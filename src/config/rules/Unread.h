// The game-rule settings (config::ParameterTable) that no code of the client reads yet (kept for
// the rows that name them).
// Declarations only: the built-in defaults are in config/ParameterList.inc, so that a changed
// default rebuilds only the settings' own objects, and a new or retyped setting the readers of
// its header.
#pragma once

#include <cstdint>
#include <vector>

namespace config::ParameterTable {

extern std::int32_t ClanHeadCount;
extern std::int32_t ClanEleaderMax;
extern std::int32_t ClanDiscountItemID;
extern std::int32_t MimingMarkMaxTimes;
extern std::int32_t SlgMainCastleMigrateColdTime;
extern std::int32_t CampCoachStaminaRecoverLimit;
extern std::int32_t SlgCombatGapSeconds;
extern std::int32_t ClanResearchTimes;
extern std::int32_t ClanSetQQLimitVip;
extern std::int32_t ClanSetQQLimitDay;
extern std::int32_t SnakeBoxDailyCount;
extern std::int32_t SlgUnionImpeachTime;
extern std::int32_t WeekExploitsMax;
extern std::int32_t SLGGiveUpCount;
extern std::int32_t SLGOccupyCastleLimit;
extern std::int32_t CampHospitalHelpLimit;
extern std::int32_t CastleMaxProduceTime;
extern std::int32_t SlgFinalizationTimeOffsetHour;
extern std::int32_t SlgFinalizationHour;
extern std::int32_t StudentTimeLeft;
extern std::int32_t StudentScoreLeft;
extern std::int32_t AltarCellCoolDownTime;
extern std::int32_t BossFinalStandTime;
extern std::int32_t BossRetreatThreshold1;
extern std::int32_t BossRetreatThreshold2;
extern std::int32_t BossRetreatThreshold3;
extern std::int32_t BossRetreatThreshold4;
extern std::int32_t BossRetreatThresholdTemplatesToAdd1;
extern std::int32_t BossRetreatThresholdTemplatesToAdd2;
extern std::int32_t BossRetreatThresholdTemplatesToAdd3;
extern std::int32_t BossRetreatThresholdTemplatesToAdd4;
extern std::int32_t SaveAQiuOneStepDistance;
extern std::vector<std::int32_t> MonthCardNormalAward;
extern std::vector<std::int32_t> MonthCardAdvancedAward;
extern std::vector<std::int32_t> ClanCreateCost;
extern std::vector<std::int32_t> MillionaireLVExps;
extern std::vector<std::int32_t> PeaceModTimeRange;
extern std::vector<std::int32_t> BossRetreatThresholdTime1;
extern std::vector<std::int32_t> BossRetreatThresholdTime2;
extern std::vector<std::int32_t> BossRetreatThresholdTime3;
extern std::vector<std::int32_t> BossRetreatThresholdTime4;
extern std::vector<float> PetBaseTrainCostParam;
extern std::vector<float> PetAptitudeAddition;
extern std::int64_t ClanBattleWeekAwardMinContri;

}  // namespace config::ParameterTable
