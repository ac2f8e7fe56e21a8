// The season stages of a world-map version (SlgSeasonStage rows by ID, nested in SlgVersion),
// with the row of the world map's current stage (TableServices.h).
//
//   const config::SlgSeasonStage* now = version.SlgSeasonStageTable()->GetCurrentStage();   // null when none
#pragma once

#include "config/gen/SlgSeasonStageTableGen.h"

namespace config {

class SlgSeasonStageTable : public SlgSeasonStageTableGen {
 public:
  const SlgSeasonStage* GetCurrentStage() const;
};

}  // namespace config
