#include "game/ActivityRoadWiring.h"

#include "activity/ActBaseSysFunc.h"

namespace game {

void InstallActivityRoad() { activity::RegisterEntryHandlers(); }

}  // namespace game
