// The client parameters read in src/bench, src/gear/relics.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t DefineRelicDrawMoneyNum;
extern CpIntArray RelicUpgradeMoneyList;
extern CpIntArray RelicAttList;
extern CpIntArray RelicDrawIdMoney;
extern CpStringArray RelicAllAttTitle;
extern CpStringArray RelicBgVfx;
extern CpStringArray RelicFrontVfx;
extern CpStringArray RelicLongQua;

}  // namespace data::ClientParameterFields
