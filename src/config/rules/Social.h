// The game-rule settings (config::ParameterTable) read in src/social.
// Declarations only: the built-in defaults are in config/ParameterList.inc, so that a changed
// default rebuilds only the settings' own objects, and a new or retyped setting the readers of
// its header.
#pragma once

#include <cstdint>
#include <vector>

namespace config::ParameterTable {

extern std::int32_t PlayerChangeNameFreeTimes;
extern std::int32_t RelationFriendCount;
extern std::int32_t RelationPointMax;
extern std::int32_t RegionRedPacketStartTime;
extern std::int32_t RegionRedPacketEndTime;
extern std::int32_t SlgMailMaxCount;
extern std::vector<std::int32_t> PlayerChangeNameNeedItems;

}  // namespace config::ParameterTable
