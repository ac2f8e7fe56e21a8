// The processes of the fight replay: stateless behaviour classes that give buffs,
// bullets, NPCs, heroes and skill casts their look and motion. A world holds one
// instance of each concrete class (ProcessFactory), handed out by the simple
// class name that the data rows write in their Canvas column; every per-entity
// state lives in the entity's components and parameter objects.
//
//   replay::BuffProcess* p = world.ProcessFactory().Get<replay::BuffProcess>(row.Canvas);
//   if (p) p->OnUpdate(buff, dt);
#pragma once

#include <cstdint>

#include "platform/engine/Vector.h"

namespace pbproto {
class CombatEventBuffHitData;
class CombatEventBulletHitData;
}  // namespace pbproto

namespace battle {
class IModelObject;
}

namespace replay {

class BuffEntity;
class BulletEntity;
class HeroEntity;
class ICaster;
class ICombatWorld;
class NpcEntity;
class SkillData;

class IProcess {
 public:
  virtual ~IProcess() = default;
  virtual void Init(ICombatWorld& world) = 0;
};

class IUpdateSkillProcess {
 public:
  virtual ~IUpdateSkillProcess() = default;
  virtual void Update(ICaster& caster, SkillData& skillData, float deltaTime) = 0;
};

class IFinishSkillProcess {
 public:
  virtual ~IFinishSkillProcess() = default;
  virtual void OnFinish(ICaster& caster, SkillData& skillData) = 0;
};

class ProcessBase : public IProcess {
 public:
  void Init(ICombatWorld& world) override { _world = &world; }
  ICombatWorld& World() const { return *_world; }

 private:
  ICombatWorld* _world = nullptr;
};

class BuffProcess : public ProcessBase {
 public:
  virtual void AddVfx(BuffEntity& entity);
  virtual void OnUpdate(BuffEntity& entity, float deltaTime) {}
  virtual void OnHit(BuffEntity& entity, const pbproto::CombatEventBuffHitData& hit);
  virtual void OnWork(BuffEntity& entity);
  // The buff's effect on its owner, then its look.
  void OnCreate(BuffEntity& entity);
  // Every buff's end: its effect leaves the owner, the end effect plays, the entity goes.
  void Death(BuffEntity& entity, bool beginning);
};

// A line drawn between two roles; the ends are taken when the effect has loaded.
class LinkBuffProcess : public BuffProcess {
 public:
  void AddVfx(BuffEntity& entity) override;
  void OnUpdate(BuffEntity& entity, float deltaTime) override {}
  virtual platform::Vector2 GetStart(BuffEntity& entity);
  virtual platform::Vector2 GetEnd(BuffEntity& entity);
  void Link(BuffEntity& entity, battle::IModelObject& vfx, bool update);
};

class ReverseLinkBuffProcess : public LinkBuffProcess {
 public:
  platform::Vector2 GetStart(BuffEntity& entity) override;
  platform::Vector2 GetEnd(BuffEntity& entity) override;
};

// One sprite stretched from the owner to the other role.
class StretchLinkBuffProcess : public LinkBuffProcess {
 public:
  void AddVfx(BuffEntity& entity) override;
  void OnUpdate(BuffEntity& entity, float deltaTime) override {}
};

class BulletProcess : public ProcessBase {
 public:
  virtual void OnCreate(BulletEntity& entity) {}
  virtual void Moving(BulletEntity& entity, float deltaTime);
  virtual void OnHit(BulletEntity& entity, const pbproto::CombatEventBulletHitData& hit);
  virtual void OnFinish(BulletEntity& entity);
};

// A beam between two fixed points.
class LinkBulletProcess : public BulletProcess {
 public:
  void OnCreate(BulletEntity& entity) override;
  void Moving(BulletEntity& entity, float deltaTime) override {}
  static void Link(BulletEntity& entity, bool update);
};

// A sprite pointing from one point to the other.
class DirectionalLinkBulletProcess : public LinkBulletProcess {
 public:
  void OnCreate(BulletEntity& entity) override {}
  void Moving(BulletEntity& entity, float deltaTime) override;
};

// A sprite stretched between two points, set once.
class StretchLinkBulletProcess : public LinkBulletProcess {
 public:
  void OnCreate(BulletEntity& entity) override;
  void Moving(BulletEntity& entity, float deltaTime) override {}
};

// A blade sweeping an arc; it keeps its last angle after the sweep.
class SwingBulletProcess : public BulletProcess {
 public:
  void Moving(BulletEntity& entity, float deltaTime) override;
};

class HeroProcess : public ProcessBase {
 public:
  virtual void Death(HeroEntity& entity, bool beginning);
};

class NpcProcess : public ProcessBase {
 public:
  virtual void OnCreate(NpcEntity& entity);
  virtual void Moving(NpcEntity& entity, float deltaTime);
  virtual void Death(NpcEntity& entity, bool beginning);
};

class SkillProcess : public ProcessBase {
 public:
  // Faces, plays the skill's actions and shows its effects and sound.
  void Cast(ICaster& caster, SkillData& skill, int facing);
};

class ContinuousSkillProcess : public SkillProcess, public IFinishSkillProcess {
 public:
  void OnFinish(ICaster& caster, SkillData& skillData) override;
};

class LongerSkillProcess : public SkillProcess, public IUpdateSkillProcess, public IFinishSkillProcess {
 public:
  void Update(ICaster& caster, SkillData& skillData, float deltaTime) override;
  void OnFinish(ICaster& caster, SkillData& skillData) override;
};

}  // namespace replay
