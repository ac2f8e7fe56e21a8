// The game-rule settings (config::ParameterTable) read in src/worldmap.
// Declarations only: the built-in defaults are in config/ParameterList.inc, so that a changed
// default rebuilds only the settings' own objects, and a new or retyped setting the readers of
// its header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace config::ParameterTable {

extern std::int32_t SlgUnionSeason;
extern std::int32_t SlgCancelMigrateColdTime;
extern std::int32_t SlgTempCampBuildingDuration;
extern std::int32_t SlgMobilizeMonsterExhaustedStaminaCost;
extern std::int32_t SlgMonsterOneTeamChallengeTimes;
extern std::int32_t HornMaxCount;
extern std::int32_t HornId;
extern std::int32_t CentralCastleWorshipTimes;
extern std::vector<std::int32_t> SlgCampUnitSize;
extern std::vector<std::int32_t> SlgStrongholdUnitSize;
extern std::vector<std::int32_t> SlgScoutCost;
extern std::vector<std::int32_t> SlgAttackCastleCost;
extern std::vector<std::int32_t> SlgAssitantCastleCost;
extern std::vector<std::int32_t> SlgMigrateCampHighLevelCost;
extern std::vector<std::int32_t> SlgCoachImmediatelyBackCost;
extern float SlgAttackProtectResStaminaCostPct;
extern std::vector<float> SlgWorldCenter;
extern std::string SlgMonsterMobilizeDailyChallengeTimes;

}  // namespace config::ParameterTable
