// The entities of the fight replay: heroes, NPCs, bullets, buffs and walls (each
// a fixed set of components, in the order the core marks, clears and recycles
// them), the map's layout, and the interfaces by which the rules find units.
// Entities are made only by the world's context; the maker sets the uid first,
// fills the components and ends with SetDirty, which puts the entity in its
// groups and in the uid index.
//
//   auto* hero = context.CreateEntity<replay::HeroEntity>();
//   hero->Identity().SetUid(101);
//   hero->Health().Init(5000, 5000);
//   hero->SetDirty();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Vector.h"
#include "replay/CombatComponents.h"
#include "replay/core/Entity.h"

namespace config {
class CombatMap;
}

namespace replay {

class IIdentity : public virtual IEntity {
 public:
  virtual replay::Identity& Identity() = 0;
};

class ICamp : public virtual IEntity {
 public:
  virtual replay::Camp& Camp() = 0;
};

class IModel : public virtual IEntity {
 public:
  virtual replay::Transform& Transform() = 0;
  virtual replay::Model& Model() = 0;
};

class ICaster : public virtual IModel, public virtual IIdentity, public virtual ICamp {
 public:
  virtual replay::Skills& Skills() = 0;
};

class IRole : public virtual ICaster {
 public:
  virtual replay::Body& Body() = 0;
  virtual replay::Action& Action() = 0;
  virtual replay::Health& Health() = 0;
  virtual replay::Shield& Shield() = 0;
  virtual RoleStatus& Status() = 0;
  virtual replay::BuffContainer& BuffContainer() = 0;
  virtual replay::VfxContainer& VfxContainer() = 0;
};

class IMovable : public virtual IEntity {
 public:
  virtual replay::Move& Move() = 0;
  virtual replay::Transform& Transform() = 0;
};

class IProcessable : public virtual IEntity {};

class IMoveProcessable : public virtual IProcessable {
 public:
  virtual void ProcessMove(float deltaTime) = 0;
};

class IDeathProcessable : public virtual IProcessable {
 public:
  virtual void ProcessDeath(bool beginning) = 0;
};

// Component access shared by the concrete entities.
#define REPLAY_COMPONENT(Type, member) \
  replay::Type& Type() override { return member; }

class HeroEntity final : public Entity, public IRole, public IDeathProcessable {
 public:
  replay::Hero& Hero() { return _hero; }
  REPLAY_COMPONENT(Transform, _transform)
  REPLAY_COMPONENT(Model, _model)
  REPLAY_COMPONENT(Health, _health)
  REPLAY_COMPONENT(Shield, _shield)
  REPLAY_COMPONENT(Identity, _identity)
  REPLAY_COMPONENT(Camp, _camp)
  REPLAY_COMPONENT(Body, _body)
  REPLAY_COMPONENT(Action, _action)
  replay::Attribute& Attribute() { return _attribute; }
  RoleStatus& Status() override { return _status; }
  REPLAY_COMPONENT(Skills, _skills)
  REPLAY_COMPONENT(BuffContainer, _buffContainer)
  REPLAY_COMPONENT(VfxContainer, _vfxContainer)

  std::string GetName() const override { return {}; }
  void ProcessDeath(bool beginning) override;

 protected:
  std::vector<IComponent*> InitComponents() override;

 private:
  replay::Hero _hero;
  replay::Transform _transform;
  replay::Model _model;
  replay::Health _health;
  replay::Shield _shield;
  replay::Identity _identity;
  replay::Camp _camp;
  replay::Body _body;
  replay::Action _action;
  replay::Attribute _attribute;
  RoleStatus _status;
  replay::Skills _skills;
  replay::BuffContainer _buffContainer;
  replay::VfxContainer _vfxContainer;
};

class NpcEntity final : public Entity, public IRole, public IMovable, public IMoveProcessable, public IDeathProcessable {
 public:
  REPLAY_COMPONENT(Transform, _transform)
  REPLAY_COMPONENT(Model, _model)
  REPLAY_COMPONENT(Move, _move)
  REPLAY_COMPONENT(Identity, _identity)
  REPLAY_COMPONENT(Health, _health)
  REPLAY_COMPONENT(Shield, _shield)
  replay::Npc& Npc() { return _npc; }
  REPLAY_COMPONENT(Camp, _camp)
  REPLAY_COMPONENT(Body, _body)
  REPLAY_COMPONENT(Action, _action)
  RoleStatus& Status() override { return _status; }
  REPLAY_COMPONENT(Skills, _skills)
  REPLAY_COMPONENT(BuffContainer, _buffContainer)
  REPLAY_COMPONENT(VfxContainer, _vfxContainer)

