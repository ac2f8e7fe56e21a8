// The client parameters read in src/battle/graph, src/game.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool FSMUseBson;
extern bool EnablePoolInBackground;
extern std::int32_t BulletUpdateDefaultFrame;
extern std::int32_t BattleLuckySkillMaxMSDura;
extern std::int32_t PreloadGraphNum;
extern std::int32_t PreloadGraphMaxCd;

}  // namespace data::ClientParameterFields
