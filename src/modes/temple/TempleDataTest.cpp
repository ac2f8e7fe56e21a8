/*
 * Feeds the temple rules small CSV tables and server pushes in JSON, then checks what TempleHelper
 * and TempleData answer. The fixture fixes the daily limits at 5 passes and 2 sweeps and logs in;
 * Base and Levels then stand in for the two server messages that move the state. Tests push first
 * and query after, since the helper answers from the last pushed state. Tables and limits are
 * shared statics, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include "core/testing/LogCapture.h"

#include <stdexcept>

#include "config/TempleLevelTable.h"
#include "config/TempleTable.h"
#include "config/rules/Modes.h"
#include "core/GameAgent.h"
#include "data/params/ModesTemple.h"
#include "modes/ModeServices.h"
#include "modes/temple/TempleData.h"
#include "modes/testing/ModesTestBed.h"
#include "net/messages/enums.pb.h"
#include "net/messages/temple.pb.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace modes {
namespace {

using Race = pbproto::HeroRaceType;

class TempleDataTest : public ::testing::Test {
 protected:
  // Rows follow the header after three blank lines. The gaps in the tables are deliberate inputs:
  // dark has no temple row and no levels, no temple has order 4, and water's level 4 belongs to a
  // later season than its other levels. The limits are saved before they are overwritten, because
  // TearDown writes the saved values back.
  void SetUp() override {
    // Orders: water 3, fire 5, wood 1, light 2; no dark row.
    player::LoadCsvText(config::TempleTable::Instance(),
                        "Race,Order,TempleName\n\n\n\n1,3,Water\n2,5,Fire\n3,1,Wood\n4,2,Light\n");
    // Water: levels 1 to 3 in season 1 (stages 1, 1, 2), level 4 from season 9 (stage 3).
    player::LoadCsvText(config::TempleLevelTable::Instance(),
                        "ID,TempleRace,Level,PassAward,ShowAward,ProbabilityStage,Season\n\n\n\n"
                        "1,1,1,\"7,10,8,20\",\"50,51,52\",1,1\n2,1,2,\"7,30\",\"60,61,62\",1,1\n"
                        "3,1,3,\"7,40\",\"70\",2,1\n4,1,4,\"7,50\",\"80\",3,9\n"
                        "5,2,1,\"7,1\",\"90\",1,1\n");
    savedPass_ = config::ParameterTable::TempleDailyPassTimes;
    savedSweep_ = config::ParameterTable::TempleDailySweepTimes;
    config::ParameterTable::TempleDailyPassTimes = 5;
    config::ParameterTable::TempleDailySweepTimes = 2;
    bed_.LogIn();
  }
  // gtest runs this even when an assertion ended the test body early, so changed limits and loaded
  // tables don't leak into the next test.
  void TearDown() override {
    config::ParameterTable::TempleDailyPassTimes = savedPass_;
    config::ParameterTable::TempleDailySweepTimes = savedSweep_;
    config::TempleTable::Instance().Unload();
    config::TempleLevelTable::Instance().Unload();
  }
  // Replaces today's counts and order together; a test that cares about just one of them still has
  // to pass the other two.
  void Base(std::int32_t passed, std::int32_t swept, std::int32_t order) {
    bed_.Push("TempleBaseNotify", "{\"PassedTimes\": " + std::to_string(passed) + ", \"SweepTimes\": " + std::to_string(swept) +
                                      ", \"TodayOrder\": " + std::to_string(order) + "}");
  }
  // races is the inside of a JSON array, so several temples are passed as comma-separated objects.
  // With init true the push replaces the whole level map; with false it updates the listed temples
  // and keeps the others.
  void Levels(const std::string& races, bool init = true) {
    bed_.Push("TempleRaceNotify", "{\"IsInit\": " + std::string(init ? "true" : "false") + ", \"Race\": [" + races + "]}");
  }
  ModesTestBed bed_;
  std::int32_t savedPass_ = 0;
  std::int32_t savedSweep_ = 0;
};

// Days to wait are the temple's order minus today's, wrapped round five. With today at 3, fire
// gives 5 - 3 = 2 and wood gives 1 - 3 + 5 = 3.
TEST_F(TempleDataTest, TheRotationFollowsTodaysOrderAndTheTemplesOrderOnly) {
  Base(0, 0, 3);
  EXPECT_EQ(TempleHelper::GetOpenDay(Race::HeroRaceFire), 2);   // order 5
  EXPECT_EQ(TempleHelper::GetOpenDay(Race::HeroRaceWood), 3);   // order 1
  EXPECT_EQ(TempleHelper::GetOpenDay(Race::HeroRaceWater), 0);  // order 3: today
  EXPECT_EQ(TempleHelper::GetOpenDay(Race::HeroRaceDark), 3);   // no row: order 1
  EXPECT_TRUE(TempleHelper::IsTempleOpen(Race::HeroRaceWater));
  // ASSERT rather than EXPECT, because the next line dereferences the row.
  ASSERT_NE(TempleHelper::GetTodayTempleConfig(), nullptr);
  EXPECT_EQ(TempleHelper::GetTodayTempleConfig()->Race, Race::HeroRaceWater);
  EXPECT_EQ(TempleHelper::GetTodayOpenRank(), pbproto::RankType::RankTempleWater);
  EXPECT_EQ(TempleHelper::GetTempleName(Race::HeroRaceFire), "Fire");
  Base(0, 0, 4);  // no temple has order 4
  EXPECT_EQ(TempleHelper::GetTodayTempleConfig(), nullptr);
  // None of the 2 sweeps is used, yet the remainder is 0: without a temple today there is nothing
  // to sweep.
  EXPECT_EQ(TempleHelper::GetRemainingSweepTimes(), 0);
}

// Today's order outside the five-day round (the server's number at the int's ends) is refused and
// read as the first day's.
TEST_F(TempleDataTest, ATodaysOrderOutsideTheRoundReadsAsTheFirstDay) {
  // The lowest int is written as a subtraction because 2147483648 doesn't fit an int literal. 0
  // and 6 are the nearest values outside 1 to 5. Read as day 1, fire waits 5 - 1 = 4 days and wood
  // is open.
  for (std::int32_t today : {-2147483647 - 1, 0, 6, 2147483647}) {
    SCOPED_TRACE(today);
    Base(0, 0, today);
    EXPECT_EQ(TempleHelper::GetOpenDay(Race::HeroRaceFire), 4);  // order 5
    EXPECT_EQ(TempleHelper::GetOpenDay(Race::HeroRaceWood), 0);  // order 1
  }
}

// Counts done at the int's ends (a hostile base push) hold the remaining counts at the ends.
TEST_F(TempleDataTest, DoneCountsAtTheIntsEndsHoldTheRemainingCounts) {
  constexpr std::int32_t kMin = -2147483647 - 1;
  constexpr std::int32_t kMax = 2147483647;
  // Water must have been passed and be today's temple, or the sweep count would be 0 whatever the
  // pushed numbers are.
  Levels(R"({"Race": "HeroRaceWater", "PassedLevel": 2})");
  Base(kMin, kMin, 3);
  // 5 minus the lowest int would overflow, so the result is held at the highest int.
  EXPECT_EQ(TempleHelper::GetRemainingPassTimes(), kMax);
  EXPECT_EQ(TempleHelper::GetRemainingSweepTimes(), kMax);
  Base(kMax, kMax, 3);
  // 5 - 2147483647 still fits an int, so the remainder is simply negative; callers must test for
  // less than 1, not for equality with 0.
  EXPECT_LT(TempleHelper::GetRemainingPassTimes(), 0);
  EXPECT_LT(TempleHelper::GetRemainingSweepTimes(), 0);
}

TEST_F(TempleDataTest, LimitsAndSweepsNeedAPassOfTodaysTemple) {
  Base(2, 1, 3);
  EXPECT_EQ(TempleHelper::GetPassableTimes(), 5);
  EXPECT_EQ(TempleHelper::GetRemainingPassTimes(), 3);
  EXPECT_EQ(TempleHelper::GetSweepableTimes(), 2);
  EXPECT_EQ(TempleHelper::GetRemainingSweepTimes(), 0);  // water not passed yet
  Levels(R"({"Race": "HeroRaceFire", "PassedLevel": 1})");
  EXPECT_EQ(TempleHelper::GetRemainingSweepTimes(), 0);  // another temple's pass does not count
  Levels(R"({"Race": "HeroRaceWater", "PassedLevel": 2})", false);
  // One of the 2 sweeps was used, and water, today's temple, now has a passed level, so 2 - 1 = 1
  // is left.
  EXPECT_EQ(TempleHelper::GetRemainingSweepTimes(), 1);
  EXPECT_EQ(TempleHelper::GetLevel(Race::HeroRaceFire), 1);  // kept by the partial push
  Levels(R"({"Race": "HeroRaceWater", "PassedLevel": 2})");
  EXPECT_EQ(TempleHelper::GetLevel(Race::HeroRaceFire), 0);  // replaced by the full one

  TempleHelper::SendTempleSweepRequest(Race::HeroRaceWater);
  // Waits until the request has arrived; reading the list straight after sending could find it
  // empty.
  bed_.Hero().WaitRequests("TempleSweepRequest", 1);
  EXPECT_EQ(bed_.Hero().Requests<pbproto::TempleSweepRequest>("TempleSweepRequest").at(0).Race, Race::HeroRaceWater);
}

TEST_F(TempleDataTest, LevelsCapsStagesAndPassRewards) {
  using Items = std::vector<config::ItemEntity>;
  // No levels have been pushed yet, so this covers a temple whose passed level is 0.
  EXPECT_EQ(TempleHelper::GetCurProbabilityStage(Race::HeroRaceWater), 1);
  EXPECT_FALSE(TempleHelper::IsMaxDropProbability(Race::HeroRaceWater));
  // PassAward is read as id and count pairs: "7,10,8,20" becomes 10 of item 7 and 20 of item 8.
  EXPECT_EQ(TempleHelper::GetPassReward(Race::HeroRaceWater, 1), (Items{{7, 10}, {8, 20}}));
  EXPECT_TRUE(TempleHelper::GetPassReward(Race::HeroRaceWater, 9).empty());

  Levels(R"({"Race": "HeroRaceWater", "PassedLevel": 2})");
  EXPECT_FALSE(TempleHelper::IsMaxLevel(Race::HeroRaceWater));
  EXPECT_EQ(TempleHelper::GetCurProbabilityStage(Race::HeroRaceWater), 1);
  EXPECT_FALSE(TempleHelper::IsMaxDropProbability(Race::HeroRaceWater));  // level 3 reaches stage 2

  // Level 3 is this season's top (level 4 opens in season 9): two shown items without counts.
  Levels(R"({"Race": "HeroRaceWater", "PassedLevel": 3})");
  EXPECT_TRUE(TempleHelper::IsMaxLevel(Race::HeroRaceWater));
  // Stage 3 exists in the table, but on the level of season 9, so stage 2 counts as the highest
  // for now.
  EXPECT_TRUE(TempleHelper::IsMaxDropProbability(Race::HeroRaceWater));
  // Level 4 has a row of its own with item 80, yet past the season's cap the answer is item 70
  // from level 3's ShowAward, with count 0.
  EXPECT_EQ(TempleHelper::GetPassReward(Race::HeroRaceWater, 4), (Items{{70, 0}}));
  Levels(R"({"Race": "HeroRaceWater", "PassedLevel": 2}, {"Race": "HeroRaceFire", "PassedLevel": 1})");
  EXPECT_EQ(TempleHelper::GetPassReward(Race::HeroRaceFire, 2), (Items{{90, 0}}));
  EXPECT_TRUE(TempleHelper::IsMaxDropProbability(Race::HeroRaceFire));
  EXPECT_TRUE(TempleHelper::IsMaxLevel(Race::HeroRaceDark));  // no levels at all: cap 0

  const auto saved = config::ClientParameterTable::TempleDropQualitySeason;
  config::ClientParameterTable::TempleDropQualitySeason = {1, 3, 5};
  // In season 4 two of the thresholds 1, 3 and 5 have been reached, hence 2.
  bed_.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "sectionID": 1, "seasonID": 4, "force": 1}})");
  EXPECT_EQ(TempleHelper::GetDropQualityNum(), 2);
  config::ClientParameterTable::TempleDropQualitySeason = saved;
}

TEST_F(TempleDataTest, PlansAndRanksByRaceAndOutOfRangeRaces) {
  // Plans are listed one by one because their numbers don't follow the race order, while ranks are
  // the race plus 40, from 41 for water to 45 for dark.
  const struct {
    Race race;
    pbproto::PlanDefine plan;
  } cases[] = {
      {Race::HeroRaceWater, pbproto::PlanDefine::PlanDefineTempleWater},  // 20: fire precedes water
      {Race::HeroRaceFire, pbproto::PlanDefine::PlanDefineTempleFire},
      {Race::HeroRaceWood, pbproto::PlanDefine::PlanDefineTempleWood},
      {Race::HeroRaceLight, pbproto::PlanDefine::PlanDefineTempleLight},
      {Race::HeroRaceDark, pbproto::PlanDefine::PlanDefineTempleDark},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.race));
    EXPECT_EQ(TempleHelper::GetGroupType(c.race), c.plan);
    EXPECT_EQ(static_cast<int>(TempleHelper::GetRankType(c.race)), static_cast<int>(c.race) + 40);
    EXPECT_EQ(TempleHelper::GetTempleType(TempleHelper::GetRankType(c.race)), c.race);
  }
  // A race outside 1 to 5 (a bad row) gives no plan, ranking or temple, logged, and throws nothing.
  core::LogCapture log;
  // Six calls with a bad value follow, and each must log one warning. The ranks 46 and 40 lie just
  // past both ends of the valid range and would map to races 6 and 0.
  EXPECT_EQ(static_cast<int>(TempleHelper::GetGroupType(Race::HeroRaceNone)), 0);
  EXPECT_EQ(static_cast<int>(TempleHelper::GetGroupType(static_cast<Race>(9))), 0);
  EXPECT_EQ(static_cast<int>(TempleHelper::GetRankType(static_cast<Race>(0))), 0);
  EXPECT_EQ(static_cast<int>(TempleHelper::GetRankType(static_cast<Race>(-3))), 0);
  EXPECT_EQ(TempleHelper::GetTempleType(static_cast<pbproto::RankType>(46)), Race::HeroRaceNone);
  EXPECT_EQ(TempleHelper::GetTempleType(static_cast<pbproto::RankType>(40)), Race::HeroRaceNone);
  EXPECT_EQ(log.Count(platform::LogType::Warning), 6u);
  EXPECT_EQ(log.Count(platform::LogType::Error), 0u);
}

TEST_F(TempleDataTest, TheDailyMarkStaysOffForTheDayAcrossRestartsAndTheDotsFollowIt) {
  player::UserLocalStorageHelper::Init("t-temple");
  // Sets the mark explicitly, so a value left on the device by an earlier run can't decide the
  // outcome.
  player::UserLocalStorageHelper::SetInt("TempleDailyRedPoint", 1, core::DataValidityType::Permanent);
  Base(0, 0, 3);
  // An unsaved water plan asks for attention; fire is not open today.
  EXPECT_TRUE(TempleHelper::GetRedPoint());
  EXPECT_FALSE(TempleHelper::GetRedPoint(Race::HeroRaceFire));
  TempleData& data = bed_.Agent().Get<TempleData>();
  EXPECT_TRUE(data.GetDailyRedPoint());
  // Puts frames between the base push and the kill, so the Base mark checked below can be put down
  // to the kill.
  bed_.Step(2);
  data.KillDailyRedPoint();
  EXPECT_FALSE(data.GetDailyRedPoint());
  EXPECT_TRUE(data.IsDirty(TempleDataFlag::Base));  // the entry redraws its dot this frame

  player::UserLocalStorageHelper::Clear();
  player::UserLocalStorageHelper::Init("t-temple");  // the next start of the game, the same day
  data.OnReset();
  // The default is 1, so a false here means that the cleared mark was stored and read back.
  EXPECT_FALSE(data.GetDailyRedPoint());

  bool cardWaits = false;
  ModeServices::Get().templeCardRewardWaiting = [&] { return cardWaits; };
  cardWaits = true;
  EXPECT_TRUE(TempleHelper::GetRedPoint(Race::HeroRaceWater));
  EXPECT_FALSE(TempleHelper::GetRedPoint(Race::HeroRaceWood));  // closed today
  // Turns the stored mark on again before the storage is let go, so the cleared one doesn't stay
  // behind under this user.
  player::UserLocalStorageHelper::SetInt("TempleDailyRedPoint", 1, core::DataValidityType::Permanent);
  player::UserLocalStorageHelper::Clear();
}

}  // namespace
}  // namespace modes
