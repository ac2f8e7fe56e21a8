// The card roll tasks on a scripted generator: which heroes may be picked
// (left out by uid without its slot, untargetable, no card left), the fewest
// or most upgrades, one random card applied and reported, and roll levels.
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/result/BattleVerifier.h"
#include "battle/skill/SkillBuildData.h"
#include "battle/skill/SkillHelper.h"
#include "battle/testing/ScriptedRandom.h"
#include "battle/testing/SkillTestKit.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Values for inMethod; a test below passes 3 as a method the task does not know.
constexpr std::int32_t kRandom = 0, kMin = 1, kMax = 2;

// SlotID holds the hero's id here, and it is what ties a card to its hero in these tests.
config::SkillBuild CardRow(std::int32_t id, std::int32_t hero) {
  config::SkillBuild r;
  r.ID = id;
  r.SlotID = hero;
  r.MaxLevel = 3;
  return r;
}

// Heroes A (id 7, cards 101 and 102), B (8, card 201) and C (9, card 301).
struct RollBed {
  RollBed()
      : bed([](InMemoryBattleTables& t) {
          // Card ids double as skill ids, so an applied card can be read back with GetSkillLevel
          // under the same number.
          for (std::int32_t id : {101, 102, 201, 301}) t.Add(SkillRowOf(id, 1, "RecordingSkill"));
          t.Add(CardRow(101, 7)), t.Add(CardRow(102, 7)), t.Add(CardRow(201, 8)), t.Add(CardRow(301, 9));
        }) {
    a = &bed.AddHero(7);
    b = &bed.AddHero(8);
    c = &bed.AddHero(9);
    // Two tests reset this pointer to get a battle without card data.
    W().skillBuildData = std::make_shared<SkillBuildData>(W(), std::nullopt);
  }
  BattleWorld& W() { return bed.World(); }
  // Runs GetCanRollHero with outUID preset to 99.
  std::int32_t Pick(std::int32_t method, std::int32_t but, bool ultimateOnly = false) {
    // Reading back 99 means the task left its output alone, which keeps that case apart from a
    // written 0.
    WorldGraph run(W(),
                   GameTask("GetCanRollHero",
                            {{"inMethod", method}, {"inUltimateUpOnly", ultimateOnly}, {"inButUID", but}, {"outUID", Var("o")}}),
                   {{"o", VarDecl("int", 99)}});
    EXPECT_TRUE(run.Read()) << run.error;
    run.Start(1);
    return run.Get<int>("o");
  }
  // There is no output to return; callers look at the hero's skills, its upgrade count and the
  // verifier. The ASSERT leaves only this helper, so the calling test still runs on after a graph
  // that fails to read.
  void Roll(std::int32_t uid, Json more = Json::object()) {
    more["inUID"] = uid;
    WorldGraph run(W(), GameTask("AddRollCard", std::move(more)), {});
    ASSERT_TRUE(run.Read()) << run.error;
    run.Start(1);
  }
  // As in Pick, 99 comes back when the task wrote nothing.
  std::int32_t Level(std::int32_t uid) {
    WorldGraph run(W(), GameTask("GetHeroRollLevel", {{"inUID", uid}, {"outLevel", Var("o")}}), {{"o", VarDecl("int", 99)}});
    EXPECT_TRUE(run.Read()) << run.error;
    run.Start(1);
    return run.Get<int>("o");
  }
  // Owns the world whose units the three pointers below refer to, so they are good only as long as
  // this bed.
  SkillTestBed bed;
  Actor* a = nullptr;
  Actor* b = nullptr;
  Actor* c = nullptr;
};

TEST(CardRollTasksTest, GetCanRollHeroPicksAmongTheEligibleHeroesByRollLevel) {
  RollBed r;
  // A stands at level 2 and B and C at 1, so Min would be a tie of B and C if C could be targeted.
  r.a->skillLevelUp = 2, r.b->skillLevelUp = 1, r.c->skillLevelUp = 1;
  r.c->status.Add(config::StatusTag::NoAimed, 1);
  const UID a = r.a->uid, b = r.b->uid;
  struct Case {
    const char* what;
    std::int32_t method, but;
    double u;
    std::int32_t want;
  };
  // The scripted number chooses among the candidates: with A and B in the list, 0.0 takes A and
  // 0.99 takes B. With one candidate it changes nothing. The uid rows show that the match ignores
  // the slot index but not the sub field, so B's uid with sub 1 names nobody to leave out.
  const Case cases[] = {
      {"Min: C is untargetable, so B alone", kMin, 0, 0.99, b},
      {"Max", kMax, 0, 0.0, a},
      {"Random over A and B, first", kRandom, 0, 0.0, a},
      {"Random over A and B, last", kRandom, 0, 0.99, b},
      {"B left out", kMin, b, 0.0, a},
      {"B left out by its uid with another slot", kMin, b.WithIndex(b.Index() + 5), 0.0, a},
      {"a uid with another sub field leaves B in", kMin, b.WithSub(1), 0.0, b},
      {"-1 leaves no hero out", kMin, -1, 0.0, b},
  };
  for (const Case& c : cases) {
    // A new script for each row, so the draw count below belongs to this pick alone.
    ScriptedRandom& script = r.bed.Script({c.u});
    EXPECT_EQ(r.Pick(c.method, c.but), c.want) << c.what;
    EXPECT_EQ(script.draws.size(), 1u) << c.what << ": one draw among the candidates";
  }

  // A tie is one uniform draw among every tied hero.
  r.c->status.Remove(config::StatusTag::NoAimed, 1);
  // B and C share the lowest level now that C can be targeted again, and 0.99 takes the later of
  // the two.
  ScriptedRandom& tie = r.bed.Script({0.99});
  EXPECT_EQ(r.Pick(kMin, 0), r.c->uid.value);
  ASSERT_EQ(tie.draws.size(), 1u);
  EXPECT_EQ(tie.draws[0].b, 2) << "B and C tie";
  r.c->status.Add(config::StatusTag::NoAimed2, 1);
  // The same 0.99 that gave C above now gives B, because B is the only candidate left at any draw.
  r.bed.Script({0.99});
  EXPECT_EQ(r.Pick(kMin, 0), b.value) << "NoAimed2 marks C as well";
}

