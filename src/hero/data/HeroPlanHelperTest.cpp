/*
 * Checks the line-up plan rules from the outside: a test bed pushes heroes and plans as server
 * notices, a rule is called, and the test reads back the requests that were sent and the tips that
 * were shown. Requests leave without waiting, so a test waits for the expected number before it
 * reads them. The heroes are the same in every test, while each test pushes its own plans, and an
 * edit stub stands in for a line-up not yet saved.
 */
#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/enums.pb.h"
#include "net/messages/plan.pb.h"

namespace hero {
namespace {

using HT = HeroTestBed;
using P = pbproto::PlanDefine;

// Plain fields behind the edit interface, so a test can change the edited line-up between two
// SwitchGroup calls without pushing a plan.
class PlanTestEdit final : public IPlanEditData {
 public:
  std::int32_t plan = 0;
  std::vector<std::string> uids;
  std::vector<std::int32_t> skills;
  std::int32_t EditedPlan() const override { return plan; }
  std::vector<std::string> GetSortedUIDs() const override { return uids; }
  std::vector<std::int32_t> WallSkills() const override { return skills; }
};

class HeroPlanHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Row 102 is the only one that names another hero, 103, in its Mutex column. The auto-fill
    // test relies on this to keep "c" out beside "b".
    HT::LoadHeroes(
        "101,4,0,3,6,1,,A,,,\n102,5,0,3,6,1,\"103\",B,,,\n103,3,0,3,6,1,,C,,,\n104,1,0,3,6,1,,D,,,\n"
        "105,2,0,3,6,1,,E,,,\n106,2,0,3,6,1,,F,,,\n");
    bed_.LogIn();
    // The last number ranks the heroes for auto-fill, from "a" with 60 down to "a2" with 5. "a2"
    // repeats hero id 101 to test duplicates, and "low" has the highest rank, 99, but only 3
    // stars, so it would be picked first if stars were not checked.
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 0, 60) + ", " + HT::Hero("b", 102, 5, 0, 50) +
                    ", " + HT::Hero("c", 103, 5, 0, 40) + ", " + HT::Hero("d", 104, 5, 0, 30) + ", " +
                    HT::Hero("e", 105, 5, 0, 20) + ", " + HT::Hero("f", 106, 5, 0, 10) + ", " + HT::Hero("a2", 101, 4, 0, 5) +
                    ", " + HT::Hero("low", 106, 3, 0, 99) + "]}");
  }
  void PushPlans(const std::string& plans) { bed_.Push("PlanNotify", "{\"isInit\": true, \"infoList\": [" + plans + "]}"); }
  HeroTestBed bed_;
};

