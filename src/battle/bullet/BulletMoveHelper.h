// The two steering behaviours of bullets, run by the bullet systems before a
// step moves the bullet: the homing arc (the heading turns toward a unit or a
// point, optionally dying on arrival) and the boomerang (out, stay, home to
// the caster). Both only rewrite the bullet's move values.
//
//   battle::BulletMoveHelper::Update(world, bullet, bullet.arc, bullet.time, dt);
//   battle::BulletMoveHelper::Update(bullet, bullet.boomerang, bullet.time);
#pragma once

#include "battle/core/ActorRecords.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;
struct BulletEntity;

class BulletMoveHelper {
 public:
  // The arc step; nothing without a target unit or point. The step time is not used.
  static void Update(BattleWorld& world, BulletEntity& bullet, Arc& arc, float& time, float& deltaTime);
  // With arriveDead: kills the bullet and ends the arc within 0.2 of the point.
  static void CheckArriveDead(BulletEntity& bullet, Arc& arc, platform::Vector3 targetPos);
  // The boomerang step; nothing while lineDuration <= 0.
  static void Update(BulletEntity& bullet, Boomerang& boomerang, float& time);
};

}  // namespace battle
