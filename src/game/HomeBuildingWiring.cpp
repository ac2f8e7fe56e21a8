#include "game/HomeBuildingWiring.h"

#include "camp/buildings/CampServices.h"
#include "core/GameAgentBase.h"
#include "home/HomeServices.h"
#include "home/building/BuildingHelper.h"

namespace game {

void HomeBuildingWiring::Install() {
  home::HomeServices::Get().buildings.hasRecord = [](std::int32_t buildingId) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && home::BuildingHelper::IsUnlock(*agent, buildingId);
  };
  camp::CampServices::Get().homeBuildingLevel = [](std::int32_t buildingId) {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? home::BuildingHelper::GetLevel(*agent, buildingId) : 0;
  };
}

}  // namespace game
