// The client parameters read in src/gear, src/gear/equipment, src/hero/ui.
// Declarations only: the built-in defaults are in data/ClientParameterList.inc, so that a
// changed default rebuilds only the parameters' own objects.
#pragma once

#include "data/params/ClientParameterTypes.h"

namespace data::ClientParameterFields {

extern std::int32_t EquipAwakeMaxLevel;
extern std::int32_t EquipAwakenMaxStep;
extern std::string EquipRaceIconFormat2;
extern CpIntArray EquipForgeMoneyList;
extern CpIntArray EquipAwakingMoneyList1;
extern CpIntArray EquipAwakingMoneyList2;
extern CpIntArray EquipAwakingMoneyList3;
extern CpIntArray EquipAwakingMoneyList4;
extern CpIntArray EquipAwakeRefactorId;
extern CpIntArray EquipAwakeRefactorMoney;
extern CpIntArray EquipAwakenWashShowMoneyList;
extern CpIntArray EquipEnchantmentMoneyList;
extern CpIntList TestServerIDs;

}  // namespace data::ClientParameterFields
