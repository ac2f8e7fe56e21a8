// The client parameters read in src/activity/adventure, src/hero/ui, src/home, src/replay, src/replay/ui.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t GameOverMoneyCount;
extern std::int32_t CombatDefaultWallId;
extern std::int32_t BabelTowerJumpId;
extern std::int32_t BabelTowerGroupJumpId;
extern float CombatTimeRefreshInterval;
extern float CombatMvpDamageRate;
extern float CombatMvpDamageReceivedRate;
extern float CombatMvpHealingRate;
extern CpIntArray DefaultMoneyList;

}  // namespace data::ClientParameterFields
