// The game-rule settings (config::ParameterTable) read in src/activity.
// Declarations only: the built-in defaults are in config/ParameterList.inc, so that a changed
// default rebuilds only the settings' own objects, and a new or retyped setting the readers of
// its header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace config::ParameterTable {

extern std::int32_t MillionaireDice1;
extern std::int32_t MillionaireDice2;
extern std::int32_t MillionaireDice3;
extern std::int32_t CookingMaxMatch;
extern std::int32_t CookingMaxPlayer;
extern std::int32_t SaveAQiuISkipDistance;
extern std::vector<std::int32_t> CookingMatchScore;
extern std::vector<std::int32_t> Game2048StaminaRecover;
extern std::vector<std::int32_t> AQiuPlayerTime;
extern std::string WhorehouseCost;

}  // namespace config::ParameterTable
