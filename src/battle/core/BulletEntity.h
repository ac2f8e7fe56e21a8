// A bullet in flight, a value record in the hero-side or enemy-side bullet
// list; it embeds a full Actor, so a bullet is a unit of kind HeroBullet or
// EnemyBullet. Creation, steering and hits come with the bullet rules; the
// core knows the identity, the maker and the process fields.
//
//   battle::BulletEntity& b = world.GetBullet(uid);
//   for (battle::BulletProcess* p : b.processList) if (p) p->OnUpdate(b, dt);
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/Actor.h"

namespace battle {

class BulletProcess;
class IProcessConfig;
class IProcessBlackboard;
class GraphOwner;
class BatFSMMapping;
class SkillStats;

struct alignas(64) BulletEntity {
  // The head, one cache line with the actor's first fields: what the bullets'
  // step and hit test read of the bullet's own fields.
  UID uid;
  // The unit (or the skill of a unit) that fired it.
  std::int32_t caster = 0;
  // config::BulletTag bits and AttackType bits.
  std::int32_t tags = 0;
  std::int32_t atkType = 0;
  // Seconds: lifetime, start delay, time waited (before the start) or flown.
  float duration = 0;
  float precast = 0;
  float time = 0;
  // Hit-check interval (0 or less: every step) and the time left to the next check.
  float interval = 0;
  float timeIntv = 0;
  std::int32_t hitCount = 0;
  // 0 or less: unlimited.
  std::int32_t hitMax = 0;
  // Degrees per second of body spin; below -9998.999 the body faces its move direction.
  float rotation = 0;
  Actor actor;
  // One entry per name of the row's Canvas list; an unknown name leaves an empty entry.
  std::vector<BulletProcess*> processList;
  Trace trace;
  std::string hitSfx;
  // 0 or less: none.
  std::int32_t target = 0;
  // The bullet adds its own damageFinal, hitFinal and criticalFinal at each hit.
  bool oldStyle = false;
  // The bullet row's id and its root.
  std::int32_t id = 0;
  std::int32_t baseId = 0;
  std::int32_t skillId = 0;
  // The world frame the bullet was made on (its graph's update period counts from it).
  std::int32_t createFrame = 0;
  Boomerang boomerang;
  Arc arc;
  std::int32_t bounceCount = 0;
  std::int32_t bounceMax = 0;
  std::vector<std::int32_t> extraBullets;
  float damageFinal = 0;
  float hitFinal = 0;
  float criticalFinal = 0;
  float effectRange = 0;
  float pushRange = 0;
  // Negative: the bullet pulls.
  float pushRate = 0;
  float pushDamageRatio = 0;
  float pushDebuffRate = 0;
  std::vector<std::int32_t> pushDebuffList;
  float hitDebuffRate = 0;
  std::vector<std::int32_t> hitDebuffList;
  platform::Vector3 vecDow;
  std::string hitVfx;
  std::int32_t damageDisplay = 0;
  float bbValue1 = 0;
  float bbValue2 = 0;
  std::shared_ptr<const IProcessConfig> processConfig;
  std::shared_ptr<IProcessBlackboard> processBlackboard;
  std::shared_ptr<GraphOwner> graphOwner;
  // The bullet's value store (made on first use) that its shared graph binds to.
  std::shared_ptr<BatFSMMapping> mapping;
  // What the bullet has done (kills, damage); made on first use by Stats().
  std::shared_ptr<SkillStats> stats;
  // Unused: keeps the record an odd number of cache lines long (as the enemy
  // records are), so that the records' heads do not share half of the
  // cache's sets.
  std::array<std::uint8_t, 64> strideSpacer{};

  SkillStats& Stats();

  // Ids, actor, steering and process fields back to empty (lists kept, emptied);
  // the times, counts and bonuses keep their values until the next creation.
  static void Reset(BulletEntity& bullet);
  // Nothing for an empty record; otherwise the same kind, sub and instance at slot `index`.
  static void Reindex(BulletEntity& bullet, int index);
  // Hands the emptied lists of a removed (reset) bullet to the fresh record of its spare slot.
  static void Recycle(BulletEntity& fresh, BulletEntity& removed);

  void Digest(StateDigest& digest) const;
};

static_assert(sizeof(BulletEntity) % 128 == 64, "an odd number of cache lines: see strideSpacer");

}  // namespace battle
