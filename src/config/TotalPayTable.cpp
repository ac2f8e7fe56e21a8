/*
 * Groups row IDs by type and season, then sorts the rows by ID. The base hook runs again after the
 * sort because the rows may have moved since its first run.
 */
#include "config/TotalPayTable.h"

#include "config/SortedRows.h"

namespace config {

namespace detail_TotalPayTable {
const std::vector<std::int32_t>* Find(const std::unordered_map<std::int32_t, std::vector<std::int32_t>>& map, std::int32_t key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}
}  // namespace detail_TotalPayTable

const std::vector<std::int32_t>* TotalPayTable::GetIdsByKey(std::int32_t type) const {
  return detail_TotalPayTable::Find(_typeByKey, type);
}

const std::vector<std::int32_t>* TotalPayTable::GetIdsBySeason(std::int32_t id) const {
  return detail_TotalPayTable::Find(_seasonByKey, id);
}

void TotalPayTable::OnLoaded() {
  TotalPayTableGen::OnLoaded();
  _typeByKey.clear();
  _seasonByKey.clear();
  for (const TotalPay& row : _data) {
    // Filled before the sort, so the lists keep the loaded order: rows 30 and 10 of one type stay
    // {30, 10} although the rows end up as 10, 30.
    _typeByKey[static_cast<std::int32_t>(row.Type)].push_back(row.ID);
    if (row.Type == pbproto::PayTotalType::PayTotalSeason) _seasonByKey[row.SeasonId].push_back(row.ID);
  }
  SortRows(_data, [](const TotalPay& a, const TotalPay& b) { return a.ID < b.ID; });
  TotalPayTableGen::OnLoaded();
}

}  // namespace config
