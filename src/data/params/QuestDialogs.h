// The client parameters read in src/quest/dialogs.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t NewYearNianMonsterId;
extern std::int32_t NewYearNianSystemJumpId;
extern std::int32_t MonsterBoxJumpId;
extern std::string SpringMonsterSpineRes;

}  // namespace data::ClientParameterFields
