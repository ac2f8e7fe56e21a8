// The client parameters read in src/worldmap/model, src/worldmap/world.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t SlgCastlesDataCapacity;
extern std::int32_t SlgAoiUnitsDataCapacity;
extern std::int32_t SlgMovableUnitsDataCapacity;
extern std::string SlgScoutAllyModelRes;
extern std::string SlgScoutEnemyModelRes;
extern std::string SlgStrongholdModelRes;
extern std::string SlgTempCampModelRes;
extern std::string SlgCoachSelfIconRes;
extern std::string SlgCoachAllyIconRes;
extern std::string SlgCoachOtherIconRes;
extern std::string SlgScoutSelfIconRes;
extern std::string SlgScoutAllyIconRes;
extern std::string SlgScoutOtherIconRes;
extern std::string SlgCampSelfIconRes;
extern std::string SlgCampAllyIconRes;
extern std::string SlgCampOtherIconRes;
extern std::string SlgTempCampSelfIconRes;
extern std::string SlgTempCampOtherIconRes;
extern std::string SlgStrongholdSelfIconRes;
extern std::string SlgStrongholdOtherIconRes;
extern CpIntArray SlgWorldUnlockCamp;

}  // namespace data::ClientParameterFields
