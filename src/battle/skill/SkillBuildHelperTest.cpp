/*
 * Checks the card rules, the draw, the applying of cards and the simulation on a small battle with
 * two heroes. CardBed builds the battle from a test's own card rows and shares one SkillBuildData
 * between the test and the world, so a change made through either is seen by both. The draw tests
 * feed scripted random numbers, which makes the order and number of random calls part of what they
 * check. The last test reaches the same rules through a task graph.
 */
#include "battle/skill/SkillBuildHelper.h"

#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/result/BattleVerifier.h"
#include "battle/testing/SkillTestKit.h"

namespace battle {
namespace {

// The remaining fields keep their defaults, so a test sets only the field whose rule it looks at.
config::SkillBuild CardRow(std::int32_t id, std::int32_t hero, std::int32_t maxLevel = 3) {
  config::SkillBuild r;
  r.ID = id;
  r.SlotID = hero;
  r.MaxLevel = maxLevel;
  return r;
}

// A battle with heroes 7 and 8, who take slots 0 and 1. They are added before the build data is
// made from the world, and tests rely on that order when they name slots by number.
struct CardBed {
  explicit CardBed(std::function<void(testkit::InMemoryBattleTables&)> rows)
      : bed([rows](testkit::InMemoryBattleTables& t) {
          // These skills carry the tag value 1 and exist before the test's own rows are added, so
          // a card row can use their ids without a skill row of its own.
          for (std::int32_t id : {101, 102, 103, 104, 105, 106, 107, 201, 202}) {
            t.Add(testkit::SkillRowOf(id, 1, "RecordingSkill"));
          }
          rows(t);
        }) {
    heroA = &bed.AddHero(7);
    heroB = &bed.AddHero(8);
    data = std::make_shared<SkillBuildData>(bed.World(), std::nullopt);
    bed.World().skillBuildData = data;
  }
  BattleWorld& W() { return bed.World(); }
  void Give(Actor& hero, std::int32_t id, std::int32_t level) {
    SkillHelper::AddOrUpgradeSkillOf(W(), hero, id, 1, true);
    // The level is written straight into the record, so a skill can be put at any level without
    // going through the upgrades between.
    SkillHelper::GetSkill(hero.skilList.get(), id).level = level;
  }
  // Writes each card as id:source:level:OldID, where the source is 0 for Add, 1 for LvUp and 2 for
  // ReplaceUp. So 102:2:1:101 is skill 102 at level 1 in place of 101.
  std::vector<std::string> Cards(std::int32_t slot, bool allowNew) {
    std::vector<std::string> out;
    for (const SkillCard& c : SkillBuildHelper::BuildSlotCards(*data, slot, allowNew)) {
      out.push_back(std::to_string(c.ID) + ":" + std::to_string(static_cast<int>(c.source)) + ":" + std::to_string(c.level) +
                    ":" + std::to_string(c.OldID));
    }
    return out;
  }
  testkit::SkillTestBed bed;
  Actor* heroA = nullptr;
  Actor* heroB = nullptr;
  std::shared_ptr<SkillBuildData> data;
};

TEST(SkillCardRulesTest, WhichCardsAHeroMayTake) {
  CardBed b([](testkit::InMemoryBattleTables& t) {
    t.Add(CardRow(101, 7));  // owned at its max: nothing; below: LvUp
    config::SkillBuild replace = CardRow(102, 7);
    replace.ReplaceID = 101;
    t.Add(replace);
    config::SkillBuild high = CardRow(103, 7);
    high.HeroLevel = 3;
    t.Add(high);
    t.Add(CardRow(104, 7));  // new
    config::SkillBuild outside = CardRow(105, 7);
    outside.OutsideOnly = 1;
    t.Add(outside);
    config::SkillBuild needs = CardRow(106, 7);
    needs.Src1 = 101;
    needs.Lv1 = 3;
    t.Add(needs);
    config::SkillBuild notHere = CardRow(107, 7);
    notHere.Cond = config::BuildCondition::NoMapID;
    notHere.CondValue = 1;  // the standard map's id
    t.Add(notHere);
    t.Add(CardRow(201, 8));
  });
  b.Give(*b.heroA, 101, 3);
  b.heroA->skillLevelUp = 2;
  // 101 is at its max of 3, 103 wants 3 ups and the hero has 2, 105 is for outside only, and 107
  // excludes this map. 106 is open because 101 has reached level 3.
  EXPECT_EQ(b.Cards(0, true), (std::vector<std::string>{"102:2:1:101", "104:0:1:0", "106:0:1:0"}));
  EXPECT_EQ(b.Cards(0, false), std::vector<std::string>{"102:2:1:101"}) << "no new skills: replacements only";

  SkillHelper::GetSkill(b.heroA->skilList.get(), 101).level = 2;
  b.heroA->skillLevelUp = 3;
  // With 101 at level 2, its LvUp card to 3 appears and 106 closes; the third up opens 103.
  EXPECT_EQ(b.Cards(0, true), (std::vector<std::string>{"101:1:3:101", "102:2:1:101", "103:0:1:0", "104:0:1:0"}));
  EXPECT_EQ(b.Cards(1, true), std::vector<std::string>{"201:0:1:0"});

  // The battle's allowed ids filter the rows.
  b.data->intputIDs = std::vector<std::int32_t>{104};
  // The filter removes the replacement 102 as well, since it acts on rows before any card rule is
  // read.
  EXPECT_EQ(b.Cards(0, true), std::vector<std::string>{"104:0:1:0"});
  EXPECT_TRUE(SkillBuildHelper::CanHeroUpCard(*b.data, 7, true, false));
  // The one row left, 104, could only come as a new skill, so forbidding new skills leaves
  // nothing.
  EXPECT_FALSE(SkillBuildHelper::CanHeroUpCard(*b.data, 7, false, false));
}

TEST(SkillCardRulesTest, UltimateOnlyQuestionsAndTheEnergyCondition) {
  CardBed b([](testkit::InMemoryBattleTables& t) {
    t.Add(testkit::SkillRowOf(301, 4, "RecordingSkill"));      // Ultimate
    t.Add(testkit::SkillRowOf(302, 4 | 1, "RecordingSkill"));  // Ultimate and Active: not "ultimate only"
    // This row stands before 301, so the ultimate-only question has to step past a rejected card
    // to find the one that counts.
    t.Add(CardRow(302, 7));
    config::SkillBuild energy = CardRow(301, 7);
    energy.Cond = config::BuildCondition::FriendAwakeEnergy;
    t.Add(energy);
  });
  EXPECT_FALSE(SkillBuildHelper::CanHeroUpCard(*b.data, 7, true, true)) << "no hero has energy yet";
  EXPECT_TRUE(SkillBuildHelper::CanHeroUpCard(*b.data, 7, true, false));
  // Hero 8's energy opens the card for hero 7: the condition looks beyond the hero who would take
  // it.
  b.heroB->energy.max = 10;
  EXPECT_TRUE(SkillBuildHelper::CanHeroUpCard(*b.data, 7, true, true));
  std::vector<std::int32_t> ids;
  SkillBuildHelper::BuildHeroUpCard(*b.data, 7, true, true, [&](const SkillCard& c) {
    ids.push_back(c.ID);
    return true;
  });
  EXPECT_EQ(ids, std::vector<std::int32_t>{301});
}

TEST(SkillCardRulesTest, SlotQueriesAndCardsWithoutASlot) {
  // Hero 99 is not in this battle, so the row exists but no slot answers for it.
  CardBed b([](testkit::InMemoryBattleTables& t) { t.Add(CardRow(201, 99)); });
  EXPECT_EQ(b.data->GetSlotCount(), 2);
  EXPECT_EQ(b.data->GetSlotIndex(8), 1);
  EXPECT_EQ(b.data->GetSlotID(1), 8);
  EXPECT_EQ(b.data->GetSlotIndex(99), -1);
  EXPECT_EQ(b.data->GetSkillSlotIndex(201), -1) << "the row's hero has no slot";
  EXPECT_EQ(b.data->GetSkillSlotIndex(5555), -1) << "no row: logged, no slot";

  SkillBuildHelper::ApplyCard(b.W(), SkillCard(201, SkillCardSource::Add, 0, 1, 3, 99, 0));
  EXPECT_FALSE(b.heroA->skilList) << "a shared card changes nothing";

  // Cached lucky cards count as levels.
  b.W().cacheCards = std::make_shared<std::vector<SkillCard>>();
  b.W().cacheCards->push_back(SkillCard(104, SkillCardSource::Add, 0, 1, 3, 7, 0));
  EXPECT_EQ(b.data->GetSkillLevel(0, 104), 1);
  // The cached card names hero 7, so it counts in slot 0 and not in slot 1.
  EXPECT_EQ(b.data->GetSkillLevel(1, 104), 0);
}

TEST(SkillCardDrawTest, EachSlotIsEquallyLikelyAndNoSkillComesTwice) {
  CardBed b([](testkit::InMemoryBattleTables& t) {
    for (std::int32_t id : {101, 102, 103, 104, 105}) t.Add(CardRow(id, 7));
    t.Add(CardRow(201, 8));
  });
  // Slot draws come first: 0.5 of two lists is slot 1, its lone card.
  auto& script = b.bed.Script({0.5, 0.0, 0.99, 0.0, 0.0, 0.0, 0.0});
  // The draw prefers the build data's source over the world's, so the scripted source has to be
  // set here too.
  b.data->random = b.W().random;
  SkillBuildHelper::BuildSkillCards(b.W(), false);
  ASSERT_TRUE(b.W().skillCardResult);
  const std::vector<SkillCard>& offer = b.W().skillCardResult->Cards;
  ASSERT_EQ(offer.size(), 3u);
  EXPECT_EQ(offer[0].ID, 201);
  // The recorded a and b are the bounds of the draw: 0 up to, but not including, the two slots.
  EXPECT_EQ(script.draws[0].a, 0);
  EXPECT_EQ(script.draws[0].b, 2) << "the slot is drawn among the slots, not among all six cards";
  // Then slot 1 is empty (dropped without a card draw), slot 0 gives 101 and 102.
  EXPECT_EQ(offer[1].ID, 101);
  EXPECT_EQ(offer[2].ID, 102);
  EXPECT_EQ(b.W().skillCardResult->Get(102).ID, 102);
  // An id that is not in the offer gives a card with id 0, which a caller can test for.
  EXPECT_EQ(b.W().skillCardResult->Get(9).ID, 0);
}

TEST(SkillCardDrawTest, TheSameSkillForTwoSlotsIsOfferedOnceAndAShortPoolGivesWhatItHas) {
  CardBed b([](testkit::InMemoryBattleTables& t) {
    t.Add(CardRow(101, 7));
    t.Add(CardRow(104, 7));
  });
  // Both slots answer for hero 7, so each holds the cards 101 and 104.
  struct CardAliasSlots final : public SkillBuildData {
    using SkillBuildData::SkillBuildData;
    std::int32_t GetSlotID(std::int32_t) override { return 7; }
  };
  CardAliasSlots data(b.W(), std::nullopt);
  // slot 0 -> 101; slot 1 -> 101 again (dropped); slot 1 -> 104; slot 0 -> 104 (dropped); both empty.
  auto& script = b.bed.Script({0.0, 0.0, 0.99, 0.0, 0.99, 0.0, 0.0, 0.0, 0.0, 0.0});
  data.random = b.W().random;
  std::vector<SkillCard>& offer = SkillBuildHelper::BuildSkillCards(data, b.W(), false);
  ASSERT_EQ(offer.size(), 2u) << "three asked, two distinct skills: duplicates never fill the gap";
  EXPECT_EQ(offer[0].ID, 101);
  EXPECT_EQ(offer[1].ID, 104);
  // Using up the script shows that the draw went on until both lists were gone, and did not stop
  // at the first duplicate.
  EXPECT_EQ(script.Remaining(), 0u);
}

TEST(SkillCardApplyTest, AddLevelUpAndReplace) {
  CardBed b([](testkit::InMemoryBattleTables& t) {
    t.Add(CardRow(101, 7));
    config::SkillBuild replace = CardRow(102, 7);
    replace.ReplaceID = 101;
    t.Add(replace);
  });
  SkillBuildHelper::ApplyCard(b.W(), SkillCard(101, SkillCardSource::Add, 0, 1, 3, 7, 0));
  EXPECT_EQ(SkillHelper::GetSkillLevel(b.heroA->skilList.get(), 101), 1);
  SkillBuildHelper::ApplyCard(b.W(), SkillCard(101, SkillCardSource::LvUp, 101, 2, 3, 7, 0));
  // The level up changes the record already held; a second record for 101 would make the count 2.
  EXPECT_EQ(b.heroA->skilList->Count(), 1);

  // Emptied so that the first entry below comes from the replacement and not from the cards before
  // it.
  b.bed.SkillLog().clear();
  SkillBuildHelper::ApplyCard(b.W(), SkillCard(102, SkillCardSource::ReplaceUp, 101, 1, 3, 7, 0));
  EXPECT_EQ(SkillBuildHelper::GetSkill(b.heroA->skilList.get(), 101).id, 0);
  EXPECT_EQ(SkillBuildHelper::GetSkill(b.heroA->skilList.get(), 102).id, 102);
  ASSERT_FALSE(b.bed.SkillLog().empty());
  // The old skill is destroyed before the new one leaves any entry, which fixes the order of
  // removal and adding.
  EXPECT_EQ(b.bed.SkillLog().front(), "RecordingSkill.OnDestroy 101");
  EXPECT_EQ(b.data->obsoletes, std::vector<std::int32_t>{101});
  EXPECT_EQ(b.Cards(0, true), std::vector<std::string>{"102:2:1:101"}) << "101 is never offered again";

  // A LvUp card for a skill the hero lost adds it at level 1.
  SkillBuildHelper::ApplyCard(b.W(), SkillCard(104, SkillCardSource::LvUp, 104, 3, 3, 7, 0));
  // The card names level 3, but the level is counted from the hero's own: 0 + 1 = 1.
  EXPECT_EQ(SkillHelper::GetSkillLevel(b.heroA->skilList.get(), 104), 1);
  // An Extra card changes no skill.
  const int count = b.heroA->skilList->Count();
  SkillBuildHelper::ApplyCard(b.W(), SkillCard(105, SkillCardSource::Extra, 0, 1, 3, 7, 0));
  EXPECT_EQ(b.heroA->skilList->Count(), count);
}

TEST(SkillCardApplyTest, TheSimulationPlansWithoutTouchingTheUnits) {
  CardBed b([](testkit::InMemoryBattleTables& t) {
    t.Add(CardRow(101, 7));
    config::SkillBuild later = CardRow(102, 7);
    later.HeroLevel = 1;
    t.Add(later);
  });
  SimulateSkillBuildData plan(*b.data);
  // 102 wants one up and the plan starts at none, so only 101 is open.
  EXPECT_EQ(SkillBuildHelper::BuildSlotCards(plan, 0, true).size(), 1u);
  plan.ApplyCard(b.W(), SkillCard(101, SkillCardSource::Add, 0, 1, 3, 7, 0));
  EXPECT_EQ(plan.GetSkillLevel(0, 101), 1);
  // Taking a card also counts as an up in the plan, and that is what opens 102 in the next list.
  EXPECT_EQ(plan.GetSlotUpCount(0), 1);
  std::vector<SkillCard> next = plan.BuildAllSlotCards(true);
  ASSERT_EQ(next.size(), 2u) << "LvUp of 101 and, with one up, 102";
  EXPECT_EQ(next[0].source, SkillCardSource::LvUp);
  plan.ApplyCard(b.W(), SkillCard(103, SkillCardSource::LvUp, 103, 1, 3, 7, 0));
  EXPECT_EQ(plan.GetSkillLevel(0, 103), 1) << "a level up of a skill the cell lacks counts from 0";
  // The hero had no skill list at the start, so a list here would mean that the plan had reached
  // the unit.
  EXPECT_FALSE(b.heroA->skilList) << "the units are not touched";
  EXPECT_EQ(b.heroA->skillLevelUp, 0);
}

TEST(SkillCardDrawTest, EachOfferIsReportedToTheVerifierInResultOrderWithItsAdvertFlag) {
  CardBed b([](testkit::InMemoryBattleTables& t) {
    for (std::int32_t id : {101, 102, 103}) t.Add(CardRow(id, 7));
    t.Add(CardRow(201, 8));
  });
  b.W().verifier = std::make_shared<BattleVerifier>(b.W());
  // The report carries the player's level, so it is set before the draw.
  b.W().player().level = 4;
  // slot 1 -> 201, slot 1 empty (dropped), slot 0 -> 103, then 101.
  b.bed.Script({0.5, 0.0, 0.99, 0.0, 0.99, 0.0, 0.0});
  b.data->random = b.W().random;
  SkillBuildHelper::BuildSkillCards(b.W(), true);
  ASSERT_EQ(b.W().skillCardResult->Count(), 3);
  const auto& reported = b.W().verifier->CardCandidates();
  // One draw makes one report, however many cards it holds.
  ASSERT_EQ(reported.size(), 1u);
  std::vector<std::int32_t> offered;
  for (const SkillCard& c : b.W().skillCardResult->Cards) offered.push_back(c.ID);
  // The ids are compared in drawn order, 201, 103, 101, so a sorted report would fail.
  EXPECT_EQ(reported[0].skillIDList, offered);
  EXPECT_TRUE(reported[0].isAd);
  EXPECT_EQ(reported[0].playerLevel, 4);

  // An offer with nothing left to give is still an offer the server hears of.
  CardBed empty([](testkit::InMemoryBattleTables&) {});
  empty.W().verifier = std::make_shared<BattleVerifier>(empty.W());
  SkillBuildHelper::BuildSkillCards(empty.W(), false);
  ASSERT_EQ(empty.W().verifier->CardCandidates().size(), 1u);
  EXPECT_TRUE(empty.W().verifier->CardCandidates()[0].skillIDList.empty());
  EXPECT_FALSE(empty.W().verifier->CardCandidates()[0].isAd);

  // Without a verifier (an idle battle) the offer is drawn all the same.
  CardBed idle([](testkit::InMemoryBattleTables& t) { t.Add(CardRow(101, 7)); });
  SkillBuildHelper::BuildSkillCards(idle.W(), false);
  // The pool holds one card, so the offer is short; a missing verifier skips only the report.
  EXPECT_EQ(idle.W().skillCardResult->Count(), 1);
}

// The graph gate of the card offer passes for a hero the offer would give a card: here a new skill
// of its slot; asked for ultimates only, that card does not count.
TEST(SkillBuildHelperTest, TheCardRollGatePassesForAHeroWithACardToTake) {
  CardBed b([](testkit::InMemoryBattleTables& t) { t.Add(CardRow(104, 7)); });
  auto passes = [&](bool ultimateOnly) {
    using namespace testkit;
    // Runs in state B, so the variable turns true only if the gate lets the graph leave A. It
    // starts as false, which makes a closed gate read as a plain false.
    Json mark = Task("Taskweave.Tasks.Actions.SetBoolean", {{"boolVariable", Var("passed")}, {"setTo", 1}});
    Json gate = GameTask("CheckCanRollCard",
                         {{"inUID", static_cast<std::int32_t>(b.heroA->uid.value)}, {"inUltimateUpOnly", ultimateOnly}});
    WorldGraph run(b.W(), GraphDoc({ActionState("A", {}), ActionState("B", {mark})}, {Transition("A", "B", gate)},
                                   {{"passed", VarDecl("bool", false)}}, {{1, "A"}}));
    EXPECT_TRUE(run.Read()) << run.error;
    run.Start(1);
    return run.Get<bool>("passed");
  };
  EXPECT_TRUE(passes(false));
  // Skill 104 has the tag value 1, without the ultimate tag, so the filter skips its card and the
  // gate stays closed.
  EXPECT_FALSE(passes(true));
}

}  // namespace
}  // namespace battle
