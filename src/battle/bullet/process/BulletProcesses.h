// The named bullet processes a Bullet row lists in its Canvas cell: what a
// hit does (damage, area damage, pull, split, mod), how the bullet moves
// (boomerang, edge bounce, bounce to the next enemy, homing) and which units
// it may hit (custom hit shapes). One shared instance per class and world;
// all state lives in the bullet record.
//
//   for (battle::BulletProcess* p : bullet.processList) if (p) p->OnHit(bullet, enemy.actor);
#pragma once

#include <cstdint>

#include "battle/core/Processes.h"

namespace battle {

class BulletDamageOnHit : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

class BulletDamageOnHitDontCastDeBuff : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

class BulletDamageOnHitSingle : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

class BulletDamageOnDead : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnDead(BulletEntity& bullet) override;
};

class BulletDamageOnDead_HitVFXPosOnBullet : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnDead(BulletEntity& bullet) override;
};

class BulletModOnHit : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

class BulletModOnFirstHit : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

class BulletPullOnHit : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

class BulletSplitChildOnHit : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

class BulletSplitChildOnFirstHit : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

class BulletSplitChildOnHit360 : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

class BulletSplitChildOnFirstHit360 : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

class BulletSplitChildOnDead : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnDead(BulletEntity& bullet) override;
};

class BulletSplitChildOnDead360 : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnDead(BulletEntity& bullet) override;
};

// Slows to a stop at half its life, turns round, splits at the turn and speeds back.
class BulletBoomerang : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnStart(BulletEntity& bullet) override;
  void OnUpdate(BulletEntity& bullet, float deltaTime) override;
};

class BulletBounceOnEdge : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnUpdate(BulletEntity& bullet, float deltaTime) override;
};

// Also counts one hit and one bounce for a frame in which it bounced.
class BulletBounceOnEdgeWithCount : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnUpdate(BulletEntity& bullet, float deltaTime) override;
};

// Turns toward the nearest enemy above the one hit, up to bounceMax times.
class BulletBounceOnHit : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

class BulletFollowTarget : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnUpdate(BulletEntity& bullet, float deltaTime) override;

 protected:
  // The distance to the target when the bullet was steered toward it, else a negative number.
  float Follow(BulletEntity& bullet);
};

// A beam stretched to its target.
class BulletFollowTargetWithScaleX : public BulletFollowTarget {
 public:
  using BulletFollowTarget::BulletFollowTarget;
  void OnUpdate(BulletEntity& bullet, float deltaTime) override;
};

class BulletHitOnlyTarget : public BulletProcess, public IBulletCustomHit {
 public:
  using BulletProcess::BulletProcess;
  bool CheckHit(BulletEntity& bullet, Actor& target) override;
};

// A flat sector: axis body.rotation (0 up, positive to the left), half-angle effectRange.
class BulletSectorOnHit : public BulletProcess, public IBulletCustomHit {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
  bool CheckHit(BulletEntity& bullet, Actor& target) override;
};

// A cone round the direction of body.rotation, half-angle effectRange.
class BulletSectorOnHit2 : public BulletProcess, public IBulletCustomHit {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
  bool CheckHit(BulletEntity& bullet, Actor& target) override;
};

// Only the designated target takes the channel's damage and effects.
class BulletXChannelTarget : public BulletSectorOnHit2 {
 public:
  using BulletSectorOnHit2::BulletSectorOnHit2;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

class BulletXBubbleHelper {
 public:
  // False when the unit carries a buff listed in BulletXBubbleSkipTargetWithBuff.
  static bool CanHit(const BattleWorld& world, const Actor& unit);
  // The circle or box overlap of a bullet and a unit.
  static bool Overlaps(const BulletEntity& bullet, const Actor& unit);
};

// Bounces off edges and units; a landed first debuff consumes it, holding the target.
class BulletXBubble : public BulletProcess, public IBulletCustomHit {
 public:
  using BulletProcess::BulletProcess;
  void OnUpdate(BulletEntity& bullet, float deltaTime) override;
  void OnHit(BulletEntity& bullet, Actor& target) override;
  bool CheckHit(BulletEntity& bullet, Actor& target) override;
};

}  // namespace battle
