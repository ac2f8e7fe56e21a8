// The client parameters read in apps/client, src/camp/scene, src/worldmap/world.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::string SlBBackgroundRes;
extern std::string SlgDetailBackgroundRes;
extern std::string SlgOverviewBackgroundRes;

}  // namespace data::ClientParameterFields
