// The game-rule settings (config::ParameterTable) read in src/modes.
// Declarations only: the built-in defaults are in config/ParameterList.inc, so that a changed
// default rebuilds only the settings' own objects, and a new or retyped setting the readers of
// its header.
#pragma once

#include <cstdint>

namespace config::ParameterTable {

extern std::int32_t BattleRevivalId;
extern std::int32_t TrialBattleTimes;
extern std::int32_t TrialRecovery;
extern std::int32_t TrialLife;
extern std::int32_t TrialLifeBuyCount;
extern std::int32_t CampCoachStaminaRecoverSec;
extern std::int32_t BabelTowerFreeNumPerDay;
extern std::int32_t BabelTowerCombatTksMaxNum;
extern std::int32_t DefaultRotbotLevel;
extern std::int32_t TempleDailyPassTimes;
extern std::int32_t TempleDailySweepTimes;
extern std::int32_t TempleCoinItemId;

}  // namespace config::ParameterTable
