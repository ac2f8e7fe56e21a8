// The client parameters read in src/camp/scene.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool SLBUseCuller;
extern std::int32_t SlbLoadObjPerFrame;
extern float SlbCameraZoomPixelsMultiple;
extern float SLBCameraZ;
extern float SLBTipAngle;
extern float SLBTipDist;
extern float SLBTipThreshold;
extern CpFloatArray SlBCameraZoomRange;
extern CpFloatArray SLBWorldCenter;

}  // namespace data::ClientParameterFields
