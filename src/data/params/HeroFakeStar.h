// The client parameter HeroFakeStar, read all over the client: it has a header of
// its own so that no other parameter rebuilds its readers.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t HeroFakeStar;

}  // namespace data::ClientParameterFields