  void ProcessMove(float deltaTime) override;
  void ProcessDeath(bool beginning) override;

 protected:
  std::vector<IComponent*> InitComponents() override;

 private:
  replay::Transform _transform;
  replay::Model _model;
  replay::Move _move;
  replay::Identity _identity;
  replay::Health _health;
  replay::Shield _shield;
  replay::Npc _npc;
  replay::Camp _camp;
  replay::Body _body;
  replay::Action _action;
  RoleStatus _status;
  replay::Skills _skills;
  replay::BuffContainer _buffContainer;
  replay::VfxContainer _vfxContainer;
};

class BulletEntity final : public Entity, public IModel, public IIdentity, public IMovable, public IMoveProcessable {
 public:
  REPLAY_COMPONENT(Transform, _transform)
  REPLAY_COMPONENT(Model, _model)
  REPLAY_COMPONENT(Move, _move)
  REPLAY_COMPONENT(Identity, _identity)
  replay::Bullet& Bullet() { return _bullet; }
  replay::Camp& Camp() { return _camp; }

  void ProcessMove(float deltaTime) override;

 protected:
  std::vector<IComponent*> InitComponents() override;

 private:
  replay::Transform _transform;
  replay::Model _model;
  replay::Move _move;
  replay::Identity _identity;
  replay::Bullet _bullet;
  replay::Camp _camp;
};

class BuffEntity final : public Entity, public IIdentity, public IDeathProcessable {
 public:
  REPLAY_COMPONENT(Identity, _identity)
  replay::Buff& Buff() { return _buff; }
  replay::Camp& Camp() { return _camp; }

  // The buff's own end, whatever `beginning` is.
  void ProcessDeath(bool beginning) override;

 protected:
  std::vector<IComponent*> InitComponents() override;

 private:
  replay::Identity _identity;
  replay::Buff _buff;
  replay::Camp _camp;
};

class WallEntity final : public Entity, public ICaster {
 public:
  replay::Energy& Energy() { return _energy; }
  REPLAY_COMPONENT(Identity, _identity)
  REPLAY_COMPONENT(Transform, _transform)
  REPLAY_COMPONENT(Model, _model)
  REPLAY_COMPONENT(Skills, _skills)
  REPLAY_COMPONENT(Camp, _camp)

 protected:
  std::vector<IComponent*> InitComponents() override;

 private:
  replay::Energy _energy;
  replay::Identity _identity;
  replay::Transform _transform;
  replay::Model _model;
  replay::Skills _skills;
  replay::Camp _camp;
};

#undef REPLAY_COMPONENT

// The fight's map: its record and the layout read from it. The entity keeps its own copy of the
// record, since a reload of the map table frees the table's records while the fight runs.
class MapEntity final : public Entity {
 public:
  // The record given to the last Update, as it was then; null before one or after Clear.
  const config::CombatMap* Config() const { return _config.get(); }
  float Width = 0;
  float Height = 0;
  float CameraSize = 0;
  platform::Vector2 CameraOffset{};
  const std::vector<platform::Vector2>& HeroesPosOffsetA() const { return _heroesA; }
  const std::vector<platform::Vector2>& HeroesPosOffsetB() const { return _heroesB; }
  const std::vector<platform::Vector2>& WallPosOffsetList() const { return _walls; }

  void Update(const config::CombatMap* config);
  void Clear() override;

 protected:
  std::vector<IComponent*> InitComponents() override { return {}; }

 private:
  std::shared_ptr<const config::CombatMap> _config;
  std::vector<platform::Vector2> _heroesA, _heroesB, _walls;
};

// Defined for the camera; the viewer makes none.
class CameraEntity final : public Entity {
 protected:
  std::vector<IComponent*> InitComponents() override { return {}; }
};

}  // namespace replay
