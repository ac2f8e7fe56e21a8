// The client parameters read in src/camp/base, src/gear/artifacts, src/hero/ui, src/modes/lineup, src/mapscreens.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool GroupWaitIdleWorld;
extern std::int32_t HeroTestLimitFightTime;
extern float GroupTipDelay;
extern std::string GroupTileRes;
extern std::string HeroRaceLightFormat;
extern std::string HeroRaceDarkFormat;
extern std::string HeroAttrFormat;
extern std::string TrailGroupRule;
extern CpStringArray CanArtifContPlan;
extern CpPlanDefineList SlgGroupMenu;

}  // namespace data::ClientParameterFields
