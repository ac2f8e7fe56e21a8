// The client parameters read in src/activity, src/activity/ads, src/activity/events, src/commerce, src/game, src/home/ui,
// src/quest/dialogs. Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a changed default
// rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool ActivityUnloadForce;
extern std::int32_t SeasonActivityId;
extern std::int32_t BattlePassBuyUpgradeNum;
extern std::int32_t NewYearNianMonsterTag;
extern float ClanNameScrollTime;
extern float ClanNameScrollY;
extern std::string RechargeSpecialRedDot;
extern CpIntArray WorldMoneyList;
extern CpStringArray ActivityRankTitle;

}  // namespace data::ClientParameterFields
