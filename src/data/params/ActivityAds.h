// The client parameters read in src/activity/ads, src/activity/draws, src/commerce, src/contest/mining, src/home/housekeeper.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t MonthCardId;
extern std::int32_t ForeverCardId;
extern std::int32_t SevenRankAdOtherSeason;
extern std::int32_t ForeverAdNum;
extern std::string SevenRankAdItems;

}  // namespace data::ClientParameterFields
