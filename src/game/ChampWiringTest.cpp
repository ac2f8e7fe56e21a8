#include "game/ChampWiring.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "contest/champ/ChampData.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"

namespace game {
namespace detail_ChampWiringTest {

// Through the real start-up: the championship nodes are made by the game's agent.
TEST(ChampWiringTest, TheStartUpMakesTheChampionshipNodes) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const auto& types = core::AgentModule::Game().Types();
  for (const core::AgentTypeInfo* type :
       {&core::AgentTypeInfo::Of<contest::ChampData>(), &core::AgentTypeInfo::Of<contest::ChampPlayerData>(),
        &core::AgentTypeInfo::Of<contest::ChampHotData>(), &core::AgentTypeInfo::Of<contest::ChampBetData>()}) {
    EXPECT_NE(std::find(types.begin(), types.end(), type), types.end());
  }
  EXPECT_EQ(agent->Get<contest::ChampData>().startTime, 0);
}

}  // namespace detail_ChampWiringTest
}  // namespace game
