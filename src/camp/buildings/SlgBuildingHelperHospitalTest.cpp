#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampHospitalLevelTable.h"
#include "config/CampSoldierLevelTable.h"
#include "config/rules/Camp.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "net/messages/camphospital.pb.h"
#include "net/messages/help.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace {

using H = SlgBuildingHelper;

class HospitalRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    player::LoadCsvText(config::CampHospitalLevelTable::Instance(), "Level,Capacity\nint32,int32\na,b\n,\n1,100\n");
    player::LoadCsvText(config::CampSoldierLevelTable::Instance(),
                        "Level,Name,HealCostSec,HealCost\nint32,string,int32,list<int32>\na,b,c,d\n,,,\n"
                        "1,B1,10,\"501,7\"\n2,B2,10,\"501,3\"\n3,B3,100,7\n4,B4,1,\"501,1\"\n"
                        "5,B5,0,\"501,1\"\n");
    savedTreat_ = config::ParameterTable::HelpTreatTimes;
    Built(1);
  }
  void TearDown() override {
    config::CampHospitalLevelTable::Instance().Unload();
    config::CampSoldierLevelTable::Instance().Unload();
    config::ParameterTable::HelpTreatTimes = savedTreat_;
  }
  core::GameAgent& A() { return bed_.Agent(); }
  void Built(std::int32_t level, std::int64_t start = 0, std::int64_t end = 0) {
    bed_.Push("CampNotify", "{\"isInit\": false, \"infos\": [{\"CampId\": 10601, \"Level\": " + std::to_string(level) +
                                ", \"StartTime\": " + std::to_string(start) + ", \"EndTime\": " + std::to_string(end) +
                                ", \"Skin\": 0, \"OpenCampAttr\": 0}]}");
  }
  void Additions(const std::string& list) { bed_.Push("AdditionNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"); }
  void Cure(const std::string& injured, const std::string& healing, std::int64_t last, std::int64_t end) {
    bed_.Push("CampHospitalNotify", "{\"isInit\": true, \"Soldier\": [" + injured + "], \"HealingSoldier\": [" + healing +
                                        "], \"StartTime\": " + std::to_string(last) +
                                        ", \"LastHealTime\": " + std::to_string(last) + ", \"EndTime\": " + std::to_string(end) +
                                        ", \"SpeedUpSecond\": 0}");
  }

  CampTestBed bed_;
  std::int32_t savedTreat_ = 0;
};

