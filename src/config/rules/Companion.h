// The game-rule settings (config::ParameterTable) read in src/companion.
// Declarations only: the built-in defaults are in config/ParameterList.inc, so that a changed
// default rebuilds only the settings' own objects, and a new or retyped setting the readers of
// its header.
#pragma once

#include <cstdint>
#include <vector>

namespace config::ParameterTable {

extern std::int32_t SearchCD;
extern std::int32_t StudentExpMax;
extern std::int32_t StudentEnergyMax;
extern std::int32_t StudentEnergyRecoveryTime;
extern std::int32_t StudentVfxCut;
extern std::int32_t StudentMarryListPlayerMax;
extern std::int32_t StudentUnMarriedMax;
extern std::vector<std::int32_t> BeautyEnergyRecover;
extern std::vector<std::int32_t> BeautySkillHighCost;
extern std::vector<std::int32_t> BeautyHaveBigFunCost;
extern std::vector<std::int32_t> BeautyHaveLittleFunCostSet;
extern std::vector<std::int32_t> TravelStaminaRecover;

}  // namespace config::ParameterTable
