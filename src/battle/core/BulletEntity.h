// A bullet in flight, a value record in the hero-side or enemy-side bullet
// list; it embeds a full Actor, so a bullet is a unit of kind HeroBullet or
// EnemyBullet. Creation, steering and hits come with the bullet rules; the
// core knows the identity, the maker and the process fields.
//
//   battle::BulletEntity& b = world.GetBullet(uid);
//   for (battle::BulletProcess* p : b.processList) if (p) p->OnUpdate(b, dt);
#pragma once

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

struct BulletEntity {
  UID uid;
  // The unit (or the skill of a unit) that fired it.
  std::int32_t caster = 0;
  // 0 or less: none.
  std::int32_t target = 0;
  // The bullet row's id and its root.
  std::int32_t id = 0;
  std::int32_t baseId = 0;
  std::int32_t skillId = 0;
  // The world frame the bullet was made on (its graph's update period counts from it).
  std::int32_t createFrame = 0;
  Actor actor;
  Boomerang boomerang;
  Arc arc;
  Trace trace;
  // Seconds before the bullet comes into play; its age (also the pre-cast counter).
  float precast = 0;
  float time = 0;
  // Seconds of life; negative (enemy side: 0 or less) for none.
  float duration = 0;
  // Minimum time between hit tests, and the time left of it.
  float interval = 0;
  float timeIntv = 0;
  std::int32_t hitCount = 0;
  std::int32_t hitMax = 0;
  // BulletTag bits.
  std::int32_t tags = 0;
  // Spin in degrees per second; below -9998.999: face the direction of flight.
  float rotation = 0;
  std::string hitSfx;
  // One entry per name of the row's Canvas list; an unknown name leaves an empty entry.
  std::vector<BulletProcess*> processList;
  std::shared_ptr<const IProcessConfig> processConfig;
  std::shared_ptr<IProcessBlackboard> processBlackboard;
  std::shared_ptr<GraphOwner> graphOwner;
  // The bullet's value store (made on first use) that its shared graph binds to.
  std::shared_ptr<BatFSMMapping> mapping;
  // What the bullet has done (kills, damage); made on first use by Stats().
  std::shared_ptr<SkillStats> stats;

  SkillStats& Stats();

  static void Reset(BulletEntity& bullet);
  static void Reindex(BulletEntity& bullet, int index);

  void Digest(StateDigest& digest) const;
};

}  // namespace battle
