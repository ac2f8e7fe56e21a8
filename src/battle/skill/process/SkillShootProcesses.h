// The shooting skill processes: each decides where a skill's bullets start,
// where they fly and at whom, on top of the fire cycle of SkillShootBase
// (cooldown, wind-up, series). One shared instance per class and world; the
// only fields are scratch lists emptied within each shot.
//
//   skill.process = world.processManager->Get<battle::SkillShootProcess>("SkillShootProcess");
//   skill.process->OnUpdate(skill, hero.actor, dt);   // fires when the cycle is due
#pragma once

#include <cstdint>
#include <vector>

#include "battle/skill/SkillShootBase.h"

namespace battle {

// The general shooter: the main shot at a searched enemy, then side-by-side shots by aimParallel.
class SkillShootProcess : public SkillShootBase {
 public:
  using SkillShootBase::SkillShootBase;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;

 private:
  void ShootAtEnemy(SkillData& skill, Actor& owner, std::int32_t index);
  std::vector<std::int32_t> _targetList;
};

// Bullets placed on a ring around the target (Nearest, Random or MinY), flying up.
class SkillShootAtProcess : public SkillShootBase {
 public:
  using SkillShootBase::SkillShootBase;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;
};

// n bullets at points by mode, n drawn from [parallel, parallelMax].
class SkillShootAt2 : public SkillShootBase {
 public:
  using SkillShootBase::SkillShootBase;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;

 protected:
  // The point loop shared by the point shooters.
  bool ShootPoints(SkillData& skill, Actor& owner, std::int32_t count, bool airDrop);
};

// As SkillShootAt2 with parallel shots less the live pets that the skill's bullets bring.
class SkillShootAtWithLimitCount : public SkillShootAt2 {
 public:
  using SkillShootAt2::SkillShootAt2;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;
  std::int32_t LimitShootCountWithPet(const SkillData& skill);
};

// The main shot, then extra shots spread round the circle.
class SkillShootAround : public SkillShootBase {
 public:
  using SkillShootBase::SkillShootBase;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;
};

// Bullets that come from a distance and end on their points.
class SkillShootAirDrop : public SkillShootAt2 {
 public:
  using SkillShootAt2::SkillShootAt2;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;
};

// One shot from the wall line upward, under a searched enemy.
class SkillShootBottomUpProcess : public SkillShootBase {
 public:
  using SkillShootBase::SkillShootBase;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;
};

// Casts pile up as pending shots (bbValue1) that go off once an enemy is low enough.
class SkillShootBottomUp6008 : public SkillShootBase {
 public:
  using SkillShootBase::SkillShootBase;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;
  void OnUpdate(SkillData& skill, Actor& owner, float deltaTime) override;
  void CheckAndShoot(SkillData& skill, Actor& owner);
  void DoShootImpl(SkillData& skill, Actor& owner, std::int32_t count);
};

// Bullets from the wall along the current aim, turned by extraParam, when any enemy is there.
class SkillShootDirectionProcess : public SkillShootBase {
 public:
  using SkillShootBase::SkillShootBase;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;
};

// Rows of bullets across the view from one side (or alternating sides).
class SkillShootHorizontal : public SkillShootBase {
 public:
  using SkillShootBase::SkillShootBase;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;
};

}  // namespace battle
