/*
 * Wires the world map into the game at start-up. The data nodes and the world driver join the
 * game's agent module, then the unit rules and world systems are put in place, and last the table
 * services get two callbacks. These look up the stage and the version when they are called, so
 * table queries follow the live values and not those at registration.
 */
#include "worldmap/WorldMapModule.h"

#include "config/TableServices.h"
#include "core/AgentModule.h"
#include "core/GameAgentBase.h"
#include "worldmap/model/SlgAssembleData.h"
#include "worldmap/model/SlgCommendationData.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgFinalizationData.h"
#include "worldmap/model/SlgMarkData.h"
#include "worldmap/model/SlgRepairData.h"
#include "worldmap/model/SlgSearchData.h"
#include "worldmap/model/SlgWarningData.h"
#include "worldmap/model/SlgWorldUnitRules.h"
#include "worldmap/model/UnionPolicyData.h"
#include "worldmap/model/ZoneQuestData.h"
#include "worldmap/world/SlgSystems.h"
#include "worldmap/world/SlgTableHelper.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace worldmap {

void RegisterWorldMapModule() {
  // The alliance node is the clan library's (clan::RegisterClanModule).
  core::AgentModule::Game().AddNode<SlgData>().AddNode<SlgMarkData>().AddNode<SlgSearchData>().AddNode<SlgWorldDriver>();
  core::AgentModule::Game().AddNode<UnionPolicyData>().AddNode<SlgAssembleData>().AddNode<SlgAssitantData>();
  core::AgentModule::Game()
      .AddNode<SlgCommendationData>()
      .AddNode<SlgCommendationCentralCastleRewardData>()
      .AddNode<SlgCommendationSearchData>();
  core::AgentModule::Game()
      .AddNode<SlgRepairData>()
      .AddNode<SlgWarningData>()
      .AddNode<ZoneQuestData>()
      .AddNode<SlgFinalizationData>();
  SlgWorldUnitRules::Install();
  SlgSystems::PlaceWorldSystems();
  config::TableServices& tables = config::TableServices::Get();
  // With no default agent the stage reads as 0. Nothing is captured, so the callback cannot hold
  // on to an agent that has been replaced.
  tables.slgCurrentStage = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent ? agent->Get<SlgData>().Info.CurrentStage.Value() : 0;
  };
  tables.slgCurrentVersion = [] { return SlgTableHelper::Version(); };
}

}  // namespace worldmap
