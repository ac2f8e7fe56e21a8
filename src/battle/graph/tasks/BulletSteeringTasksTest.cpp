// Graph tasks that set up a bullet's arc, boomerang and tracking, checked on the
// bullet records they fill and, for tracking, on the step that runs at once.
#include <cmath>

#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/core/BulletEntity.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Points inBulletUID at the graph variable "b", which starts at -1, so a graph is read once and
// then run on bullets that are created later in its own world.
std::unique_ptr<GraphRunner> SteeringTask(const std::string& name, Json fields) {
  fields["inBulletUID"] = Var("b");
  return ActionGraph(GameTask(name, std::move(fields)), {{"b", VarDecl("int", -1)}});
}

// The returned reference is the live record in the world's bullet list, so a test can preset
// fields and read results through it. Removing a bullet can move another one to a new slot, so
// don't keep the reference across a removal.
BulletEntity& SteeringBullet(BattleWorld& w, UID& uid, platform::Vector3 pos, float speed) {
  uid = AddUnit(w, IDType::HeroBullet, 5);
  BulletEntity& b = *tasks::TaskBullet(w, uid);
  b.actor.body.pos = pos;
  b.actor.move.speed = speed;
  return b;
}

// The variable must be written before Start, because the task reads its bullet id while it runs.
// Calling this again repeats the task on the same world.
void SteeringRun(GraphRunner& run, UID bullet) {
  run.Set<int>("b", static_cast<std::int32_t>(bullet));
  run.Start(1);
}

