// The client parameters read in src/activity/adventure.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::string BambooSwordTeamTimeFormat;
extern std::string BambooSwordOpenTimeFormat;
extern std::string BambooSwordShowTimeFormat;
extern std::string BambooSwordOpenTimeFormat2;

}  // namespace data::ClientParameterFields
