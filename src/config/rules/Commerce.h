// The game-rule settings (config::ParameterTable) read in src/commerce.
// Declarations only: the built-in defaults are in config/ParameterList.inc, so that a changed
// default rebuilds only the settings' own objects, and a new or retyped setting the readers of
// its header.
#pragma once

#include <cstdint>

namespace config::ParameterTable {

extern std::int32_t DailyOfferBeginSeason;
extern std::int32_t SeasonMonthCardPayOutTime;
extern std::int32_t SeasonMonthCardRewardMax;
extern std::int32_t HeroCountMax;

}  // namespace config::ParameterTable
