#include <gtest/gtest.h>

#include "config/HeroTable.h"
#include "core/GameAgent.h"
#include "data/params/HeroUi2.h"
#include "hero/data/HeroData.h"
#include "modes/ModeServices.h"
#include "modes/lineup/GroupHelper.h"
#include "modes/lineup/GroupOperateData.h"
#include "modes/testing/ModesTestBed.h"
#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/plan.pb.h"

namespace modes {
namespace {

using HT = hero::HeroTestBed;
using P = pbproto::PlanDefine;
using Uids = std::vector<std::string>;

class GroupOperateDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kinds 101 to 106; 101 and 102 of race 1, 103 to 106 of race 2; 105 excludes 106.
    HT::LoadHeroes(
        "101,1,0,3,6,1,,A,,,\n102,1,0,3,6,1,,B,,,\n103,2,0,3,6,1,,C,,,\n104,2,0,3,6,1,,D,,,\n"
        "105,2,0,3,6,1,\"106\",E,,,\n106,2,0,3,6,1,,F,,,\n");
    bed_.LogIn();
    bed_.Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 1, 60, "\"Level\": 30") + ", " +
                           HT::Hero("b", 102, 5, 0, 50, "\"Level\": 10") + ", " + HT::Hero("c", 103, 5, 3, 40) + ", " +
                           HT::Hero("d", 104, 5, 0, 30) + ", " + HT::Hero("e", 105, 5, 5, 20) + ", " +
                           HT::Hero("f", 106, 5, 0, 10) + ", " + HT::Hero("a2", 101, 4, 0, 5) + "]}");
  }
  HeroRef H(const std::string& uid) {
    for (const auto& h : bed_.Agent().Get<hero::HeroData>().heroList)
      if (h->HeroUid == uid) return h;
    return nullptr;
  }
  void PushPlans(const std::string& plans) { bed_.Push("PlanNotify", "{\"isInit\": true, \"infoList\": [" + plans + "]}"); }
  template <class M>
  std::vector<M> Sent(const char* name, std::size_t count) {
    bed_.Hero().WaitRequests(name, count);
    return bed_.Hero().Requests<M>(name);
  }
  ModesTestBed bed_;
};

TEST_F(GroupOperateDataTest, SeatChangesSwapByKindAndKeepOneHeroOfAKind) {
  TempGroupOperateData group({H("a"), H("b"), nullptr, H("d"), nullptr});
  // A roster hero onto an occupied seat: the occupant leaves the line-up.
  group.DoSeatChange(H("c"), 2, true);
  EXPECT_EQ(group.GetUIDsHaveEmpty(), (Uids{"a", "c", "", "d", ""}));
  EXPECT_TRUE(group.UpdateIsDirty());
  EXPECT_FALSE(group.UpdateIsDirty());
  // Dragging seat 2 onto empty seat 5 moves it.
  group.DoSeatChange(H("c"), 5, false);
  EXPECT_EQ(group.GetUIDsHaveEmpty(), (Uids{"a", "", "", "d", "c"}));
  // A second hero of the kind in seat 1 placed onto seat 4: seat 4 takes it, seat 1 takes d.
  group.DoSeatChange(H("a2"), 4, true);
  EXPECT_EQ(group.GetUIDsHaveEmpty(), (Uids{"d", "", "", "a2", "c"}));
  EXPECT_EQ(group.GetSortedUIDs(), (Uids{"d", "a2", "c"}));
  EXPECT_EQ(group.GetSeateID(101), 4);
  EXPECT_EQ(group.GetSeateID(std::string("c")), 5);
  EXPECT_EQ(group.GetSeateID(999), 0);
  EXPECT_EQ(group.GetEmptySeatID(), 2);
  // The other copy placed onto its own kind's seat: the seat gets its occupant back, nothing moves.
  group.DoSeatChange(H("a"), 4, true);
  EXPECT_EQ(group.GetUIDsHaveEmpty(), (Uids{"d", "", "", "a2", "c"}));
  group.RemoveSeat(1);
  EXPECT_EQ(group.GetHeroBySeatID(nullptr, 1), nullptr);
  TempGroupOperateData full({H("a"), H("b"), H("c"), H("d"), H("e")});
  EXPECT_EQ(full.GetEmptySeatID(), 0);
  // A seat outside 1 to 5 is dropped.
  full.DoSeatChange(H("f"), 6, true);
  EXPECT_EQ(full.GetUIDsHaveEmpty(), (Uids{"a", "b", "c", "d", "e"}));
}

