/*
 * Loading resets both public members before refilling them, so a reload keeps no old IDs.
 */
#include "config/BuildingTable.h"

namespace config {

void BuildingTable::OnLoaded() {
  BuildingTableGen::OnLoaded();
  TechBuildingId = 0;
  SkinGroups.clear();
  for (const Building& row : _data) {
    if (row.Type == pbproto::BuildingType::BuildingTech) TechBuildingId = row.ID;
    SkinGroups.push_back(row.ID);
  }
}

}  // namespace config
