// Battle facts read by graph tasks: hero counts, the strongest and a
// neighbouring hero, statistics, config ids and the attack element.
#include <gtest/gtest.h>

#include <limits>

#include "battle/core/BattleWorld.h"
#include "battle/core/SkillStats.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/ScriptedRandom.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Puts a hero with the given career and race in a seat. The third AddHero argument is 100 + index,
// so it differs from seat to seat; career and race are then overwritten through a reference into
// the hero list.
HeroEntity& Seat(BattleWorld& w, int index, int career, int race) {
  const UID uid = AddHero(w, index, 100 + index);
  HeroEntity& h = w.heroList.Ref(uid.Index());
  h.career = career;
  h.race = race;
  return h;
}

// Flag 18 is 16 + 2, so it accepts the values 4 and 1: careers 1, 4 and 33 match, and so do the
// two races equal to 1. Flag 32 has only bit 5 set, which matches race 5 and no career.
TEST(QueryTasksTest, HeroCountsTestOneBitPerCareerOrRace) {
  struct Case {
    const char* what;
    std::int32_t flag;
    std::int32_t careers, races;
  };
  // Careers 1, 4, 2, 33 (reads as 1) and races 5, 1, 1, 2.
  const Case cases[] = {
      {"Ranger and Priest", 18, 3, 2},
      {"None", 0, 0, 0},
      {"Warrior", 4, 1, 1},
      {"the top bit", std::numeric_limits<std::int32_t>::min(), 0, 0},
      {"Dark", 32, 0, 1},
  };
  for (const Case& c : cases) {
    // Both tasks run in one graph on the same flag. The outputs start at -1, so a count of 0 shows
    // that the task wrote its result.
    auto run = ActionsGraph({GameTask("GetHeroCareerNum", {{"inCareerFlag", c.flag}, {"outNum", Var("careers")}}),
                             GameTask("GetHeroRaceNum", {{"inRaceFlag", c.flag}, {"outNum", Var("races")}})},
                            {{"careers", VarDecl("int", -1)}, {"races", VarDecl("int", -1)}});
    ASSERT_TRUE(run->Read()) << run->error;
    BattleWorld& w = run->world();
    Seat(w, 0, 1, 5);
    Seat(w, 1, 4, 1);
    Seat(w, 2, 2, 1);
    Seat(w, 3, 33, 2);
    run->Start(1);
    EXPECT_EQ(run->Get<int>("careers"), c.careers) << c.what;
    EXPECT_EQ(run->Get<int>("races"), c.races) << c.what;
  }
}

