// The client parameters read in src/activity/board, src/activity/trade, src/activity/travel.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::string MillionaireDiceAniAudio;
extern std::string TravelDiceModel;
extern CpIntArray TradeHeros;

}  // namespace data::ClientParameterFields
