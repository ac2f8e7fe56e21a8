// The client parameters read in src/home/sysfunc, src/modes/tower.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t VIPServicePayCount;
extern std::int32_t VIPServiceActiveCodeID;
extern std::int32_t FirstBounsInShopSeason;
extern std::string MonthTowerCardGoodId;
extern std::string HalidomSpecialRedDot;

}  // namespace data::ClientParameterFields