TEST_F(GroupOperateDataTest, PlansLoadByPositionOrClosedUpAndFallBackToTheMainLineUp) {
  PushPlans(R"({"PlanID": 5, "HeroUidList": ["", "b", "", "", "d"], "WallSkillList": [7, 0, 8]},
               {"PlanID": 3, "HeroUidList": [], "WallSkillList": []})");
  CombatGroupOperateData spaced(P::PlanDefineArena, false, P::PlanDefineMain, false);
  EXPECT_EQ(spaced.GetUIDsHaveEmpty(), (Uids{"", "b", "", "", "d"}));
  EXPECT_EQ(spaced.GetWallSkills(), (std::vector<std::int32_t>{7, 0, 8}));
  EXPECT_FALSE(spaced.UpdateIsDirty());
  CombatGroupOperateData compact(P::PlanDefineArena, false, P::PlanDefineMain, true);
  EXPECT_EQ(compact.GetUIDsHaveEmpty(), (Uids{"b", "d", "", "", ""}));

  // No plan yet: the main line-up (seats 1, 3, 5) closes up, with the wall's equipped skills.
  ModeServices::Get().wallEquippedSkills = [] { return std::vector<std::int32_t>{4, 5, 6}; };
  CombatGroupOperateData fresh(P::PlanDefineGlacier, true, P::PlanDefineMain, false);
  EXPECT_EQ(fresh.GetUIDsHaveEmpty(), (Uids{"a", "c", "e", "", ""}));
  EXPECT_EQ(fresh.GetWallSkills(), (std::vector<std::int32_t>{4, 5, 6}));
  // A plan with an empty list and no skills: the same heroes, empty slots.
  CombatGroupOperateData empty(P::PlanDefineMining, true, P::PlanDefineMain, false);
  EXPECT_EQ(empty.GetUIDsHaveEmpty(), (Uids{"a", "c", "e", "", ""}));
  EXPECT_EQ(empty.GetWallSkills(), (std::vector<std::int32_t>{0, 0, 0}));
  // Without the main fallback a missing plan reads the second plan.
  CombatGroupOperateData second(P::PlanDefineGlacier, false, P::PlanDefineArena, false);
  EXPECT_EQ(second.GetUIDsHaveEmpty(), (Uids{"", "b", "", "", "d"}));
  EXPECT_EQ(second.GetWallSkills(), (std::vector<std::int32_t>{7, 0, 8}));
}

TEST_F(GroupOperateDataTest, AWallSkillStandsInOneSlot) {
  CombatGroupOperateData group(P::PlanDefineArena, false, P::PlanDefineMain, false);
  group.SetWallSkill(0, 9);
  group.SetWallSkill(2, 9);
  EXPECT_EQ(group.GetWallSkills(), (std::vector<std::int32_t>{0, 0, 9}));
  EXPECT_TRUE(group.UpdateIsDirty());
  EXPECT_FALSE(group.UpdateIsDirty());
  group.SetWallSkill(3, 1);  // outside the slots: dropped
  EXPECT_FALSE(group.UpdateWallIsDirty());
}

