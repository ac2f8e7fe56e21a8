// The client parameters read in src/activity/board, src/activity/travel, src/game.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool GetRewardDialogAllowMultiple;
extern std::int32_t AutoDigTreasureUnlockLevel;
extern std::int32_t SpeedOutTime;
extern std::int32_t Carrot2048MaxLevel;
extern float DigPlayTime;
extern float MillionaireDiceAniDura;
extern float ChickenDetailBarOffsetPct;
extern CpIntArray DigXY;
extern CpFloatArray MillionaireSpeeds;
extern CpStringArray MatchTitle;

}  // namespace data::ClientParameterFields
