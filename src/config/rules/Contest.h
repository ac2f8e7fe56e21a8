// The game-rule settings (config::ParameterTable) read in src/contest.
// Declarations only: the built-in defaults are in config/ParameterList.inc, so that a changed
// default rebuilds only the settings' own objects, and a new or retyped setting the readers of
// its header.
#pragma once

#include <cstdint>
#include <vector>

namespace config::ParameterTable {

extern std::int32_t GlacierSeasonMax;
extern std::int32_t MiningLootRatio;
extern std::int32_t MiningClanRatio;
extern std::int32_t MiningFightFreeTimes;
extern std::int32_t MimingRenewItemId;
extern std::int32_t MiningRenewMaxTimes;
extern std::int32_t ArenaFreeNumPerDay;
extern std::int32_t ArenaConsumeId;
extern std::int32_t ArenaConsumeMaxDaily;
extern std::int32_t ArenaCombatTksMaxNum;
extern std::int32_t ChampFreeMatchTimes;
extern std::int32_t ChampBetCoinId;
extern std::int32_t ChampBetMaxNum;
extern std::int32_t ChampTodayWorshipMaxNum;
extern std::int32_t ChampDailyMaxQualifyCombatTimes;
extern std::int32_t ChampCombatDuration;
extern std::vector<std::int32_t> MiningPlayTime;
extern std::vector<std::int32_t> MiningFightCost;
extern std::vector<std::int32_t> MiningCheckCost;
extern std::vector<std::int32_t> ArenaCombatCost;
extern std::vector<std::int32_t> ChampMatchCombatCost;

}  // namespace config::ParameterTable
