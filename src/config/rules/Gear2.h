// The game-rule settings (config::ParameterTable) read in src/gear.
// Declarations only: the built-in defaults are in config/ParameterList.inc, so that a changed
// default rebuilds only the settings' own objects, and a new or retyped setting the readers of
// its header.
#pragma once

#include <cstdint>
#include <vector>

namespace config::ParameterTable {

extern std::int32_t JewelryComposeNum;
extern std::int32_t EquipWordLen;
extern std::vector<std::int32_t> GemStoneExpCostItem;
extern std::vector<std::int32_t> HalidomStampAttrChangeCount;
extern float EquipAwakeUpNeedGoldMul;

}  // namespace config::ParameterTable
