// The client parameters read in src/activity/draws, src/activity/events, src/activity/trade, src/camp/base, src/commerce,
// src/game, src/home/housekeeper, src/item, src/social/redpacket. Declarations only: the built-in defaults are in
// data/ClientParameterList.inc, so that a changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t DailyDefaultItem;
extern std::int32_t BuildingFlyCount;
extern std::int32_t DiamondReturnDays;
extern std::int64_t TimePayWait;
extern float RollingSpeed;
extern float BuildingFlyInterval;
extern float BuildingFlyTime;
extern float BuildingMaxAngle;
extern float CelebrationOpenTime;
extern std::string SignInAwardPayId;
extern std::string SignInAwardPayHighId;
extern std::string DailySignInAwardPayId;
extern std::string DailySignInAwardPayHighId;
extern std::string DailyFirstSeason;
extern std::string CelebrationSpine;
extern std::string PawnShopIconUrl;
extern CpIntArray OnlyDiamondList;
extern CpStringArray DailyOfferIds;

}  // namespace data::ClientParameterFields
