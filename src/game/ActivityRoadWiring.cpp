#include "game/ActivityRoadWiring.h"

#include "activity/ActBaseSysFunc.h"
#include "activity/ActivityPages.h"
#include "game/DialogRegistry.h"

namespace game {

void InstallActivityRoad() {
  activity::RegisterEntryHandlers();
  // The pages open by the dialog names of the season rows: only the names registered here.
  for (const ui::DialogType& type : activity::ActivityPageTypes()) DialogRegistry::Add(type);
  activity::RegisterPageComponents();
}

}  // namespace game
