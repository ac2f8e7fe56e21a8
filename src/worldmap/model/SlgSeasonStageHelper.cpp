/*
 * Compares the current map version's season with the configured threshold, and closes the shared
 * stage dialog plus the two reward dialogs of the matching kind.
 */
#include "worldmap/model/SlgSeasonStageHelper.h"

#include "config/SlgVersion.h"
#include "config/rules/WorldMap.h"
#include "ui/UIDialogManager.h"
#include "worldmap/world/SlgTableHelper.h"

namespace worldmap {

bool SlgSeasonStageHelper::UseUnion() {
  const config::SlgVersion* version = SlgTableHelper::Version();
  const std::int32_t season = version ? version->Season : 0;
  return season >= config::ParameterTable::SlgUnionSeason;
}

void SlgSeasonStageHelper::CloseAllDialog() {
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  // Asked once, so both reward dialogs are chosen by the same answer.
  const bool useUnion = UseUnion();
  dialogs.Close("SlgSeasonStageDialog");
  dialogs.Close(useUnion ? "SlgSeasonStageRewardDialogUnion" : "SlgSeasonStageRewardDialog");
  dialogs.Close(useUnion ? "SlgSeasonRewardDialogUnion" : "SlgSeasonRewardDialog");
}

}  // namespace worldmap
