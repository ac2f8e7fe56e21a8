// The client parameters read in src/gear/gems, src/hero/ui.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t HeroSlotJumpStar;
extern std::int32_t GemExtendOpenSeason;
extern float GemstoneLuckyMoreRate;
extern std::string GemFirstCheck;
extern std::string GemSpecialUID;
extern CpFloatArray GemstoneLuckyRate;
extern CpStringArray GemstoneLuckyColor;

}  // namespace data::ClientParameterFields
