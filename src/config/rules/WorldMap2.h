// The game-rule settings (config::ParameterTable) read in src/worldmap.
// Declarations only: the built-in defaults are in config/ParameterList.inc, so that a changed
// default rebuilds only the settings' own objects, and a new or retyped setting the readers of
// its header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace config::ParameterTable {

extern std::int32_t SlgMigrateCampNormalMaxDistance;
extern std::int32_t SlgMigrateCampRandomDailyTimes;
extern std::vector<std::int32_t> SlgTempCampUnitSize;
extern std::string SlgMonsterOneTeamDailyChallengeTimes;

}  // namespace config::ParameterTable
