/*
 * Moves battle units one step at a time. The steering rules (SteerMoveTo, MoveAroundStep,
 * TraceStep) write move.dir and move.distLimit, some of them move.speed too, and leave the
 * position alone; Forward then turns that record into a position change, so steering has to come
 * first. Pushes, following and facing bypass the move record and write body.pos or body.rotation
 * directly. What must last between steps is kept in the records passed in, and the private step
 * functions rely on the header's inline tests to rule out unset records.
 */
#include "battle/units/MoveHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/buff/BuffHelper.h"
#include "battle/bullet/MathHelper.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/Processes.h"

namespace battle {

namespace detail_MoveHelper {
constexpr float kRad2Deg = 57.29578f;
constexpr float kDeg2Rad = 0.017453292f;

void Kill(Actor& actor) { actor.status.Add(config::StatusTag::Dead, 1); }
}  // namespace detail_MoveHelper

void MoveHelper::Forward(float deltaTime, Body& body, const Move& move, float rotation) {
  Forward(deltaTime, body, move);
  if (rotation == 0) return;
  // A less-than test lets -9999 select facing without an exact float match.
  if (rotation < kFaceMovement) {
    body.rotation = GetRotation(move.dir);
  } else {
    // Positive values turn clockwise: 90 over a step of 0.02 takes 1.8 degrees off.
    body.rotation -= deltaTime * rotation;
  }
}

void MoveHelper::Accelerate(float deltaTime, Move& move) {
  if (move.acceleration != 0) move.speed += move.acceleration * deltaTime;
}

void MoveHelper::SetRotationByDir(Body& body, const Move& move) {
  // GetRotation answers 0 for a zero vector, so without this test a standing unit would snap to
  // face +x.
  if (move.dir.x == 0 && move.dir.y == 0) return;
  body.rotation = GetRotation(move.dir);
}

float MoveHelper::GetRotation(platform::Vector3 dir) {
  const float len = dir.Magnitude();
  if (len < 1e-15f) return 0;
  // Rounding can carry the quotient just past 1, where acos gives NaN.
  const float cosine = std::clamp(dir.x / len, -1.0f, 1.0f);
  const float angle = std::acos(cosine) * detail_MoveHelper::kRad2Deg;
  // acos covers only 0 to 180, so the sign of y picks the half plane: (0, -1) has cosine 0, angle
  // 90, result -90.
  return dir.y < 0 ? -angle : angle;
}

platform::Vector2 MoveHelper::RandomDir(BattleWorld& world, platform::Vector2 dir, float maxAngle) {
  return MathHelper::RandomDir(dir, maxAngle, world.EngineRandom());
}

platform::Vector3 MoveHelper::GetDirection(float angle) {
  const float a = angle * detail_MoveHelper::kDeg2Rad;
  return {std::cos(a), std::sin(a), 0};
}

// Measures clockwise from +y, where GetDirection measures counter-clockwise from +x: 90 gives (1,
// 0) here and (0, 1) there.
platform::Vector3 MoveHelper::GetDirection2(float angle) {
  const float a = angle * detail_MoveHelper::kDeg2Rad;
  return {std::sin(a), std::cos(a), 0};
}

// The size is a full extent centred on the origin: 20 allows -10 to 10, 0 pins the axis to 0, and
// a negative size leaves that axis unbounded.
void MoveHelper::ClampRange(platform::Vector3& pos, platform::Vector2 size) {
  if (size.x >= 0) pos.x = std::clamp(pos.x, -size.x / 2, size.x / 2);
  if (size.y >= 0) pos.y = std::clamp(pos.y, -size.y / 2, size.y / 2);
}

// The lower priority number wins, and an equal one replaces the running push along with whatever
// distance it had left.
void MoveHelper::SetPush(Actor& actor, std::int32_t id, platform::Vector3 dir, float distance, float time, std::int32_t flag,
                         std::int32_t priority) {
  // A time of 0 would give an infinite speed; such a push is no push.
  if (distance <= 0 || time <= 0 || actor.push.priority < priority) return;
  Push& p = actor.push;
  p.id = id;
  p.needHandle = true;
  // A speed falling linearly to 0 covers half of speed * time, hence the factor 2: distance 3 in
  // 0.5 starts at 12 and loses 24 per second.
  p.speed = 2 * distance / time;
  p.deceleration = p.speed / time;
  p.flag = flag;
  p.dir = dir;
  p.priority = priority;
}

bool MoveHelper::PushStep(BattleWorld& world, float deltaTime, Actor& actor) {
  Push& p = actor.push;
  if (p.needHandle) {
    BuffHelper::ProcessBuffPush(actor);
    p.needHandle = false;
    // UpdatePush tested the speed before the buffs ran, so it is tested again here; a push without
    // speed ends before moving the unit.
    if (p.speed <= 0) {
      ActorHelper::RefreshAttributes(world, actor, static_cast<std::int32_t>(AttributeType::Speed));
      return false;
    }
  }
  const float next = p.speed - p.deceleration * deltaTime;
  // The step that runs the speed out would, with a negative end speed, pull the
  // unit back toward where the push came from: the mean speed stops at 0.
  p.lastSpeed = (p.speed + std::max(next, 0.0f)) / 2;
  actor.body.pos += p.dir * (p.lastSpeed * deltaTime);
  // Stored without the clamp: zero or less is what makes UpdatePush refuse the next step, so the
  // refresh below runs once as the push runs out.
  p.speed = next;
  if (next <= 0) ActorHelper::RefreshAttributes(world, actor, static_cast<std::int32_t>(AttributeType::Speed));
  return true;
}

void MoveHelper::SetCheckObs(Actor& actor, std::int32_t id, std::int32_t flag) {
  actor.checkObstacle.id = id;
  actor.checkObstacle.flag = flag;
}

bool MoveHelper::IsAlive(const Actor& actor) { return !ActorHelper::IsNull(actor) && !actor.status.IsDead(); }

bool MoveHelper::SteerMoveTo(BattleWorld& world, Actor& actor, MoveTo& comp) {
  platform::Vector3 goal;
  if (comp.method == MoveToMethod::Pos) {
    goal = comp.pos;
  } else if (comp.method == MoveToMethod::Target) {
    if (comp.target < 1) return false;
    const Actor& target = world.GetActor(comp.target);
    if (!IsAlive(target)) return false;
    goal = target.body.pos;
  }
  const platform::Vector3 d = goal - actor.body.pos;
  const float len = d.Magnitude();
  // Arrival leaves the unit where it is, up to 0.1 short of the goal, and also keeps the division
  // by len below away from zero. Once arrive is set, SetMoveTo refuses further steering until it
  // is cleared.
  if (len < 0.1f) {
    comp.arrive = true;
    if (comp.arriveDead) {
      detail_MoveHelper::Kill(actor);
    } else if (comp.arriveFollow) {
      actor.follow.targetUID = comp.target;
      actor.follow.followDeath = false;
    }
    return false;
  }
  comp.arrive = false;
  actor.move.dir = d / len;
  // Caps the coming Forward step at the goal, so a fast unit lands on it instead of overshooting.
  actor.move.distLimit = len;
  // Written on each steering call, so acceleration builds up across steps only when comp.speed is
  // not positive.
  if (comp.speed > 0) actor.move.speed = comp.speed;
  return true;
}

bool MoveHelper::MoveToStep(BattleWorld& world, Actor& actor, float deltaTime) {
  if (!SetMoveTo(world, actor, actor.moveTo)) return false;
  Forward(deltaTime, actor.body, actor.move);
  Accelerate(deltaTime, actor.move);
  return true;
}

bool MoveHelper::FollowStatusStep(BattleWorld& world, Actor& actor, FollowStatus& comp) {
  if (IsAlive(world.GetActor(comp.targetUID))) return false;
  if ((comp.status & 1) != 0) detail_MoveHelper::Kill(actor);
  // Clearing the uid makes SetFollowStatus report the death once.
  comp.targetUID = 0;
  return true;
}

bool MoveHelper::FollowStep(BattleWorld& world, Actor& actor, Follow& follow) {
  const Actor& target = world.GetActor(follow.targetUID);
  if (IsAlive(target)) {
    actor.body.pos = target.body.pos;
  } else if (follow.followDeath) {
    detail_MoveHelper::Kill(actor);
  }
  return true;
}

bool MoveHelper::RedirectStep(BattleWorld& world, Actor& actor, Redirect& comp) {
  const Actor& target = world.GetActor(comp.targetUID);
  if (IsAlive(target)) {
    platform::Vector3 d = target.body.pos - actor.body.pos;
    const float len = d.Magnitude();
    d = len > 1e-5f ? d / len : platform::Vector3::Zero();
    // The offset makes 0 mean a target straight above: GetRotation gives 90 there, and a target
    // toward +x gives -90.
    actor.body.rotation = GetRotation(d) - 90;
  }
  return true;
}

platform::Vector3 MoveHelper::RotateTowards(platform::Vector3 current, platform::Vector3 target, float maxRadians,
                                            float maxMagnitudeDelta) {
  const float curLen = current.Magnitude();
  const float tgtLen = target.Magnitude();
  if (curLen < 1e-6f || tgtLen < 1e-6f) {
    // No direction to turn: move straight toward the target by at most the length step.
    const platform::Vector3 d = target - current;
    const float dl = d.Magnitude();
    return dl <= maxMagnitudeDelta || dl == 0 ? target : current + d / dl * maxMagnitudeDelta;
  }
  const platform::Vector3 from = current / curLen;
  const platform::Vector3 to = target / tgtLen;
  const float dot = std::clamp(platform::Vector3::Dot(from, to), -1.0f, 1.0f);
  const float angle = std::acos(dot);
  // A target within reach is taken exactly, so the turn never overshoots.
  platform::Vector3 dir = to;
  if (angle > maxRadians && angle > 1e-6f) {
    // Rodrigues rotation of `from` about the normal of the two directions.
    platform::Vector3 axis = platform::Vector3::Cross(from, to);
    float axisLen = axis.Magnitude();
    // Parallel or opposite vectors have no usable cross product; the z axis keeps a half turn
    // inside the battle plane.
    if (axisLen < 1e-6f) {
      axis = platform::Vector3(0, 0, 1);
      axisLen = 1;
    }
    axis = axis / axisLen;
    const float c = std::cos(maxRadians);
    const float s = std::sin(maxRadians);
    dir = from * c + platform::Vector3::Cross(axis, from) * s + axis * (platform::Vector3::Dot(axis, from) * (1 - c));
  }
  const float delta = tgtLen - curLen;
  const float len = curLen + std::clamp(delta, -maxMagnitudeDelta, maxMagnitudeDelta);
  return dir * len;
}

// Takes the unit's bearing from the centre, turns it clockwise by speed * deltaTime radians and
// steers to that point on the circle, which also draws in a unit that is off the radius. With
// radius 2, speed 1 and a step of 0.02 the point shifts by about 0.04.
bool MoveHelper::MoveAroundStep(BattleWorld& world, Actor& actor, MoveAround& comp, float deltaTime) {
  const Actor& target = world.GetActor(comp.target);
  if (!IsAlive(target)) return false;
  const platform::Vector3 c = target.body.pos + comp.offset;
  platform::Vector3 u = actor.body.pos - c;
  const float ul = u.Magnitude();
  u = ul > 1e-5f ? u / ul : platform::Vector3::Zero();
  const platform::Vector3 v = u * comp.radius;
  // A quarter turn clockwise in the plane: (x, y) becomes (y, -x).
  const platform::Vector3 quarter(v.y, -v.x, v.z);
  const platform::Vector3 w = RotateTowards(v, quarter, comp.speed * deltaTime, comp.speed * deltaTime);
  const platform::Vector3 d = c + w - actor.body.pos;
  const float dist = d.Magnitude();
  if (dist <= 1e-6f || deltaTime <= 0) {
    // On the centre or already on the next point: the unit stays where it is.
    actor.move.distLimit = 0;
    return true;
  }
  actor.move.dir = d / dist;
  actor.move.distLimit = dist;
  // Speed and limit are chosen so that one Forward call with the same deltaTime ends on the point.
  actor.move.speed = dist / deltaTime;
  return true;
}

bool MoveHelper::TraceStep(BattleWorld& world, BulletEntity& bullet, Trace& comp) {
  const Actor& target = world.GetActor(comp.target);
  if (!IsAlive(target)) {
    if (comp.followDeath) detail_MoveHelper::Kill(bullet.actor);
    // Later SetBulletTrace calls then stop at their first test.
    comp.target = 0;
    return false;
  }
  const platform::Vector3 d = target.body.pos - bullet.actor.body.pos;
  const float dist = d.Magnitude();
  bullet.actor.move.dir = dist > 1e-5f ? d / dist : platform::Vector3::Zero();
  bullet.actor.move.distLimit = dist;
  if (comp.skipHit) {
    // Only the bullet's own radius counts here, not the target's.
    if (dist > bullet.actor.body.radius) {
      bullet.tags |= FlagValue(config::BulletTag::NoHit);
    } else if (HasFlag(bullet.tags, config::BulletTag::NoHit)) {
      // Only the frame that lifts the tag restarts the hit countdown: a bullet that stays on its
      // target keeps its interval and hits once per interval, not every frame.
      bullet.tags &= ~FlagValue(config::BulletTag::NoHit);
      bullet.timeIntv = 0;
    }
  }
  return true;
}

}  // namespace battle
