/*
 * Loading indexes the rows marked Show by building ID, so hidden levels never enter it; lookups
 * return pointers to rows.
 */
#include "config/BuildingLevelTable.h"

namespace config {

std::optional<std::vector<const BuildingLevel*>> BuildingLevelTable::GetIDShowList(std::int32_t id) const {
  return _idShowDict.GetValues(*this, id);
}

void BuildingLevelTable::OnLoaded() {
  BuildingLevelTableGen::OnLoaded();
  _idShowDict.clear();
  for (const BuildingLevel& row : _data) {
    if (row.Show) _idShowDict.Add(row.ID, row);
  }
}

}  // namespace config
