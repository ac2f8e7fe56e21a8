// The obstacle check read back after the enemy movement met an obstacle, and
// HP locks: one per id, removal moving the last lock, the first floor reached.
#include <gtest/gtest.h>

#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BulletEntity.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/EnemyMoveSystem2.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/testing/UnitTestKit.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Runs the obstacle and HP lock tasks in graphs and checks the fields they set on a unit together
// with what movement and HP code make of them. In the first test a check is armed, one fixed
// movement step stores a result on the enemy, and ObsHeight reads it back, so the step has to come
// between the two. The second test sets locks through one reusable graph and calls SetHPLockPost
// directly; the order of the locks in the list decides which one is used up.
void RunOn(BattleWorld& world, const std::string& task, Json fields) {
  WorldGraph run(world, GameTask(task, std::move(fields)), {});
  ASSERT_TRUE(run.Read()) << task << ": " << run.error;
  run.Start(1);
}

float ObsHeight(BattleWorld& world, std::int32_t uid, std::int32_t id) {
  // The task writes only when the pending result has the asked id, so -7 coming back means that
  // nothing was written.
  WorldGraph run(world, GameTask("GetCheckObsResult", {{"inUID", uid}, {"inCheckObsID", id}, {"outObsHeight", Var("h")}}),
                 {{"h", VarDecl("float", -7.0f)}});
  EXPECT_TRUE(run.Read()) << run.error;
  run.Start(1);
  return run.Get<float>("h");
}

TEST(ObstacleTasksTest, ABlockedEnemyReportsTwiceTheObstaclesHalfHeight) {
  BattleWorldBuilder builder = UnitBuilder();
  builder.Tables().Add(EnemyRow(9001, 100, 2));
  BattleHarness h = builder.Build();
  BattleWorld& w = *h.world;
  const UID slot = NpcHelper::CreateNpc(w, 9001, {3, 0, 0}, {}, 0);
  const std::int32_t e = w.enemyList.Ref(slot.value).uid;
  const UID obsUid = AddUnit(w, IDType::HeroBullet, 1);
  BulletEntity& obs = w.GetBullet(obsUid);
  obs.tags = FlagValue(config::BulletTag::Obstacle);
  // Same x as the enemy and one unit below it, near enough for a single movement step to report
  // it.
  obs.actor.body.pos = {3, -1, 0};
  obs.actor.body.radius = 0.5f;
  // The reported height is twice this: 2 * 0.75 = 1.5.
  obs.actor.body.halfHeight = 0.75f;
  obs.actor.body.scale = 1;

  RunOn(w, "DoCheckObs", {{"inUID", e}, {"inCheckObsID", 6}, {"inFlag", 1}});
  EXPECT_EQ(w.GetActor(e).checkObstacle.flag, 1);
  EXPECT_EQ(ObsHeight(w, e, 6), -7.0f) << "no result yet";
  EXPECT_EQ(ObsHeight(w, e, 0), 0.0f) << "id 0 while none is pending reads the stored height";
  EnemyMoveSystem2 system(w);
  system.OnFixedUpdate(0.02f);
  EXPECT_EQ(ObsHeight(w, e, 6), 1.5f);
  EXPECT_EQ(ObsHeight(w, e, 5), -7.0f) << "another check's id";

  // Replaces checkObstacle with a fresh value; the stored checkObstacleResult is a separate field
  // that this task does not touch.
  RunOn(w, "CancelCheckObs", {{"inUID", e}});
  EXPECT_EQ(w.GetActor(e).checkObstacle.id, 0);
  EXPECT_EQ(w.GetActor(e).checkObstacle.flag, 0);

  // Only enemies keep the flag.
  const UID pet = AddUnit(w, IDType::Pet, 1);
  RunOn(w, "DoCheckObs", {{"inUID", pet.value}, {"inCheckObsID", 6}, {"inFlag", 1}});
  // The id is stored for a unit of any kind; only the flag is forced to 0 when the unit is no
  // enemy.
  EXPECT_EQ(w.GetActor(pet).checkObstacle.id, 6);
  EXPECT_EQ(w.GetActor(pet).checkObstacle.flag, 0);
}

