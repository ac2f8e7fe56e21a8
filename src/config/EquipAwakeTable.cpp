/*
 * Finds an awakening row by step, level and type through a hash map of row pointers that is
 * rebuilt after each load.
 */
#include "config/EquipAwakeTable.h"

#include "config/RepeatedKeyError.h"

namespace config {

const EquipAwake* EquipAwakeTable::Get(std::int32_t step, std::int32_t level, pbproto::EquipType type) const {
  auto it = _lookup2.find(CombineKey2(step, level, type));
  return it == _lookup2.end() ? nullptr : it->second;
}

void EquipAwakeTable::Unload() {
  // Cleared first, so that no pointer outlives the rows it refers to.
  _lookup2.clear();
  EquipAwakeTableGen::Unload();
}

void EquipAwakeTable::OnLoaded() {
  EquipAwakeTableGen::OnLoaded();
  _lookup2.clear();
  for (const EquipAwake& row : _data) {
    const std::int32_t key = CombineKey2(row.Step, row.Level, row.Type);
    if (!_lookup2.emplace(key, &row).second) ThrowRepeatedKey("EquipAwakeTable", "Step * 1000 + Level * 100 + Type", key);
  }
}

}  // namespace config
