/*
 * Indexes the loaded rows by a packed step and type key, so a lookup is one hash search.
 */
#include "config/EquipAwakeRefineCostTable.h"

#include "config/RepeatedKeyError.h"

namespace config {

const EquipAwakeRefineCost* EquipAwakeRefineCostTable::Get(std::int32_t id, pbproto::EquipType type) const {
  auto it = _lookup2.find(CombineKey2(id, type));
  return it == _lookup2.end() ? nullptr : it->second;
}

void EquipAwakeRefineCostTable::Unload() {
  // The map points into the row storage, so it is emptied before the base unload can release the
  // rows.
  _lookup2.clear();
  EquipAwakeRefineCostTableGen::Unload();
}

void EquipAwakeRefineCostTable::OnLoaded() {
  EquipAwakeRefineCostTableGen::OnLoaded();
  _lookup2.clear();
  for (const EquipAwakeRefineCost& row : _data) {
    const std::int32_t key = CombineKey2(row.Step, row.Type);
    if (!_lookup2.emplace(key, &row).second) ThrowRepeatedKey("EquipAwakeRefineCostTable", "Step * 1000 + Type", key);
  }
}

}  // namespace config