TEST(CardRollTasksTest, GetCanRollHeroWritesZeroWithoutCandidatesAndNothingForAnotherMethodOrNoCardData) {
  RollBed r;
  // Nothing is scripted because an empty candidate list must be settled without a draw; the check
  // on draws covers the four picks before it.
  ScriptedRandom& script = r.bed.Script({});
  EXPECT_EQ(r.Pick(kRandom, 0, true), 0) << "no hero has an ultimate card";
  EXPECT_EQ(r.Pick(kMin, 0, true), 0);
  EXPECT_EQ(r.Pick(kMax, 0, true), 0);
  r.a->status.Add(config::StatusTag::NoAimed, 1), r.b->status.Add(config::StatusTag::NoAimed, 1);
  EXPECT_EQ(r.Pick(kMin, r.c->uid), 0) << "A and B untargetable, C left out";
  EXPECT_TRUE(script.draws.empty());
  // C is still eligible here and in the pick below, so the untouched 99 comes from the method or
  // the missing card data and not from a lack of heroes.
  EXPECT_EQ(r.Pick(3, 0), 99) << "an unknown method writes nothing";
  r.W().skillBuildData.reset();
  EXPECT_EQ(r.Pick(kMin, 0), 99) << "a battle without card data";
}

TEST(CardRollTasksTest, AddRollCardAppliesOneDrawnCardAndReportsItsId) {
  RollBed r;
  r.W().verifier = std::make_shared<BattleVerifier>(r.W());
  // A's cards are drawn from in the order 101, 102, so 0.99 lands on 102.
  r.bed.Script({0.99});
  r.Roll(r.a->uid);
  EXPECT_EQ(SkillHelper::GetSkillLevel(r.a->skilList.get(), 102), 1) << "the second of A's two cards";
  EXPECT_EQ(SkillHelper::GetSkillLevel(r.a->skilList.get(), 101), 0);
  EXPECT_EQ(r.Level(r.a->uid), 1);
  const auto& reported = r.W().verifier->CardsSelected();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].skillID, std::vector<std::int32_t>{102});

  r.bed.Script({0.0});
  // Turning the report off must not turn off the upgrade: card 201 reaches level 1 while the
  // verifier's list keeps only A's entry.
  r.Roll(r.b->uid, {{"inReportCard", false}});
  EXPECT_EQ(SkillHelper::GetSkillLevel(r.b->skilList.get(), 201), 1) << "applied";
  EXPECT_EQ(reported.size(), 1u) << "not reported";

  r.W().verifier.reset();
  r.bed.Script({0.0});
  r.Roll(r.c->uid);
  EXPECT_EQ(SkillHelper::GetSkillLevel(r.c->skilList.get(), 301), 1) << "applied without a verifier";
}

TEST(CardRollTasksTest, AddRollCardDoesNothingWithoutACardAHeroOrCardData) {
  RollBed r;
  r.W().verifier = std::make_shared<BattleVerifier>(r.W());
  // The four rolls below must all stop before drawing; the check on draws at the end covers them
  // together.
  ScriptedRandom& script = r.bed.Script({});
  r.Roll(r.a->uid, {{"inUltimateUpOnly", true}});  // A's cards are for active skills
  r.Roll(AddUnit(r.W(), IDType::Enemy, 1));
  r.Roll(UID(IDType::Hero, 0, 4000, 0));  // no hero's uid
  r.W().skillBuildData.reset();
  // The same hero could have rolled 101 or 102 a moment ago, so only the missing card data stops
  // this one.
  r.Roll(r.a->uid);
  EXPECT_TRUE(script.draws.empty());
  // Both a skill list that was never made and an empty one count as no card applied.
  EXPECT_FALSE(r.a->skilList && r.a->skilList->Count() > 0);
  EXPECT_EQ(r.a->skillLevelUp, 0);
  EXPECT_TRUE(r.W().verifier->CardsSelected().empty());
}

TEST(CardRollTasksTest, GetHeroRollLevelReadsTheUpgradeCountOfAHeroOnly) {
  RollBed r;
  EXPECT_EQ(r.Level(r.a->uid), 0);
  // Set by hand with no card applied, which shows that the task reads this counter and does not
  // add up skill levels.
  r.b->skillLevelUp = 3;
  EXPECT_EQ(r.Level(r.b->uid), 3);
  EXPECT_EQ(r.Level(AddUnit(r.W(), IDType::Enemy, 1)), 99) << "an enemy has no roll level";
  EXPECT_EQ(r.Level(-1), 99);
}

}  // namespace
}  // namespace battle
