// The four families of process classes (buffs, bullets, skills, NPCs), each
// an abstract base whose virtual steps do nothing until a class overrides
// them. Systems and rules call the steps with the record the step acts on;
// a record without a process skips its steps. The generic forms that read a
// row's parameters into a shared config object are in ProcessOf.h.
//
//   if (skill.process) skill.process->OnUpdate(skill, owner, deltaTime);
//   for (battle::BulletProcess* p : bullet.processList) if (p) p->OnHit(bullet, target);
#pragma once

#include <cstdint>
#include <memory>

#include "battle/core/ProcessBase.h"

namespace config {
class Buff;
class Bullet;
class Npc;
class Skill;
}  // namespace config

namespace battle {

struct Actor;
struct BuffData;
struct BulletEntity;
struct NpcEntity;
struct SkillData;

class BuffProcess : public ProcessBase {
 public:
  using ProcessBase::ProcessBase;
  virtual void GenConfigBlackboard(BuffData& buff, const config::Buff& config) {}
  virtual void OnStart(BuffData& buff, Actor& owner) {}
  virtual void OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) {}
  virtual void OnDestroy(BuffData& buff, Actor& owner) {}
  virtual void OnUpdate(BuffData& buff, Actor& owner, float deltaTime) {}
  virtual void OnInterval(BuffData& buff, Actor& owner) {}
  virtual void OnKill(BuffData& buff, Actor& owner, Actor& target) {}
  virtual void OnHurt(BuffData& buff, Actor& owner, std::int32_t atkType, double damage) {}
  virtual void OnCollect(BuffData& buff, Actor& owner, Actor& target) {}
  virtual void OnCasterAtk(BuffData& buff, Actor& caster, Actor& target) {}
  virtual void OnPostRevive(BuffData& buff, Actor& owner) {}
  virtual void OnPostPush(BuffData& buff, Actor& owner) {}
  virtual void OnPostShield(BuffData& buff, Actor& owner) {}
};

class BulletProcess : public ProcessBase {
 public:
  using ProcessBase::ProcessBase;
  virtual void GenConfigBlackboard(BulletEntity& bullet, const config::Bullet& config) {}
  virtual void OnStart(BulletEntity& bullet) {}
  virtual void OnUpdate(BulletEntity& bullet, float deltaTime) {}
  virtual void OnDead(BulletEntity& bullet) {}
  virtual void OnHit(BulletEntity& bullet, Actor& target) {}
  virtual void OnInterval(BulletEntity& bullet) {}
};

// A bullet process that decides the bullet's hits itself (CustomHit bullets).
class IBulletCustomHit {
 public:
  virtual ~IBulletCustomHit() = default;
  virtual bool CheckHit(BulletEntity& bullet, Actor& target) = 0;
};

class SkillProcess : public ProcessBase {
 public:
  using ProcessBase::ProcessBase;
  virtual void GenConfigBlackboard(SkillData& skill, const config::Skill& config) {}
  virtual void OnStart(SkillData& skill, Actor& owner) {}
  virtual void OnUpdate(SkillData& skill, Actor& owner, float deltaTime) {}
  virtual void OnDestroy(SkillData& skill, Actor& owner) {}
  virtual void OnDead(SkillData& skill, Actor& owner) {}
  virtual void OnKill(SkillData& skill, Actor& owner, Actor& target) {}
  virtual void OnHurt(SkillData& skill, Actor& owner) {}
  virtual void OnCardChange(SkillData& skill, Actor& owner) {}
  virtual void OnRevivie(SkillData& skill, Actor& owner) {}
  virtual void OnShield(SkillData& skill, Actor& owner) {}
  // Shake, attached effect, sound and cast animation (flag 1: no animation, 2: no effect).
  virtual void PlayCastFX(SkillData& skill, Actor& owner, std::int32_t flag);
  // The skill's buffs on the owner.
  virtual void CastBuff(SkillData& skill, Actor& owner);
  // The owner faces the skill's target side (not during a burst).
  virtual void SetFacing(SkillData& skill, Actor& owner);
};

class NpcProcess : public ProcessBase {
 public:
  using ProcessBase::ProcessBase;
  virtual void OnStart(NpcEntity& npc) {}
  virtual void OnUpdate(NpcEntity& npc, float deltaTime) {}
  virtual void OnDestroy(NpcEntity& npc) {}
  virtual void OnDead(NpcEntity& npc) {}
  virtual void GenConfigBlackboard(NpcEntity& npc, const config::Npc& config) {}
  virtual void SetConfig(NpcEntity& npc, std::shared_ptr<const IProcessConfig> config) {}
};

}  // namespace battle
