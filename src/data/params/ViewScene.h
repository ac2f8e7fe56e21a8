// The client parameters read in src/game, src/view/scene.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool UnloadUnusedAssets;
extern bool OnlyBattleSceneHighFPS;
extern std::int32_t SuperRTWidthThreshold;
extern std::int32_t UnloadAssetsTickInterval;
extern std::int32_t MaxUnusedAssetsCount;
extern std::int32_t UnloadAssetsLoopCount;
extern std::int32_t ObjectPoolTickInterval;
extern std::int32_t MaxUnusedAssetsCountBattle;
extern float SampleRate;
extern float SwipeGestureDistance;

}  // namespace data::ClientParameterFields
