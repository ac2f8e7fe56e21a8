/*
 * Groups child CampIds under their main camp at load. Lookups return pointers into that map, so a
 * reload invalidates them.
 */
#include "config/CampFactoryChildTable.h"

namespace config {

const std::vector<std::int32_t>* CampFactoryChildTable::GetMainIdList(std::int32_t id) const {
  auto it = _mainIdList.find(id);
  return it == _mainIdList.end() ? nullptr : &it->second;
}

void CampFactoryChildTable::OnLoaded() {
  CampFactoryChildTableGen::OnLoaded();
  _mainIdList.clear();
  for (const CampFactoryChild& row : _data) _mainIdList[row.MainCampId].push_back(row.CampId);
}

}  // namespace config