// One graph is started three times with heroes added in between, so each start has to search the
// list as it stands then.
TEST(QueryTasksTest, MaxAttackHeroKeepsTheEarlierOfATieAndLeavesTheAskerOut) {
  auto run = ActionGraph(GameTask("GetMaxAttackHeroUID", {{"inUID", Var("me")}, {"outHeroUID", Var("out")}}),
                         {{"me", VarDecl("int", 0)}, {"out", VarDecl("int", -5)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  HeroEntity& a = Seat(w, 0, 1, 1);
  const std::int32_t aUid = a.uid.value;
  run->Set<int>("me", aUid);
  run->Start(1);
  // With the asker skipped no hero is picked, and the task then leaves its output alone, so the
  // starting value has to survive.
  EXPECT_EQ(run->Get<int>("out"), -5) << "only the asker";
  const std::int32_t bUid = Seat(w, 1, 1, 1).uid.value;
  // A hero without attributes counts as attack 0, so a negative attack needs an attribute object.
  // The search starts from the lowest double; starting from 0 would pass over -3.
  w.GetActor(UID(bUid)).attribute = std::make_shared<Attribute>();
  (*w.GetActor(UID(bUid)).attribute)[AttributeType::Attack] = -3;
  run->Start(1);
  EXPECT_EQ(run->Get<int>("out"), bUid) << "a negative attack is still the best";
  const std::int32_t cUid = Seat(w, 2, 1, 1).uid.value;
  const std::int32_t dUid = Seat(w, 3, 1, 1).uid.value;
  // Both get 50: the first beats -3, the second is not strictly greater and so does not replace
  // it.
  for (std::int32_t u : {cUid, dUid}) {
    w.GetActor(UID(u)).attribute = std::make_shared<Attribute>();
    (*w.GetActor(UID(u)).attribute)[AttributeType::Attack] = 50;
  }
  run->Start(1);
  EXPECT_EQ(run->Get<int>("out"), cUid);
}

TEST(QueryTasksTest, NearestHeroTakesTheHigherSeatOnlyOnADrawOfZero) {
  struct Case {
    int seat;
    double u;  // the draw, as a share of the 31-bit range
    int want;
  };
  // A draw of 0.0 goes up: seat 3 gives 5 and seat 4 gives 6, both held to 4, which for seat 4 is
  // the asker itself. The other draws go down: 3 to 1, and 1 to -1, held to 0. Seat 0 has its own
  // pair, 2 or 1.
  const Case cases[] = {{0, 0.0, 2}, {0, 0.5, 1}, {3, 0.0, 4}, {3, 0.9, 1}, {1, 0.3, 0}, {4, 0.0, 4}};
  for (const Case& c : cases) {
    auto run = ActionGraph(GameTask("GetNearestHeroUID", {{"inUID", Var("me")}, {"outHeroUID", Var("out")}}),
                           {{"me", VarDecl("int", 0)}, {"out", VarDecl("int", -5)}});
    ASSERT_TRUE(run->Read()) << run->error;
    BattleWorld& w = run->world();
    std::int32_t uids[5];
    // All five seats are filled because the task writes 0 for a seat past the end of the list.
    for (int i = 0; i < 5; ++i) uids[i] = Seat(w, i, 1, 1).uid.value;
    // One scripted value is enough, as the task draws once per run.
    w.random = std::make_shared<ScriptedRandom>(std::vector<double>{c.u});
    run->Set<int>("me", uids[c.seat]);
    run->Start(1);
    EXPECT_EQ(run->Get<int>("out"), uids[c.want]) << "seat " << c.seat << " draw " << c.u;
  }
}

TEST(QueryTasksTest, StatisticsAreTruncatedWithoutOverflow) {
  // Both tasks read the same total, so the double shows the value before the integer task converts
  // it.
  auto run =
      ActionsGraph({GameTask("GetStatsNum", {{"inUID", Var("u")}, {"inType", 5}, {"inSubID", 0}, {"outNum", Var("n")}}),
                    GameTask("GetStatsNumDouble", {{"inUID", Var("u")}, {"inType", 5}, {"inSubID", 0}, {"outNum", Var("d")}})},
                   {{"u", VarDecl("int", 0)}, {"n", VarDecl("int", -1)}, {"d", VarDecl("double", -1)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  const UID hero = AddHero(w, 0, 7);
  AddSkills(w.GetActor(hero), 2, 3000);
  run->Set<int>("u", hero.value);
  run->Start(1);
  EXPECT_EQ(run->Get<int>("n"), 0);
  // 10.9 + 20.5 is 31.4, which truncates to 31. Truncating each skill first would give 10 + 20 =
  // 30, so the sum has to come before the conversion.
  w.GetActor(hero).skilList->Ref(0).Stats().Add(5, 0, 10.9);
  w.GetActor(hero).skilList->Ref(1).Stats().Add(5, 0, 20.5);
  run->Start(1);
  EXPECT_EQ(run->Get<int>("n"), 31) << "summed over the skills, toward zero";
  EXPECT_DOUBLE_EQ(run->Get<double>("d"), 31.4);
  // Lifts the total past 2147483647, where a plain cast to a 32-bit integer would be undefined;
  // the task gives the largest integer instead.
  w.GetActor(hero).skilList->Ref(1).Stats().Add(5, 0, 1e12);
  run->Start(1);
  EXPECT_EQ(run->Get<int>("n"), std::numeric_limits<std::int32_t>::max());
  // The output still holds that maximum from the run before, so a 0 has to be freshly written.
  run->Set<int>("u", 99999);
  run->Start(1);
  EXPECT_EQ(run->Get<int>("n"), 0) << "a missing unit reads 0";
}

TEST(QueryTasksTest, MechanicalQueries) {
  auto run =
      ActionsGraph({GameTask("GetElementAttackType", {{"inAttackType", Var("t")}, {"outAttackType", Var("e")}}),
                    GameTask("GetMapID", {{"outMapID", Var("map")}}), GameTask("GetWallSkinQuality", {{"outQuality", Var("q")}}),
                    GameTask("GetNpcID", {{"inNpcUID", Var("u")}, {"outID", Var("npc")}}),
                    GameTask("GetBelongUID", {{"inUID", -1}, {"outBelongSkillUID", Var("belong")}})},
                   {{"t", VarDecl("int", 0)},
                    {"e", VarDecl("int", -1)},
                    {"map", VarDecl("float", 0)},
                    {"q", VarDecl("int", 0)},
                    {"u", VarDecl("int", 0)},
                    {"npc", VarDecl("int", -1)},
                    {"belong", VarDecl("int", -1)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  w.map.mapId = 1001;
  const UID enemy = AddUnit(w, IDType::Enemy, 9001);
  w.GetEntity<NpcEntity>(enemy).npcId = 9001;
  // The task keeps the low four bits: 132 is 128 + 4 and gives 4, while 64 and 32 have none of
  // those bits and give 0.
  for (auto [type, element] : {std::pair{64, 0}, {132, 4}, {32, 0}, {3, 3}}) {
    run->Set<int>("t", type);
    run->Set<int>("u", enemy.value);
    run->Start(1);
    EXPECT_EQ(run->Get<int>("e"), element) << type;
  }
  EXPECT_FLOAT_EQ(run->Get<float>("map"), 1001.0f);
  EXPECT_EQ(run->Get<int>("q"), 1) << "no wall skin row";
  EXPECT_EQ(run->Get<int>("npc"), 9001);
  EXPECT_EQ(run->Get<int>("belong"), 0);
  // Clears the 9001 left by the earlier runs. The task writes only for a valid enemy, collection
  // or pet, so with a hero id the -1 must stay.
  run->Set<int>("npc", -1);
  run->Set<int>("u", AddHero(w, 0, 5).value);
  run->Start(1);
  EXPECT_EQ(run->Get<int>("npc"), -1) << "a hero id names no NPC";
}

}  // namespace
}  // namespace battle
