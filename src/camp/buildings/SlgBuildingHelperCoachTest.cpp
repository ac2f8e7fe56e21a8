/*
 * Checks the march team and buff rules by pushing JSON notifies into a test bed and calling
 * SlgBuildingHelper. SetUp provides two march teams and the town gate, and the tests add idle
 * beasts, world map states or buffs as they need them. A later push of the team list replaces the
 * one from SetUp. Sums over a team leave out its injured, and sums over teams leave out the gate.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampCoachLevelTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "net/messages/slgbuff.pb.h"
#include "player/testing/PlayerTestBed.h"
#include "worldmap/model/SlgData.h"

namespace camp {
namespace {

using H = SlgBuildingHelper;

// Builds one team record as JSON. Values that no test varies are fixed here, among them the
// SoldierLimit of 90 that is read back later; slots is inserted as the inside of a JSON list.
std::string Team(std::int32_t campId, std::int32_t index, std::int64_t power, const std::string& slots) {
  return "{\"CampId\": " + std::to_string(campId) + ", \"Index\": " + std::to_string(index) +
         ", \"Power\": " + std::to_string(power) +
         ", \"Stamina\": 5, \"Destruction\": 1, \"Burden\": 1, \"Speed\": 1, \"SoldierLimit\": 90, \"StaminaLimit\": 10, "
         "\"LastStaminaRecoverTime\": 0, \"CollectEfficient\": 1, \"CampCoachSlots\": [" +
         slots + "]}";
}

class CoachRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    A().Get<worldmap::SlgData>();
    bed_.LogIn("t-ann");
    // Team 10901 has one seat with 30 healthy beasts and one with injured beasts alone, 10902 has
    // no seats, and 10801 is the town gate. The gate's power of 1000 would stand out if it got
    // into a sum.
    bed_.Push("CampCoachListNotify",
              "{\"isInit\": true, \"info\": [" +
                  Team(10901, 1, 100,
                       R"({"Idx": 1, "HeroUid": "h1", "Soldiers": [{"Lv": 2, "Count": 30}, {"Lv": 3, "Count": 0}]},
                                                 {"Idx": 2, "HeroUid": "h2", "Soldiers": [],
                                                  "MinorInjuredSoldiers": [{"Lv": 2, "Count": 9}]})") +
                  "," + Team(10902, 2, 50, "") + "," + Team(10801, 0, 1000, "") + "]}");
  }
  core::GameAgent& A() { return bed_.Agent(); }
  // Replaces the list of idle beasts; an empty string leaves none.
  void Idle(const std::string& list) {
    bed_.Push("CampTrainerNotify", "{\"isInit\": true, \"info\": {\"TrainingEfficient\": 1, \"SoldierList\": [" + list +
                                       "], \"AllSoldierList\": []}}");
  }

  CampTestBed bed_;
};

TEST_F(CoachRulesTest, SeatSumsCapWhatTheSeatHoldsPlusTheIdleBeasts) {
  Idle(R"({"Lv": 2, "Count": 50}, {"Lv": 1, "Count": 7}, {"Lv": 4, "Count": 0})");
  std::vector<SoldierSumInfo> sums;
  struct Case {
    std::int64_t seatMax;
    std::int64_t max2;
  };
  // Level 2 has 30 in the seat and 50 idle, 80 together. A seat maximum of 60 cuts that to 60,
  // while 100 leaves the 80.
  for (const Case& c : {Case{60, 60}, Case{100, 80}}) {
    H::CalSoldierSumInfo(A(), &sums, 10901, 1, c.seatMax);
    ASSERT_EQ(sums.size(), 2u) << c.seatMax;  // levels 1 and 2; count-0 entries make none
    // Levels come in ascending order although level 2 was pushed first. Level 1 exists among the
    // idle beasts alone, so its current number is 0.
    EXPECT_EQ(sums[0].Lv, 1);
    EXPECT_EQ(sums[0].CurNum, 0);
    EXPECT_EQ(sums[0].MaxNum, 7);
    EXPECT_EQ(sums[1].CurNum, 30);
    EXPECT_EQ(sums[1].MaxNum, c.max2) << c.seatMax;
  }
  Idle("");
  H::CalSoldierSumInfo(A(), &sums, 10901, 1, 20);
  ASSERT_EQ(sums.size(), 1u);
  EXPECT_EQ(sums[0].MaxNum, 20);  // only in the seat: min(seat maximum, its count)
  // There is no seat 9 and nothing is idle, so the result of the call before must have been
  // cleared.
  H::CalSoldierSumInfo(A(), &sums, 10901, 9, 20);
  EXPECT_TRUE(sums.empty());
  // A null result list is allowed and makes the call do nothing.
  H::CalSoldierSumInfo(A(), nullptr, 10901, 1, 20);
  // Two idle entries of one level near the int64's top hold there instead of overflowing.
  Idle(R"({"Lv": 2, "Count": 9223372036854775807}, {"Lv": 2, "Count": 9223372036854775807})");
  constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  H::CalSoldierSumInfo(A(), &sums, 10901, 1, kTop);
  ASSERT_EQ(sums.size(), 1u);
  EXPECT_EQ(sums[0].CurNum, 30);
  EXPECT_EQ(sums[0].MaxNum, kTop);
}

TEST_F(CoachRulesTest, CountsPowerAndSeatsReadTheTeamRecords) {
  EXPECT_EQ(H::GetCoachSoldierNum(A(), 10901), 30);  // minor-injured beasts do not count
  EXPECT_EQ(H::GetCoachSoldierNum(A(), 10902), 0);
  EXPECT_EQ(H::GetCoachSoldierNum(A(), 1), 0);
  // 100 + 50; the gate's 1000 is left out because its camp has no plan.
  EXPECT_EQ(H::GetAllCoachPower(A()), 150);  // the town gate is no march team
  EXPECT_EQ(H::GetCoachSoldierMaxNum(A(), 10901), 90);
  EXPECT_EQ(H::GetSoldiersNum(nullptr), 0);
  const pbproto::CampCoachInfo* team = nullptr;
  ASSERT_NE(H::GetCampCoachSeatSoldier(A(), 10901, 1, team), nullptr);
  EXPECT_NE(team, nullptr);
  // The out pointer still holds the team found above; an unknown team must reset it to null.
  EXPECT_EQ(H::GetCampCoachSeatSoldier(A(), 77, 1, team), nullptr);
  EXPECT_EQ(team, nullptr);
  // The gate has a record but no plan, which gives no value and not an empty list.
  EXPECT_EQ(H::GetCoachPlan(A(), 10801), std::nullopt);
  // Loads a single level, so level 2 below has no row and gives 0. The table is shared by the
  // process and is unloaded again at the end.
  player::LoadCsvText(config::CampCoachLevelTable::Instance(),
                      "Level,MaxEachHeroSoldier,MaxStamina,Speed,AttrAddition\nint32,int32,int32,int32,list<double>\n"
                      "a,b,c,d,e\n,,,,\n1,30,100,1,\n");
  EXPECT_EQ(H::GetCoachMaxEach(A(), 1), 30);
  EXPECT_FLOAT_EQ(H::GetCoachMaxStamina(A(), 1), 100);
  EXPECT_EQ(H::GetCoachMaxEach(A(), 2), 0);
  config::CampCoachLevelTable::Instance().Unload();
}

// Map teams carry an Index and no camp id, and the camp records tie the two together: index 1
// belongs to 10901 and index 2 to 10902. Both notifies are therefore needed.
TEST_F(CoachRulesTest, AMarchTeamAwayOrStationedIsBusy) {
  bed_.Push("SlgPlayerCoachInfoListNotify", R"({"PlayerCoachList": [
      {"Index": 1, "CoachUid": "m-1", "TileIndex": 65538, "State": "SlgCoachStateStationed", "SkinId": 0},
      {"Index": 2, "CoachUid": "m-2", "TileIndex": 196611, "State": "SlgCoachStateIdle", "SkinId": 0}]})");
  bed_.Push("CampCoachListNotify",
            "{\"isInit\": true, \"info\": [" + Team(10901, 1, 100, "") + "," + Team(10902, 2, 50, "") + "]}");
  EXPECT_TRUE(H::IsCoachBusy(10901));
  EXPECT_FALSE(H::IsCoachBusy(10902));
  EXPECT_FALSE(H::IsCoachBusy(10903));  // not on the map
}

TEST_F(CoachRulesTest, BuffsAreValidUntilTheirExpirySecond) {
  // Times ahead of the server clock, so that the per-frame expiry pass keeps both buffs.
  const std::int64_t t = core::GameTime::UnixTimeSeconds() + 1000;
  bed_.Push("SlgBuffNotify", "{\"isInit\": true, \"buffs\": [{\"BuffId\": 1, \"ExpireTime\": " + std::to_string(t) +
                                 "}, {\"BuffId\": 2, \"ExpireTime\": " + std::to_string(t + 4000) + "}]}");
  bed_.SetNow(t);
  // In the expiry second itself the buff is still valid; one second later it is gone for a checked
  // lookup, but an unchecked one still finds it.
  ASSERT_NE(H::GetBuffInfo(A(), 1, true), nullptr);
  bed_.SetNow(t + 1);
  EXPECT_EQ(H::GetBuffInfo(A(), 1, true), nullptr);
  EXPECT_NE(H::GetBuffInfo(A(), 1, false), nullptr);
  EXPECT_EQ(H::GetBuffInfo(A(), 3, false), nullptr);
  // Starts with a null entry to show that the list is cleared before it is filled. At t + 1 just
  // the buff that runs to t + 4000 is left.
  std::vector<const pbproto::SlgBuffInfo*> buffs{nullptr};
  H::TryGetBuffs(&buffs, A(), true);
  ASSERT_EQ(buffs.size(), 1u);
  EXPECT_EQ(buffs[0]->BuffId, 2);
  H::TryGetBuffs(&buffs, A(), false);
  EXPECT_EQ(buffs.size(), 2u);
  H::TryGetBuffs(nullptr, A(), false);
}

}  // namespace
}  // namespace camp
