#include "game/DailyModesWiring.h"

#include <gtest/gtest.h>

#include "config/DailySectionTable.h"
#include "core/GameAgent.h"
#include "game/testing/BootTestBed.h"
#include "hero/testing/HeroTestBed.h"
#include "home/HomeServices.h"
#include "modes/dungeon/DailyDungeonData.h"
#include "player/testing/PlayerTestBed.h"

namespace game {
namespace {

TEST(DailyModesWiringTest, TheStartUpFillsTheDungeonAndTempleEntrySlots) {
  BootTestBed bed;
  const home::HomeServices::Daily& daily = home::HomeServices::Get().daily;
  EXPECT_TRUE(daily.dungeonWarmup && daily.dungeonToSweepOrChallenge && daily.dungeonChanged);
  EXPECT_TRUE(daily.templeRedPoint && daily.templeChanged);
}

// The dungeon entry's red dot over a logged-in agent: what the local game server pushes.
TEST(DailyModesWiringTest, TheDungeonEntryReadsThePushedDungeons) {
  player::LoadCsvText(config::DailySectionTable::Instance(),
                      "ID,Season,Index,PreSectionID,AwardCount,ChallengeCount\n"
                      "int32,int32,int32,int32,int32,int32\ni,s,x,p,a,c\n,,,,,\n"
                      "2,0,1,999,2,3\n2,0,2,999,2,3\n");
  hero::HeroTestBed bed;
  InstallDailyModes();
  bed.LogIn();
  const home::HomeServices::Daily& daily = home::HomeServices::Get().daily;
  auto& dungeons = bed.Agent().Get<modes::DailyDungeonData>();
  daily.dungeonWarmup();
  EXPECT_EQ(dungeons.GetModels().size(), 1u);
  EXPECT_FALSE(daily.dungeonToSweepOrChallenge());  // nothing passed, the next section not cleared

  bool changed = false;
  bed.Player().WatchFrames([&] { changed = changed || daily.dungeonChanged(); });
  bed.Push("DailySectionNotify", R"({"isInit": true, "infoList": [{"ID": 2, "Index": 1, "AwardCount": 0}]})");
  bed.Player().StopWatching();
  EXPECT_TRUE(changed);  // in the frame of the push
  EXPECT_FALSE(daily.dungeonChanged());
  EXPECT_TRUE(daily.dungeonToSweepOrChallenge());  // two sweeps left on level 1
  home::HomeServices::Reset();
  config::DailySectionTable::Instance().Unload();
}

}  // namespace
}  // namespace game
