// The client parameters read in src/camp/base, src/camp/buildings, src/modes/lineup, src/mapscreens, src/worldmap/world.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t SlgShenduShowBtnSeason;
extern std::int32_t SlgWarningUnlockCampId;
extern std::int32_t SlgWarningUnlockLevel;
extern std::int32_t SlgSearchInterval;
extern std::int32_t SlgMaxSweepTimes;
extern std::int32_t SlgDetailRequestDelay;
extern float SlgCameraZoomRangeRank;
extern std::string SearchDepleted;
extern std::string SlgAoiUnitLayer;
extern std::string SlgBuildingLayer;
extern std::string SlgCampBuildingVfxRes;
extern std::string SlgBuildingModelRes;
extern std::string SlgEmptyDetailPanelHelpKey;
extern std::string SlgMonsterDetailPanelHelpKey;
extern std::string SlgResDetailPanelHelpKey;
extern std::string SlgCastleDetailPanelHelpKey;
extern std::string SlgCampDetailPanelHelpKey;
extern std::string SlgTempCampDetailPanelHelpKey;
extern std::string SlgStrongholdDetailPanelHelpKey;
extern std::string SlgPeaceHelpKey;
extern std::string MigrateDialogHelpKey;
extern std::string MigrateItemNormalHelpKey;
extern std::string SlgOperationTag;
extern std::string SlgMovableOperationTag;
extern std::string SlgTownGateIcon;
extern std::string SlgPosJumpMsgBoardTitle;
extern std::string SlgPosJumpMsgBoardTip;
extern CpIntArray SlgRepairMoneyList;
extern CpIntArray SlgSeasonReward;
extern CpStringArray SlgMarkTimeDay;
extern CpPlanDefineList SlgGroupAndGateMenu;

}  // namespace data::ClientParameterFields
