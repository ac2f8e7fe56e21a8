// The client parameters read in src/hero/ui, src/modes/lineup.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t StarReturnMinStar;
extern std::int32_t MaxInitHeroStar;
extern float StarUpAniTimes;
extern float ModelMiniHeroScale;
extern std::string StarUpAwakeVfx;
extern std::string DefaultUpgradeSkinBg;
extern CpIntArray ModelMiniHeroId;
extern CpStringArray SkillTypes;
extern CpStringArray StarUpNames;
extern CpStringArray StarUpBgPath;
extern CpStringArray StarUpHLVfx;
extern CpIntIntDict CoachCampIDByPlanDefine;

}  // namespace data::ClientParameterFields
