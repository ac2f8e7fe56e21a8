#include "game/CompanionWiring.h"

#include <gtest/gtest.h>

#include "activity/ActivityTemplateData.h"
#include "companion/beauty/BeautyData.h"
#include "companion/travel/TravelHelper.h"
#include "config/ParameterTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"
#include "net/messages/beauty.pb.h"

namespace game {
namespace {

// Through the real start-up: the companion entry's change mark and red dot read the default
// agent's companion node.
TEST(CompanionWiringTest, TheCompanionEntryReadsTheCompanionNode) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  const auto& companions = home::HomeServices::Get().companions;
  ASSERT_TRUE(companions.beautyRedDot);
  ASSERT_TRUE(companions.beautyChanged);

  auto& data = agent->Get<companion::BeautyData>();
  data.ClearDirty();
  EXPECT_FALSE(companions.beautyChanged());
  EXPECT_FALSE(companions.beautyRedDot());
  pbproto::BeautyNotify push;
  push.isInit = true;
  pbproto::BeautyInfo info;
  info.ID = 12;
  info.RedPoint = true;
  push.infoList.push_back(info);
  data.OnBeautyNotify(push);
  EXPECT_TRUE(companions.beautyChanged());
  EXPECT_TRUE(companions.beautyRedDot());  // a record with the server's red point
  data.ClearDirty();
  EXPECT_FALSE(companions.beautyChanged());

  // The travel board's season is the activity season.
  const std::int32_t savedSeason = activity::ActivityTemplateData::ActivitySeasonId;
  activity::ActivityTemplateData::ActivitySeasonId = 31;
  EXPECT_EQ(companion::TravelHelper::SeasonID(), 31);
  activity::ActivityTemplateData::ActivitySeasonId = savedSeason;
}

}  // namespace
}  // namespace game
