// The game-rule settings (config::ParameterTable) read in src/home.
// Declarations only: the built-in defaults are in config/ParameterList.inc, so that a changed
// default rebuilds only the settings' own objects, and a new or retyped setting the readers of
// its header.
#pragma once

#include <cstdint>
#include <vector>

namespace config::ParameterTable {

extern std::int32_t TrainingMinDrawTime;
extern std::int32_t TrainingMaxDrawTime;
extern std::int32_t BuildingBoxDrawMaxTime;
extern std::int32_t BuildTrainingMinDrawTime;
extern std::int32_t TrainingQuickDailyFreeCount;
extern std::int32_t TrainingQuickDailyPaidCount;
extern std::int32_t TrainingAdCount;
extern std::int32_t TrainingQuickCostItemID;
extern std::int32_t TechHelpTimes;
extern std::int32_t TechHelpedTimes;
extern std::int32_t TechAccelerateTime;
extern std::int32_t CampHelpTimes;
extern std::int32_t HelpTrainTimes;
extern std::int32_t ClanSignInMax;
extern std::int32_t DefaultWallSkin;
extern std::int32_t SlgCoachStaminaCost;
extern std::int32_t BabelTowerConsumeId;
extern std::int32_t BabelTowerConsumeMaxDaily;
extern std::vector<std::int32_t> TrainingQuickCostItemNum;
extern double BuildingHeroForce;
extern double ForceProduceFactor;
extern float TechHeroForce;

}  // namespace config::ParameterTable