TEST_F(HeroPlanHelperTest, SaveChecksTheSeatCountAndTheRoundExclusivity) {
  PushPlans(R"({"PlanID": 9, "HeroUidList": ["a", "", "", "", ""], "WallSkillList": [0, 0, 0]})");
  HeroPlanHelper::SavePlan({"a", "b", "c", "d"}, P::PlanDefineArena);
  // Five entries are not enough: the empty one leaves four heroes, so this fails like the
  // four-entry list above.
  HeroPlanHelper::SavePlan({"a", "b", "", "d", "e"}, P::PlanDefineArena);
  EXPECT_EQ(bed_.tips, (std::vector<std::string>{"GroupLack", "GroupLack"}));
  HeroPlanHelper::SavePlan({"a", "b", "c", "d", "e"}, std::vector<std::int32_t>{1, 0, 2}, P::PlaneDefineChampRound1);
  EXPECT_EQ(bed_.tips.back(), "GroupFail");  // plan 9 holds "a"
  // Without "a" nothing is shared with plan 9. The empty seat that stopped the arena save is
  // accepted for a championship round.
  HeroPlanHelper::SavePlan({"", "b", "c", "d", "e"}, std::vector<std::int32_t>{0, 0, 0}, P::PlaneDefineChampRound1);
  HeroPlanHelper::SavePlan({"a", "b", "c", "d", "e"}, P::PlaneDefineChampRound3);  // plan 10 is a plain plan
  HeroPlanHelper::SavePlan({"a", "b", "c", "d", "e"}, std::vector<std::int32_t>{3}, P::PlanDefineArena);
  // The round save was issued before both plain saves on the same connection, so waiting for these
  // two covers it as well.
  bed_.WaitRequests("PlanSaveRequest", 2);
  EXPECT_EQ(bed_.tips.size(), 3u);

  const auto saves = bed_.Requests<pbproto::PlanSaveRequest>("PlanSaveRequest");
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_EQ(saves[0].PlanID, 10);
  EXPECT_EQ(saves[0].HeroUidList, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  // The overload without wall skills sends an empty list, not zeros.
  EXPECT_TRUE(saves[0].WallSkillList.empty());
  EXPECT_EQ(saves[1].PlanID, 5);
  EXPECT_EQ(saves[1].WallSkillList, std::vector<std::int32_t>{3});
  const auto rounds = bed_.Requests<pbproto::ChampRoundPlanSaveRequest>("ChampRoundPlanSaveRequest");
  ASSERT_EQ(rounds.size(), 1u);  // wall skills 0, 0, 0 never conflict
  ASSERT_EQ(rounds[0].PlanInfList.size(), 1u);
  EXPECT_EQ(rounds[0].PlanInfList[0].PlanID, 8);
  EXPECT_EQ(rounds[0].PlanInfList[0].HeroUidList.front(), "");
}

TEST_F(HeroPlanHelperTest, SwitchGroupSwapsBothRoundPlansInOneRequest) {
  PushPlans(R"({"PlanID": 8, "HeroUidList": ["a", "b"], "WallSkillList": [1, 0, 0]},
               {"PlanID": 9, "HeroUidList": ["c", "d"], "WallSkillList": [2, 0, 0]})");
  // The request does not change the stored plans: plan 9 must still hold "c" for the edited
  // line-up below to clash with it.
  HeroPlanHelper::SwitchGroup(P::PlaneDefineChampRound1, P::PlaneDefineChampRound2);
  // With the edited line-up of plan 8 sharing "c" with plan 9, nothing is sent.
  PlanTestEdit edit;
  edit.plan = 8;
  // The edited uids take the place of plan 8's stored "a" and "b", so the check compares "c", "e"
  // with plan 9's "c", "d".
  edit.uids = {"c", "e"};
  edit.skills = {1, 0, 0};
  HeroPlanHelper::SwitchGroup(P::PlaneDefineChampRound1, P::PlaneDefineChampRound2, edit);
  edit.uids = {"e", "f"};
  HeroPlanHelper::SwitchGroup(P::PlaneDefineChampRound1, P::PlaneDefineChampRound2, edit);
  bed_.WaitRequests("ChampRoundPlanSaveRequest", 2);
  const auto sent = bed_.Requests<pbproto::ChampRoundPlanSaveRequest>("ChampRoundPlanSaveRequest");
  ASSERT_EQ(sent.size(), 2u);
  ASSERT_EQ(sent[0].PlanInfList.size(), 2u);
  EXPECT_EQ(sent[0].PlanInfList[0].PlanID, 8);
  EXPECT_EQ(sent[0].PlanInfList[0].HeroUidList, (std::vector<std::string>{"c", "d"}));
  EXPECT_EQ(sent[0].PlanInfList[0].WallSkillList, (std::vector<std::int32_t>{2, 0, 0}));
  EXPECT_EQ(sent[0].PlanInfList[1].PlanID, 9);
  EXPECT_EQ(sent[0].PlanInfList[1].HeroUidList, (std::vector<std::string>{"a", "b"}));
  // Plan 9 receives the edited uids, not the stored "a" and "b" of plan 8.
  EXPECT_EQ(sent[1].PlanInfList[1].HeroUidList, (std::vector<std::string>{"e", "f"}));
  // The refused swap is silent: it sends nothing and shows no tip either.
  EXPECT_TRUE(bed_.tips.empty());
}

TEST_F(HeroPlanHelperTest, AutoFillTakesTheStrongestFreeHeroesWithoutDuplicatesOrMutex) {
  std::vector<std::string> lineUp = {"a"};
  // A true result does not mean that the hero was added; all four calls return true, but only "b"
  // joins. The list itself has to be checked.
  EXPECT_TRUE(HeroPlanHelper::FillHero("a2", lineUp));  // same hero id as "a": not added
  EXPECT_TRUE(HeroPlanHelper::FillHero("b", lineUp));
  EXPECT_TRUE(HeroPlanHelper::FillHero("c", lineUp));  // 102 lists 103 in its Mutex: not added
  EXPECT_TRUE(HeroPlanHelper::FillHero("ghost", lineUp));
  EXPECT_EQ(lineUp, (std::vector<std::string>{"a", "b"}));

  // Plan 5 holds "b" and an empty seat; plan 1 (also checked) holds "a", so "a" is taken. The
  // 3-star hero is below HeroFakeStar + 1.
  PushPlans(R"({"PlanID": 5, "HeroUidList": ["b", ""], "WallSkillList": [4, 0, 0]},
               {"PlanID": 1, "HeroUidList": ["a"]})");
  // "b" keeps its seat and four are open. By rank, "low" fails on stars, "a" is taken by plan 1
  // and "c" is excluded by "b", which leaves "d", "e", "f" and "a2". "a2" is allowed although it
  // shares its hero id with "a", because "a" sits in the other plan.
  HeroPlanHelper::FillHeroesIfEmpty(bed_.Agent(), P::PlanDefineArena, {P::PlanDefineArena, P::PlanDefineTrial});
  bed_.WaitRequests("PlanSaveRequest", 1);
  const auto saves = bed_.Requests<pbproto::PlanSaveRequest>("PlanSaveRequest");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].PlanID, 5);
  EXPECT_EQ(saves[0].HeroUidList, (std::vector<std::string>{"b", "d", "e", "f", "a2"}));
  // The wall skills of the stored plan are sent along unchanged, so filling seats does not clear
  // them.
  EXPECT_EQ(saves[0].WallSkillList, (std::vector<std::int32_t>{4, 0, 0}));
  // The stored plan itself holds the filled seats; the other checked plan is untouched.
  const HeroPlanData& plans = bed_.Agent().Get<HeroPlanData>();
  ASSERT_NE(plans.Find(5), nullptr);
  EXPECT_EQ(plans.Find(5)->HeroUidList, (std::vector<std::string>{"b", "d", "e", "f", "a2"}));
  EXPECT_EQ(plans.Find(1)->HeroUidList, (std::vector<std::string>{"a"}));
}

