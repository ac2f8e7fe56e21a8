/*
 * Checks the tower wiring twice: once that the real start-up fills the slots, and once that the
 * slots give right answers over a logged-in agent. The second test installs the wiring itself on
 * small tables, pushes a tower message and reads the results back through the slots.
 */
#include "game/BabelTowerWiring.h"

#include <gtest/gtest.h>

#include "config/BabelTowerRobotHeroTable.h"
#include "config/BabelTowerTable.h"
#include "core/GameAgent.h"
#include "game/testing/BootTestBed.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/testing/HeroTestBed.h"
#include "home/HomeServices.h"
#include "modes/ModesModule.h"
#include "modes/babel/BabelTowerData.h"
#include "net/messages/hero.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace game {
namespace {

TEST(BabelTowerWiringTest, TheStartUpFillsTheRobotHeroAndTowerEntrySlots) {
  BootTestBed bed;
  const home::HomeServices::Daily& daily = home::HomeServices::Get().daily;
  EXPECT_TRUE(daily.babelTowerRedPoint && daily.babelTowerChanged && daily.markBabelTowerChanged);
  EXPECT_TRUE(hero::HeroServices::Get().robotHero);
}

// The tower entry and the "NPC#" hero lookup over a logged-in agent and the local game server.
TEST(BabelTowerWiringTest, TheEntryFollowsThePushedFloorAndRobotHeroesResolve) {
  // The header is followed by three blank lines; the data rows begin on the fifth line.
  player::LoadCsvText(config::BabelTowerTable::Instance(), "ID,Season,Type\n\n\n\n1,1,1\n2,1,2\n3,1,1\n");
  player::LoadCsvText(config::BabelTowerRobotHeroTable::Instance(), "ID,HeroId,HeroStar,HeroForce\n\n\n\n41,1207,4,5000\n");
  core::AgentModule module{"BabelTowerWiringTest"};
  modes::RegisterModesModule(module);
  hero::HeroTestBed bed;
  auto& tower = bed.Agent().Get<modes::BabelTowerData>();
  InstallBabelTower();
  bed.LogIn();
  const home::HomeServices::Daily& daily = home::HomeServices::Get().daily;

  bool changed = false;
  // The result is latched over the watched frames, so a change seen in one frame still counts if a
  // later frame reads clear.
  bed.Player().WatchFrames([&] { changed = changed || daily.babelTowerChanged(); });
  bed.Push("BabelTowerNotify", R"({"BabelTowerID": 2, "Round": 1, "TodayChallengeNum": 0})");
  bed.Player().StopWatching();
  EXPECT_TRUE(changed);
  EXPECT_EQ(tower.BabelTowerID, 2);
  EXPECT_TRUE(daily.babelTowerRedPoint());  // a chest waits on floor 2
  daily.markBabelTowerChanged();
  EXPECT_TRUE(daily.babelTowerChanged());

  const auto robot = hero::HomeHeroHelper::GetHeroInfoHaveShadow(bed.Agent(), "NPC#41");
  ASSERT_TRUE(robot);
  EXPECT_EQ(robot->HeroID, 1207);
  EXPECT_EQ(robot->Force, 5000);
  // Only row 41 was loaded, so id 42 takes the null path.
  EXPECT_FALSE(hero::HeroServices::Get().robotHero(42));

  // Slots and tables are process-wide, so what this test put there is taken out again for the
  // tests that follow.
  home::HomeServices::Reset();
  hero::HeroServices::Get().robotHero = nullptr;
  config::BabelTowerTable::Instance().Unload();
  config::BabelTowerRobotHeroTable::Instance().Unload();
}

}  // namespace
}  // namespace game
