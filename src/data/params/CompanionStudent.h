// The client parameters read in src/activity/travel, src/companion/student, src/gear/relics.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t StudentsIconChangeProgress;
extern std::int32_t StudentsPsItem;
extern std::int32_t StudentsOnekeyUpAllTime;
extern std::int32_t StudentsOnekeyUpMinTimes;
extern float RelicMoneyFlyTime;
extern std::string FormatYearMonthDay2;
extern std::string StudentsDefaultIcon;
extern CpIntArray StudentsMoneyList;
extern CpFloatArray StudentScoreLimit;
extern CpStringArray StudentsTwinIcon;
extern CpStringArray StudentsTwinIconAdult;

}  // namespace data::ClientParameterFields
