#include "game/ChampWiring.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "contest/champ/ChampData.h"
#include "contest/champ/ChampHelper.h"
#include "contest/testing/ChampTestBed.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"

namespace game {
namespace detail_ChampWiringTest {

// Through the real start-up: the championship nodes are in the game's module and the entries'
// slots are filled.
TEST(ChampWiringTest, TheStartUpMakesTheChampionshipNodesAndFillsTheEntrySlots) {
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
  const home::HomeServices::Champ& champ = home::HomeServices::Get().champ;
  EXPECT_TRUE(champ.times && champ.changed && champ.playerChanged && champ.rewardRank && champ.battleNum &&
              champ.qualifierPlanWanted && champ.qualityGroupRedDot && champ.isBetOpen && champ.hasNewBetFlag &&
              champ.clearNewBetFlag && champ.isRoundTurn && champ.hotChanged && champ.worshipRedDot &&
              champ.openQualifyRecord);
  EXPECT_EQ(champ.times().startTime, 0);
}

// Over the local game server: the sign-up's push reaches the entries' times, a qualifier fight the
// day's count, the schedule the bet announcement and the invitation, which the entry then clears.
TEST(ChampWiringTest, TheEntrySlotsFollowTheChampionshipPushesOfTheLocalServer) {
  contest::ChampTestBed bed;
  ChampWiring::Install();
  bed.LogIn("t-ann");
  const home::HomeServices::Champ& entry = home::HomeServices::Get().champ;
  bool changed = false;
  bed.Items().Player().WatchFrames([&] { changed = changed || entry.changed(); });
  contest::ChampHelper::SendSignUpRequest();
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return entry.times().isSignUp; }));
  bed.Items().Player().StopWatching();
  EXPECT_TRUE(changed);
  const home::HomeServices::ChampTimes times = entry.times();
  EXPECT_GT(times.startTime, 0);
  EXPECT_EQ(times.signUpEndTime - times.startTime, 7200);
  EXPECT_EQ(times.champFinishedTime - times.startTime, 21600);

  contest::ChampHelper::ReqBattleStart();
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return entry.battleNum() == 1; }));
  EXPECT_EQ(entry.rewardRank(), 0) << "no degree rows";

  contest::ChampHelper::ReqFetchScheduleInfo();
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return entry.hasNewBetFlag(); }));
  EXPECT_TRUE(entry.isBetOpen());
  EXPECT_TRUE(entry.isRoundTurn()) << "paired before the rounds start";
  entry.clearNewBetFlag();
  EXPECT_FALSE(entry.hasNewBetFlag());
  EXPECT_FALSE(entry.worshipRedDot());
  home::HomeServices::Reset();
}

}  // namespace detail_ChampWiringTest
}  // namespace game
