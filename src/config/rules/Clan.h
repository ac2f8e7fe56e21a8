// The game-rule settings (config::ParameterTable) read in src/clan.
// Declarations only: the built-in defaults are in config/ParameterList.inc, so that a changed
// default rebuilds only the settings' own objects, and a new or retyped setting the readers of
// its header.
#pragma once

#include <cstdint>

namespace config::ParameterTable {

extern std::int32_t SlgUnionSnakeBoxLimit;

}  // namespace config::ParameterTable
