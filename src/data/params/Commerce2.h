// The client parameters read in src/battleui, src/commerce, src/contest/arena, src/contest/glacier, src/game, src/hero/ui,
// src/home/idle, src/home/sysfunc, src/item, src/widget. Declarations only: the built-in defaults are in
// data/ClientParameterList.inc, so that a changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t TenDelayTimeMilliseconds;
extern std::int32_t BagBaseNum;
extern std::int32_t BpBuyLevelUp;
extern std::int32_t ArenaTurnOneDefaultId;
extern std::int32_t SlgSeasonTargetShow;
extern std::string FormatXNumber;
extern std::string MonthBattleCardGoodId;
extern CpIntArray DrawMoney;
extern CpIntArray RaceDrawMoney;

}  // namespace data::ClientParameterFields
