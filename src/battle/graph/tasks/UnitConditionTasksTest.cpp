// Graph conditions on a unit's tags, status counters, energy, life, HP share,
// hero race and career, and on feature bits, map parameters and chance.
#include <gtest/gtest.h>

#include "battle/core/BattleRows.h"
#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/InMemoryBattleTables.h"
#include "battle/testing/ScriptedRandom.h"
#include "battle/testing/TestUnits.h"
#include "config/Hero.h"

namespace battle {
namespace {

using namespace battle::testkit;

// A condition whose unit field `unitField` names the variable "u".
std::unique_ptr<GraphRunner> UnitCondition(const std::string& name, Json fields, const std::string& unitField = "inUID") {
  // The unit is bound to a variable, not written into the condition, so one graph can answer for
  // several units. It starts at -1, which names no unit.
  fields[unitField] = Var("u");
  return ConditionGraph(GameTask(name, std::move(fields)), {{"u", VarDecl("int", -1)}});
}

// Sets "u" and checks again, so a test can ask about a present unit, change its state or switch to
// a missing one without building a new graph.
bool UnitConditionAnswer(GraphRunner& run, std::int32_t uid) {
  run.Set<int>("u", uid);
  return ConditionPasses(run);
}

// Kind tags are bit values, which the tests join with |. Status tags are counter indexes, so the
// helper below only casts them and the tests put them in lists.
std::int32_t UnitCondTag(config::UnitTag t) { return FlagValue(t); }
std::int32_t UnitCondStatus(config::StatusTag t) { return static_cast<std::int32_t>(t); }

TEST(UnitConditionTasksTest, UnitTagTakesAllOrAnyBits) {
  const std::int32_t eliteBoss = UnitCondTag(config::UnitTag::Elite) | UnitCondTag(config::UnitTag::Boss);
  const std::int32_t bossPet = UnitCondTag(config::UnitTag::Boss) | UnitCondTag(config::UnitTag::Pet);
  struct Case {
    std::int32_t tag;
    bool any, expected;
  };
  // The unit is Enemy, Elite and Boss. Boss|Pet shares the Boss bit, so it passes as "any" but
  // fails as "all" for want of Pet. Tag 0 turns this round: no bit can be shared, so "any" fails,
  // while "all" compares 0 with 0 and passes.
  const Case cases[] = {{eliteBoss, false, true}, {eliteBoss, true, true}, {bossPet, true, true},
                        {bossPet, false, false},  {0, true, false},        {0, false, true}};
  for (const Case& c : cases) {
    auto run = UnitCondition("CheckActorUnitTag", {{"inTag", c.tag}, {"inAnylogic", c.any}});
    ASSERT_TRUE(run->Read()) << run->error;
    const UID u = AddUnit(run->world(), IDType::Enemy, 1);
    Actor& a = run->world().GetActor(u);
    a.tags = UnitCondTag(config::UnitTag::Enemy) | eliteBoss;
    EXPECT_EQ(UnitConditionAnswer(*run, u), c.expected) << c.tag << " any " << c.any;
    // A missing unit fails before its bits are looked at, even for tag 0 with "all", which every
    // present unit passes.
    EXPECT_FALSE(UnitConditionAnswer(*run, -1));
  }
}

TEST(UnitConditionTasksTest, StatusListsOnPresentMissingAndStatuslessUnits) {
  const std::int32_t dead = UnitCondStatus(config::StatusTag::Dead);
  const std::int32_t hide = UnitCondStatus(config::StatusTag::Hide);
  const std::int32_t unbeat = UnitCondStatus(config::StatusTag::Unbeat);
  // Missing keeps the id -1, Statusless is a unit to which no status was ever added, and
  // DeadAndHidden has one count each of Dead and Hide.
  enum class Unit { Missing, Statusless, DeadAndHidden };
  struct Case {
    const char* name;
    std::vector<std::int32_t> list;
    bool nullAsDeath;
    Unit unit;
    bool all, any;
  };
  // A missing unit passes CheckAllStatus only when the flag is on and the list is exactly [Dead];
  // two entries or none fail. A present unit passes it with an empty list, since the loop meets no
  // unset counter, while CheckAnyStatus meets no set one and fails. Index 99 reads as not set.
  const Case cases[] = {
      {"missing, [Dead] as death", {dead}, true, Unit::Missing, true, false},
      {"missing, [Dead, Hide]", {dead, hide}, true, Unit::Missing, false, false},
      {"missing, empty list", {}, true, Unit::Missing, false, false},
      {"missing, [Dead] not as death", {dead}, false, Unit::Missing, false, false},
      {"no counters", {dead}, true, Unit::Statusless, false, false},
      {"no counters, empty list", {}, true, Unit::Statusless, true, false},
      {"both set", {dead, hide}, false, Unit::DeadAndHidden, true, true},
      {"one of two set", {hide, unbeat}, false, Unit::DeadAndHidden, false, true},
      {"an index outside the counters", {99}, false, Unit::DeadAndHidden, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row goes through both conditions with the same fields, so the two answers differ only
    // by their rule.
    for (const char* name : {"CheckAllStatus", "CheckAnyStatus"}) {
      auto run = UnitCondition(name, {{"inTag", c.list}, {"inNullAsDeath", c.nullAsDeath}});
      ASSERT_TRUE(run->Read()) << run->error;
      UID u(-1);
      if (c.unit != Unit::Missing) u = AddUnit(run->world(), IDType::Enemy, 1);
      if (c.unit == Unit::DeadAndHidden) {
        run->world().GetActor(u).status.Add(config::StatusTag::Dead, 1);
        run->world().GetActor(u).status.Add(config::StatusTag::Hide, 1);
      }
      EXPECT_EQ(UnitConditionAnswer(*run, u), std::string(name) == "CheckAllStatus" ? c.all : c.any) << name;
    }
  }
}

TEST(UnitConditionTasksTest, LifeEnergyAndHPShare) {
  auto live = UnitCondition("CheckLive", {});
  const UID u = AddUnit(live->world(), IDType::Enemy, 1);
  Actor& a = live->world().GetActor(u);
  EXPECT_TRUE(UnitConditionAnswer(*live, u)) << "a unit that never had a status is alive";
  // Dead is a counter, not a flag: two adds need two removes. It goes 2, 1, 0, and the unit lives
  // again only at 0.
  a.status.Add(config::StatusTag::Dead, 1);
  a.status.Add(config::StatusTag::Dead, 1);
  EXPECT_FALSE(UnitConditionAnswer(*live, u));
  a.status.Remove(config::StatusTag::Dead, 1);
  EXPECT_FALSE(UnitConditionAnswer(*live, u)) << "one reason is left";
  a.status.Remove(config::StatusTag::Dead, 1);
  EXPECT_TRUE(UnitConditionAnswer(*live, u));
  EXPECT_FALSE(UnitConditionAnswer(*live, -1));

  auto energy = UnitCondition("CheckEnergySetuped", {});
  const UID e = AddUnit(energy->world(), IDType::Enemy, 1);
  // A new unit's energy.max is not above 0, which counts as having no bar.
  EXPECT_FALSE(UnitConditionAnswer(*energy, e));
  energy->world().GetActor(e).energy.max = 100;
  EXPECT_TRUE(UnitConditionAnswer(*energy, e));

  // The threshold is 1000 * 0.5 = 500, and reaching it is enough: 500.0 passes and 499.9 does not.
  // 0.5 is exact as a float, so widening it to double does not move the limit. A value above the
  // maximum HP, such as 2000, passes too.
  for (auto [value, expected] : {std::pair{500.0, true}, {499.9, false}, {2000.0, true}}) {
    auto run = UnitCondition("CheckOverHPMaxPct", {{"inValue", value}, {"inPct", 0.5f}});
    const UID h = AddUnit(run->world(), IDType::Enemy, 1);
    run->world().GetActor(h).hp.max = 1000;
    EXPECT_EQ(UnitConditionAnswer(*run, h), expected) << value;
    EXPECT_FALSE(UnitConditionAnswer(*run, -1));
  }
}

TEST(UnitConditionTasksTest, HeroRaceAndCareerReadTheHeroTable) {
  BattleWorldBuilder builder;
  config::Hero row;
  row.ID = 101;
  // Race and career get different numbers, so a condition that read the wrong column would fail
  // its matching case.
  row.Race = static_cast<pbproto::HeroRaceType>(2);
  row.Career = static_cast<pbproto::HeroCareerType>(4);
  builder.Tables().Add(row);
  BattleHarness harness = builder.Build();
  BattleWorld& w = *harness.world;
  const UID known = AddHero(w, 0, 101);
  // This hero exists in the world, but the table has no row 999.
  const UID unknown = AddHero(w, 1, 999);
  const UID enemy = AddUnit(w, IDType::Enemy, 1);
  struct Case {
    const char* name;
    const char* field;
    std::int32_t value;
    UID uid;
    bool expected;
  };
  // The value 0 for the unknown hero and the enemy matters: if a missing row were read as a
  // default one with race 0, these cases would match. They must fail because no row is found.
  const Case cases[] = {
      {"CheckHeroRace", "inHeroRace", 2, known, true},        {"CheckHeroRace", "inHeroRace", 3, known, false},
      {"CheckHeroRace", "inHeroRace", 0, unknown, false},     {"CheckHeroRace", "inHeroRace", 0, enemy, false},
      {"CheckHeroCareer", "inHeroCareer", 4, known, true},    {"CheckHeroCareer", "inHeroCareer", 1, known, false},
      {"CheckHeroCareer", "inHeroCareer", 4, UID(-1), false},
  };
  for (const Case& c : cases) {
    // The graph is put together here because it must run in the world built above, which holds the
    // hero table. State A moves to B only when the condition passes, and B then sets `passed`.
    Json cond = GameTask(c.name, {{"inHeroUID", Var("u")}, {c.field, c.value}});
    Json mark = Task("Taskweave.Tasks.Actions.SetBoolean", {{"boolVariable", Var("passed")}, {"setTo", 1}});
    WorldGraph run(w, GraphDoc({ActionState("A", {}), ActionState("B", {mark})}, {Transition("A", "B", cond)},
                               {{"u", VarDecl("int", -1)}, {"passed", VarDecl("bool", false)}}, {{1, "A"}}));
    ASSERT_TRUE(run.Read()) << run.error;
    run.Set<int>("u", c.uid);
    run.Start(1);
    EXPECT_EQ(run.Get<bool>("passed"), c.expected) << c.name << " " << c.value << " " << static_cast<std::int32_t>(c.uid);
  }
}

TEST(UnitConditionTasksTest, FeatureBitsMapParameterAndChance) {
  struct FeatureCase {
    std::int32_t feature, value;
    bool expected;
  };
  // Feature 0 passes only for value 0. Otherwise one shared bit is enough: 4 & 6 = 4 and 6 & 2 = 2
  // pass, while 4 & 3 = 0 fails.
  for (const FeatureCase& c : {FeatureCase{0, 0, true}, {0, 4, false}, {4, 6, true}, {4, 3, false}, {6, 2, true}}) {
    auto run = ConditionGraph(GameTask("CheckFeature", {{"inValue", c.value}, {"inFeature", c.feature}}), {});
    ASSERT_TRUE(run->Read()) << run->error;
    EXPECT_EQ(ConditionPasses(*run), c.expected) << c.feature << " " << c.value;
  }

  struct MapCase {
    const char* key;
    const char* value;
    bool expected;
  };
  // The comparison is exact, including case. An absent key reads as "", so it equals an empty
  // inValue but not "0".
  for (const MapCase& c :
       {MapCase{"mode", "night", true}, {"mode", "Night", false}, {"absent", "", true}, {"absent", "0", false}}) {
    auto run = ConditionGraph(GameTask("CheckMapParameter", {{"inKey", c.key}, {"inValue", c.value}}), {});
    run->world().map.mapParameter =
        battle::testkit::MapParametersOf(std::map<std::string, std::string, std::less<>>{{"mode", "night"}});
    EXPECT_EQ(ConditionPasses(*run), c.expected) << c.key << "=" << c.value;
  }

  struct ChanceCase {
    float chance;
    double draw;
    bool expected;
  };
  // A draw equal to the chance passes. 0.3f widened to double is about 0.300000012, so a draw of
  // 0.3 is just below it and 0.31 is above. A negative chance fails even for a draw of 0.
  for (const ChanceCase& c : {ChanceCase{1, 0.999, true}, {0.3f, 0.3, true}, {0.3f, 0.31, false}, {-0.1f, 0, false}}) {
    auto run = ConditionGraph(GameTask("CheckRandom", {{"inValue", c.chance}}), {});
    // A failed check is checked again by the state machine; every check draws the same value here.
    auto random = std::make_shared<ScriptedRandom>(std::vector<double>(8, c.draw));
    run->world().random = random;
    EXPECT_EQ(ConditionPasses(*run), c.expected) << c.chance << " " << c.draw;
    EXPECT_GE(random->draws.size(), 1u);
  }
  // A chance of 1 passes at once and each run still takes its draw.
  auto run = ConditionGraph(GameTask("CheckRandom", {{"inValue", 1.0f}}), {});
  auto random = std::make_shared<ScriptedRandom>(std::vector<double>{0.999, 0.0, 0.5});
  run->world().random = random;
  EXPECT_TRUE(ConditionPasses(*run));
  EXPECT_TRUE(ConditionPasses(*run));
  // Two runs took 0.999 and 0.0, one draw each, so of the three values only 0.5 is left.
  EXPECT_EQ(random->Remaining(), 1u);
}

}  // namespace
}  // namespace battle
