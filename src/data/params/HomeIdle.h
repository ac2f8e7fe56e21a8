// The client parameters read in src/home/idle.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t HardChapterToSectionOffset;
extern std::int32_t FirstSection;
extern std::int32_t IdleBattleStar;
extern std::int32_t TrainingDropGoldMaxNum;
extern std::int32_t IdleBattleGrade;
extern double DefaultHeroAttack;
extern CpIntArray TrainingStateTime;
extern CpIntArray BattleShowBuildingId;

}  // namespace data::ClientParameterFields
