/*
 * Steers bullets by rewriting their move values, while the moving itself happens elsewhere. The
 * arc step picks an aim point, turns the heading stored in the arc toward it and copies that into
 * the bullet, then checks for arrival. The boomerang step is a small state machine driven by the
 * bullet's total flight time, and ends by handing the bullet over to its moveTo record.
 */
#include "battle/bullet/BulletMoveHelper.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleWorld.h"
#include "battle/core/BulletEntity.h"

namespace battle {

namespace detail_BulletMoveHelper {
float Length(platform::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
}  // namespace detail_BulletMoveHelper

void BulletMoveHelper::Update(BattleWorld& world, BulletEntity& bullet, Arc& arc, float& time, float&) {
  using detail_BulletMoveHelper::Length;
  const platform::Vector3 tp = arc.targetPos;
  // A point within 1e-5 of the world origin counts as no point.
  if (arc.target < 1 && tp.x * tp.x + tp.y * tp.y + tp.z * tp.z < 1e-10f) return;
  platform::Vector3 point = arc.targetPos;
  if (arc.target >= 1) {
    const Actor& unit = world.GetActor(arc.target);
    // A uid of 0 means the unit is gone, so the fixed point stays in use.
    if (unit.uid != 0) point = unit.body.pos;
  }
  const platform::Vector3 pos = bullet.actor.body.pos;
  const platform::Vector3 v{point.x - pos.x, point.y - pos.y, point.z - pos.z};
  const float d = Length(v);
  if (d <= std::max(arc.lineDist, 0.5f)) {
    const platform::Vector3 unit = d > 0 ? platform::Vector3(v.x / d, v.y / d, v.z / d) : platform::Vector3::Zero();
    bullet.actor.move.dir = unit;
    arc.dir = unit;
    bullet.actor.move.distLimit = d;
  } else {
    // coef 0: fully turned as soon as any time has passed (0 / 0 would give no number).
    const float k = arc.coef != 0 ? std::clamp(time / arc.coef, 0.0f, 1.0f) : (time > 0 ? 1.0f : 0.0f);
    // The blend starts from the heading of the previous step, so the turn compounds between calls.
    platform::Vector3 dir{arc.dir.x + (v.x / d - arc.dir.x) * k, arc.dir.y + (v.y / d - arc.dir.y) * k,
                          arc.dir.z + (v.z / d - arc.dir.z) * k};
    const float len = Length(dir);
    dir = len > 1e-5f ? platform::Vector3(dir.x / len, dir.y / len, dir.z / len) : platform::Vector3::Zero();
    arc.dir = dir;
    bullet.actor.move.dir = dir;
  }
  CheckArriveDead(bullet, arc, point);
}

void BulletMoveHelper::CheckArriveDead(BulletEntity& bullet, Arc& arc, platform::Vector3 targetPos) {
  if (!arc.arriveDead) return;
  const platform::Vector3 pos = bullet.actor.body.pos;
  const float d = detail_BulletMoveHelper::Length({targetPos.x - pos.x, targetPos.y - pos.y, targetPos.z - pos.z});
  // Tests the position before this step's move, so an arrival is noticed on the next call.
  if (d < 0.2f) {
    bullet.actor.status.Add(config::StatusTag::Dead, 1);
    arc.Reset();
  }
}

void BulletMoveHelper::Update(BulletEntity& bullet, Boomerang& boomerang, float& time) {
  if (boomerang.lineDuration <= 0) return;
  Actor& actor = bullet.actor;
  if (boomerang.state == 0) {
    // Each call makes at most one transition, so a late first call still passes through state 1.
    if (time > boomerang.lineDuration) {
      boomerang.state = 1;
      actor.move.dir = platform::Vector3::Zero();
      if (boomerang.acceSpeed != 0) actor.move.acceleration = boomerang.acceSpeed;
    }
  } else if (boomerang.state == 1) {
    if (time > boomerang.lineDuration + boomerang.stayTime) {
      boomerang.state = 2;
      bullet.timeIntv = 0;
      if (boomerang.acceSpeed != 0) actor.move.speed = 0;
      actor.moveTo.method = MoveToMethod::Target;
      actor.moveTo.arriveDead = true;
      actor.moveTo.target = bullet.caster;
    }
  }
}

}  // namespace battle
