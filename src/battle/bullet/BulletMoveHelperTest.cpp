/*
 * Checks both steering behaviours on hand-built bullets, with time passed in directly instead of
 * running a battle. The arc cases read the heading, distance limit and death status after single
 * steps, while the boomerang case feeds one bullet a rising series of times, because its state
 * carries over from step to step.
 */
#include "battle/bullet/BulletMoveHelper.h"

#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/testing/BulletTestKit.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

// The huge distLimit serves as a marker: a step that leaves it at 1e30 did not take the straight
// approach.
BulletEntity MoveTestBullet(platform::Vector3 pos, platform::Vector3 dir) {
  BulletEntity b;
  b.uid = UID(IDType::HeroBullet, 0, 1, 0);
  b.actor.body.pos = pos;
  b.actor.move.dir = dir;
  b.actor.move.distLimit = 1e30f;
  return b;
}

TEST(BulletArcTest, SteersAtTheUnitOrThePointAndDiesOnArrival) {
  testkit::BulletTestBed bed;
  BattleWorld& w = bed.World();
  float dt = 0.02f;

  // No target and a zero point: nothing changes.
  BulletEntity idle = MoveTestBullet({0, 0, 0}, {1, 0, 0});
  float t = 1;
  BulletMoveHelper::Update(w, idle, idle.arc, t, dt);
  EXPECT_FLOAT_EQ(idle.actor.move.dir.x, 1);

  struct Case {
    const char* name;
    float coef;
    float time;
    platform::Vector3 expectDir;
  };
  // From heading +x at (0, 0) toward the point (0, 10): half way after coef/2, fully after coef.
  const float h = 0.70710677f;
  // Half: 1 / 2 gives k = 0.5, the blend (0.5, 0.5) is normalised to (h, h). The quotient 1 / -1
  // is clamped to 0, so that heading stays put.
  for (const Case& c : {Case{"no time", 1, 0, {1, 0, 0}}, Case{"half", 2, 1, {h, h, 0}}, Case{"full", 1, 3, {0, 1, 0}},
                        Case{"coef 0", 0, 0.01f, {0, 1, 0}}, Case{"negative quotient", -1, 1, {1, 0, 0}}}) {
    BulletEntity b = MoveTestBullet({0, 0, 0}, {1, 0, 0});
    b.arc.targetPos = {0, 10, 0};
    b.arc.dir = {1, 0, 0};
    b.arc.coef = c.coef;
    float time = c.time;
    BulletMoveHelper::Update(w, b, b.arc, time, dt);
    EXPECT_NEAR(b.actor.move.dir.x, c.expectDir.x, 1e-5f) << c.name;
    EXPECT_NEAR(b.actor.move.dir.y, c.expectDir.y, 1e-5f) << c.name;
    EXPECT_FLOAT_EQ(b.actor.move.distLimit, 1e30f) << c.name;
  }

  // A target unit wins over the point; once it is gone the point is used.
  const UID enemy = testkit::AddUnit(w, IDType::Enemy, 9000);
  // Placed opposite to the old heading and away from the point, so the result shows which aim was
  // used.
  w.GetActor(enemy).body.pos = {-10, 0, 0};
  BulletEntity b = MoveTestBullet({0, 0, 0}, {1, 0, 0});
  b.arc.target = enemy;
  b.arc.targetPos = {0, 10, 0};
  t = 5;
  BulletMoveHelper::Update(w, b, b.arc, t, dt);
  EXPECT_NEAR(b.actor.move.dir.x, -1, 1e-5f);
  testkit::RemoveUnit(w, enemy);
  BulletMoveHelper::Update(w, b, b.arc, t, dt);
  EXPECT_NEAR(b.actor.move.dir.y, 1, 1e-5f);

  // Within max(lineDist, 0.5) it heads straight at the point and cannot pass it.
  BulletEntity close = MoveTestBullet({0, 9.6f, 0}, {1, 0, 0});
  close.arc.targetPos = {0, 10, 0};
  // The gap is 0.4, beyond lineDist but inside the 0.5 minimum, so this passes only if the minimum
  // applies.
  close.arc.lineDist = 0.2f;
  // At time 0 the gradual turn would not move the heading, so the straight approach must ignore
  // time.
  t = 0;
  BulletMoveHelper::Update(w, close, close.arc, t, dt);
  EXPECT_NEAR(close.actor.move.dir.y, 1, 1e-5f);
  EXPECT_NEAR(close.actor.move.distLimit, 0.4f, 1e-5f);
  EXPECT_FALSE(close.actor.status.IsDead());

  // arriveDead: strictly within 0.2 kills and ends the arc.
  for (float gap : {0.25f, 0.1f}) {
    BulletEntity a = MoveTestBullet({0, 10 - gap, 0}, {0, 1, 0});
    a.arc.targetPos = {0, 10, 0};
    a.arc.arriveDead = true;
    BulletMoveHelper::Update(w, a, a.arc, t, dt);
    EXPECT_EQ(a.actor.status.IsDead(), gap < 0.2f) << gap;
    // Reset zeroes the target point yet leaves arriveDead set, which the next check confirms.
    EXPECT_EQ(a.arc.targetPos.y, gap < 0.2f ? 0.0f : 10.0f) << gap;
    EXPECT_TRUE(a.arc.arriveDead);
  }
}

TEST(BulletBoomerangTest, FliesOutStaysAndTurnsHomeOnTime) {
  BulletEntity b = MoveTestBullet({0, 0, 0}, {0, 1, 0});
  b.caster = 0x10000001;
  b.timeIntv = 0.3f;
  b.actor.move.speed = 8;
  b.boomerang.lineDuration = 1;
  b.boomerang.stayTime = 0.5f;
  b.boomerang.acceSpeed = 4;
  struct Step {
    float time;
    std::int32_t state;
  };
  // Both limits are strict: exactly 1.0 stays in state 0 and exactly 1.5 in state 1. The last step
  // shows that state 2 is final.
  for (const Step& s : {Step{1.0f, 0}, Step{1.01f, 1}, Step{1.5f, 1}, Step{1.51f, 2}, Step{9, 2}}) {
    float time = s.time;
    BulletMoveHelper::Update(b, b.boomerang, time);
    EXPECT_EQ(b.boomerang.state, s.state) << s.time;
    if (s.time == 1.01f) {
      EXPECT_FLOAT_EQ(b.actor.move.dir.y, 0);
      EXPECT_FLOAT_EQ(b.actor.move.acceleration, 4);
    }
  }
  EXPECT_EQ(b.actor.moveTo.method, MoveToMethod::Target);
  EXPECT_TRUE(b.actor.moveTo.arriveDead);
  EXPECT_EQ(b.actor.moveTo.target, 0x10000001);
  EXPECT_FLOAT_EQ(b.timeIntv, 0);
  EXPECT_FLOAT_EQ(b.actor.move.speed, 0);

  // A default boomerang has no lineDuration, so even a late time changes nothing.
  BulletEntity off = MoveTestBullet({0, 0, 0}, {0, 1, 0});
  float time = 5;
  BulletMoveHelper::Update(off, off.boomerang, time);
  EXPECT_EQ(off.boomerang.state, 0);
  EXPECT_FLOAT_EQ(off.actor.move.dir.y, 1);
}

}  // namespace
}  // namespace battle
