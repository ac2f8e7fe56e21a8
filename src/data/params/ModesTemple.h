// The client parameters read in src/modes/temple.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t TempleDropPreviewLevel;
extern CpIntArray TempleDropQualityUnlockLevel;
extern CpIntArray TempleDropQualitySeason;

}  // namespace data::ClientParameterFields
