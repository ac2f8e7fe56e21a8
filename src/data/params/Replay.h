// The client parameters read in src/contest/arena, src/contest/mining, src/replay.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern float CombatTimeScale;
extern float CombatRequestTimeout;
extern float CombatSlowMotionDuration;
extern float CombatSlowMotionScale;
extern float CombatEndDuration;
extern float CombatRoleDeathDuration;
extern float ChampCombatSkipTime;
extern std::string CombatHeroDieVFX;
extern CpFloatArray CombatWorldCenter;

}  // namespace data::ClientParameterFields
