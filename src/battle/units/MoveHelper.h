// How battle units move: a step along the unit's direction, steering toward a
// point or a unit, following, circling, facing and homing, and pushes that
// slow down linearly to a stop. Stateless rules on records held by reference;
// the enemy walk itself is EnemyMoveSystem2.
//
//   battle::MoveHelper::SetPush(world, enemy.actor, 7, dir, 3.0f, 0.5f, 0, 0);
//   battle::MoveHelper::Forward(dt, actor.body, actor.move, -9999.0f);   // face the movement
//   if (battle::MoveHelper::SetMoveTo(world, actor, actor.moveTo)) ...
#pragma once

#include <algorithm>
#include <cstdint>

#include "battle/core/Actor.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;
struct BulletEntity;

class MoveHelper {
 public:
  // Rotation values below this face the direction of movement.
  static constexpr float kFaceMovement = -9998.999f;

  // One step along move.dir, limited by distLimit; a direction with only a z part does not move.
  // Inline: every moving unit takes it each fixed step.
  static void Forward(float deltaTime, Body& body, const Move& move) {
    if (move.speed == 0 || (move.dir.x == 0 && move.dir.y == 0)) return;
    const float step = std::min(move.distLimit, move.speed * deltaTime);
    body.pos += move.dir * step;
  }
  // The step, then the rotation rule: 0 keeps it, below kFaceMovement faces
  // the movement, anything else spins (degrees per second).
  static void Forward(float deltaTime, Body& body, const Move& move, float rotation);
  static void Accelerate(float deltaTime, Move& move);
  static void SetRotationByDir(Body& body, const Move& move);
  // The unsigned angle from +x in degrees, negated for dir.y < 0; 0 for a tiny vector.
  static float GetRotation(platform::Vector3 dir);
  // A random direction within maxAngle degrees of dir (the engine's generator).
  static platform::Vector2 RandomDir(BattleWorld& world, platform::Vector2 dir, float maxAngle);
  static platform::Vector3 GetDirection(float angle);
  static platform::Vector3 GetDirection2(float angle);
  static void ClampRange(platform::Vector3& pos, platform::Vector2 size);

  // Starts a push covering `distance` in `time` while its speed falls to 0.
  // Refused for distance <= 0, a time of 0 or less, or a priority above the current one.
  static void SetPush(Actor& actor, std::int32_t id, platform::Vector3 dir, float distance, float time, std::int32_t flag,
                      std::int32_t priority);
  // One push step without obstacles (announces a new push to PostPush buffs
  // first). True when a step was made. Most units are not pushed: the test
  // for that is inline, as are the other rules' tests for an unset record.
  static bool UpdatePush(BattleWorld& world, float deltaTime, Actor& actor) {
    return actor.push.speed > 0 && PushStep(world, deltaTime, actor);
  }
  static void SetCheckObs(Actor& actor, std::int32_t id, std::int32_t flag);

  // Steers toward the move-to goal; true while still on the way.
  static bool SetMoveTo(BattleWorld& world, Actor& actor, MoveTo& comp) {
    return comp.method != MoveToMethod::None && !comp.arrive && SteerMoveTo(world, actor, comp);
  }
  // The move-to step of heroes, pets and player bullets: steer, then step and
  // accelerate. Answers false when there was nothing to do or the unit arrived.
  static bool MoveToStep(BattleWorld& world, Actor& actor, float deltaTime);
  // The followed unit's death (killing the follower when asked); true once it was seen.
  static bool SetFollowStatus(BattleWorld& world, Actor& actor, FollowStatus& comp) {
    return comp.targetUID > 0 && FollowStatusStep(world, actor, comp);
  }
  // Stands on the followed unit; true while there is one to follow.
  static bool SetFollow(BattleWorld& world, Actor& actor, Follow& follow) {
    return follow.targetUID >= 1 && FollowStep(world, actor, follow);
  }
  // Homes on the traced unit; false without one or once it is gone.
  static bool SetBulletTrace(BattleWorld& world, BulletEntity& bullet, Trace& comp) {
    return comp.target > 0 && TraceStep(world, bullet, comp);
  }
  // Faces the unit to look at; true while there is one.
  static bool SetRedirect(BattleWorld& world, Actor& actor, Redirect& comp) {
    return comp.targetUID >= 1 && RedirectStep(world, actor, comp);
  }
  // Circles the unit; true while it circles a living one.
  static bool SetMoveAround(BattleWorld& world, Actor& actor, MoveAround& comp, float deltaTime) {
    return comp.target > 0 && comp.enable && MoveAroundStep(world, actor, comp, deltaTime);
  }

  // The unit is found and has no Dead count.
  static bool IsAlive(const Actor& actor);
  // Rotates `current` toward `target` by at most maxRadians, changing its
  // length by at most maxMagnitudeDelta (the engine's rotate-towards).
  static platform::Vector3 RotateTowards(platform::Vector3 current, platform::Vector3 target, float maxRadians,
                                         float maxMagnitudeDelta);

 private:
  // The rules above for a record that is set.
  static bool PushStep(BattleWorld& world, float deltaTime, Actor& actor);
  static bool SteerMoveTo(BattleWorld& world, Actor& actor, MoveTo& comp);
  static bool FollowStatusStep(BattleWorld& world, Actor& actor, FollowStatus& comp);
  static bool FollowStep(BattleWorld& world, Actor& actor, Follow& follow);
  static bool TraceStep(BattleWorld& world, BulletEntity& bullet, Trace& comp);
  static bool RedirectStep(BattleWorld& world, Actor& actor, Redirect& comp);
  static bool MoveAroundStep(BattleWorld& world, Actor& actor, MoveAround& comp, float deltaTime);
};

}  // namespace battle
