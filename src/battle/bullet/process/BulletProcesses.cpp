/*
 * Implements the general bullet behaviours as hooks on start, update, hit check, hit and death.
 * The hooks choose targets, directions and flags, and leave damage, splits, pulls and edge bounces
 * to BulletProcessHelper. What must last between calls, such as hitCount, bounceCount and the move
 * values, sits in the bullet record, because a process object is shared by many bullets. Values
 * changed for one hit only are saved and restored around it. Headings here are degrees from +x,
 * unlike the yaws of MathHelper, which start at +y.
 */
#include "battle/bullet/process/BulletProcesses.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/buff/BuffHelper.h"
#include "battle/bullet/BulletProcessHelper.h"
#include "battle/bullet/MathHelper.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BodyHelper.h"
#include "battle/core/BuffData.h"
#include "battle/skill/process/ProcessServices.h"
#include "battle/units/MoveHelper.h"
#include "battle/units/NpcHelper.h"
#include "core/Log.h"

namespace battle {

namespace detail_BulletProcesses {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;
constexpr float kNoLimit = std::numeric_limits<float>::max();
constexpr float kNoMinY = -3.4028235e38f;

// Degrees of `d` from +x, negative below the axis; 0 for a degenerate vector.
float HeadingOf(platform::Vector3 d) {
  const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (len < 1e-15f) return 0;
  const float a = std::acos(std::clamp(d.x / len, -1.0f, 1.0f)) * kRad2Deg;
  return d.y < 0 ? -a : a;
}

// Writes a unit direction in the x-y plane, so 90 gives (0, 1, 0); the speed is not touched.
void TurnTo(BulletEntity& bullet, float heading) {
  const float a = heading * kDeg2Rad;
  bullet.actor.move.dir = {std::cos(a), std::sin(a), 0};
}

// timeIntv at least max(floor, interval, SkillBulletMinInterval); a non-positive interval becomes the minimum.
void SpaceHits(const BattleWorld& world, BulletEntity& bullet, float floor, float interval) {
  const float least = world.Params().SkillBulletMinInterval;
  // A floor of 0.3, an interval of 0.1 and a minimum of 0.2 give 0.3; a timeIntv already at 0.5 is
  // kept.
  const float w = std::max({floor, interval, least});
  if (bullet.timeIntv < w) bullet.timeIntv = w;
  if (bullet.interval <= 0) bullet.interval = least;
}
}  // namespace detail_BulletProcesses

// ---- damage, mods, pulls and splits ---------------------------------------------------

void BulletDamageOnHit::OnHit(BulletEntity& bullet, Actor& target) {
  // With a positive effectRange the hit is centred on the bullet, and the touched unit is not
  // passed along.
  if (bullet.effectRange <= 0) {
    BulletProcessHelper::DoHit(GetWorld(), bullet, target, DoHitFlag::None);
  } else {
    BulletProcessHelper::DoRangeHit(GetWorld(), bullet, bullet.actor, DoHitFlag::None);
  }
}

void BulletDamageOnHitDontCastDeBuff::OnHit(BulletEntity& bullet, Actor& target) {
  if (bullet.effectRange <= 0) {
    BulletProcessHelper::DoHit(GetWorld(), bullet, target, DoHitFlag::DontCastDebuff);
  } else {
    BulletProcessHelper::DoRangeHit(GetWorld(), bullet, bullet.actor, DoHitFlag::DontCastDebuff);
  }
}

void BulletDamageOnHitSingle::OnHit(BulletEntity& bullet, Actor& target) {
  // effectRange is not consulted, so a bullet that has one still hits just the touched unit.
  BulletProcessHelper::DoHit(GetWorld(), bullet, target, DoHitFlag::None);
}

void BulletDamageOnDead::OnDead(BulletEntity& bullet) {
  // There is no touched unit on death, so the range hit is centred on the bullet whatever its
  // effectRange.
  BulletProcessHelper::DoRangeHit(GetWorld(), bullet, bullet.actor, DoHitFlag::None);
}

void BulletDamageOnDead_HitVFXPosOnBullet::OnDead(BulletEntity& bullet) {
  BulletProcessHelper::DoRangeHit(GetWorld(), bullet, bullet.actor, DoHitFlag::HitVFXPosOnBullet);
}

void BulletModOnHit::OnHit(BulletEntity& bullet, Actor&) { BulletProcessHelper::ApplyModOnce(GetWorld(), bullet); }

void BulletModOnFirstHit::OnHit(BulletEntity& bullet, Actor&) {
  // The first hit is recognised by a count of 1, so hitCount must already include the current hit
  // when this hook runs.
  if (bullet.hitCount == 1) BulletProcessHelper::ApplyModOnce(GetWorld(), bullet);
}

void BulletPullOnHit::OnHit(BulletEntity& bullet, Actor& target) { BulletProcessHelper::DoPull(GetWorld(), bullet, target); }

void BulletSplitChildOnHit::OnHit(BulletEntity& bullet, Actor& target) {
  BulletProcessHelper::SplitChild(GetWorld(), bullet, target, aim_mode::Nearest);
}

void BulletSplitChildOnFirstHit::OnHit(BulletEntity& bullet, Actor& target) {
  if (bullet.hitCount == 1) BulletProcessHelper::SplitChild(GetWorld(), bullet, target, aim_mode::Nearest);
}

void BulletSplitChildOnHit360::OnHit(BulletEntity& bullet, Actor&) { BulletProcessHelper::SplitChild360(GetWorld(), bullet); }

void BulletSplitChildOnFirstHit360::OnHit(BulletEntity& bullet, Actor&) {
  if (bullet.hitCount == 1) BulletProcessHelper::SplitChild360(GetWorld(), bullet);
}

void BulletSplitChildOnDead::OnDead(BulletEntity& bullet) {
  BulletProcessHelper::SplitChild(GetWorld(), bullet, bullet.actor, aim_mode::Nearest);
}

void BulletSplitChildOnDead360::OnDead(BulletEntity& bullet) { BulletProcessHelper::SplitChild360(GetWorld(), bullet); }

// ---- movement ------------------------------------------------------------------------

void BulletBoomerang::OnStart(BulletEntity& bullet) {
  Move& move = bullet.actor.move;
  // Brings the speed to 0 at half the duration and to its negative at the end: speed 10 over a
  // duration of 2 gives -10, so the bullet stops after 1.
  const float acceleration = -2 * move.speed / bullet.duration;
  // A duration of 0 gives infinity, or NaN if the speed is 0 too; neither may reach the move data.
  if (!std::isfinite(acceleration)) {
    // A bullet without a lifetime cannot stop at half of it: it flies straight on.
    core::Log::Warn("[BulletBoomerang] bullet " + std::to_string(bullet.id) + " has no usable duration (" +
                    std::to_string(bullet.duration) + "), flying straight");
    return;
  }
  move.acceleration = acceleration;
}

void BulletBoomerang::OnUpdate(BulletEntity& bullet, float) {
  Move& move = bullet.actor.move;
  // A negative speed marks the moment just after the turning point.
  if (move.speed >= 0) return;
  // All three flip together, so the motion itself does not jump: -0.5 along +x with acceleration
  // -10 becomes 0.5 along -x with +10, and the bullet gains speed on its way back. As the speed is
  // positive again, the next update returns early and the split is not repeated.
  move.speed = -move.speed;
  move.acceleration = -move.acceleration;
  move.dir = -move.dir;
  BulletProcessHelper::SplitChild360(GetWorld(), bullet);
}

void BulletBounceOnEdge::OnUpdate(BulletEntity& bullet, float) {
  BulletProcessHelper::BounceOnEdge(GetWorld(), bullet, detail_BulletProcesses::kNoMinY);
}

void BulletBounceOnEdgeWithCount::OnUpdate(BulletEntity& bullet, float) {
  if (BulletProcessHelper::BounceOnEdge(GetWorld(), bullet, detail_BulletProcesses::kNoMinY)) {
    // An edge bounce counts as a hit too, so it uses up the same hitCount that real hits raise.
    bullet.hitCount += 1;
    bullet.bounceCount += 1;
  }
}

void BulletBounceOnHit::OnHit(BulletEntity& bullet, Actor& target) {
  using namespace detail_BulletProcesses;
  BattleWorld& world = GetWorld();
  // With a bounceMax of 2 the first two hits bounce and the third leaves the course alone. Hits on
  // a Player unit are not counted.
  if (HasFlag(target.tags, config::UnitTag::Player) || bullet.bounceMax < 1 || bullet.bounceCount >= bullet.bounceMax) return;
  bullet.bounceCount += 1;
  // The unit just hit carries NoAimed during the search, so that the bounce can look for another
  // one. It must come off again at the end, so no return belongs in between.
  target.status.Add(config::StatusTag::NoAimed, 1);
  const BattleClientParameters& params = world.Params();
  const auto& nearest = ProcessServices::Installed().FindNearestEnemy;
  const std::int32_t index = nearest ? nearest(world, bullet.actor.body.pos, params.SkillBulletSplitRange,
                                               HasFlag(bullet.tags, config::BulletTag::Air), target.body.pos.y)
                                     : -1;
  if (index >= 0 && index < world.enemyList.Count()) {
    const platform::Vector3 d = world.enemyList.Ref(index).actor.body.pos - bullet.actor.body.pos;
    const float len = d.Magnitude();
    // The engine normalises a vector no longer than 1e-5 to zero: the bounce then goes up.
    bullet.actor.move.dir = len > 1e-5f ? d / len : platform::Vector3::Up();
  } else if (params.SkillBulletSplitAngles.size() >= 2) {
    // With no enemy found the bullet turns by the second split angle: heading 90 plus 30 gives
    // 120. With fewer than two angles it keeps its direction.
    TurnTo(bullet, HeadingOf(bullet.actor.move.dir) + params.SkillBulletSplitAngles[1]);
  }
  bullet.actor.move.distLimit = kNoLimit;
  const float speed = bullet.actor.move.speed;
  // The time needed to cross both bodies, so that the bullet can leave the unit before hitting
  // again: radii 0.5 and 1 at speed 6 give 2 * 1.5 / 6 = 0.5. A speed of 0 or less skips the
  // division.
  const float t = speed > 0 ? 2 * (bullet.actor.body.radius + target.body.radius) / speed : 0.0f;
  SpaceHits(world, bullet, t, bullet.interval);
  target.status.Remove(config::StatusTag::NoAimed, 1);
}

// Turns the bullet toward its target and returns the distance, or -1 if the target is unset, not
// in the enemy list or at the same spot. On -1 the direction stays, so the bullet flies on along
// its last course.
float BulletFollowTarget::Follow(BulletEntity& bullet) {
  if (bullet.target <= 0) return -1;
  BattleWorld& world = GetWorld();
  const std::int32_t index = NpcHelper::FindIndex(&world.enemyList, bullet.target);
  if (index < 0) return -1;
  const platform::Vector3 d = world.enemyList.Ref(index).actor.body.pos - bullet.actor.body.pos;
  const float distance = d.Magnitude();
  if (distance <= 0) return -1;
  bullet.actor.move.dir = d / distance;
  bullet.actor.move.distLimit = detail_BulletProcesses::kNoLimit;
  return distance;
}

void BulletFollowTarget::OnUpdate(BulletEntity& bullet, float) { Follow(bullet); }

void BulletFollowTargetWithScaleX::OnUpdate(BulletEntity& bullet, float) {
  const float distance = Follow(bullet);
  if (distance < 0) return;
  // Radius and scaleX both take the full distance, so at 4 units the body and its drawing stretch
  // to the target's centre.
  bullet.actor.body.radius = distance;
  bullet.actor.body.scaleX = distance;
}

// ---- hit shapes ----------------------------------------------------------------------

bool BulletXBubbleHelper::Overlaps(const BulletEntity& bullet, const Actor& unit) {
  const Body& a = bullet.actor.body;
  const Body& b = unit.body;
  // Two bodies without a half height are compared as circles. If either has one, both are treated
  // as boxes with the radius as half width.
  if (a.halfHeight == 0 && b.halfHeight == 0) {
    const float dx = a.pos.x - b.pos.x;
    const float dy = a.pos.y - b.pos.y;
    const float r = a.radius + b.radius;
    return dx * dx + dy * dy <= r * r;
  }
  const float ah = a.GetHalfHeight();
  const float bh = b.GetHalfHeight();
  // The boxes overlap unless there is a gap along x or y; the strict comparisons make touching
  // edges count as a hit.
  return !(a.pos.x + a.radius < b.pos.x - b.radius || a.pos.x - a.radius > b.pos.x + b.radius || a.pos.y + ah < b.pos.y - bh ||
           a.pos.y - ah > b.pos.y + bh);
}

bool BulletHitOnlyTarget::CheckHit(BulletEntity& bullet, Actor& target) {
  return ActorHelper::IsActorEqual(target.uid, bullet.target) && BulletXBubbleHelper::Overlaps(bullet, target);
}

void BulletSectorOnHit::OnHit(BulletEntity& bullet, Actor& target) {
  BulletProcessHelper::DoHit(GetWorld(), bullet, target, DoHitFlag::None);
}

// The flat sector of the body rules: the bullet's rotation is its axis, effectRange its half-angle.
bool BulletSectorOnHit::CheckHit(BulletEntity& bullet, Actor& target) {
  return BodyHelper::CheckSectorCollision(bullet.actor.body, target.body, bullet.effectRange);
}

void BulletSectorOnHit2::OnHit(BulletEntity& bullet, Actor& target) {
  BulletProcessHelper::DoHit(GetWorld(), bullet, target, DoHitFlag::None);
}

bool BulletSectorOnHit2::CheckHit(BulletEntity& bullet, Actor& target) {
  const platform::Vector3 d = target.body.pos - bullet.actor.body.pos;
  const float r = bullet.actor.body.radius + target.body.radius;
  // The full circle is tested first, on squared lengths. The target's radius counts here but not
  // in the angle test, which looks at its centre only.
  if (d.SqrMagnitude() > r * r) return false;
  const float len = d.Magnitude();
  // A target at the bullet's centre gets the zero vector, for which Angle returns 0, so it is hit
  // with any effectRange from 0 up.
  const platform::Vector3 n = len <= 1e-5f ? platform::Vector3::Zero() : d / len;
  const platform::Vector3 axis = MoveHelper::GetDirection(bullet.actor.body.rotation);
  // effectRange is a half-angle in degrees: 30 covers a sector of 60.
  return MathHelper::Angle(n, axis) <= bullet.effectRange;
}

void BulletXChannelTarget::OnHit(BulletEntity& bullet, Actor& target) {
  // Only the bullet's chosen target takes the full hit. Other units still go through DoHit, but
  // with damage, debuff, push and effects blanked out.
  if (ActorHelper::IsActorEqual(target.uid, bullet.target)) {
    BulletProcessHelper::DoHit(GetWorld(), bullet, target, DoHitFlag::None);
    return;
  }
  const float damageFinal = bullet.damageFinal;
  const float hitDebuffRate = bullet.hitDebuffRate;
  const float pushRate = bullet.pushRate;
  const float pushDebuffRate = bullet.pushDebuffRate;
  // The strings are moved out and later moved back, which spares two copies for each hit.
  std::string hitVfx = std::move(bullet.hitVfx);
  std::string hitSfx = std::move(bullet.hitSfx);
  bullet.damageFinal = 0;
  bullet.hitDebuffRate = 0;
  bullet.pushRate = 0;
  bullet.pushDebuffRate = 0;
  // A moved-from string has unspecified content, so it is cleared explicitly.
  bullet.hitVfx.clear();
  bullet.hitSfx.clear();
  BulletProcessHelper::DoHit(GetWorld(), bullet, target, DoHitFlag::None);
  // The same bullet may hit its chosen target next, which needs the saved values back.
  bullet.damageFinal = damageFinal;
  bullet.hitDebuffRate = hitDebuffRate;
  bullet.pushRate = pushRate;
  bullet.pushDebuffRate = pushDebuffRate;
  bullet.hitVfx = std::move(hitVfx);
  bullet.hitSfx = std::move(hitSfx);
}

// A unit is refused if it carries a buff whose id is in the skip list; a unit without a buff list
// can be hit. Buff ids of 0 or less are passed over.
bool BulletXBubbleHelper::CanHit(const BattleWorld& world, const Actor& unit) {
  if (!unit.buffList) return true;
  const auto& skip = world.Params().BulletXBubbleSkipTargetWithBuff;
  for (int i = 0; i < unit.buffList->Count(); ++i) {
    const std::int32_t id = unit.buffList->Ref(i).id;
    if (id > 0 && std::find(skip.begin(), skip.end(), id) != skip.end()) return false;
  }
  return true;
}

void BulletXBubble::OnUpdate(BulletEntity& bullet, float) {
  // The result is ignored, so these bounces do not raise hitCount or bounceCount.
  BulletProcessHelper::BounceOnEdge(GetWorld(), bullet, detail_BulletProcesses::kNoMinY);
}

bool BulletXBubble::CheckHit(BulletEntity& bullet, Actor& target) {
  return BulletXBubbleHelper::Overlaps(bullet, target) && BulletXBubbleHelper::CanHit(GetWorld(), target);
}

// Deals the hit and then casts the debuffs itself, because the next step depends on whether the
// first one landed. If it did, the bubble ends on the unit; if not, it turns aside and flies on.
// In both cases a bubble that has reached hitMax is left as it is.
void BulletXBubble::OnHit(BulletEntity& bullet, Actor& target) {
  using namespace detail_BulletProcesses;
  BattleWorld& world = GetWorld();
  const std::int32_t targetUid = target.uid.value;
  const float rate = bullet.hitDebuffRate;
  // With the rate at 0 the hit brings no debuff of its own; the rate comes back before the casts
  // below.
  bullet.hitDebuffRate = 0;
  if (bullet.effectRange <= 0) {
    BulletProcessHelper::DoHit(world, bullet, target, DoHitFlag::None);
  } else {
    BulletProcessHelper::DoRangeHit(world, bullet, bullet.actor, DoHitFlag::None,
                                    [&world](Actor& unit) { return BulletXBubbleHelper::CanHit(world, unit); });
  }
  bullet.hitDebuffRate = rate;
  // The hit may have moved units: find the target again by its uid.
  Actor& found = world.GetActor(targetUid);
  Actor& unit = found.uid.value == targetUid ? found : target;
  bool landed = false;
  std::int32_t first = 0;
  if (bullet.hitDebuffRate > 0 && !bullet.hitDebuffList.empty()) {
    // Iterates over a copy, so a cast that changes the bullet's list cannot disturb the loop.
    const std::vector<std::int32_t> ids = bullet.hitDebuffList;
    first = ids.front();
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] <= 0) continue;
      const bool cast = BuffHelper::CastDeBuff(world, bullet.actor, unit, ids[i], bullet.hitDebuffRate);
      // Only the entry at index 0 decides. If its id is 0 or less, landed stays false even when
      // later debuffs are cast.
      if (i == 0) landed = cast;
    }
  }
  if (landed) {
    if (bullet.hitCount >= bullet.hitMax) return;
    BuffData& held = BuffHelper::GetBuff(unit, first);
    // The id is checked before writing, since GetBuff returns a reference whether or not the buff
    // is held.
    if (held.id == first) {
      held.bbValue0 = bullet.hitCount;
      held.bbValue1 = bullet.time;
    }
    // The bubble is halted and stripped of its model before it is marked Dead.
    bullet.actor.move.acceleration = 0;
    bullet.actor.move.dir = platform::Vector3::Zero();
    bullet.actor.move.distLimit = 0;
    bullet.actor.model.Reset();
    bullet.actor.status.Add(config::StatusTag::Dead, 1);
    return;
  }
  if (bullet.hitCount >= bullet.hitMax) return;
  const float turn = world.Params().BulletXBubbleTurnAngle;
  const float heading = HeadingOf(bullet.actor.move.dir);
  // The turn mirrors with the side: with an angle of 30, a heading of 60 drops to 30 and 120 rises
  // to 150, so a rising bubble tilts outward either way. Straight up counts as moving right.
  TurnTo(bullet, bullet.actor.move.dir.x < 0 ? heading + turn : heading - turn);
  bullet.actor.move.distLimit = kNoLimit;
  // The absolute value lets a negative interval still space the hits: -0.5 asks for at least 0.5.
  SpaceHits(world, bullet, std::fabs(bullet.interval), 0);
}

}  // namespace battle
