/*
 * Runs enemies, obstacles and bullets through fixed steps in a small battle world and checks where
 * they end up and what gets recorded. Most cases place units with the fixture's helpers, set a
 * push or a check on the actor, then step EnemyMoveSystem2; the move-to and tracing cases call
 * MoveHelper directly, without the system. Table rows have to be added before the world is built,
 * and units are created after it, so cases that rebuild the world create their units again. The
 * final test is plain vector arithmetic and needs no world.
 */
#include <gtest/gtest.h>

#include "battle/core/ActorHelper.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/EnemyMoveSystem2.h"
#include "battle/units/MoveHelper.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/testing/UnitTestKit.h"

namespace battle {
namespace {

using testkit::BattleHarness;

class MovementTest : public ::testing::Test {
 protected:
  MovementTest() {
    builder_.Tables().Add(testkit::EnemyRow(9001, 100, 2));
    builder_.Tables().Add(testkit::EnemyRow(9002, 100, 0));
    h_ = builder_.Build();
  }

  // Returns a reference into the current world's enemy list, so it has to be taken after the last
  // Build. With the default direction a 9001 enemy walks straight down, toward smaller y.
  NpcEntity& Enemy(std::int32_t npcId, platform::Vector3 pos, platform::Vector3 dir = {}) {
    const UID slot = NpcHelper::CreateNpc(*h_.world, npcId, pos, dir, 0);
    return h_.world->enemyList.Ref(slot.value);
  }

  // An obstacle is a hero bullet carrying an obstacle tag. The tag goes into the bullet's own
  // tags; the Air mark that the flyer test needs sits in actor.tags instead.
  BulletEntity& Obstacle(platform::Vector3 pos, float radius, std::int32_t tags = FlagValue(config::BulletTag::Obstacle)) {
    const UID uid = testkit::AddUnit(*h_.world, IDType::HeroBullet, 1);
    BulletEntity& b = h_.world->GetBullet(uid);
    b.tags = tags;
    b.actor.body.pos = pos;
    b.actor.body.radius = radius;
    b.actor.body.scale = 1;
    return b;
  }

  void Steps(EnemyMoveSystem2& system, int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) system.OnFixedUpdate(dt);
  }

