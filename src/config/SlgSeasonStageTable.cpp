/*
 * Resolves the current season stage afresh on each call, so nothing is cached here.
 */
#include "config/SlgSeasonStageTable.h"

#include "config/TableServices.h"

namespace config {

const SlgSeasonStage* SlgSeasonStageTable::GetCurrentStage() const { return Get(TableServices::Get().SlgCurrentStage()); }

}  // namespace config
