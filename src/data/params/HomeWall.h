// The client parameters read in src/home/wall.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t WallLockLevel;
extern std::string WallRefactorRedDot;
extern CpIntArray WallMoneyList;
extern CpIntArray WallMoneyLevel500List;
extern CpIntArray WallMoneyList2;
extern CpIntArray WallRefactorId;
extern CpIntArray WallRefactorMoney;
extern CpIntArray WallSkillType;
extern CpIntArray WallSkillQuality;

}  // namespace data::ClientParameterFields
