// Unit resolution of the task frame and the HP tasks, each run in a graph of its own.
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/core/NpcEntity.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;

// GetActorHP on the unit in "u", outputs preset to -7 so that an untouched output shows.
std::unique_ptr<GraphRunner> HpReadGraph() {
  return ActionGraph(GameTask("GetActorHP", {{"inUID", Var("u")}, {"outMax", Var("a")}, {"outCurValue", Var("b")}}),
                     {{"u", VarDecl("int", 0)}, {"a", VarDecl("double", -7.0)}, {"b", VarDecl("double", -7.0)}});
}

TEST(ActorHPTasksTest, UnitResolutionFindsLiveUnitsOnly) {
  auto run = HpReadGraph();
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  const UID first = AddUnit(w, IDType::Enemy, 1);
  const UID second = AddUnit(w, IDType::Enemy, 2);
  const UID hero = AddHero(w, 0, 100);
  const UID bullet = AddUnit(w, IDType::HeroBullet, 3);
  // Each unit gets an HP of its own, so a uid resolved to the wrong unit shows up as that unit's
  // number and not as a plain mismatch.
  w.GetActor(second).hp.val = 22;
  w.GetActor(hero).hp.val = 33;
  w.GetActor(bullet).hp.val = 44;
  w.player().actor.hp.val = 55;
  RemoveUnit(w, first);  // the second enemy now stands in slot 0; its id still names slot 1

  struct Case {
    const char* what;
    std::int32_t uid;
    double want;  // -7: nothing written
  };
  // The rows run in order on one graph and one world. The wall row uses a slot and instance that
  // no unit here was given, yet it must read the player's actor, 55; the stale row must reach the
  // second enemy by instance, since its slot no longer fits.
  const Case cases[] = {
      {"-1", -1, -7},
      {"type none (0)", 0, -7},
      {"hero", hero, 33},
      {"hero bullet", bullet, 44},
      {"stale slot found by its instance", second, 22},
      {"removed unit", first, -7},
      {"wall, any slot and instance", UID(IDType::Player, 0, 77, 5), 55},
  };
  for (const Case& c : cases) {
    run->Set<int>("u", c.uid);
    // Without this reset the removed unit's row would still hold the 22 read by the row before it,
    // and "nothing written" could not be told from a stale result.
    run->Set<double>("a", -7.0);
    run->Start(1);
    EXPECT_EQ(run->Get<double>("a"), c.want) << c.what;
  }
}

TEST(ActorHPTasksTest, GetActorHPWritesCurrentIntoOutMaxAtSinglePrecision) {
  auto run = HpReadGraph();
  const UID u = AddUnit(run->world(), IDType::Enemy, 1);
  // 0.1 has no exact binary form, so a trip through float changes it: 0.1f widened back to double
  // is about 0.1000000015. A whole number such as 4000 survives the trip and could not show the
  // narrowing.
  run->world().GetActor(u).hp.val = 0.1;
  run->world().GetActor(u).hp.max = 4000;
  run->Set<int>("u", u);
  run->Start(1);
  // The outputs are kept swapped against their names, as graph files expect.
  EXPECT_EQ(run->Get<double>("a"), static_cast<double>(0.1f));
  EXPECT_NE(run->Get<double>("a"), 0.1);
  EXPECT_EQ(run->Get<double>("b"), 4000.0);
}

TEST(ActorHPTasksTest, HpChangesGoToThePendingChange) {
  struct Case {
    const char* what;
    const char* task;
    double value;
    bool casterMissing;
    std::int32_t unbeat;
    double max;
    double want;
  };
  // The share rows multiply the maximum, not the current HP of 1000: -0.25 * 2000 = -500, while a
  // maximum of 0 leaves no change at all. Unbeat is tried with both signs, because it stops damage
  // only.
  const Case cases[] = {
      {"flat damage", "AddActorHP", -100, false, 0, 2000, -100},
      {"missing caster", "AddActorHP", -100, true, 0, 2000, 0},
      {"damage refused by Unbeat", "AddActorHP", -100, false, 1, 2000, 0},
      {"heal passes Unbeat", "AddActorHP", 100, false, 1, 2000, 100},
      {"share of maximum", "AddActorHPPct", -0.25, false, 0, 2000, -500},
      {"share of maximum 0", "AddActorHPPct", -0.25, false, 0, 0, 0},
      {"share, missing caster", "AddActorHPPct", 0.5, true, 0, 2000, 0},
  };
  for (const Case& c : cases) {
    // The two tasks name their amount differently, so the field key follows the task name.
    const std::string valueKey = std::string(c.task) == "AddActorHP" ? "inValue" : "inPct";
    auto run = ActionGraph(GameTask(c.task, {{"inCaster", Var("c")}, {"inUID", Var("u")}, {valueKey, c.value}}),
                           {{"c", VarDecl("int", 0)}, {"u", VarDecl("int", 0)}});
    // A failed read ends the whole test here, so the rows after it do not run.
    ASSERT_TRUE(run->Read()) << run->error;
    BattleWorld& w = run->world();
    const UID caster = AddHero(w, 0, 100);
    const UID target = AddUnit(w, IDType::Enemy, 1);
    Actor& t = w.GetActor(target);
    t.hp.val = 1000;
    t.hp.max = c.max;
    if (c.unbeat > 0) t.status.Add(config::StatusTag::Unbeat, c.unbeat);
    // -1 resolves to no unit, as the resolution test above shows. The cast gives both arms of the
    // conditional the type int, which is what the variable "c" holds.
    run->Set<int>("c", c.casterMissing ? -1 : static_cast<int>(caster));
    run->Set<int>("u", target);
    run->Start(1);
    EXPECT_EQ(t.hp.change, c.want) << c.what;
    EXPECT_EQ(t.hp.val, 1000) << c.what;  // applied only at the unit's HP-change step
  }
}

}  // namespace
}  // namespace battle
