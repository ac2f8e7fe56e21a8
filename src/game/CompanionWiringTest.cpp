#include "game/CompanionWiring.h"

#include <gtest/gtest.h>

#include "activity/ActivityTemplateData.h"
#include "companion/beauty/BeautyData.h"
#include "companion/student/StudentData.h"
#include "companion/trade/TradeData.h"
#include "companion/travel/TravelHelper.h"
#include "config/ParameterTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"
#include "net/messages/beauty.pb.h"

namespace game {
namespace {

// The real start-up, up to the end of the boot scene, with the default agent.
class CompanionWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.EnterBootScene();
    ASSERT_TRUE(bed_.StepUntil([&] { return log_.Contains(platform::LogType::Log, "Boot End!"); }));
    agent = core::GameAgent::Default();
    ASSERT_NE(agent, nullptr);
  }

  core::LogCapture log_;
  BootTestBed bed_;
  core::GameAgent* agent = nullptr;
};

// Through the real start-up: the companion entry's change mark and red dot read the default
// agent's companion node.
TEST_F(CompanionWiringTest, TheCompanionEntryReadsTheCompanionNode) {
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

// Through the real start-up: the student and marriage entries read the student node.
TEST_F(CompanionWiringTest, TheStudentEntriesReadTheStudentNode) {
  const auto& companions = home::HomeServices::Get().companions;
  ASSERT_TRUE(companions.studentRedDot);
  ASSERT_TRUE(companions.marryRedDot);
  ASSERT_TRUE(companions.studentChanged);
  auto& data = agent->Get<companion::StudentData>();
  data.ClearDirty();
  EXPECT_FALSE(companions.studentChanged());
  EXPECT_FALSE(companions.marryRedDot());
  EXPECT_FALSE(companions.studentRedDot());
  pbproto::StudentMarryAskNotify asks;
  asks.AskType = pbproto::StudentMarryAskType::StudentMarryAskPlayer;
  asks.IsInit = true;
  pbproto::StudentMarryAskInfo ask;
  ask.Uid = "a1";
  asks.InfoList.push_back(ask);
  data.StudentMarryListEvent(asks);
  EXPECT_TRUE(companions.studentChanged());
  EXPECT_TRUE(companions.marryRedDot());
  data.OnReset();
}

// Through the real start-up: the trade entry's slots read the trade node.
TEST_F(CompanionWiringTest, TheTradeEntryReadsTheTradeNode) {
  const auto& trade = home::HomeServices::Get().trade;
  ASSERT_TRUE(trade.taskRedDot);
  ASSERT_TRUE(trade.payAwardCount);
  ASSERT_TRUE(trade.changed);
  auto& data = agent->Get<companion::TradeData>();
  data.ClearDirty();
  EXPECT_EQ(trade.payAwardCount(), std::nullopt);
  EXPECT_FALSE(trade.changed());
  EXPECT_FALSE(trade.taskRedDot());  // no trade season quests
  pbproto::DiamondShipNotify push;
  pbproto::DiamondShipInfo info;
  info.PayAwardCount = 2;
  push.info = info;
  data.OnDiamondShipNotify(push);
  EXPECT_TRUE(trade.changed());
  EXPECT_EQ(trade.payAwardCount(), std::optional<std::int32_t>(2));
}

}  // namespace
}  // namespace game
