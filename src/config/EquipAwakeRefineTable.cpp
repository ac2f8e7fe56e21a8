/*
 * Packs step, index and type into one integer per row at load, and repeats the same packing for
 * lookups.
 */
#include "config/EquipAwakeRefineTable.h"

#include "config/RepeatedKeyError.h"

namespace config {

const EquipAwakeRefine* EquipAwakeRefineTable::Get(std::int32_t id, pbproto::EquipType type, std::int32_t index) const {
  auto it = _lookup2.find(CombineKey2(id, type, index));
  return it == _lookup2.end() ? nullptr : it->second;
}

void EquipAwakeRefineTable::Unload() {
  _lookup2.clear();
  EquipAwakeRefineTableGen::Unload();
}

void EquipAwakeRefineTable::OnLoaded() {
  EquipAwakeRefineTableGen::OnLoaded();
  _lookup2.clear();
  for (const EquipAwakeRefine& row : _data) {
    // Keys stay distinct while Index is below 10 and Type below 100; Index 10 would carry into the
    // thousands of Step.
    const std::int32_t key = CombineKey2(row.Step, row.Type, row.Index);
    if (!_lookup2.emplace(key, &row).second) ThrowRepeatedKey("EquipAwakeRefineTable", "Step * 1000 + Index * 100 + Type", key);
  }
}

}  // namespace config
