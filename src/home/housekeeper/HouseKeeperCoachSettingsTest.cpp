/*
 * Checks the two march-team settings without any UI: each test builds a setting from JSON text,
 * then compares its missions with the stamina registered for each team. The constructors register
 * costs on the default agent, so the fixture sets the stamina price, logs in and unlocks the teams
 * first. Settings built in one test write to the same cost nodes, which makes the order of the
 * steps matter.
 */
#include "home/housekeeper/HouseKeeperCoachSettings.h"

#include <gtest/gtest.h>

#include "config/rules/Home.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/testing/HomeStateTestBed.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"

namespace home {
namespace housekeeper_coach_settings_test {

using E = EHKSettingIndex;

// March teams 2 and 3 have their camps (unlocked), team 1 not; one challenge costs 10 stamina.
class HouseKeeperCoachSettingsTest : public ::testing::Test {
 protected:
  // The price is set to 10 so that expected costs are simply ten times the count. It is a global
  // table value, which TearDown restores from the copy taken at construction.
  void SetUp() override {
    config::ParameterTable::SlgCoachStaminaCost = 10;
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    auto& store = bed_.Agent().Get<worldmap::SlgData>().CoachStore;
    for (std::int32_t k : {2, 3}) {
      pbproto::CampCoachInfo camp;
      camp.Stamina = 100;
      store.GetElement(k)->SetData(camp);
    }
  }
  void TearDown() override { config::ParameterTable::SlgCoachStaminaCost = saved_; }
  // Reads what is registered for a team, whichever task row the setting wrote it under.
  std::int64_t Precost(std::int32_t coach) { return bed_.Agent().Get<HouseKeeperData>().CoachPrecost.GetValue(coach); }