TEST(ObstacleTasksTest, HpLocksKeepOnePerIdMoveTheLastIntoARemovedPlaceAndFireTheFirstFloorReached) {
  // The fields are bound to variables, so one graph can be started again with new values for each
  // lock.
  auto lock = ActionGraph(
      GameTask("DoHPLock", {{"inUID", Var("u")}, {"inHPLockID", Var("id")}, {"inPercent", Var("p")}, {"inNumerical", Var("n")}}),
      {{"u", VarDecl("int", 0)}, {"id", VarDecl("int", 0)}, {"p", VarDecl("float", 0.0f)}, {"n", VarDecl("int", 0)}});
  ASSERT_TRUE(lock->Read()) << lock->error;
  // The graph's own world, so that RunOn and the direct calls below work on the same unit and
  // locks.
  BattleWorld& w = lock->world();
  const UID u = AddUnit(w, IDType::Enemy, 1);
  Actor& a = w.GetActor(u);
  auto set = [&](std::int32_t uid, std::int32_t id, float pct, std::int32_t num) {
    lock->Set<int>("u", uid), lock->Set<int>("id", id), lock->Set<float>("p", pct), lock->Set<int>("n", num);
    lock->Start(1);
  };
  set(-1, 1, 0.5f, 0);
  EXPECT_FALSE(a.hpLockList) << "a missing unit gets nothing";
  set(u, 1, 0.1f, 0);  // A
  set(u, 2, 0.5f, 0);  // B
  set(u, 3, 0.6f, 0);  // C
  set(u, 2, 0.4f, 0);  // B again: in place
  ASSERT_EQ(a.hpLockList->Count(), 3);
  EXPECT_EQ(a.hpLockList->Ref(1).PercentHp, 0.4f);

  // Removing A at index 0 turns A, B, C into C, B. Id 9 in the next call matches no lock and
  // changes nothing.
  RunOn(w, "CancelHPLock", {{"inUID", u.value}, {"inHPLockID", 1}});
  RunOn(w, "CancelHPLock", {{"inUID", u.value}, {"inHPLockID", 9}});
  ASSERT_EQ(a.hpLockList->Count(), 2);
  EXPECT_EQ(a.hpLockList->Ref(0).id, 3);
  EXPECT_EQ(a.hpLockList->Ref(1).id, 2);

  // One step reaching both floors fires C (first in the list) only.
  a.hp.max = 1000;
  // 300 of 1000 lies below the floors of both C (600) and B (400), so list order has to decide.
  a.hp.val = 300;
  EXPECT_TRUE(ActorHelper::SetHPLockPost(w, a));
  EXPECT_NEAR(a.hp.change, 600, 1e-3) << "the floor of C (60 %)";
  ASSERT_EQ(a.hpLockList->Count(), 1);
  EXPECT_EQ(a.hpLockList->Ref(0).id, 2);

  // 0.3 with 500: whichever floor is reached first.
  struct Case {
    double hp, floor;
  };
  // The floors of lock 4 are 30 % of 1000 = 300 and the number 500. HP 450 is below 500 only and
  // goes to 500; HP 250 is below both and goes to 300.
  for (const Case& c : {Case{450, 500}, Case{250, 300}}) {
    a.hpLockList->Clear();
    set(u, 4, 0.3f, 500);
    set(u, 5, 0, 0);  // never fires
    a.hp.val = c.hp;
    // Clears the change left by the previous call, so the value checked belongs to this one.
    a.hp.change = 0;
    EXPECT_TRUE(ActorHelper::SetHPLockPost(w, a));
    EXPECT_NEAR(a.hp.change, c.floor, 1e-3);
    ASSERT_EQ(a.hpLockList->Count(), 1);
    EXPECT_EQ(a.hpLockList->Ref(0).id, 5);
    // Only lock 5 is left, and with both floors at 0 even HP 1 does not reach it.
    a.hp.val = 1;
    EXPECT_FALSE(ActorHelper::SetHPLockPost(w, a));
  }
}

}  // namespace
}  // namespace battle
