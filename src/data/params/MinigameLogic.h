// The client parameters read in src/minigame/logic.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t Mini16AllScore;
extern std::int32_t Mini16OneScore;
extern std::int32_t Mini16PassScore;
extern std::string MiniGame16MergeSound;

}  // namespace data::ClientParameterFields
