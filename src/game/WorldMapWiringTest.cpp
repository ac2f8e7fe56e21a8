// The world map's start-up wiring: its rules, table facts and home-screen slots.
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
#include "worldmap/model/SlgData.h"
#include "worldmap/model/SlgWorldUnitRules.h"
#include "worldmap/world/SlgTableHelper.h"

namespace {

// The agent is created after Install on purpose: the slots have to answer from the agent that is
// the default when they are called, not from one found at install time.
TEST(WorldMapWiringTest, InstallsTheRulesAndFillsTheSlots) {
  platform::TestPlayer player;
  net::RegisterNetModule();
  game::WorldMapWiring::Install();
  // Agents left by earlier tests go first, so the default agent set below is the only one the
  // slots can read.
  core::GameAgentBase::DestroyAll();
  auto& agent = core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &core::AgentModule::Game());
  agent.SetDefault();
  EXPECT_NE(dynamic_cast<const worldmap::SlgWorldUnitRules*>(&pbproto::GetSlgUnitRules()), nullptr);
  // Stage 4 written to the agent's data must come back as 4 through the config slot, which shows
  // that the slot reads the live value.
  agent.Get<worldmap::SlgData>().Info.CurrentStage.SetValue(4);
  EXPECT_EQ(config::TableServices::Get().SlgCurrentStage(), 4);
  EXPECT_EQ(config::TableServices::Get().SlgCurrentVersion(), worldmap::SlgTableHelper::Version());
  ASSERT_TRUE(home::HomeServices::Get().worldMap.campUnlocked);
  EXPECT_FALSE(home::HomeServices::Get().worldMap.campUnlocked());  // no camp data: locked
  EXPECT_TRUE(home::HomeServices::Get().clan.loadSlgTables);
  core::GameAgentBase::DestroyAll();
  // Rules and slots are process-wide and outlive the agents, so each is emptied by hand to keep
  // later tests from finding them filled.
  pbproto::SetSlgUnitRules(nullptr);
  config::TableServices::Get().slgCurrentStage = nullptr;
  config::TableServices::Get().slgCurrentVersion = nullptr;
  home::HomeServices::Get().worldMap.campUnlocked = nullptr;
  home::HomeServices::Get().clan.loadSlgTables = nullptr;
}

}  // namespace
