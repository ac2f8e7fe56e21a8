// The energy bar tasks: fitting, filling (capped, no floor, none without bar
// or refill), reading, refill rates and the reserve that only grows.
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Builds graphs around single energy tasks, runs them on one live unit and checks that unit's bar
// or the graph's output variables after each start. The first two tests feed their inputs through
// graph variables, so one graph runs again and again with new values. The last test builds a fresh
// graph per call through RunOn, with inputs fixed in the task, and its steps change the same bar
// in turn, so their order matters. A failed ASSERT_TRUE in RunOn leaves only RunOn; the calling
// test goes on.
void RunOn(BattleWorld& world, const std::string& task, Json fields) {
  WorldGraph run(world, GameTask(task, std::move(fields)), {});
  ASSERT_TRUE(run.Read()) << task << ": " << run.error;
  run.Start(1);
}

TEST(EnergyTasksTest, AddEnergyNeedsABarAndARefillStopsAtMaxAndHasNoFloor) {
  struct Case {
    const char* what;
    float max, speed, val, add, want;
  };
  const Case cases[] = {
      {"no bar", 0, 5, 10, 20, 10},
      {"no refill rate", 100, 0, 10, 20, 10},
      {"negative refill", 100, -1, 10, 20, 10},
      {"plain add", 100, 5, 10, 20, 30},
      {"stops at max", 100, 5, 90, 20, 100},
      {"below 0", 100, 5, 10, -30, -20},
      {"0 brings an overfull bar down to max", 100, 5, 150, 0, 100},
  };
  auto run = ActionGraph(GameTask("AddEnergy", {{"inUID", Var("u")}, {"inValue", Var("v")}}),
                         {{"u", VarDecl("int", 0)}, {"v", VarDecl("float", 0.0f)}});
  ASSERT_TRUE(run->Read()) << run->error;
  const UID u = AddUnit(run->world(), IDType::Enemy, 1);
  Energy& e = run->world().GetActor(u).energy;
  for (const Case& c : cases) {
    // Max, rate and value are all written afresh, so no case inherits the bar of the one before
    // it.
    e.max = c.max, e.speed = c.speed, e.val = c.val;
    run->Set<int>("u", u);
    run->Set<float>("v", c.add);
    run->Start(1);
    EXPECT_EQ(e.val, c.want) << c.what;
  }
  // The bar still holds the 100 of the last case, so reordering the cases changes the value
  // expected here.
  run->Set<int>("u", -1);
  run->Start(1);
  EXPECT_EQ(e.val, 100) << "a missing unit changes nothing";
}

TEST(EnergyTasksTest, GetEnergyValueReadsValueAndShareOrZerosWithoutBar) {
  auto run = ActionGraph(GameTask("GetEnergyValue", {{"inUID", Var("u")}, {"outValue", Var("v")}, {"outPercent", Var("p")}}),
                         {{"u", VarDecl("int", 0)}, {"v", VarDecl("float", -7.0f)}, {"p", VarDecl("float", -7.0f)}});
  ASSERT_TRUE(run->Read()) << run->error;
  const UID u = AddUnit(run->world(), IDType::Enemy, 1);
  Energy& e = run->world().GetActor(u).energy;
  // The missing unit has to come first: the later runs overwrite the -7 that shows nothing was
  // written.
  run->Set<int>("u", -1);
  run->Start(1);
  EXPECT_EQ(run->Get<float>("v"), -7.0f) << "a missing unit writes nothing";
  e.max = 100, e.val = 25;
  run->Set<int>("u", u);
  run->Start(1);
  EXPECT_EQ(run->Get<float>("v"), 25.0f);
  EXPECT_EQ(run->Get<float>("p"), 0.25f);
  // The value stays at 25, so the zeros below come from the missing capacity alone, which also
  // keeps the share from dividing by 0.
  e.max = 0;
  run->Start(1);
  EXPECT_EQ(run->Get<float>("v"), 0.0f);
  EXPECT_EQ(run->Get<float>("p"), 0.0f);
}

TEST(EnergyTasksTest, SetupSpeedAndRemain) {
  BuffTestBed bed;
  BattleWorld& world = bed.World();
  const UID u = AddUnit(world, IDType::Enemy, 1);
  Energy& e = world.GetActor(u).energy;
  // SetupEnergy writes neither of these; they start non-zero to show that they are kept, and the
  // later steps build on them.
  e.remain = 4, e.speedPct = 0.5f;
  RunOn(world, "SetupEnergy", {{"inUID", u.value}, {"inCapacity", 50.0f}, {"inRecoverSpeed", 2.0f}, {"inInitValue", 80.0f}});
  EXPECT_EQ(e.max, 50);
  EXPECT_EQ(e.val, 80) << "stored unclamped";
  EXPECT_EQ(e.speed, 2);
  EXPECT_EQ(e.remain, 4);
  EXPECT_EQ(e.speedPct, 0.5f);

  // Without inAbs the inputs are added, so 0 keeps the rate of 2 and the share of 0.5 instead of
  // clearing them.
  RunOn(world, "SetEnergySpeed", {{"inUID", u.value}, {"inSpeed", 0.0f}, {"inSpeedPct", 0.0f}});
  EXPECT_EQ(e.speed, 2);
  EXPECT_EQ(e.speedPct, 0.5f);
  RunOn(world, "SetEnergySpeed", {{"inUID", u.value}, {"inSpeed", 1.0f}, {"inSpeedPct", 0.25f}});
  EXPECT_EQ(e.speed, 3);
  EXPECT_EQ(e.speedPct, 0.75f);
  // With inAbs the inputs replace the old values, so here the 0 does clear the share of 0.75.
  RunOn(world, "SetEnergySpeed", {{"inUID", u.value}, {"inSpeed", 7.0f}, {"inSpeedPct", 0.0f}, {"inAbs", true}});
  EXPECT_EQ(e.speed, 7);
  EXPECT_EQ(e.speedPct, 0.0f);

  // One value lies below the reserve of 4 and one equals it; the task writes only a strictly
  // larger one.
  for (float v : {3.0f, 4.0f}) RunOn(world, "SetEnergyRemain", {{"inUID", u.value}, {"inValue", v}});
  EXPECT_EQ(e.remain, 4) << "at or below the reserve changes nothing";
  RunOn(world, "SetEnergyRemain", {{"inUID", u.value}, {"inValue", 9.0f}});
  EXPECT_EQ(e.remain, 9);
}

}  // namespace
}  // namespace battle
