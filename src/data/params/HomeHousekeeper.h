// The client parameters read in src/commerce, src/hero/data, src/hero/ui, src/home/housekeeper, src/home/sysfunc, src/item,
// src/worldmap/model, src/mapscreens. Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t MonsterTagRhino;
extern std::int32_t MonsterTagSnowMonster;
extern std::int32_t MonsterTagSnake;
extern std::int32_t HouseKeeperIconSize;
extern std::int32_t HouseKeeperShopIntervalTime;
extern std::string HeroDefaultSkinPrefab;
extern std::string HouseKeeperPayStoreGoodId1;
extern std::string HouseKeeperPayStoreGoodId2;
extern CpIntArray HouseKeeperResultMoneyList;
extern CpIntArray HouseKeeperMoneyList;
extern CpIntArray HouseKeeperShopDiscount;

}  // namespace data::ClientParameterFields
