/*
 * Collects the row IDs after each load and sorts them once, so readers get the descending list
 * without sorting it themselves.
 */
#include "config/BeautyGoodLevelTable.h"

#include <algorithm>
#include <functional>

namespace config {

void BeautyGoodLevelTable::Unload() {
  sortedIds.clear();
  BeautyGoodLevelTableGen::Unload();
}

void BeautyGoodLevelTable::OnLoaded() {
  BeautyGoodLevelTableGen::OnLoaded();
  sortedIds.clear();
  for (const BeautyGoodLevel& row : _data) sortedIds.push_back(row.ID);
  std::ranges::sort(sortedIds, std::greater<>());
}

}  // namespace config
