// The client parameters read in src/minigame/boards.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t backPackRefreshTime;
extern std::int32_t backPackMaxLevel;

}  // namespace data::ClientParameterFields
