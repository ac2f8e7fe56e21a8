/*
 * Groups camps by type and notes the first camp of each skin group. SkinGroups and CampskinList
 * grow together, so equal positions in them describe the same group.
 */
#include "config/CampTable.h"

#include <algorithm>

namespace config {

const std::vector<std::int32_t>* CampTable::GetCampIDsByType(pbproto::CampType campType) const {
  auto it = _typeDict.find(campType);
  return it == _typeDict.end() ? nullptr : &it->second;
}

std::optional<std::vector<const Camp*>> CampTable::GetCampsByType(pbproto::CampType campType) const {
  return _typeDict.GetValues(*this, campType);
}

std::int32_t CampTable::GetCampIDBySkinGroup(std::int32_t skinGroup) const {
  auto it = SkinGroupToCampId.find(skinGroup);
  return it == SkinGroupToCampId.end() ? 0 : it->second;
}

void CampTable::OnLoaded() {
  CampTableGen::OnLoaded();
  _typeDict.clear();
  SkinGroups.clear();
  SkinGroupToCampId.clear();
  CampskinList.clear();
  for (const Camp& row : _data) {
    _typeDict.Add(row.Type, row);
    // The search makes the first row win: with camps 7 and 9 both in group 5, only 7 is recorded.
    // Groups below 1 are left out, so looking them up gives 0.
    if (row.CampSkinGroup >= 1 && std::ranges::find(SkinGroups, row.CampSkinGroup) == SkinGroups.end()) {
      SkinGroups.push_back(row.CampSkinGroup);
      SkinGroupToCampId[row.CampSkinGroup] = row.ID;
      CampskinList.push_back(row.ID);
    }
  }
}

}  // namespace config
