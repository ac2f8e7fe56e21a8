#include "camp/buildings/SlgBuildingViewHelper.h"

#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampLevelTable.h"

namespace camp {

bool SlgBuildingViewHelper::CheckUpLevelCondition(std::int32_t slgBuildingId, std::int32_t curLevel) {
  const config::CampLevel* row = config::CampLevelTable::Instance().Get(slgBuildingId, curLevel);
  if (!row) return false;
  const std::vector<std::int32_t>& cond = row->UpgradeCondition;
  for (std::size_t i = 0; i + 1 < cond.size(); i += 2) {
    if (SlgBuildingHelper::GetCampLevel(cond[i]) < cond[i + 1]) return false;
  }
  return true;
}

}  // namespace camp
