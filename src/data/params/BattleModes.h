// The client parameters read in src/battle/modes, src/battleui, src/minigame/gridroom, src/modes/lineup, src/player.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern CpFloatArray BattleSpeedList;
extern CpStringArray BattleTables;

}  // namespace data::ClientParameterFields
