// The client parameters read in src/minigame/gridroom.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool EvilUseCuller;
extern float EvilCameraZoomPixelsMultiple;
extern float EvilCameraSize;
extern float EvilCameraZ;
extern std::string EvilBackgroundRes;
extern std::string EvilHeroRes;
extern std::string EvilBossRes;
extern std::string BedRoomRes;
extern std::string EvilMatchBossRes;
extern std::string EvilMatchHeroRes;
extern std::string EvilBossIdleAction;
extern std::string EvilBossMoveAction;
extern std::string EvilBossAttackAction;
extern std::string EvilHeroIdleAction;
extern std::string EvilBgm;
extern CpFloatArray EvilDefaultPos;
extern CpFloatArray EvilCameraZoomRange;
extern CpFloatArray EvilMapBoundMin;
extern CpFloatArray EvilMapBoundMax;
extern CpStringArray EvilHud;
extern CpStringArray EvilUserSkinNamesArray;

}  // namespace data::ClientParameterFields
