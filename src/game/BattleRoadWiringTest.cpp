#include "game/BattleRoadWiring.h"

#include <gtest/gtest.h>

#include "config/SystemUnlockID.h"
#include "home/HomeServices.h"
#include "home/testing/EntryTestBed.h"

namespace game {
namespace {

// The clan boss entry over the start-up's slots: without a clan-boss line-up its dot is on
// (the line-up can be improved); a saved line-up whose heroes the player has, with no wall skill
// to add, turns it off at the next hero push.
TEST(BattleRoadWiringTest, TheClanBossEntryDotFollowsTheClanBossLineUp) {
  home::EntryTestBed bed;
  BattleRoadWiring::Install();
  auto boss = bed.Loaded(config::SystemUnlockID::ClanBoss);
  ASSERT_NE(boss, nullptr);
  ASSERT_TRUE(bed.StepUntil([&] { return boss->RDValueSelf; }));

  bed.Push("HeroNotify", R"({"isInit": true, "infoList": [{"HeroUid": "h1", "HeroID": 101, "Star": 1, "Level": 1}]})");
  bed.Push("PlanNotify", R"({"isInit": true, "infoList": [{"PlanID": 24, "HeroUidList": ["h1"]}]})");
  bed.Push("HeroNotify", R"({"isInit": false, "infoList": [{"HeroUid": "h1", "HeroID": 101, "Star": 1, "Level": 2}]})");
  ASSERT_TRUE(bed.StepUntil([&] { return !boss->RDValueSelf; }));
  home::HomeServices::Reset();
}

}  // namespace
}  // namespace game
