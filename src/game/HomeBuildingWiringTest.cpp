#include "game/HomeBuildingWiring.h"

#include <gtest/gtest.h>

#include "camp/buildings/CampServices.h"
#include "core/GameAgent.h"
#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"
#include "home/building/BuildingData.h"
#include "platform/engine/testing/LogCapture.h"

namespace game {
namespace {

// Through the real start-up: the home and camp slots answer from the default agent's building node.
TEST(HomeBuildingWiringTest, TheRecordAndLevelSlotsReadTheBuildingNode) {
  platform::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const auto& hasRecord = home::HomeServices::Get().buildings.hasRecord;
  const auto& level = camp::CampServices::Get().homeBuildingLevel;
  ASSERT_TRUE(hasRecord);
  ASSERT_TRUE(level);
  EXPECT_FALSE(hasRecord(4));
  EXPECT_EQ(level(4), 0);
  pbproto::BuildingNotify push;
  push.isInit = true;
  pbproto::BuildingInfo info;
  info.ID = 4;
  info.Level = 6;
  push.infoList.push_back(info);
  agent->Get<home::BuildingData>().OnBuildingNotify(push);
  EXPECT_TRUE(hasRecord(4));
  EXPECT_EQ(level(4), 6);
}

}  // namespace
}  // namespace game
