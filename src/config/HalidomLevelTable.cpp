/*
 * Works out the highest Level per ID at load, so that GetMaxLevel is a single map lookup.
 */
#include "config/HalidomLevelTable.h"

#include <algorithm>

namespace config {

std::int32_t HalidomLevelTable::GetMaxLevel(std::int32_t id) const {
  auto it = _halidomMaxLevel.find(id);
  return it == _halidomMaxLevel.end() ? 0 : it->second;
}

void HalidomLevelTable::OnLoaded() {
  HalidomLevelTableGen::OnLoaded();
  _halidomMaxLevel.clear();
  for (const HalidomLevel& row : _data) {
    auto [it, added] = _halidomMaxLevel.emplace(row.ID, row.Level);
    // Rows may come in any order: levels 3, 5, 4 leave 5.
    if (!added) it->second = std::max(it->second, row.Level);
  }
}

}  // namespace config