TEST_F(GroupOperateDataTest, EachLineUpSavesItsOwnWay) {
  PushPlans(R"({"PlanID": 18, "HeroUidList": ["f", "", "", "", ""], "WallSkillList": [1, 2, 3]},
               {"PlanID": 14, "HeroUidList": ["a", "b", "", "", ""], "WallSkillList": [4, 5, 6]})");
  TrialGroupOperateData trial(P::PlanDefineTrial, false, P::PlanDefineMain, false);
  trial.DoSeatChange(H("c"), 2, true);
  trial.RemoveSeat(2);
  auto saves = Sent<pbproto::PlanSaveRequest>("PlanSaveRequest", 2);
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_EQ(saves[0].PlanID, 1);
  EXPECT_EQ(saves[0].HeroUidList, (Uids{"", "c", "", "", ""}));
  EXPECT_TRUE(saves[0].WallSkillList.empty());

  // The rampart saves the town-gate preset: the preset's heroes with the rampart's skills.
  SlgGroupOperateData rampart(P::PlanDefineCampRampart, false, P::PlanDefineMain, false);
  EXPECT_EQ(rampart.CampID(), 10801);
  rampart.DoSeatChange(H("b"), 4, false);  // onto an empty seat: nothing
  rampart.DoSeatChange(H("d"), 3, true);
  saves = Sent<pbproto::PlanSaveRequest>("PlanSaveRequest", 3);
  EXPECT_EQ(saves[2].PlanID, 18);
  EXPECT_EQ(saves[2].HeroUidList, (Uids{"f", "", "", "", ""}));
  EXPECT_EQ(saves[2].WallSkillList, (std::vector<std::int32_t>{4, 5, 6}));

  // A coach plan goes in one SLGCoachPlanSaveRequest; a busy coach refuses with a tip.
  SlgGroupOperateData coach(P::PlanDefineCampCoach1, false, P::PlanDefineMain, false);
  ModeServices::Get().coachBusy = [](std::int32_t camp) { return camp == 10901; };
  coach.DoSeatChange(H("a"), 1, true);
  EXPECT_EQ(bed_.tips, (std::vector<std::string>{"CoachIsBusy"}));
  ModeServices::Get().coachBusy = nullptr;
  coach.DoSeatChange(H("a"), 1, true);
  const auto coachSaves = Sent<pbproto::SLGCoachPlanSaveRequest>("SLGCoachPlanSaveRequest", 1);
  ASSERT_EQ(coachSaves.size(), 1u);
  ASSERT_EQ(coachSaves[0].PlanInfList.size(), 1u);
  EXPECT_EQ(coachSaves[0].PlanInfList[0].PlanID, 15);
  EXPECT_EQ(coachSaves[0].PlanInfList[0].HeroUidList, (Uids{"a", "", "", "", ""}));
  EXPECT_EQ(coachSaves[0].PlanInfList[0].WallSkillList, (std::vector<std::int32_t>{0, 0, 0}));

  // Auto-fill ends in the highest empty seat; an excluded kind is passed over.
  SlgGroupOperateData fill(P::PlanDefineCampCoach2, false, P::PlanDefineMain, false);
  fill.DoSeatChange(H("e"), 1, true);
  EXPECT_TRUE(fill.FillHero("f"));  // 105 excludes 106
  EXPECT_EQ(fill.GetSeateID(std::string("f")), 0);
  EXPECT_TRUE(fill.FillHero("d"));
  EXPECT_EQ(fill.GetSeateID(std::string("d")), 5);
}

