// The home buildings (Building rows by ID; registered as Tables::Building), with the id of the
// research building and the list of building ids that the skin screens walk.
//
//   std::int32_t tech = config::BuildingTable::Instance().TechBuildingId;   // 0 when none
#pragma once

#include <cstdint>
#include <vector>

#include "config/Building.h"
#include "config/gen/BuildingTableGen.h"

namespace config {

class BuildingTable : public BuildingTableGen {
 public:
  // The ID of the last row whose Type is BuildingTech; 0 when there is none.
  std::int32_t TechBuildingId = 0;
  // The ID of every row, in table order.
  std::vector<std::int32_t> SkinGroups;

 protected:
  void OnLoaded() override;
};

}  // namespace config
