// Skill processes written for one skill family each, named after the skill
// they serve: the dashing unit of 5000 and 5001, the repeated hits of 12004
// when its buffs end, the hero link of 24004 and the strengthening of the
// linked hero by 24008. State lives in the skill's bbValue1..3 and bbList.
//
//   skill.process = world.processManager->Get<battle::SkillProcess>("Skill5000");
//   skill.process->OnStart(skill, unit);   // placed beside its first enemy
#pragma once

#include <cstdint>

#include "battle/buff/BuffProcessInterfaces.h"
#include "battle/skill/SkillHelper.h"
#include "battle/skill/SkillShootBase.h"
#include "platform/engine/Vector.h"

namespace battle {

// A unit that dashes through enemies, hitting them, and fades away when it has nothing left to do.
class Skill5000 : public SkillShootBase {
 public:
  enum class State : std::int32_t { None = 0, Hide = 1 };

  using SkillShootBase::SkillShootBase;
  void OnStart(SkillData& skill, Actor& owner) override;
  void OnUpdate(SkillData& skill, Actor& owner, float deltaTime) override;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;

  // The enemy of the next dash (an index, or negative) with the dash's end point and direction.
  std::int32_t NextEnemy(SkillData& skill, Actor& owner, platform::Vector3& targetPos, platform::Vector3& dir, bool first);
  void SetHide(SkillData& skill, Actor& owner, bool playFadeAction);
  virtual void DoHit(SkillData& skill, Actor& actor, Actor& target);
  void CheckHit(SkillData& skill, Actor& owner);

 protected:
  // The search of NextEnemy; -1 for none.
  virtual std::int32_t FindTarget(SkillData& skill, Actor& owner, float range);
  // No hero holds the skill the dashes serve: hide (with or without fading).
  virtual bool HideWithoutHeroSkill(SkillData& skill, Actor& owner);
};

// Skill5000 aimed at the strongest enemy near the hero whose skill it serves, with the 3005 upgrades.
class Skill5001 : public Skill5000 {
 public:
  using Skill5000::Skill5000;
  void DoHit(SkillData& skill, Actor& actor, Actor& target) override;

 protected:
  std::int32_t FindTarget(SkillData& skill, Actor& owner, float range) override;
  bool HideWithoutHeroSkill(SkillData& skill, Actor& owner) override;
};

// Repeated instant hits on a unit when buff 12000, 12106 (or 12007 with skill 12108) ends on it.
class Skill12004 : public SkillProcess, public ISkillHandleBuffChange {
 public:
  using SkillProcess::SkillProcess;
  void OnBuffStart(SkillData&, Actor&, Actor&, BuffData&) override {}
  void OnBuffAddCount(SkillData&, Actor&, Actor&, BuffData&, std::int32_t) override {}
  void OnBuffDestroy(SkillData& skill, Actor& owner, Actor& target, BuffData& buff) override;
};

// Links its hero to the strongest other hero and answers that hero's bullet hits with its own bullets.
class Skill24004 : public SkillProcess, public ISkillHandleBulletHit {
 public:
  using SkillProcess::SkillProcess;
  void OnUpdate(SkillData& skill, Actor& owner, float deltaTime) override;
  void OnHit(SkillData& skill, Actor& owner, BulletEntity& bullet, Actor& target) override;
  void ConnectHeroWithMaxAttack(SkillData& skill, Actor& owner);
};

// Strengthens the hero linked by the owner's skill 24004.
class Skill24008 : public SkillShootBase {
 public:
  using SkillShootBase::SkillShootBase;
  bool DoShoot(SkillData& skill, Actor& owner, std::int32_t bulletCount) override;
};

}  // namespace battle
