// The damage collection over a sliding window, and the last-damage tasks
// outside a damage (the road of one shot shows them inside the hooks).
#include <gtest/gtest.h>

#include "battle/bullet/LastDamage.h"
#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;

TEST(DamageRecordTasksTest, AWindowOfThreeSeconds) {
  // One start runs the three tasks in order, so a sum already includes the amount collected in the
  // same run. The make task runs again on every start but keeps the collection it finds in the
  // variable.
  auto run = ActionsGraph({GameTask("MakeADamageCollection", {{"refData", Var("c")}, {"inTime", Var("w")}}),
                           GameTask("CollectDamageToCollection", {{"refData", Var("c")}, {"inDamage", Var("d")}}),
                           GameTask("EvalCollectionDamage", {{"refData", Var("c")}, {"outDamage", Var("sum")}})},
                          {{"c", VarDecl("object", nullptr)},
                           {"w", VarDecl("float", 3.0f)},
                           {"d", VarDecl("double", 0.0)},
                           {"sum", VarDecl("double", -1.0)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  // Moves the clock, then collects and sums once; an amount of 0 is pushed as an entry too.
  auto at = [&](float time, double damage) {
    w.time = time;
    run->Set<double>("d", damage);
    run->Start(1);
    return run->Get<double>("sum");
  };
  EXPECT_DOUBLE_EQ(at(1.0f, 100), 100);
  run->Set<float>("w", 5.0f);  // the window stays the first one's
  EXPECT_DOUBLE_EQ(at(2.5f, 50), 150);
  EXPECT_DOUBLE_EQ(at(4.0f, 30), 180) << "an entry exactly 3.0 old still counts";
  // The window now begins at 2.0, so the 100 from 1.0 is dropped and 50 + 30 + 0 remain.
  EXPECT_DOUBLE_EQ(at(5.0f, 0), 80);
  // With the window beginning at 5.0, the 50 from 2.5 and the 30 from 4.0 are both gone.
  EXPECT_DOUBLE_EQ(at(8.0f, 0), 0);
  EXPECT_DOUBLE_EQ(at(8.5f, -20), -20) << "a negative amount lowers the sum";

  // An empty variable: nothing collected, nothing written.
  auto empty = ActionsGraph({GameTask("CollectDamageToCollection", {{"refData", Var("c")}, {"inDamage", 5.0}}),
                             GameTask("EvalCollectionDamage", {{"refData", Var("c")}, {"outDamage", Var("sum")}})},
                            {{"c", VarDecl("object", nullptr)}, {"sum", VarDecl("double", -1.0)}});
  ASSERT_TRUE(empty->Read()) << empty->error;
  // No make task runs first, so both tasks find no collection and sum keeps its -1 instead of
  // becoming 0.
  empty->Start(1);
  EXPECT_DOUBLE_EQ(empty->Get<double>("sum"), -1);
}

TEST(DamageRecordTasksTest, TheLastDamageOutsideADamageAndOnlyToBoundOutputs) {
  // outTarget is given the plain value 5 and not a variable, so the task must skip it.
  auto run = ActionsGraph(
      {GameTask("GetLastDamageOne", {{"inCasterID", Var("h")}, {"outDamage", Var("one")}, {"outTarget", 5}}),
       GameTask("GetLastDamage", {{"outCasterID", Var("caster")}, {"outBulletUID", Var("b")}})},
      {{"h", VarDecl("int", 0)}, {"one", VarDecl("double", -1.0)}, {"caster", VarDecl("int", -1)}, {"b", VarDecl("int", -7)}});
  ASSERT_TRUE(run->Read()) << run->error;
  const UID hero = AddHero(run->world(), 0, 1);
  {
    // Until the block ends, this context is the one LastDamage::Last() returns to the tasks.
    LastDamageScope scope(hero.value, 12345, 64, 9);
    scope.Context().damage = 250;
    run->Set<int>("h", hero.WithSub(2).value);  // a skill uid of the hero matches the hero
    run->Start(1);
    EXPECT_DOUBLE_EQ(run->Get<double>("one"), 250);
    EXPECT_EQ(run->Get<int>("caster"), hero.value);
    EXPECT_EQ(run->Get<int>("b"), -7) << "the mid-caster is no live bullet";
    // Put back to -1 so that the 250 of the first run cannot pass for a fresh write.
    run->Set<double>("one", -1);
    run->Set<int>("h", hero.value + (1 << 11));  // another instance
    run->Start(1);
    EXPECT_DOUBLE_EQ(run->Get<double>("one"), -1);
  }
}

}  // namespace
}  // namespace battle
