// The client parameters read in src/hero/data, src/hero/ui, src/item.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t StarHRiseStar1;
extern std::int32_t StarHRiseStar2;
extern std::int32_t StarUpHL;
extern CpIntArray HeroRaceSortMap;
extern CpIntList ItemQualityToRankMap;
extern CpIntList ItemQualityToSubRankMap;
extern CpIntList HeroStarToQualityMap;
extern CpIntList HeroDetailShowAttr;

}  // namespace data::ClientParameterFields
