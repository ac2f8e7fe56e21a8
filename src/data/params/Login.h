// The client parameters read in src/login, src/minigame/arcade, src/minigame/gridroom, src/minigame/shooters.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool TrimHomeTabDialog;
extern bool AutoLoginOnEditor;
extern float LoginProgressSpeed;
extern float LoginPhase_GetGateInfo;
extern float LoginPhase_Login;
extern std::string HomeBgm;
extern CpStringArray EnteredHomeTables;
extern CpStringList HomeTabDialogs;

}  // namespace data::ClientParameterFields
