// The client parameters read in src/player, src/social/mail.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::string FormatYearMonthDay;
extern std::string FormatDateHourMinuteSecond;

}  // namespace data::ClientParameterFields
