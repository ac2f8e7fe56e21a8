#include "battle/units/EnemyMoveSystem2.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/Status.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/MoveHelper.h"
#include "battle/units/UnitRules.h"

namespace battle {

float EnemyMoveSystem2::AvoidAbsHScale = 1;
float EnemyMoveSystem2::AvoidAbsHScaleElite = 1;
float EnemyMoveSystem2::AvoidAbsHScaleBoss = 1;

namespace detail_EnemyMoveSystem2 {
constexpr float kNoLimit = std::numeric_limits<float>::max();

bool ObstacleApplies(const Actor& enemy, const Actor& obstacle) {
  // A flying enemy passes over obstacles that are not flying ones.
  return !(enemy.IsAir() && !obstacle.IsAir());
}
}  // namespace detail_EnemyMoveSystem2

EnemyMoveSystem2::EnemyMoveSystem2(BattleWorld& world) : world_(&world) {
  _obstacles.reserve(256);
  _circleObs.reserve(8);
  const BattleClientParameters& p = world.Params();
  AvoidAbsHScale = p.EnemyAvoidObsSpeedHorizontalScale;
  AvoidAbsHScaleElite = p.EnemyAvoidObsSpeedHorizontalScaleOfElite;
  AvoidAbsHScaleBoss = p.EnemyAvoidObsSpeedHorizontalScaleOfBoss;
}

bool EnemyMoveSystem2::HitObstacle(const Actor& actor, float x, float y, std::int32_t& obsUID) {
  auto& bullets = world_->heroBulletList;
  const float r = actor.body.radius;
  const float eh = actor.body.GetHalfHeight();
  for (std::int32_t k : _obstacles) {
    if (k < 0 || k >= bullets.Count()) continue;
    const Actor& obs = bullets.Ref(k).actor;
    if (!detail_EnemyMoveSystem2::ObstacleApplies(actor, obs)) continue;
    const float ox = obs.body.pos.x;
    const float oy = obs.body.pos.y;
    // Obstacles behind the enemy do not count.
    if (oy > y) continue;
    const float orad = obs.body.radius;
    bool blocked;
    if (actor.body.halfHeight != 0 || obs.body.halfHeight != 0) {
      const float oh = obs.body.GetHalfHeight();
      blocked = !(r + x < ox - orad || x - r > ox + orad) && !(eh + y < oy - oh || y - eh > oy + oh);
    } else {
      const float dx = x - ox;
      const float dy = y - oy;
      blocked = dx * dx + dy * dy <= (r + orad) * (r + orad);
    }
    if (blocked) {
      obsUID = obs.uid.value;
      return true;
    }
  }
  return false;
}

bool EnemyMoveSystem2::CheckMoveCollision(Actor& actor, platform::Vector3 dir, float speed, float deltaTime, float halfWidth,
                                          float wallY, std::int32_t& obsUID) {
  obsUID = 0;
  const float x = actor.body.pos.x + dir.x * speed * deltaTime;
  if (x < -halfWidth || x > halfWidth) return true;
  const float y = actor.body.pos.y + dir.y * speed * deltaTime;
  if (dir.y < 0 && y < world_->Params().DefaultPlayerHalfHeight + wallY) {
    obsUID = world_->player().uid.value;
    return true;
  }
  return HitObstacle(actor, x, y, obsUID);
}

bool EnemyMoveSystem2::CheckCircelCollision(Actor& actor, float deltaTime, std::int32_t& obsUID) {
  obsUID = 0;
  auto& bullets = world_->heroBulletList;
  const platform::Vector3 next = actor.body.pos + actor.move.dir * (actor.move.speed * deltaTime);
  for (std::int32_t k : _circleObs) {
    if (k < 0 || k >= bullets.Count()) continue;
    const Actor& circle = bullets.Ref(k).actor;
    if (!detail_EnemyMoveSystem2::ObstacleApplies(actor, circle)) continue;
    const float R = circle.body.radius * circle.body.scale;
    const float inside = (actor.body.pos - circle.body.pos).SqrMagnitude();
    const float outside = (next - circle.body.pos).SqrMagnitude();
    if (inside < R * R && outside > R * R) {
      obsUID = circle.uid.value;
      return true;
    }
  }
  return false;
}

void EnemyMoveSystem2::SumbitObstacle(Actor& actor, std::int32_t hitObsUID) {
  if (!HasFlag(actor.checkObstacle.flag, CheckObsFlag::CheckObs)) return;
  const IDType kind = UID(hitObsUID).GetIDType();
  if (!(hitObsUID < 0 || kind == IDType::HeroBullet || kind == IDType::EnemyBullet)) return;
  if (hitObsUID != 0) {
    const Actor& unit = world_->GetActor(hitObsUID);
    if (!ActorHelper::IsNull(unit)) actor.checkObstacleResult.obstacleHeight = 2 * unit.body.halfHeight;
  }
  actor.checkObstacleResult.id = actor.checkObstacle.id;
}

// Inlined into the walk over the enemies: the call's register saves were a
// fifth of the step of an enemy walking straight at the wall. `obstacles` and
// `circles`: whether the step's obstacle lists hold anything. `wallY`: the
// wall's line as it stands now; true when the step called out of line (a
// push, a followed unit, the model, the side-step), after which the caller
// reads the wall's line again, as anything may have moved it.
[[gnu::always_inline]] inline bool EnemyMoveSystem2::MoveEnemy(NpcEntity& enemy, float dt, float halfW, bool obstacles,
                                                               bool circles, float wallY, float wallHalf) {
  using detail_EnemyMoveSystem2::kNoLimit;
  Actor& actor = enemy.actor;
  Move& move = actor.move;
  float s = dt;
  bool calledOut = false;

  // A counter is 0 exactly when its bit is clear (Status keeps them so): the
  // dead and forbid-move tests in one.
  constexpr std::uint32_t kHeld = Status::Bit(config::StatusTag::Dead) | Status::Bit(config::StatusTag::ForbidMove);
  if (actor.hp.val > 0 && move.speed != 0 && (actor.status.nonZero & kHeld) == 0) {
    const float N = wallY - actor.body.pos.y + wallHalf;
    if (N >= 0) {
      move.SetStop();
    } else {
      if (UnitRules::StatusOf(actor, config::StatusTag::Taunt) <= 0) {
        // An exact zero (the wave's usual "straight down"; either sign, all
        // three parts' bits 0 but the signs') answers the approximate
        // comparison without its arithmetic.
        const platform::Vector3 d = enemy.moveDir;
        const std::uint32_t bits =
            std::bit_cast<std::uint32_t>(d.x) | std::bit_cast<std::uint32_t>(d.y) | std::bit_cast<std::uint32_t>(d.z);
        if ((bits << 1) == 0 || d == platform::Vector3::Zero()) {
          move.SetDirection(platform::Vector3(0, -1, 0), -N);
        } else {
          const float nextX = actor.body.pos.x + enemy.moveDir.x * move.speed * dt;
          if (nextX < -halfW || nextX > halfW) enemy.moveDir.x = -enemy.moveDir.x;
          move.SetDirection(enemy.moveDir, kNoLimit);
        }
      }
      if ((obstacles || circles) && UnitRules::StatusOf(actor, config::StatusTag::CanOverObs) <= 0) {
        s = AvoidObstacles(actor, dt, halfW, wallY, obstacles, circles);
        calledOut = true;
      }
      MoveHelper::Forward(s, actor.body, move);
    }
  }

  // The push, for every enemy; most are not pushed, and the step with its
  // checks stays out of line (no register saves on the common path).
  if (actor.push.speed > 0) {
    PushEnemy(actor, s, halfW);
    calledOut = true;
  }
  if (actor.followStatus.targetUID > 0) {
    MoveHelper::SetFollowStatus(*world_, actor, actor.followStatus);
    calledOut = true;
  }
  if (actor.model.obj) {
    ModelHelper::Sync(*world_, actor, false);
    calledOut = true;
  }
  return calledOut;
}

float EnemyMoveSystem2::AvoidObstacles(Actor& actor, float dt, float halfW, float wallY, bool obstacles, bool circles) {
  using detail_EnemyMoveSystem2::kNoLimit;
  Move& move = actor.move;
  float s = dt;
  std::int32_t uid = 0;
  if (obstacles && CheckMoveCollision(actor, move.dir, move.speed, dt, halfW, wallY, uid)) {
    SumbitObstacle(actor, uid);
    std::int32_t side;
    if (actor.body.avoidObsOfHorizontal != 0) {
      side = actor.body.avoidObsOfHorizontal < 0 ? -1 : 1;
    } else {
      // Turn toward the field's middle line.
      side = actor.body.pos.x >= 0 ? -1 : 1;
      actor.body.avoidObsOfHorizontal = side;
    }
    move.SetDirection(platform::Vector3(static_cast<float>(side), 0, 0), kNoLimit);
    const float scale = actor.IsElite() ? AvoidAbsHScaleElite : actor.IsBoss() ? AvoidAbsHScaleBoss : AvoidAbsHScale;
    s = dt * scale;
    std::int32_t ignored = 0;
    if (CheckMoveCollision(actor, move.dir, move.speed, s, halfW, wallY, ignored)) {
      move.dir.x = -move.dir.x;
      actor.body.avoidObsOfHorizontal = -actor.body.avoidObsOfHorizontal;
      if (CheckMoveCollision(actor, move.dir, move.speed, s, halfW, wallY, ignored)) move.SetStop();
    }
  }
  if (circles && CheckCircelCollision(actor, s, uid)) {
    SumbitObstacle(actor, uid);
    move.SetStop();
  }
  return s;
}

void EnemyMoveSystem2::PushEnemy(Actor& actor, float s, float halfW) {
  // Checked from where the enemy stood before the push's step, against the
  // wall as it stood then (the push's announcement runs buff graphs).
  const platform::Vector3 before = actor.body.pos;
  PlayerEntity& wall = world_->player();
  const float wallY = wall.actor.body.pos.y;
  const float halfHeight = world_->Params().DefaultPlayerHalfHeight;
  if (!MoveHelper::UpdatePush(*world_, s, actor) || actor.push.flag == 0) return;
  Push& push = actor.push;
  bool blocked = false;
  std::int32_t uid = 0;
  const float x = before.x + s * push.lastSpeed * push.dir.x;
  const float y = before.y + s * push.lastSpeed * push.dir.y;
  if (x < -halfW || x > halfW) {
    blocked = true;
  } else if (push.dir.y < 0 && y < wallY + halfHeight) {
    blocked = true;
    uid = wall.uid.value;
  } else {
    blocked = HitObstacle(actor, x, y, uid);
  }
  if (!blocked) return;
  SumbitObstacle(actor, uid);
  if (HasFlag(push.flag, PushFlag::PostHitObsEventOnly)) {
    // Once per obstacle, told by kind and instance: an obstacle that moves up the bullet list
    // during the push (an earlier bullet ended) comes back with another slot in its uid.
    auto& ids = actor.pushResult.obsUIDs;
    const auto same = [uid](std::int32_t id) { return ActorHelper::IsActorEqual(id, uid); };
    if (std::none_of(ids.begin(), ids.end(), same)) ids.push_back(uid);
    actor.pushResult.id = push.id;
  }
  if (uid == wall.uid.value || HasFlag(push.flag, PushFlag::CheckObsThenStop)) {
    actor.body.pos = before;
    push.Reset();
    actor.move.SetStop();
  } else {
    ActorHelper::RefreshAttributes(*world_, actor, static_cast<std::int32_t>(AttributeType::Speed));
  }
}

void EnemyMoveSystem2::OnFixedUpdate(float dt) {
  if (!TimeLordHelper::IsNull(world_->timeLord)) {
    if (world_->timeLord.collectEnemy) UpdateDeath(dt);
    return;
  }
  _obstacles.clear();
  _circleObs.clear();
  auto& bullets = world_->heroBulletList;
  for (int k = 0; k < bullets.Count(); ++k) {
    const std::int32_t tags = bullets.GetRawBuffer()[k].tags;  // in range by the loop's test
    if (HasFlag(tags, config::BulletTag::Obstacle)) {
      _obstacles.push_back(k);
    } else if (HasFlag(tags, config::BulletTag::ObstacleCircle)) {
      _circleObs.push_back(k);
    }
  }
  // Nothing in the walk adds to or takes from the lists.
  const bool obstacles = !_obstacles.empty();
  const bool circles = !_circleObs.empty();
  const float halfW = world_->map.mapSize.x / 2;
  // The parameters are the world's for its life; the wall's line is read
  // again after every step that called out of line.
  const float wallHalf = world_->Params().DefaultPlayerHalfHeight;
  float wallY = world_->player().actor.body.pos.y;
  // Only a step that called out of line can add or remove enemies: the
  // list's records and count are read again after such a step, and the walk
  // steps a pointer along the records otherwise.
  auto& enemies = world_->enemyList;
  int count = enemies.Count();
  NpcEntity* enemy = enemies.GetRawBuffer();
  for (int i = 0; i < count; ++i, ++enemy) {
    // The records are large and the walk reads three of their lines (see
    // Actor): ask for the next record's while this one moves.
    if (i + 1 < count) {
      const NpcEntity& next = enemy[1];
      __builtin_prefetch(&next.moveDir);
      __builtin_prefetch(&next.actor.move);
      __builtin_prefetch(&next.actor.hp.val);
    }
    if (MoveEnemy(*enemy, dt, halfW, obstacles, circles, wallY, wallHalf)) {
      wallY = world_->player().actor.body.pos.y;
      count = enemies.Count();
      enemy = enemies.GetRawBuffer() + i;
    }
  }
  _obstacles.clear();
}

void EnemyMoveSystem2::UpdateDeath(float deltaTime) {
  auto& enemies = world_->enemyList;
  for (int i = 0; i < enemies.Count(); ++i) {
    Actor& actor = enemies.Ref(i).actor;
    MoveTo& to = actor.moveTo;
    if (!actor.status.IsDead() || to.method == MoveToMethod::None || to.arrive) continue;
    platform::Vector3 goal;
    if (to.method == MoveToMethod::Pos) {
      goal = to.pos;
    } else if (to.method == MoveToMethod::Target) {
      if (to.target < 1) continue;
      const Actor& target = world_->GetActor(to.target);
      if (!MoveHelper::IsAlive(target)) continue;
      goal = target.body.pos;
    }
    const platform::Vector3 d = goal - actor.body.pos;
    const float len = d.Magnitude();
    if (len < 0.1f) {
      to.arrive = true;
      if (to.arriveDead) {
        actor.status.Add(config::StatusTag::Dead, 1);
      } else if (to.arriveFollow) {
        actor.follow.targetUID = to.target;
        actor.follow.followDeath = false;
      }
      continue;
    }
    actor.move.dir = d / len;
    actor.move.distLimit = len;
    if (to.speed > 0) actor.move.speed = to.speed;
    MoveHelper::Forward(deltaTime, actor.body, actor.move);
    ModelHelper::Sync(*world_, actor, false);
  }
}

}  // namespace battle
