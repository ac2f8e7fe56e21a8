// The client parameters read in src/battleui, src/game, src/replay/ui.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern float CombatWallSkillIconMinScale;
extern float CombatWallSkillIconMaxScale;
extern float CombatWallSkillAnimDuration;
extern std::string SoundClick;

}  // namespace data::ClientParameterFields
