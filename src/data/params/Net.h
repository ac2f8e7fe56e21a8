// The client parameters read in src/net, src/net/testing.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern CpStringArray ToHomeTables;
extern CpStringArray ToHomeABBundles;

}  // namespace data::ClientParameterFields
