// The client parameters read in src/home/building, src/home/idle, src/home/sysfunc.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t BuffSelectDialogNum;
extern float SLBBuffModelScale;
extern std::string MonthBuildingCardGoodId;
extern CpIntArray TalentMoneyList;
extern CpIntArray BuildingDetailMoneyList;
extern CpIntArray GetBuildingList;

}  // namespace data::ClientParameterFields