  // Declared before h_, so it is constructed first and destroyed last.
  testkit::BattleWorldBuilder builder_ = testkit::UnitBuilder();
  BattleHarness h_;
};

TEST_F(MovementTest, StraightWalkStopsExactlyOnTheWallLine) {
  // The wall stands at y = -15 and DefaultPlayerHalfHeight is 0.
  NpcEntity& e = Enemy(9001, {1, -10, 0});
  EnemyMoveSystem2 system(*h_.world);
  // Five units at 0.04 a step take 125 steps. After 124 the enemy is near -14.96, and the two
  // further steps leave room for rounding in the summed positions.
  Steps(system, 124);
  EXPECT_GT(e.actor.body.pos.y, -15.0f);
  Steps(system, 2);
  EXPECT_FLOAT_EQ(e.actor.body.pos.y, -15.0f);
  EXPECT_FLOAT_EQ(e.actor.body.pos.x, 1.0f);
  // Reaching the line and standing still are separate: the direction is checked one step after the
  // arrival.
  Steps(system, 1);
  EXPECT_TRUE(e.actor.move.dir == platform::Vector3::Zero());
  EXPECT_FLOAT_EQ(e.actor.body.pos.y, -15.0f);
}

TEST_F(MovementTest, DiagonalWalkBouncesOffTheFieldSide) {
  // A full step to the right would reach 9.99 + 0.024 = 10.014. The x part flips before the step
  // is made, so the enemy ends at 9.966 instead.
  NpcEntity& e = Enemy(9001, {9.99f, 0, 0}, {0.6f, -0.8f, 0});
  EnemyMoveSystem2 system(*h_.world);
  Steps(system, 1);
  EXPECT_FLOAT_EQ(e.moveDir.x, -0.6f);
  EXPECT_FLOAT_EQ(e.moveDir.y, -0.8f);
  EXPECT_NEAR(e.actor.body.pos.x, 9.99f - 0.6f * 2 * 0.02f, 1e-5);
  EXPECT_NEAR(e.actor.body.pos.y, -0.8f * 2 * 0.02f, 1e-5);
}

TEST_F(MovementTest, BlockedEnemySideStepsTowardTheMiddleKeepsItsSideFlipsAndStops) {
  // At x = 3 the middle of the field lies to the left, which avoidObsOfHorizontal stores as -1.
  // Each side step is a whole 0.04 in x with no progress in y.
  NpcEntity& e = Enemy(9001, {3, 0, 0});
  Obstacle({3, -1, 0}, 0.5f);
  EnemyMoveSystem2 system(*h_.world);
  Steps(system, 1);
  EXPECT_EQ(e.actor.body.avoidObsOfHorizontal, -1);
  EXPECT_NEAR(e.actor.body.pos.x, 2.96f, 1e-5);
  EXPECT_FLOAT_EQ(e.actor.body.pos.y, 0.0f);
  Steps(system, 1);
  EXPECT_NEAR(e.actor.body.pos.x, 2.92f, 1e-5);

  // The left side is blocked too: the enemy turns right and keeps that side.
  Obstacle({1.95f, 0, 0}, 0.5f);
  Steps(system, 1);
  EXPECT_EQ(e.actor.body.avoidObsOfHorizontal, 1);
  EXPECT_NEAR(e.actor.body.pos.x, 2.96f, 1e-5);

  // Both sides blocked: it waits.
  Obstacle({4.0f, 0, 0}, 0.5f);
  Steps(system, 1);
  EXPECT_NEAR(e.actor.body.pos.x, 2.96f, 1e-5);
  EXPECT_TRUE(e.actor.move.dir == platform::Vector3::Zero());
}

TEST_F(MovementTest, ObstacleRulesForFlyersAndObstaclesBehind) {
  builder_.Tables().Add([] {
    config::Npc row = testkit::EnemyRow(9003, 100, 2);
    row.TagList.push_back(config::UnitTag::Air);
    return row;
  }());
  // The new row reaches the world only through a rebuild, which also replaces the world made by
  // the constructor.
  h_ = builder_.Build();
  // Same layout as the blocked walker in the test above, so only the Air tag can explain why this
  // unit keeps going down.
  NpcEntity& flyer = Enemy(9003, {3, 0, 0});
  NpcEntity& walker = Enemy(9001, {-3, 0, 0});
  Obstacle({3, -1, 0}, 0.5f);
  // Behind the walker (greater y): never blocks.
  Obstacle({-3, 0.5f, 0}, 0.5f);
  EnemyMoveSystem2 system(*h_.world);
  Steps(system, 1);
  EXPECT_FLOAT_EQ(flyer.actor.body.pos.x, 3.0f);
  EXPECT_LT(flyer.actor.body.pos.y, 0.0f);
  EXPECT_FLOAT_EQ(walker.actor.body.pos.x, -3.0f);
  EXPECT_LT(walker.actor.body.pos.y, 0.0f);

  // A flying obstacle blocks the flyer.
  Obstacle({3, -1.0f, 0}, 0.5f, FlagValue(config::BulletTag::Obstacle));
  // Obstacle appends its bullet, so the last list entry is the one just made.
  h_.world->heroBulletList.Ref(h_.world->heroBulletList.Count() - 1).actor.tags = FlagValue(config::UnitTag::Air);
  Steps(system, 1);
  // Either side will do here: being forced to pick one shows that the obstacle was seen.
  EXPECT_NE(flyer.actor.body.avoidObsOfHorizontal, 0);
}

TEST_F(MovementTest, EnclosingCirclesHoldWalkersInsideTheirEdge) {
  builder_.Tables().Add([] {
    config::Npc row = testkit::EnemyRow(9003, 100, 2);
    row.TagList.push_back(config::UnitTag::Air);
    return row;
  }());
  struct Case {
    const char* name;
    std::int32_t npcId;
    float startY;
    bool canOverObs;
    // Whether the step is made, and whether the circle is recorded as the obstacle met.
    bool moves;
    bool recorded;
  };
  // A circle of radius 1 around the origin; a step is 2 x 0.02 = 0.04 down.
  const Case cases[] = {
      {"step stays inside", 9001, -0.5f, false, true, false},
      {"step would leave: held", 9001, -0.98f, false, false, true},
      {"allowed over obstacles", 9001, -0.98f, true, true, false},
      {"a flyer passes a ground circle", 9003, -0.98f, false, true, false},
      {"outside: not held", 9001, -1.5f, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per case keeps earlier circles and enemies from affecting the next one.
    h_ = builder_.Build();
    NpcEntity& e = Enemy(c.npcId, {0, c.startY, 0});
    if (c.canOverObs) e.actor.status.Add(config::StatusTag::CanOverObs, 1);
    // The id given here is the one copied into checkObstacleResult when the circle holds the unit;
    // 0 there means nothing was recorded.
    MoveHelper::SetCheckObs(e.actor, 4, FlagValue(CheckObsFlag::CheckObs));
    Obstacle({0, 0, 0}, 1, FlagValue(config::BulletTag::ObstacleCircle));
    EnemyMoveSystem2 system(*h_.world);
    // From -0.98 the step would end at -1.02, just past the edge, while from -0.5 it ends at
    // -0.54, well inside. At -1.5 the walker starts outside and the circle has no hold on it.
    Steps(system, 1);
    EXPECT_NEAR(e.actor.body.pos.y, c.moves ? c.startY - 0.04f : c.startY, 1e-5);
    EXPECT_FLOAT_EQ(e.actor.body.pos.x, 0.0f);
    EXPECT_EQ(e.actor.checkObstacleResult.id, c.recorded ? 4 : 0);
    if (!c.moves) {
      EXPECT_TRUE(e.actor.move.dir == platform::Vector3::Zero());
    }
  }
}

TEST_F(MovementTest, PushCoversItsDistanceWhileSlowingDown) {
  NpcEntity& e = Enemy(9002, {0, 0, 0});
  MoveHelper::SetPush(e.actor, 7, {0, 1, 0}, 3, 0.5f, 0, 0);
  EXPECT_FLOAT_EQ(e.actor.push.speed, 12);
  EXPECT_FLOAT_EQ(e.actor.push.deceleration, 24);
  EnemyMoveSystem2 system(*h_.world);
  // 25 steps of 0.02 are exactly the 0.5 seconds of the push, and a mean speed of 6 over that time
  // gives the 3 units.
  Steps(system, 25);
  EXPECT_NEAR(e.actor.body.pos.y, 3.0f, 1e-4);
  // Rounding may leave the speed a hair above or below 0, so the test allows for both.
  EXPECT_LE(e.actor.push.speed, 1e-4f);
  Steps(system, 5);
  EXPECT_NEAR(e.actor.body.pos.y, 3.0f, 1e-4) << "the last step never pulls the unit back";

  // A speed that runs out in the middle of a step: no recoil either.
  MoveHelper::SetPush(e.actor, 8, {0, 1, 0}, 1, 0.45f, 0, 0);
  float last = e.actor.body.pos.y;
  for (int i = 0; i < 30; ++i) {
    system.OnFixedUpdate(0.02f);
    EXPECT_GE(e.actor.body.pos.y, last);
    last = e.actor.body.pos.y;
  }
}

TEST_F(MovementTest, PushPriorityIsKeptUntilAStopResetsIt) {
  NpcEntity& e = Enemy(9002, {0, 2, 0});
  Obstacle({0, 0.5f, 0}, 0.5f);
  MoveHelper::SetPush(e.actor, 1, {0, 1, 0}, 0, 0.5f, 0, 0);
  EXPECT_EQ(e.actor.push.id, 0) << "a push of no distance is refused";
  // Below the initial priority of 0, so it is accepted and from then on shuts out pushes of
  // priority 0.
  MoveHelper::SetPush(e.actor, 1, {0, -1, 0}, 1, 0.5f, 0, -1);
  EXPECT_EQ(e.actor.push.id, 1);
  MoveHelper::SetPush(e.actor, 2, {0, -1, 0}, 1, 0.5f, 0, 0);
  EXPECT_EQ(e.actor.push.id, 1) << "a higher priority number is refused";
  EnemyMoveSystem2 system(*h_.world);
  // 30 steps are 0.6 seconds, longer than the 0.5 the push lasts.
  Steps(system, 30);
  MoveHelper::SetPush(e.actor, 3, {0, -1, 0}, 1, 0.5f, 0, 0);
  EXPECT_EQ(e.actor.push.id, 1) << "a push that ran out keeps its priority";

  // A push stopped by an obstacle resets the priority.
  MoveHelper::SetPush(e.actor, 4, {0, -1, 0}, 3, 0.5f, FlagValue(PushFlag::CheckObsThenStop), -1);
  Steps(system, 30);
  EXPECT_EQ(e.actor.push.priority, 0);
  MoveHelper::SetPush(e.actor, 5, {0, -1, 0}, 1, 0.5f, 0, 0);
  EXPECT_EQ(e.actor.push.id, 5);
}

TEST_F(MovementTest, PushFlagsDecideWhatStopsIt) {
  struct Case {
    const char* name;
    PushFlag flag;
    float startY;
    // Where the push ends, and whether an obstacle or the wall was recorded.
    float endYMin;
    float endYMax;
    bool recorded;
  };
  // Unhindered, 3 units down from 2 end at -1. The stopping case gets a range because the push
  // advances in steps of up to about 0.235 and halts somewhere short of contact at 1.5.
  const Case cases[] = {
      // Stops before the obstacle at y = 0.5 (radius 0.5 each).
      {"CheckObsThenStop", PushFlag::CheckObsThenStop, 2.0f, 1.5f, 1.8f, false},
      // Recorded and pushed through.
      {"PostHitObsEventOnly", PushFlag::PostHitObsEventOnly, 2.0f, -1.01f, -0.99f, true},
      // Not checked at all.
      {"None", PushFlag::None, 2.0f, -1.01f, -0.99f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h_ = builder_.Build();
    NpcEntity& e = Enemy(9002, {0, c.startY, 0});
    // The uid is kept as a plain number because pushResult.obsUIDs stores plain numbers.
    const std::int32_t obstacle = Obstacle({0, 0.5f, 0}, 0.5f).uid.value;
    MoveHelper::SetPush(e.actor, 9, {0, -1, 0}, 3, 0.5f, FlagValue(c.flag), 0);
    EnemyMoveSystem2 system(*h_.world);
    Steps(system, 30);
    EXPECT_GE(e.actor.body.pos.y, c.endYMin);
    EXPECT_LE(e.actor.body.pos.y, c.endYMax);
    // pushResult takes the push's id only when something was recorded, so comparing it with 9
    // tells the cases apart.
    EXPECT_EQ(e.actor.pushResult.id == 9, c.recorded);
    if (c.recorded) {
      EXPECT_EQ(e.actor.pushResult.obsUIDs, std::vector<std::int32_t>{obstacle});
    }
  }
}

// A push records each obstacle it runs into once. The obstacle moving up the bullet list while the
// push goes through it (an earlier bullet ended) changes its uid's slot, not the obstacle.
TEST_F(MovementTest, APushRecordsAnObstacleOnceWhenItMovesUpTheBulletList) {
  NpcEntity& e = Enemy(9002, {0, 2.0f, 0});
  // Created first so that it sits ahead of the obstacle in the bullet list, and parked at (9, 9),
  // away from the push. Removing it later is what shifts the obstacle.
  const UID earlier = testkit::AddUnit(*h_.world, IDType::HeroBullet, 1);
  h_.world->GetBullet(earlier).actor.body.pos = {9, 9, 0};
  const UID obstacle = Obstacle({0, 0.5f, 0}, 0.5f).uid;
  MoveHelper::SetPush(e.actor, 9, {0, -1, 0}, 3, 0.5f, FlagValue(PushFlag::PostHitObsEventOnly), 0);
  EnemyMoveSystem2 system(*h_.world);
  // Stops at the first recorded contact, so the removal below happens while the push is still
  // passing through the obstacle; the bound of 30 keeps a missed contact from looping forever.
  for (int frame = 0; frame < 30 && e.actor.pushResult.obsUIDs.empty(); ++frame) Steps(system, 1);
  ASSERT_EQ(e.actor.pushResult.obsUIDs.size(), 1u) << "the push had to reach the obstacle";
  testkit::RemoveUnit(*h_.world, earlier);
  ASSERT_NE(h_.world->GetBullet(obstacle).uid, obstacle) << "the obstacle had to move for the test to mean anything";
  Steps(system, 30);
  ASSERT_EQ(e.actor.pushResult.obsUIDs.size(), 1u);
  // The recorded uid and the obstacle's current one may differ in slot, so they are matched by
  // IsActorEqual and not as raw numbers.
  EXPECT_TRUE(ActorHelper::IsActorEqual(e.actor.pushResult.obsUIDs[0], obstacle));
}

TEST_F(MovementTest, AnyCheckedPushStopsAtTheWall) {
  NpcEntity& e = Enemy(9002, {0, -13, 0});
  // This flag lets a push go through obstacles, yet the wall still ends it: 3 units down from -13
  // would reach -16, past the wall at -15.
  MoveHelper::SetPush(e.actor, 9, {0, -1, 0}, 3, 0.5f, FlagValue(PushFlag::PostHitObsEventOnly), 0);
  EnemyMoveSystem2 system(*h_.world);
  Steps(system, 30);
  EXPECT_GE(e.actor.body.pos.y, -15.0f);
  // Exactly 0, unlike a push that runs out, whose last speed may be slightly off. The wall is
  // recorded under the player's uid.
  EXPECT_EQ(e.actor.push.speed, 0);
  EXPECT_EQ(e.actor.pushResult.obsUIDs, std::vector<std::int32_t>{h_.world->player().uid.value});
}

TEST_F(MovementTest, MoveToArrivesWithoutMovingAndHomingBulletsSkipHits) {
  NpcEntity& e = Enemy(9002, {0, 0, 0});
  e.actor.moveTo.method = MoveToMethod::Pos;
  // 0.05 is inside the arrival distance of 0.1, so the call reports arrival and the unit is not
  // moved onto the goal.
  e.actor.moveTo.pos = {0.05f, 0, 0};
  EXPECT_FALSE(MoveHelper::SetMoveTo(*h_.world, e.actor, e.actor.moveTo));
  EXPECT_TRUE(e.actor.moveTo.arrive);
  EXPECT_FLOAT_EQ(e.actor.body.pos.x, 0.0f);

  const UID b = testkit::AddUnit(*h_.world, IDType::HeroBullet, 1);
  BulletEntity& bullet = h_.world->GetBullet(b);
  // Five units from the target with a radius of 1: out of reach, so NoHit goes on. At 0.5 below it
  // is within the radius and the tag comes off.
  bullet.actor.body.pos = {0, 5, 0};
  bullet.actor.body.radius = 1;
  bullet.trace.target = e.uid.value;
  bullet.trace.skipHit = true;
  bullet.timeIntv = 0.3f;
  EXPECT_TRUE(MoveHelper::SetBulletTrace(*h_.world, bullet, bullet.trace));
  EXPECT_TRUE(HasFlag(bullet.tags, config::BulletTag::NoHit));
  EXPECT_NEAR(bullet.actor.move.dir.y, -1.0f, 1e-6);
  bullet.actor.body.pos = {0, 0.5f, 0};
  EXPECT_TRUE(MoveHelper::SetBulletTrace(*h_.world, bullet, bullet.trace));
  EXPECT_FALSE(HasFlag(bullet.tags, config::BulletTag::NoHit));
  EXPECT_EQ(bullet.timeIntv, 0);
}

TEST_F(MovementTest, TrackingRestartsTheHitCountdownOnlyWhenItLiftsNoHit) {
  NpcEntity& e = Enemy(9002, {0, 0, 0});
  const UID b = testkit::AddUnit(*h_.world, IDType::HeroBullet, 1);
  BulletEntity& bullet = h_.world->GetBullet(b);
  bullet.actor.body.radius = 1;
  bullet.trace.target = e.uid.value;
  bullet.trace.skipHit = true;
  // Frame by frame: where the bullet is, the countdown the hit left it with before the step, and
  // what the step leaves (tag, countdown).
  struct Frame {
    float y;
    float intvBefore;
    bool noHit;
    float intvAfter;
  };
  const Frame frames[] = {
      {5.0f, 0.3f, true, 0.3f},                             // far away: tagged, countdown untouched
      {0.5f, 0.3f, false, 0.0f},                            // arrives: the tag goes and the countdown restarts
      {0.4f, 0.2f, false, 0.2f},                            // stays on the target: the running interval is kept
      {0.3f, 0.1f, false, 0.1f}, {4.0f, 0.1f, true, 0.1f},  // leaves again
      {0.2f, 0.4f, false, 0.0f},                            // comes back: restarts once more
  };
  // One bullet goes through all the frames, so the NoHit tag left by one frame is the starting
  // state of the next; only position and countdown are set anew.
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    const Frame& f = frames[i];
    bullet.actor.body.pos = {0, f.y, 0};
    bullet.timeIntv = f.intvBefore;
    EXPECT_TRUE(MoveHelper::SetBulletTrace(*h_.world, bullet, bullet.trace)) << i;
    EXPECT_EQ(HasFlag(bullet.tags, config::BulletTag::NoHit), f.noHit) << i;
    EXPECT_FLOAT_EQ(bullet.timeIntv, f.intvAfter) << i;
  }
}

TEST(MoveHelperTest, FacingAndRotateTowards) {
  EXPECT_FLOAT_EQ(MoveHelper::GetRotation({0, 1, 0}), 90);
  EXPECT_FLOAT_EQ(MoveHelper::GetRotation({0, -1, 0}), -90);
  EXPECT_FLOAT_EQ(MoveHelper::GetRotation({0, 0, 0}), 0);
  // The two directions are a quarter turn apart, about 1.57 radians, so the 0.5 limit decides the
  // result. A length step of 0 must leave the length at 1, and the negative angle shows the turn
  // takes the short way, clockwise.
  const platform::Vector3 r = MoveHelper::RotateTowards({1, 0, 0}, {0, -1, 0}, 0.5f, 0);
  EXPECT_NEAR(r.Magnitude(), 1.0f, 1e-5);
  EXPECT_NEAR(std::atan2(r.y, r.x), -0.5f, 1e-5);
}

}  // namespace
}  // namespace battle
