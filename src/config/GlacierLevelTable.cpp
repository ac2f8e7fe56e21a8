/*
 * Maps each board cell's packed position to its row, so that lookups by index and by position
 * share one search.
 */
#include "config/GlacierLevelTable.h"

#include "config/RepeatedKeyError.h"

namespace config {

const GlacierLevel* GlacierLevelTable::GetByIndex(std::int32_t index) const {
  auto it = _dic.find(index);
  return it == _dic.end() ? nullptr : it->second;
}

void GlacierLevelTable::Unload() {
  _dic.clear();
  GlacierLevelTableGen::Unload();
}

void GlacierLevelTable::OnLoaded() {
  GlacierLevelTableGen::OnLoaded();
  _dic.clear();
  for (const GlacierLevel& row : _data) {
    // With PosX 3 and PosY 12 the key is 120003; PosX must stay below 10000 to keep cells
    // distinct.
    const std::int32_t cell = CellIndex(row.PosX, row.PosY);
    if (!_dic.emplace(cell, &row).second) ThrowRepeatedKey("GlacierLevelTable", "cell PosX + PosY * 10000", cell);
  }
}

}  // namespace config
