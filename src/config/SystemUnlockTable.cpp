/*
 * Builds the sorted list of a button group on first request and keeps it until the rows change.
 * The lists point into _data, so both loading and unloading clear them first.
 */
#include "config/SystemUnlockTable.h"

#include <algorithm>

#include "config/EnumNameCache.h"

namespace config {

const SystemUnlockTable::RowList SystemUnlockTable::_empty;

const std::string& SystemUnlockTable::GetCacheName(SystemUnlockID id) const { return CachedEnumName(names_, id); }

const SystemUnlockTable::RowList& SystemUnlockTable::GetGroupsSorted(std::int32_t groupID) const {
  if (auto it = _groupDict.find(groupID); it != _groupDict.end()) return it->second;
  RowList rows;
  for (const SystemUnlock& row : _data) {
    if (std::ranges::find(row.LayoutGroup, groupID) != row.LayoutGroup.end()) rows.push_back(&row);
  }
  if (rows.empty()) return _empty;
  // Stable, so rows with equal LayoutSort keep the table's order.
  std::ranges::stable_sort(rows, {}, [](const SystemUnlock* r) { return r->LayoutSort; });
  return _groupDict.emplace(groupID, std::move(rows)).first->second;
}

void SystemUnlockTable::Unload() {
  _groupDict.clear();
  // Holders are told while the rows still exist; a table without rows sends no notice.
  if (rowsListener != nullptr && !_data.empty()) rowsListener(*this, false);
  SystemUnlockTableGen::Unload();
}

void SystemUnlockTable::OnLoaded() {
  _groupDict.clear();
  SystemUnlockTableGen::OnLoaded();
  if (rowsListener != nullptr) rowsListener(*this, true);
}

}  // namespace config
