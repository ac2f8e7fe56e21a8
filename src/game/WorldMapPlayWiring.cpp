#include "game/WorldMapPlayWiring.h"

#include "camp/buildings/SlgBuildingHelper.h"
#include "core/GameAgentBase.h"
#include "data/Record.h"
#include "home/HomeServices.h"
#include "worldmap/model/SlgAssembleData.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/model/SlgFinalizationData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/model/ZoneQuestData.h"
#include "worldmap/model/UnionPolicyData.h"
#include "worldmap/model/SlgBuildingHelper.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace game {

void WorldMapPlayWiring::Install() {
  worldmap::SlgHudServices& hud = worldmap::SlgHudServices::Get();
  hud.openCoachGroup = [](std::int32_t coachIndex) { worldmap::SlgViewHelper::OpenCoachGroup(coachIndex); };
  hud.immediatelyBack = [](std::int32_t coachIndex) { worldmap::SlgViewHelper::ImmediatelyBack(coachIndex); };
  home::HomeServices::Get().worldMap.assembleRedDot = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<worldmap::SlgAssembleData>().HaveRedDot;
  };
  home::HomeServices::Get().worldMap.commendationUnlocked = [] { return worldmap::SlgCommendationHelper::IsUnlock(); };
  home::HomeServices::Get().worldMap.policyReward = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && worldmap::UnionPolicyHelper::HavePolicyReward(*agent);
  };
  // The world tab's season dots: a claimable stage quest, the settlement's allocation or award.
  home::HomeServices::WorldMap& world = home::HomeServices::Get().worldMap;
  world.stageQuestAward = [] { return worldmap::SlgSeasonStageHelper::HasStageQuestAward(); };
  world.finalizationRedDot = [] { return worldmap::SlgFinalizationHelper::ShowRedDot(); };
  world.zoneQuestChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<worldmap::ZoneQuestData>().IsDirty();
  };
  world.finalizationChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<worldmap::SlgFinalizationData>().IsDirty();
  };
  worldmap::SlgBuildingHelper::Get().beastTrainCount = [] { return camp::SlgBuildingHelper::GetBeastTrainCount(); };
}

}  // namespace game
