// The client parameters read in src/activity/draws, apps/client, src/commerce.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern float TenUpdateTime;
extern float RelicDisableInputTime;
extern float DrawWheelAnimDuration;
extern float DrawWheelAnimSlowDuration;
extern float DrawWheelAnimInterval;
extern float DrawWheelAnimSlowInterval;
extern float DrawWheelAnimLastInterval;
extern float DrawWheelAnimSlowIntervalIncrease;
extern float FlipDigitLotteryInterval;
extern std::string FormatMonthDayAndHourMinuteSecond;
extern std::string SoundDrawOne;
extern std::string SoundDrawTen;
extern CpFloatArray FlipDigitLotteryBroadcastDuration;
extern CpStringArray ActivityTimes;

}  // namespace data::ClientParameterFields
