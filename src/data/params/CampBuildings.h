// The client parameters read in src/camp/base, src/camp/buildings, src/contest/champ, src/home/building, src/home/idle, src/item,
// src/social/profile. Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a changed default
// rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t MsgAnnounceLimit;
extern std::int32_t MsgLeaveLimit;
extern std::int32_t SlgBeastCampId;
extern std::int32_t SlgHumanFireId;
extern std::int32_t SlgSeasonItemId;
extern std::int32_t SlgResourceHeroCount;
extern std::int32_t SlgMainCityQueueCount;
extern std::int32_t SlgBeastCampCar1Id;
extern std::int32_t SlgBeastCampCar1Level;
extern std::int32_t SlgBattleGuideId;
extern std::int32_t DefeatCitySkinID;
extern std::int32_t DefeatCoachSkinID;
extern std::int32_t SlgHospitalId;
extern std::string ItemBgFormat;
extern std::string SeasonCardNormal;
extern std::string SeasonCardAdv;
extern CpIntArray SlgBuildingBeastTrainerMoneyList;
extern CpIntArray SlgBuildingCoachMoneyList;
extern CpIntArray BeastCampEagleTipId;
extern CpStringArray SubMessageTmpIds_1;
extern CpStringArray SlgMainCityAttrAddList;
extern CpStringArray SlgResourceAttrList;
extern CpStringArray SlgMainResourceAttrList;
extern CpStringArray SlgScoreShowNames;
extern CpStringArray SlgQueuenShowNames;
extern CpIntIntDict CoachPlansByCampId;
extern CpIntIntDict CoachSlgSkinUnitIDByCampId;

}  // namespace data::ClientParameterFields