TEST_F(HeroPlanHelperTest, PlanLookupsAndTheSharedPlan) {
  PushPlans(R"({"PlanID": 1, "HeroUidList": ["a", "b"]}, {"PlanID": 12, "HeroUidList": ["b", "a"]},
               {"PlanID": 5, "HeroUidList": ["c", "", "d"]})");
  // The first argument is a hero uid, the second a hero id: 102 is "b". Plans 1 and 12 both hold
  // the pair, in different seat order, and the answer is 12.
  EXPECT_EQ(HeroPlanHelper::CheckInSameGroup("a", 102), 12);
  EXPECT_EQ(HeroPlanHelper::CheckInSameGroup("a", 0), -1);
  EXPECT_EQ(HeroPlanHelper::CheckInSameGroup("c", 101), -1);
  const auto withEmpty = HeroPlanHelper::GetSeatedHeroes(bed_.Agent(), 5, true);
  ASSERT_TRUE(withEmpty.has_value());
  ASSERT_EQ(withEmpty->size(), 3u);
  EXPECT_EQ((*withEmpty)[1], nullptr);
  // Leaving out empty seats shortens the list, so an index no longer matches the seat.
  EXPECT_EQ(HeroPlanHelper::GetSeatedHeroes(bed_.Agent(), 5, false)->size(), 2u);
  // A plan that was not pushed gives nullopt, which differs from a plan whose seats are all empty.
  EXPECT_FALSE(HeroPlanHelper::GetSeatedHeroes(bed_.Agent(), 7, false).has_value());
  const HeroPlanData& plans = bed_.Agent().Get<HeroPlanData>();
  EXPECT_TRUE(HeroPlanHelper::CallIsInPlan(plans, "d", P::PlanDefineArena));
  EXPECT_FALSE(HeroPlanHelper::CallIsInPlan(plans, "d", P::PlanDefineGlacier));
  // 1920 is 128 + 256 + 512 + 1024, bits 7 to 10. The coach mask has bits 15 to 17 and the rampart
  // mask bits 14 and 18, so the three masks share no bit.
  EXPECT_EQ(HeroPlanHelper::GetChampPlanMask(), 1920);
  EXPECT_EQ(HeroPlanHelper::GetCoachPlanMask(), 229376);
  EXPECT_EQ(HeroPlanHelper::GetRampartPlanMask(), 278528);
  // A plan with an empty seat can still be completed; so can one that is missing.
  EXPECT_TRUE(HeroPlanHelper::CheckGroupNum(bed_.Agent(), {P::PlanDefineArena}));
  EXPECT_TRUE(HeroPlanHelper::CheckGroupNum(bed_.Agent(), {P::PlanDefineGlacier}));
  EXPECT_FALSE(HeroPlanHelper::CheckGroupNum(bed_.Agent(), {P::PlanDefineTrial}));  // no active wall skill
}

}  // namespace
}  // namespace hero