TEST_F(GroupOperateDataTest, TheMainLineUpSendsSeatRequestsWithTheInheritanceType) {
  MainGroupOperateData main;
  EXPECT_EQ(main.GetSortedUIDs(), (Uids{"a", "c", "e"}));
  EXPECT_EQ(main.GetUIDsHaveEmpty(), (Uids{"a", "c", "e"}));
  EXPECT_EQ(main.GetEmptySeatID(), 2);
  EXPECT_EQ(main.GetSeateID(103), 3);
  main.RemoveSeat(1);
  main.DoSeatChange(H("b"), 1, false);  // a drag: only the seat
  main.DoSeatChange(H("b"), 1, true);   // a (30) above b (10): all
  main.DoSeatChange(H("b"), 2, true);   // an empty seat: only the seat
  H("b")->Level = 40;
  main.DoSeatChange(H("b"), 1, true);  // b now above a: the equipment
  const auto sent = Sent<pbproto::HeroSeatSetRequest>("HeroSeatSetRequest", 4);
  ASSERT_EQ(sent.size(), 4u);
  using T = pbproto::HeroSeatSetType;
  EXPECT_EQ(sent[0].seatSetType, T::HeroSeatSetOnlyChangeSeat);
  EXPECT_EQ(sent[1].seatSetType, T::HeroSeatSetInheritAll);
  EXPECT_EQ(sent[2].seatSetType, T::HeroSeatSetOnlyChangeSeat);
  EXPECT_EQ(sent[3].seatSetType, T::HeroSeatSetInheritEquip);
  EXPECT_EQ(sent[3].heroUid, "b");
  EXPECT_EQ(sent[3].targetSeat, 1);
  EXPECT_EQ(main.GetSortedUIDs(), (Uids{"a", "c", "e"}));  // seats change with the server's push
}

TEST_F(GroupOperateDataTest, RaceBonusesSwitchOnAtTheirExactCount) {
  ModesTestBed::LoadGroupAdditions("1,\"1;2\",2,,two\n2,\"2\",3,,three\n");
  const auto once = GroupHelper::GetActiveGroup(GroupHelper::GetRaceNum(std::vector<std::int32_t>{101, 102, 103, 104, 105}));
  EXPECT_EQ(once, (std::vector<std::int32_t>{1, 2}));
  const auto twice = GroupHelper::GetActiveGroup(GroupHelper::GetRaceNum(std::vector<std::int32_t>{101, 102, 103, 104}));
  EXPECT_EQ(twice, (std::vector<std::int32_t>{1, 1}));
  const auto four = GroupHelper::GetActiveGroup(GroupHelper::GetRaceNum(std::vector<std::int32_t>{103, 104, 105, 106}));
  EXPECT_EQ(four, (std::vector<std::int32_t>{}));
  EXPECT_TRUE(GroupHelper::IsRaceActive(2, 3));
  EXPECT_FALSE(GroupHelper::IsRaceActive(2, 4));
  // The main line-up holds a (race 1), c and e (race 2).
  EXPECT_EQ(GroupHelper::GetRaceNum(bed_.Agent(), 1), (GroupHelper::RaceNum{{1, 1}, {2, 2}}));
  EXPECT_EQ(GroupHelper::GetActiveGroup(bed_.Agent(), 1), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(GroupHelper::GetRaceNum(std::vector<HeroRef>{nullptr, H("f")}), (GroupHelper::RaceNum{{2, 1}}));
}

TEST_F(GroupOperateDataTest, AWorldMapLineUpTakesItsCoachCampFromTheParameterOnly) {
  const auto saved = config::ClientParameterTable::CoachCampIDByPlanDefine;
  struct Case {
    data::CpIntIntDict map;
    P plan;
    std::int32_t camp;
  };
  const Case cases[] = {
      {saved, P::PlanDefineCampRampart, 10801},
      {saved, P::PlanDefineCampCoach1, 10901},
      {saved, P::PlanDefineCampCoach3, 10903},
      {saved, P::PlanDefineMain, 0},
      // A row that maps only one plan leaves the others without a camp.
      {{{15, 20001}}, P::PlanDefineCampCoach1, 20001},
      {{{15, 20001}}, P::PlanDefineCampRampart, 0},
      {{{15, 20001}}, P::PlanDefineCampCoach2, 0},
  };
  for (const Case& c : cases) {
    config::ClientParameterTable::CoachCampIDByPlanDefine = c.map;
    SlgGroupOperateData data(c.plan, false, P::PlanDefineMain, false);
    EXPECT_EQ(data.CampID(), c.camp) << static_cast<int>(c.plan) << " with " << c.map.size() << " entries";
  }
  config::ClientParameterTable::CoachCampIDByPlanDefine = saved;
}

}  // namespace
}  // namespace modes
