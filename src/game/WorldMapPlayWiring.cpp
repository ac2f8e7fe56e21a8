#include "game/WorldMapPlayWiring.h"

#include "camp/buildings/SlgBuildingHelper.h"
#include "worldmap/model/SlgBuildingHelper.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace game {

void WorldMapPlayWiring::Install() {
  worldmap::SlgHudServices& hud = worldmap::SlgHudServices::Get();
  hud.openCoachGroup = [](std::int32_t coachIndex) { worldmap::SlgViewHelper::OpenCoachGroup(coachIndex); };
  hud.immediatelyBack = [](std::int32_t coachIndex) { worldmap::SlgViewHelper::ImmediatelyBack(coachIndex); };
  worldmap::SlgBuildingHelper::Get().beastTrainCount = [] { return camp::SlgBuildingHelper::GetBeastTrainCount(); };
}

}  // namespace game
