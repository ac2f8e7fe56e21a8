// The client parameters read in src/contest/mining.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t LodeIcon;
extern CpIntArray LodeMoneyList1;

}  // namespace data::ClientParameterFields
