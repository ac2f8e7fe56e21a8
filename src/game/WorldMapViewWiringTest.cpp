// The world map's view through the start-up wiring: the game agent holds the
// mark node, and a world made by its driver runs the camera and area systems.
#include <gtest/gtest.h>

#include "config/TableServices.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "game/WorldMapWiring.h"
#include "home/HomeServices.h"
#include "net/ProtoDispatcherNode.h"
#include "net/messages/SlgUnitRules.h"
#include "platform/engine/testing/TestPlayer.h"
#include "worldmap/model/SlgMarkData.h"
#include "worldmap/world/SlgSystems.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace {

// Installs the wiring by hand, creates an agent, and checks the system order before initializing
// the driver's world, whose camera and area objects must then exist.
TEST(WorldMapViewWiringTest, TheDriversWorldHasItsCameraAreaAndHudSystems) {
  platform::TestPlayer player;
  net::RegisterNetModule();
  game::WorldMapWiring::Install();
  // Agents left from earlier tests are removed, so the default agent is the one created below from
  // the game module.
  core::GameAgentBase::DestroyAll();
  auto& agent = core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &core::AgentModule::Game());
  agent.SetDefault();
  EXPECT_FALSE(agent.Get<worldmap::SlgMarkData>().HaveRedDot);
  const auto& order = worldmap::SlgSystems::Order();
  for (auto place :
       {worldmap::SlgSystemOrder::CameraSystem, worldmap::SlgSystemOrder::AoiSystem, worldmap::SlgSystemOrder::ReportAoiSystem,
        worldmap::SlgSystemOrder::ModelSystem, worldmap::SlgSystemOrder::HudSystem}) {
    const auto i = static_cast<std::size_t>(place);
    // An assertion rather than an expectation, so a short list ends the test before order[i] reads
    // past its end.
    ASSERT_LT(i, order.size());
    EXPECT_TRUE(order[i]) << i;
  }
  worldmap::SlgWorld& world = agent.Get<worldmap::SlgWorldDriver>().GetWorld();
  world.Initialize();
  EXPECT_NE(world.Camera(), nullptr);
  EXPECT_NE(world.Aoi(), nullptr);
  // The world came from the agent's driver, so it is shut down while that agent still exists.
  world.Shutdown();
  core::GameAgentBase::DestroyAll();
  // These slots are process-wide and outlive the agent. Clearing them keeps later tests in the
  // same process from calling into this test's wiring.
  pbproto::SetSlgUnitRules(nullptr);
  config::TableServices::Get().slgCurrentStage = nullptr;
  config::TableServices::Get().slgCurrentVersion = nullptr;
  home::HomeServices::Get().worldMap.campUnlocked = nullptr;
  home::HomeServices::Get().clan.loadSlgTables = nullptr;
}

}  // namespace
