// What the camp building screens show of a building's next level: here, whether the
// building conditions of a level are met, which the camp rules also use for a
// building's display state.
//
//   bool met = camp::SlgBuildingViewHelper::CheckUpLevelCondition(10301, level + 1);
#pragma once

#include <cstdint>

namespace camp {

class SlgBuildingViewHelper {
 public:
  // The CampLevel row of (building, level) exists and every (camp id, level) pair of its
  // UpgradeCondition is reached (an odd last entry is ignored); costs are not examined.
  static bool CheckUpLevelCondition(std::int32_t slgBuildingId, std::int32_t curLevel);
};

}  // namespace camp
