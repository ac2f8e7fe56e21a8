// The game-rule settings (config::ParameterTable) read in src/gear.
// Declarations only: the built-in defaults are in config/ParameterList.inc, so that a changed
// default rebuilds only the settings' own objects, and a new or retyped setting the readers of
// its header.
#pragma once

#include <cstdint>
#include <vector>

namespace config::ParameterTable {

extern std::int32_t MoneyReplaceItem;
extern std::int32_t HalidomStarLevel;
extern std::int32_t ArtifactAwakeCount;
extern std::int32_t ArtifactAwakeStarNeed;
extern std::int32_t PetBaseTrainCostItemId;
extern std::vector<std::int32_t> ArtifactLevelResetNeedGem;
extern std::vector<std::int32_t> ArtifactStarResetNeedGem;
extern std::vector<std::int32_t> ArtifactAwakeResetNeedGem;
extern std::vector<std::int32_t> RelicMoneyList;
extern std::vector<std::int32_t> PetHighLevelTrainCost;
extern float EquipStarUpNeedGoldMul;
extern float EquipStarUpNeedIronMul;

}  // namespace config::ParameterTable