TEST(BulletSteeringTasksTest, ArcAimsAtTheUnitOrThePointWithItsDefaults) {
  // Without inTargetPos the arc aims at the unit; lineDist and coef keep their defaults of 0.5.
  auto run = SteeringTask("SetBulletArc", {{"inTargetUID", Var("t")}, {"inStartAngle", Var("a")}, {"inArriveDead", true}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  UID uid;
  BulletEntity& b = SteeringBullet(w, uid, {0, 0, 0}, 2);
  // A marker value that no target position here equals, so any write to the point would show.
  b.arc.targetPos = {9, 9, 9};
  const UID enemy = AddUnit(w, IDType::Enemy, 1);
  w.GetActor(enemy).body.pos = {0, 4, 0};
  // Copied before the run to prove that setting up an arc leaves the current flight direction
  // alone.
  const platform::Vector3 moveDir = b.actor.move.dir;
  run->Set<int>("t", static_cast<std::int32_t>(enemy));
  run->Set<float>("a", 90);
  SteeringRun(*run, uid);
  EXPECT_EQ(b.arc.target, static_cast<std::int32_t>(enemy));
  EXPECT_NEAR(b.arc.dir.x, 1, 1e-5) << "+y turned 90 degrees toward +x";
  EXPECT_NEAR(b.arc.dir.y, 0, 1e-5);
  // The distance to the target is 4 and the speed 2, so the straight flight takes 2 s; times the
  // default coef of 0.5 this gives 1.
  EXPECT_FLOAT_EQ(b.arc.coef, 4.0f / 2.0f * 0.5f);
  EXPECT_FLOAT_EQ(b.arc.lineDist, 0.5f);
  EXPECT_TRUE(b.arc.arriveDead);
  EXPECT_EQ(b.arc.targetPos, platform::Vector3(9, 9, 9)) << "no inTargetPos: the point keeps its value";
  EXPECT_EQ(b.actor.move.dir, moveDir);
  EXPECT_EQ(b.arc.method, ArcMethod::None);

  // A missing target aims at the empty actor's position (the origin) and keeps the id.
  RemoveUnit(w, enemy);
  // From (3,0,0) to the origin the direction is (-1,0) and the distance 3, so with a start angle
  // of 0 the direction stays unturned and the coef is 3 / 2 * 0.5 = 0.75.
  b.actor.body.pos = {3, 0, 0};
  run->Set<float>("a", 0);
  SteeringRun(*run, uid);
  EXPECT_EQ(b.arc.target, static_cast<std::int32_t>(enemy));
  EXPECT_NEAR(b.arc.dir.x, -1, 1e-5);
  EXPECT_NEAR(b.arc.dir.y, 0, 1e-5);
  EXPECT_FLOAT_EQ(b.arc.coef, 3.0f / 2.0f * 0.5f);
}

TEST(BulletSteeringTasksTest, ArcWithAPointStoresItAndOnThePointTurnsFromUp) {
  auto run = SteeringTask(
      "SetBulletArc", {{"inTargetUID", 0}, {"inTargetPos", Var("p")}, {"inStartAngle", 30}, {"inLineDist", 0.2}, {"inCoef", 2}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  UID uid;
  BulletEntity& b = SteeringBullet(w, uid, {1, 1, 0}, 0);
  // The point is the bullet's own position, so there is no direction to aim along.
  run->Set<platform::Vector3>("p", {1, 1, 0});
  SteeringRun(*run, uid);
  EXPECT_EQ(b.arc.targetPos, platform::Vector3(1, 1, 0));
  // The factor turns degrees into radians: 30 degrees from up gives x = 0.5 and y of about 0.866.
  EXPECT_NEAR(b.arc.dir.x, std::sin(30 * 0.017453292f), 1e-5) << "the zero direction counts as angle 0";
  EXPECT_NEAR(b.arc.dir.y, std::cos(30 * 0.017453292f), 1e-5);
  EXPECT_FLOAT_EQ(b.arc.lineDist, 0.2f);
  EXPECT_FALSE(b.arc.arriveDead);

  // Speed 0: the straight flight never ends, so the arc never turns.
  run->Set<platform::Vector3>("p", {1, 5, 0});
  SteeringRun(*run, uid);
  // Distance 4 divided by speed 0 is infinite in floating point; the direction is still valid, up
  // turned by 30 degrees.
  EXPECT_FALSE(std::isfinite(b.arc.coef));
  EXPECT_NEAR(b.arc.dir.x, 0.5f, 1e-5);
}

TEST(BulletSteeringTasksTest, BoomerangRecordsItsLegsAndDecelerates) {
  auto run = SteeringTask("SetBulletBoomerang",
                          {{"inBackUID", 77}, {"inLineDura", Var("d")}, {"inStayTime", 0.5}, {"inAcce", Var("acce")}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  UID uid;
  BulletEntity& b = SteeringBullet(w, uid, {0, 0, 0}, 6);
  // State, acceSpeed and acceleration start at values the task would not produce here, so a reset
  // or an untouched field can be told apart.
  b.boomerang.state = 2;
  b.boomerang.acceSpeed = 1.5f;
  b.actor.move.acceleration = 0.25f;
  run->Set<float>("d", 2);
  run->Set<bool>("acce", false);
  SteeringRun(*run, uid);
  EXPECT_EQ(b.boomerang.state, 0);
  EXPECT_FLOAT_EQ(b.boomerang.lineDuration, 2);
  EXPECT_FLOAT_EQ(b.boomerang.stayTime, 0.5f);
  EXPECT_EQ(b.boomerang.casterUID, 77);
  EXPECT_FLOAT_EQ(b.boomerang.acceSpeed, 1.5f) << "without inAcce acceSpeed keeps its value";
  EXPECT_FLOAT_EQ(b.actor.move.acceleration, 0.25f);

  run->Set<bool>("acce", true);
  SteeringRun(*run, uid);
  // Speed 6 over a line of 2 s gives 3, stored as a positive acceSpeed and as a negative
  // acceleration, which brings the speed to 0 at the end of the line.
  EXPECT_FLOAT_EQ(b.boomerang.acceSpeed, 3);
  EXPECT_FLOAT_EQ(b.actor.move.acceleration, -3);

  // A line duration of 0 leaves the acceleration finite (the boomerang stays off).
  b.boomerang.acceSpeed = 1.5f;
  b.actor.move.acceleration = 0.25f;
  // The variable "acce" is still true here, so only the zero duration keeps 6 / 0 out of both
  // fields.
  run->Set<float>("d", 0);
  SteeringRun(*run, uid);
  EXPECT_FLOAT_EQ(b.boomerang.lineDuration, 0);
  EXPECT_FLOAT_EQ(b.boomerang.acceSpeed, 1.5f);
  EXPECT_FLOAT_EQ(b.actor.move.acceleration, 0.25f);
  b.actor.move.speed = 0;
  SteeringRun(*run, uid);
  EXPECT_FLOAT_EQ(b.actor.move.acceleration, 0.25f) << "0 / 0 is no acceleration either";
}

TEST(BulletSteeringTasksTest, TrackStepsAtOnceAndDiesWithADeadTarget) {
  auto run = SteeringTask("SetBulletTrack", {{"inTargetUID", Var("t")}, {"inSkipHit", true}, {"inFollowDeath", true}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  UID uid;
  BulletEntity& b = SteeringBullet(w, uid, {0, 0, 0}, 1);
  b.actor.body.radius = 0.5f;
  const UID enemy = AddUnit(w, IDType::Enemy, 1);
  w.GetActor(enemy).body.pos = {0, 3, 0};
  run->Set<int>("t", static_cast<std::int32_t>(enemy));
  SteeringRun(*run, uid);
  EXPECT_EQ(b.trace.target, static_cast<std::int32_t>(enemy));
  EXPECT_TRUE(b.trace.skipHit);
  EXPECT_EQ(b.actor.move.dir, platform::Vector3(0, 1, 0));
  // The limit is the full distance between the two positions; the bullet's radius of 0.5 is not
  // taken off.
  EXPECT_FLOAT_EQ(b.actor.move.distLimit, 3);
  EXPECT_NE(b.tags & FlagValue(config::BulletTag::NoHit), 0) << "passes through units on the way";

  // The enemy is marked Dead but not removed, so its id still resolves and the run meets a dead
  // target rather than a missing one.
  w.GetActor(enemy).status.Add(config::StatusTag::Dead, 1);
  SteeringRun(*run, uid);
  EXPECT_EQ(b.trace.target, 0);
  EXPECT_GE(b.actor.status.Get(config::StatusTag::Dead), 1) << "dies with its target";
}

TEST(BulletSteeringTasksTest, AnotherIdKindOrAStaleSlotChangesNothing) {
  // The duration of 1 differs from the untouched value of 0, so a write to the wrong bullet would
  // show.
  auto run = SteeringTask("SetBulletBoomerang", {{"inLineDura", 1}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  UID first;
  SteeringBullet(w, first, {0, 0, 0}, 1);
  const UID enemy = AddUnit(w, IDType::Enemy, 1);
  UID second;
  SteeringBullet(w, second, {0, 0, 0}, 1);
  RemoveUnit(w, first);  // the second bullet moves into slot 0
  SteeringRun(*run, first);
  SteeringRun(*run, enemy);
  // The id of the removed bullet points at slot 0, which the second bullet now holds. Using the
  // slot without comparing the id would have written 1 here.
  EXPECT_FLOAT_EQ(tasks::TaskBullet(w, second)->boomerang.lineDuration, 0);
}

}  // namespace
}  // namespace battle
