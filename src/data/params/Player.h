// The client parameters read in src/player.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool BattleRatioApplyOnlyMainAndTrail;
extern std::int32_t Decimal_BigMoneyFormat1;
extern std::int32_t Decimal_BigMoneyFormat2;
extern std::int32_t Decimal_BigMoneyFormat3;
extern std::int32_t Decimal_BigMoneyFormat4;
extern std::int32_t Decimal_BigMoneyFormat5;
extern std::int32_t Decimal_BigMoneyFormat6;
extern std::int32_t FormatBigNumberCarryBase;
extern std::int32_t FormatBigNumberCarryMin;
extern float FightUpTipTime;
extern float FightUpDelayClose;
extern CpStringArray FormatBigNumbers;

}  // namespace data::ClientParameterFields
