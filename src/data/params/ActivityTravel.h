// The client parameters read in src/activity/travel, src/companion/beauty.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool DebugGridNum;
extern std::int32_t TravelWhorehouseBeautyCount;
extern std::int32_t TravelDiceNumLimit;
extern std::int32_t TravelGridHalfSizeX;
extern std::int32_t TravelBoxItem;
extern float TravelSpeed;
extern float TravelBgParallax;
extern float TravelDampTime;
extern std::string TravelMainModel;
extern std::string TravelFormatTimeMinuteSecond;
extern CpIntArray TravelMoneyList;
extern CpFloatArray TravelSpeeds;
extern CpIntList TravelDontNeedDone;

}  // namespace data::ClientParameterFields