  const std::int32_t saved_ = config::ParameterTable::SlgCoachStaminaCost;
  HomeStateTestBed bed_{{"testdata/server/housekeeper-result.json"}};
};

TEST_F(HouseKeeperCoachSettingsTest, RhinoMissionsGoForChosenUnlockedTeamsAndPrecostEveryChosenOne) {
  HouseKeeperRhinoSetting empty("");
  EXPECT_TRUE(empty._dict.empty());
  EXPECT_TRUE(empty.GetCoachMissions().empty());
  EXPECT_EQ(empty.ChallengeLeftTime(), -1);

  // Team 2 has level 0 and still gets its mission, because neither level nor count is checked.
  // Team 3's 9 sweeps cost nothing while its flag is 0.
  HouseKeeperRhinoSetting rhino(R"({"1": [1, 4, 2], "2": [1, 0, 3], "3": [0, 9, 9]})");
  auto missions = rhino.GetCoachMissions();
  ASSERT_EQ(missions.size(), 1u);  // team 1 is locked, team 3 not chosen
  EXPECT_EQ(missions[0].coachIdx, 2);
  EXPECT_EQ(missions[0].lv, 0);
  EXPECT_EQ(missions[0].count, 3);
  EXPECT_EQ(Precost(1), 20);  // the locked team's plan still counts
  EXPECT_EQ(Precost(2), 30);
  EXPECT_EQ(Precost(3), 0);

  // Two values only: a mission with no count and no precost written.
  bed_.Agent().Get<HouseKeeperData>().CoachPrecost.Clear();
  rhino.Set("2", {1, 5});
  missions = rhino.GetCoachMissions();
  ASSERT_EQ(missions.size(), 1u);
  EXPECT_EQ(missions[0].lv, 5);
  EXPECT_EQ(missions[0].count, 0);
  EXPECT_EQ(Precost(2), 0);
  // Writing the plan out and reading it back must give the same map, including the list of only
  // two values.
  EXPECT_EQ(HouseKeeperRhinoSetting(rhino.ToString())._dict, rhino._dict);
}

TEST_F(HouseKeeperCoachSettingsTest, OneTeamGoesWithTheDaysCountOrTimesWithoutALimit) {
  // A level without a team sends nothing. The two default modes differ only in this case: 0 stands
  // in for the first team, -1 says that there is none.
  HouseKeeperSnakeSnowMonsterSetting levelOnly(R"({"Level": 7})", 1, 3);
  EXPECT_TRUE(levelOnly.GetCoachMissions().empty());
  EXPECT_EQ(levelOnly.GetActiveCoachIndex(true), 0);
  EXPECT_EQ(levelOnly.GetActiveCoachIndex(false), -1);

  // Two teams are marked and the first wins. Times 5 is capped to the 2 challenges left, so team 1
  // costs 2 x 10 = 20 and team 3 nothing.
  HouseKeeperSnakeSnowMonsterSetting snake(R"({"Coach1": 1, "Coach3": 1, "Times": 5})", 1, 2);
  auto missions = snake.GetCoachMissions();
  ASSERT_EQ(missions.size(), 1u);
  EXPECT_EQ(missions[0].coachIdx, 1);
  EXPECT_EQ(missions[0].count, 2);
  EXPECT_EQ(missions[0].lv, 1);
  EXPECT_EQ(missions[0].mobilizeMinute(), 5);
  EXPECT_EQ(Precost(1), 20);
  EXPECT_EQ(Precost(3), 0);

  // With no challenges left, a chosen team gets neither a mission nor a cost.
  HouseKeeperSnakeSnowMonsterSetting none(R"({"Coach2": 1, "Times": 5, "WaitTime": 45})", 2, 0);
  EXPECT_TRUE(none.GetCoachMissions().empty());
  EXPECT_EQ(Precost(2), 0);

  // No daily limit: the planned Times go.
  HouseKeeperSnakeSnowMonsterSetting unlimited(R"({"Coach2": 1, "Times": 4, "WaitTime": 45})", 2, -1);
  missions = unlimited.GetCoachMissions();
  ASSERT_EQ(missions.size(), 1u);
  EXPECT_EQ(missions[0].count, 4);
  EXPECT_EQ(missions[0].mobilizeMinute(), 45);
  EXPECT_EQ(Precost(2), 40);
  // The old team is cleared before the new one is chosen; after this first call no team is active
  // and all costs are 0, and the second puts 4 x 10 on team 3.
  unlimited.Set(E::Coach2, 0);
  unlimited.Set(E::Coach3, 1);
  EXPECT_EQ(Precost(2), 0);
  EXPECT_EQ(Precost(3), 40);
  // Keys come out in alphabetical order. The cleared team stays as an explicit 0, and Level is
  // absent because it was never set.
  EXPECT_EQ(unlimited.ToString(), R"({"Coach2":0,"Coach3":1,"Times":4,"WaitTime":45})");
}

// The stored texts are the server's: a number outside the int is refused, so a rhino list reads
// 0 there and a one-team entry keeps its default.
TEST_F(HouseKeeperCoachSettingsTest, StoredNumbersOutsideTheIntAreRefused) {
  // 5000000000 exceeds the int's 2147483647 and reads as 0, while 2.5 loses its fraction and -7 is
  // kept.
  HouseKeeperRhinoSetting rhino(R"({"2": [1, 1e300, 5000000000], "3": [1, 2.5, -7]})");
  EXPECT_EQ(*rhino.Get("2"), (std::vector<std::int32_t>{1, 0, 0}));
  EXPECT_EQ(*rhino.Get("3"), (std::vector<std::int32_t>{1, 2, -7}));
  // Level takes the floating-point path and Times, the largest unsigned 64-bit number, the
  // unsigned one; both are dropped and read as their default 1.
  HouseKeeperSnakeSnowMonsterSetting snake(R"({"Coach1": 1, "Level": -1e300, "Times": 18446744073709551615, "WaitTime": 30})", 1,
                                           -1);
  EXPECT_EQ(snake.Get(E::Level), 1);
  EXPECT_EQ(snake.Get(E::Times), 1);
  EXPECT_EQ(snake.Get(E::WaitTime), 30);
}

}  // namespace housekeeper_coach_settings_test
}  // namespace home
