// The client parameters read in src/activity/pages, src/hero/ui, src/player.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t Decimal_BigItemFormat;
extern float HeroShowIdleToRelaxMinTime;
extern float HeroShowIdleToRelaxMaxTime;

}  // namespace data::ClientParameterFields
