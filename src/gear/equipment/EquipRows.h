// Row lookups shared by the equipment rules' source files.
#pragma once

#include <cstdint>

#include "config/EquipTable.h"
#include "config/SystemUnlockTable.h"
#include "unlock/SystemUnlockHelper.h"

namespace gear::detail_EquipRows {

inline const config::Equip* Row(std::int32_t id) { return config::EquipTable::Instance().Get(id); }

// A feature whose unlock row is missing counts as open.
inline bool UnlockOpen(core::GameAgentBase& agent, config::SystemUnlockID id) {
  const config::SystemUnlock* row = config::SystemUnlockTable::Instance().Get(id);
  return !row || unlock::SystemUnlockHelper::CheckUnlock(&agent, row, false);
}

}  // namespace gear::detail_EquipRows
