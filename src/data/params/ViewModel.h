// The client parameters read in src/camp/scene, src/minigame/gridroom, src/view/model.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool ModelGameObjectRootPool;
extern bool UseCuller;
extern std::int32_t ModelTinyMaxSize;
extern std::int32_t ModelClonePerFrame;

}  // namespace data::ClientParameterFields
