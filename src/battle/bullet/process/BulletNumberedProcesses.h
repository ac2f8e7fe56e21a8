// Bullet processes written for one skill's bullets (named by its number) and
// the three that turn a bullet into pets. Like every bullet process they are
// shared per world and keep their state in the bullet record.
//
//   // Bullet row 15102: Canvas "Bullet15102" — more damage on a frozen target.
//   for (battle::BulletProcess* p : bullet.processList) if (p) p->OnHit(bullet, enemy.actor);
#pragma once

#include <cstdint>

#include "battle/core/Processes.h"
#include "battle/core/SkillData.h"
#include "core/RefStructList.h"

namespace battle {

// damageFinal + 0.5 for a hit on a target whose skills and moves are both forbidden.
class Bullet15102 : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;

 protected:
  void HitControlled(BulletEntity& bullet, Actor& target, float bonus);
};

// As Bullet15102 with + 1.0.
class Bullet15135 : public Bullet15102 {
 public:
  using Bullet15102::Bullet15102;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

// damageFinal + 0.6 for a hit on a target carrying buff 3005 in effect.
class Bullet2102 : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

// Splits toward a controlled enemy (else the nearest).
class Bullet15107 : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

// Takes 2 % of the target's maximum HP (at most twice the caster's attack), unrolled.
class Bullet15108 : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

// On death splits; with skill 3105 held its children carry a stronger debuff chance.
class Bullet3006 : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnDead(BulletEntity& bullet) override;
  void SplitChild3006(BulletEntity& bullet, Actor& target, float hitDebuffRate, std::int32_t aim);
  void AddHitDebuffRate(std::int32_t index, float value);
};

// Creates a pet for every NPC id of extraBullets and dies in the frame it starts.
class BulletSummonPet : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnStart(BulletEntity& bullet) override;

 protected:
  // The pet's uid, or 0 when it could not be made.
  std::int32_t Summon(BulletEntity& bullet, std::int32_t npcId);
};

// One pet of an id drawn from extraBullets.
class BulletSummonPetRandom : public BulletSummonPet {
 public:
  using BulletSummonPet::BulletSummonPet;
  void OnStart(BulletEntity& bullet) override;
};

// The pets also get the active skills of the hero that owns the bullet's skill.
class BulletSummonPetWithSkills : public BulletSummonPet {
 public:
  using BulletSummonPet::BulletSummonPet;
  void OnStart(BulletEntity& bullet) override;
  // The skill list of the first hero holding a skill of that id; none for id <= 0.
  core::RefStructList<SkillData>* FindHeroSkillList(std::int32_t skillId);
};

}  // namespace battle
