/*
 * Connects the world map, alliance and camp rules to the slots that the HUD, the home screens and
 * the world map's building helper call. Install assigns lambdas and evaluates none of them, so
 * each answer reflects the state at the time of the question. The slots come in three kinds:
 * commands, questions about a dot or count, and questions whether a data node has changed. Lambdas
 * that fetch the default agent themselves answer false when there is none.
 */
#include "game/WorldMapPlayWiring.h"

#include <string_view>

#include "camp/buildings/SlgBuildingHelper.h"
#include "clan/ClanPowerData.h"
#include "clan/ClanPowerHelper.h"
#include "clan/UnionChestData.h"
#include "clan/UnionHelper.h"
#include "core/GameAgentBase.h"
#include "data/Record.h"
#include "home/HomeServices.h"
#include "unlock/SystemUnlockHelper.h"
#include "worldmap/model/SlgAssembleData.h"
#include "worldmap/model/SlgBuildingHelper.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/model/SlgFinalizationData.h"
#include "worldmap/model/SlgSeasonStageHelper.h"
#include "worldmap/model/UnionPolicyData.h"
#include "worldmap/model/ZoneQuestData.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace game {

void WorldMapPlayWiring::Install() {
  worldmap::SlgHudServices& hud = worldmap::SlgHudServices::Get();
  hud.openCoachGroup = [](std::int32_t coachIndex) { worldmap::SlgViewHelper::OpenCoachGroup(coachIndex); };
  hud.immediatelyBack = [](std::int32_t coachIndex) { worldmap::SlgViewHelper::ImmediatelyBack(coachIndex); };
  home::HomeServices::Get().worldMap.assembleRedDot = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // The null test must come first, since the right side dereferences the agent.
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
  // Tells whether the quest node changed, not whether an award is waiting; stageQuestAward answers
  // that.
  world.zoneQuestChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<worldmap::ZoneQuestData>().IsDirty();
  };
  world.finalizationChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && agent->Get<worldmap::SlgFinalizationData>().IsDirty();
  };
  // The alliance entry's dot: a stage award left to take (once ClanPowerAward is unlocked), else a
  // chest left to open today; evaluated when the chest or stage-award nodes change.
  world.powerAwardRedDot = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // The checks run left to right, so while ClanPowerAward is locked the award rule is not
    // consulted and the dot stays off even if an award is waiting.
    return agent && unlock::SystemUnlockHelper::CheckUnlock(agent, std::string_view("ClanPowerAward"), false) &&
           clan::ClanPowerHelper::CheckCanGetAwardRedDot(*agent);
  };
  world.chestClaimable = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    // One chest is enough: a count of 0 gives false, 1 or more gives true.
    return agent && clan::UnionHelper::ChestsToOpenToday(*agent) >= 1;
  };
  // Either node counts, so a stage-award push alone answers true although no chest changed. The
  // dirty mark is gone after the next frame step, so a caller that skips the frame of the change
  // misses it.
  world.chestsChanged = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && (agent->Get<clan::UnionChestData>().IsDirty() || agent->Get<clan::ClanPowerData>().IsDirty());
  };
  // Two classes share the name SlgBuildingHelper: the world map's holds the slot, and the camp's
  // supplies the count.
  worldmap::SlgBuildingHelper::Get().beastTrainCount = [] { return camp::SlgBuildingHelper::GetBeastTrainCount(); };
}

}  // namespace game
