// The game-rule settings (config::ParameterTable) read in src/camp.
// Declarations only: the built-in defaults are in config/ParameterList.inc, so that a changed
// default rebuilds only the settings' own objects, and a new or retyped setting the readers of
// its header.
#pragma once

#include <cstdint>
#include <vector>

namespace config::ParameterTable {

extern std::int32_t BuildingWorkerDefineItemId;
extern std::int32_t BuildProduceTimes;
extern std::int32_t HelpTreatTimes;
extern std::int32_t SlgSystemOpenSeason;
extern std::int32_t CampHospitalImmediateHealCDHour;
extern std::int32_t CampFlagUniversalItem;
extern std::vector<std::int32_t> MoraleRecover;
extern std::vector<std::int32_t> CampCitySeasonPeopleLimit;
extern std::vector<std::int32_t> CampOneKeyReceiveFactoryOutput;
extern std::vector<float> CampFactorySlotEfficientCalculateParams;

}  // namespace config::ParameterTable
