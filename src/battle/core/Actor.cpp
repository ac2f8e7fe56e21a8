/*
 * Empties a unit's record in place and feeds its state, field by field, into a StateDigest. Reset
 * leaves some values standing, such as the move speed, and the digest reads those too, so two
 * emptied records can still digest differently. The digest takes its values in a fixed sequence,
 * with a presence mark or a count ahead of the optional and variable parts.
 */
#include "battle/core/Actor.h"

#include "battle/core/BuffData.h"
#include "battle/core/SkillData.h"
#include "battle/core/StateDigest.h"

namespace battle {

void Actor::Reset() {
  uid = 0;
  tags = 0;
  configId = 0;
  status.Reset();
  AttributeHelper::Release(attribute);
  body.Reset();
  hp.Reset();
  // speedPct is not touched here, nor are speed and bakSpeed of the move record below, so a
  // refilled record starts with the old values unless they are set again.
  energy.val = 0;
  energy.max = 0;
  energy.remain = 0;
  energy.speed = 0;
  move.acceleration = 0;
  move.dir = platform::Vector3::Zero();
  move.distLimit = 0;
  moveTo.Reset();
  push.Reset();
  pushResult.Reset();
  checkObstacle = CheckObstacle();
  checkObstacleResult = CheckObstacleResult();
  follow = Follow();
  followStatus = FollowStatus();
  redirect = Redirect();
  birthPlace = BirthPlace();
  moveAround = MoveAround();
  model.Reset();
  skillLevelUp = 0;
  if (skilList) skilList->Clear();
  if (buffList) buffList->Clear();
  if (hpLockList) hpLockList->Clear();
  idleAnim.clear();
  stopAnim = false;
  SpcAnim.clear();
}

namespace detail_Actor {
void DigestVector(StateDigest& d, platform::Vector3 v) { d.Add(v.x).Add(v.y).Add(v.z); }
}  // namespace detail_Actor

void Body::Digest(StateDigest& d) const {
  d.Add(radius).Add(halfHeight).Add(mass);
  detail_Actor::DigestVector(d, pos);
  d.Add(rotation).Add(scale).Add(aniScale).Add(scaleX).Add(scaleY).Add(avoidObsOfHorizontal).Add(facing);
}

void Actor::Digest(StateDigest& d) const {
  using detail_Actor::DigestVector;
  d.Add(uid.value).Add(tags).Add(configId);
  // The mark goes in even when there is no attribute object, so that its absence is part of the
  // state too.
  d.Add(attribute != nullptr);
  if (attribute) battle::Digest(d, *attribute);
  status.Digest(d);
  hp.Digest(d);
  d.Add(energy.val).Add(energy.max).Add(energy.remain).Add(energy.speed).Add(energy.speedPct);
  body.Digest(d);
  d.Add(move.speed).Add(move.acceleration);
  DigestVector(d, move.dir);
  d.Add(move.distLimit).Add(move.bakSpeed);
  d.Add(moveTo.target);
  DigestVector(d, moveTo.pos);
  d.Add(static_cast<std::int32_t>(moveTo.method)).Add(moveTo.arrive).Add(moveTo.arriveDead).Add(moveTo.arriveFollow);
  d.Add(moveTo.speed);
  d.Add(push.id);
  DigestVector(d, push.dir);
  d.Add(push.speed).Add(push.deceleration).Add(push.flag).Add(push.lastSpeed).Add(push.priority).Add(push.needHandle);
  // The count goes in before the ids, so the digest also records where the list ends and the next
  // field begins.
  d.Add(pushResult.id).Add(static_cast<std::uint64_t>(pushResult.obsUIDs.size()));
  for (std::int32_t o : pushResult.obsUIDs) d.Add(o);
  d.Add(checkObstacle.id).Add(checkObstacle.flag);
  d.Add(checkObstacleResult.id).Add(checkObstacleResult.obstacleHeight);
  // -1 stands for a list that was not made, which keeps it apart from the 0 of an empty one.
  d.Add(hpLockList ? hpLockList->Count() : -1);
  if (hpLockList) {
    for (int i = 0; i < hpLockList->Count(); ++i) {
      const HPLock& l = hpLockList->Ref(i);
      d.Add(l.id).Add(l.PercentHp).Add(l.NumericalHp);
    }
  }
  // Only the existence of the display object is fed, not its address, since addresses can differ
  // between runs with equal state.
  d.Add(static_cast<std::int32_t>(model.InitFlag)).Add(model.obj != nullptr).Add(model.hitObjID);
  d.Add(model.playedDieFX).Add(model.hide);
  if (model.obj) d.Add(model.obj->Res());
  d.Add(follow.targetUID).Add(follow.followDeath);
  d.Add(followStatus.targetUID).Add(followStatus.status);
  d.Add(redirect.targetUID);
  d.Add(birthPlace.fromUID);
  DigestVector(d, birthPlace.fromPos);
  d.Add(moveAround.enable).Add(moveAround.target);
  DigestVector(d, moveAround.offset);
  d.Add(moveAround.radius).Add(moveAround.speed);
  d.Add(skillLevelUp);
  d.Add(skilList ? skilList->Count() : -1);
  if (skilList) {
    for (int i = 0; i < skilList->Count(); ++i) skilList->Ref(i).Digest(d);
  }
  d.Add(buffList ? buffList->Count() : -1);
  if (buffList) {
    for (int i = 0; i < buffList->Count(); ++i) buffList->Ref(i).Digest(d);
  }
  d.Add(idleAnim);
  d.Add(static_cast<std::uint64_t>(SpcAnim.size()));
  // std::map iterates in key order, so the order in which animations were inserted does not show
  // in the digest.
  for (const auto& [kind, anim] : SpcAnim) d.Add(static_cast<std::int32_t>(kind)).Add(anim);
  d.Add(stopAnim);
}

}  // namespace battle
