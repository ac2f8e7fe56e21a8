// The client parameters read in src/gear, src/gear/equipment, src/item.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::string EquipRaceIconFormat;
extern CpStringList ItemRankVFXs;

}  // namespace data::ClientParameterFields
