// The client parameters read in src/camp/base, src/camp/buildings, src/camp/college, src/camp/scene, src/game, src/modes/lineup,
// src/mapscreens. Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a changed default
// rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern bool EnbaleSlgGuide;
extern std::int32_t MsgBoardID;
extern std::int32_t SlgSearchCollege;
extern std::int32_t SlgBeastTrainerQueueCount;
extern std::int32_t SlgMainCityId;
extern std::int32_t WarCollegeId;
extern std::int32_t TownGateId;
extern std::int32_t SlgHumanId;
extern std::int32_t SlgBeastTrainerId;
extern std::int32_t SeasonSeatWallOffset;
extern float SLBCameraSize;
extern float SLBCloudOpenTime;
extern float SLBGuideCameraMoveDura;
extern float SLBGuideCameraPosX;
extern float SLBGuideCameraPosY;
extern std::string SLBCloudRes;
extern std::string SLBCloudGuideRes;
extern std::string SLBCloudOpenAni;
extern std::string InhabitantIcon;
extern std::string SavagesIcon;
extern CpIntArray BuildingMoneyList;
extern CpIntArray SlgWorldMoneyList;
extern CpFloatArray SlBMapBoundMin;
extern CpFloatArray SLBMapBoundMax;
extern CpFloatArray SlBMapBoundSlgMin;
extern CpFloatArray SLBMapBoundSlgMax;
extern CpFloatArray SLBDefaultPos;
extern CpStringArray SLBHud;

}  // namespace data::ClientParameterFields
