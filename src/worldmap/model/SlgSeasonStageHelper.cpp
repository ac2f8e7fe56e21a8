#include "worldmap/model/SlgSeasonStageHelper.h"

#include "config/ParameterTable.h"
#include "config/SlgVersion.h"
#include "worldmap/world/SlgTableHelper.h"

namespace worldmap {

bool SlgSeasonStageHelper::UseUnion() {
  const config::SlgVersion* version = SlgTableHelper::Version();
  const std::int32_t season = version ? version->Season : 0;
  return season >= config::ParameterTable::SlgUnionSeason;
}

}  // namespace worldmap
