/*
 * Answers level queries by scanning the rows that the base Get(id) yields for one dungeon; only
 * the id list is prepared at load.
 */
#include "config/DailySectionTable.h"

#include <algorithm>

namespace config {

const DailySection* DailySectionTable::Get(std::int32_t id, std::int32_t level) const {
  for (const DailySection* row : Get(id)) {
    if (row->Index == level) return row;
  }
  return nullptr;
}

const DailySection* DailySectionTable::GetMaxLevel(std::int32_t id, std::int32_t season) const {
  const DailySection* best = nullptr;
  for (const DailySection* row : Get(id)) {
    if (row->Season > season) continue;
    // The strict comparison keeps the earlier row on a tie.
    if (best == nullptr || row->Index > best->Index) best = row;
  }
  return best;
}

void DailySectionTable::OnLoaded() {
  DailySectionTableGen::OnLoaded();
  _idList.clear();
  for (const DailySection& row : _data) {
    // Several rows share an ID, so an id is added once.
    if (std::ranges::find(_idList, row.ID) == _idList.end()) _idList.push_back(row.ID);
  }
}

}  // namespace config
