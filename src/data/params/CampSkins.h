// The client parameters read in src/camp/skins, src/hero/ui.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::string FormatTimeDayHourMinuteSecond;
extern CpIntArray SkinDialogMoneyList;
extern CpIntArray CampSkinMoneyList;

}  // namespace data::ClientParameterFields