TEST_F(HospitalRulesTest, CapacityAddsPlacesThenTheFactorAndTruncates) {
  EXPECT_EQ(H::HospitalMaxNum(), 100);
  for (auto [pct, places] : std::vector<std::pair<const char*, std::int64_t>>{{"0.25", 150}, {"0.255", 150}}) {
    Additions(
        std::string(R"({"additionType": 669, "additionID": 0, "value": 20}, {"additionType": 670, "additionID": 0, "value": )") +
        pct + "}");
    EXPECT_EQ(H::HospitalMaxNum(), places) << pct;
  }
  Cure(R"({"Lv": 1, "Count": 160})", R"({"Lv": 1, "Count": 5})", 0, 0);
  EXPECT_EQ(H::HospitalCurLeaveNum(), 150 - 5 - 160);  // may go below 0
  Built(2);                                            // no row for level 2
  EXPECT_EQ(H::HospitalMaxNum(), 0);
  // The server's extremes: places no count holds are refused; counts as large as the field
  // holds are summed held, and what is left is kept to the int's range.
  Built(1);
  Additions(R"({"additionType": 669, "additionID": 0, "value": 1e300})");
  EXPECT_EQ(H::HospitalMaxNum(), 0);
  Cure(R"({"Lv": 1, "Count": 9223372036854775807}, {"Lv": 1, "Count": 9223372036854775807})",
       R"({"Lv": 1, "Count": 9223372036854775807}, {"Lv": 1, "Count": 5})", 0, 0);
  EXPECT_EQ(H::HospitalInjuredNum(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(H::HospitalInCureNum(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(H::HospitalCurLeaveNum(), std::numeric_limits<std::int32_t>::lowest());
}

TEST_F(HospitalRulesTest, TheSelectionCostsTheFirstEntrysItemReducedAndTruncatedPerSoldier) {
  EXPECT_EQ(H::GetHealItem(), (std::pair<std::int32_t, std::int64_t>{0, 0}));
  Additions(R"({"additionType": 701, "additionID": 0, "value": 0.1})");
  H::SetHospitalSelectNum(1, 10);
  EXPECT_EQ(H::GetHealItem(), (std::pair<std::int32_t, std::int64_t>{501, 60}));
  H::SetHospitalSelectNum(3, 4);  // a cost list without a count: skipped
  H::SetHospitalSelectNum(2, 5);  // floor(2.7) = 2 each
  EXPECT_EQ(H::GetHealItem(), (std::pair<std::int32_t, std::int64_t>{501, 70}));
  EXPECT_EQ(H::GetHealTotalMilliseconds(), (10 * 10 + 10 * 5) * 1000);
  EXPECT_EQ(H::GetHospitalSelectTotalNum(), 19);
  H::ResetHospitalSelect();
  H::SetHospitalSelectNum(3, 1);
  // The entries stay after the reset: the first one names the item, level 3 adds no cost.
  EXPECT_EQ(H::GetHealItem(), (std::pair<std::int32_t, std::int64_t>{501, 0}));
  // The server's extremes: a selection as large as the count field holds costs a held total and
  // time, and a reduction that leaves a cost no integer holds makes the soldiers cost nothing.
  constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  H::ResetHospitalSelect();
  H::SetHospitalSelectNum(1, kTop);
  H::SetHospitalSelectNum(2, kTop);
  EXPECT_EQ(H::GetHealItem(), (std::pair<std::int32_t, std::int64_t>{501, kTop}));
  EXPECT_EQ(H::GetHealTotalMilliseconds(), kTop);
  Additions(R"({"additionType": 701, "additionID": 0, "value": -1e300})");
  EXPECT_EQ(H::GetHealItem(), (std::pair<std::int32_t, std::int64_t>{501, 0}));
}

TEST_F(HospitalRulesTest, CuredSoldiersFinishEntryByEntryInListOrder) {
  const std::int64_t now = core::GameTime::UnixTimeSeconds() + 1000;
  struct Case {
    std::int64_t elapsed;
    std::string healing;
    std::int64_t cured;
  };
  for (const Case& c : {Case{45, R"({"Lv": 1, "Count": 3}, {"Lv": 2, "Count": 5})", 4},
                        Case{9, R"({"Lv": 1, "Count": 3}, {"Lv": 4, "Count": 5})", 0},
                        Case{1000, R"({"Lv": 9, "Count": 3}, {"Lv": 2, "Count": 5})", 5},
                        // A level cured in no time is done at once and leaves the budget to the next.
                        Case{9, R"({"Lv": 5, "Count": 2}, {"Lv": 1, "Count": 3})", 2},
                        Case{25, R"({"Lv": 1, "Count": 1}, {"Lv": 5, "Count": 4}, {"Lv": 2, "Count": 3})", 6}}) {
    Cure("", c.healing, now - c.elapsed, now + 100);
    bed_.SetNow(now);
    EXPECT_EQ(H::HospitalCureNum(), c.cured) << c.healing;
  }
  Cure("", "", now, now + 100);
  EXPECT_EQ(H::HospitalCureNum(), 0);
  // A count as large as the server's field holds: the product with the soldier's time is not
  // formed (it overflowed), the count is cut to what the budget pays.
  // (The clock is set after each push: a push's settle runs frames for a stretch of real time.)
  Cure("", R"({"Lv": 1, "Count": 9223372036854775807}, {"Lv": 2, "Count": 5})", 0, now + 100);
  bed_.SetNow(now);
  EXPECT_EQ(H::HospitalCureNum(), now * 1000 / 10000);
  // The hospital keeps no entry of a count below 1: the largest count after it cures what 45 s give.
  Cure("", R"({"Lv": 1, "Count": -9223372036854775807}, {"Lv": 2, "Count": 9223372036854775807})", now - 45, now + 100);
  bed_.SetNow(now);
  EXPECT_EQ(H::HospitalCureNum(), 4);
}

TEST_F(HospitalRulesTest, StatesPreferTheCureAndRequestsCarryTheSelection) {
  const std::int64_t now = core::GameTime::UnixTimeSeconds() + 1000;
  std::int32_t bubble = 9;
  Cure(R"({"Lv": 1, "Count": 3})", "", 0, 0);
  bed_.SetNow(now);
  EXPECT_EQ(H::GetHospitalState(), 0);
  EXPECT_EQ(H::GetHospitalBubbleState(bubble), 0);
  EXPECT_EQ(bubble, 9);
  Built(1, now - 10, now + 10);
  EXPECT_EQ(H::GetHospitalBubbleState(bubble), 2);
  EXPECT_EQ(bubble, 0);
  Cure("", R"({"Lv": 1, "Count": 3})", now - 5, now + 50);
  bed_.SetNow(now);
  EXPECT_EQ(H::GetHospitalState(), 2);
  EXPECT_EQ(H::GetHospitalBubbleState(bubble), 2);
  EXPECT_EQ(bubble, 1);
  bed_.SetNow(now + 60);
  EXPECT_TRUE(H::IsHospitalRelax());
  EXPECT_EQ(H::GetHospitalState(), 3);

  H::SetHospitalSelectNum(1, 0);
  H::HospitalCure();  // nothing selected: nothing sent
  H::SetHospitalSelectNum(2, 4);
  H::HospitalCure();
  H::HospitalGet();
  H::CureFast();
  ASSERT_TRUE(bed_.WaitFor("CampHospitalRequest", 3));
  bed_.Loop().Settle();
  const auto sent = bed_.Sent<pbproto::CampHospitalRequest>("CampHospitalRequest");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].Soldier.size(), 2u);  // zero entries go too
  EXPECT_EQ(sent[1].reqType, pbproto::CampHospitalRequestType::CampHospitalReqReceive);
  EXPECT_EQ(sent[2].reqType, pbproto::CampHospitalRequestType::CampHospitalReqImmediateHeal);
}

TEST_F(HospitalRulesTest, HelpNeedsAFriendOrClanAndAnswersLeft) {
  auto& services = CampServices::Get();
  config::ParameterTable::HelpTreatTimes = 2;
  EXPECT_FALSE(H::CanHospitalHelp());  // no friend or clan
  services.hadFriendOrClan = [] { return true; };
  std::int32_t helped = 1;
  services.helpedTimes = [&](pbproto::HelpType type) { return type == pbproto::HelpType::HelpHospital ? helped : 0; };
  EXPECT_TRUE(H::CanHospitalHelp());
  helped = 2;
  EXPECT_FALSE(H::CanHospitalHelp());
  Additions(R"({"additionType": 425, "additionID": 4, "value": 1.5})");
  EXPECT_TRUE(H::CanHospitalHelp());
  services.isInHelp = [](pbproto::HelpType, std::int32_t id) { return id == 10601; };
  EXPECT_FALSE(H::CanHospitalHelp());
}

// The treat help limit adds the server's addition held: one no int holds adds nothing, one at the
// int's end keeps the sum there.
TEST_F(HospitalRulesTest, TheTreatHelpLimitHoldsTheAdditionsEnds) {
  config::ParameterTable::HelpTreatTimes = 2;
  for (const auto& [value, expected] : std::initializer_list<std::pair<const char*, std::int32_t>>{
           {"1.5", 3}, {"3e9", 2}, {"-1e300", 2}, {"2147483647", std::numeric_limits<std::int32_t>::max()}}) {
    SCOPED_TRACE(value);
    Additions(std::string(R"({"additionType": 425, "additionID": 4, "value": )") + value + "}");
    EXPECT_EQ(H::GetTreatHelpedTimes(), expected);
  }
}

}  // namespace
}  // namespace camp
