// The process classes a replay component names: the stateless behaviour of a
// hero, NPC, bullet, skill or buff, one instance per class per world, handed out
// by the world's process factory. The bases give the neutral behaviour (nothing
// happens); the concrete processes override what their kind does.
//
//   if (hero.hero.Process) hero.hero.Process->Death(hero, beginning);
#pragma once

namespace replay {

class HeroEntity;
class NpcEntity;
class BulletEntity;
class BuffEntity;

class ProcessBase {
 public:
  virtual ~ProcessBase() = default;
};

class HeroProcess : public ProcessBase {
 public:
  virtual void Death(HeroEntity& /*entity*/, bool /*beginning*/) {}
};

class NpcProcess : public ProcessBase {
 public:
  virtual void Moving(NpcEntity& /*entity*/, float /*deltaTime*/) {}
  virtual void Death(NpcEntity& /*entity*/, bool /*beginning*/) {}
};

class BulletProcess : public ProcessBase {
 public:
  virtual void Moving(BulletEntity& /*entity*/, float /*deltaTime*/) {}
};

class SkillProcess : public ProcessBase {};

class BuffProcess : public ProcessBase {
 public:
  virtual void Death(BuffEntity& /*entity*/, bool /*byOwner*/) {}
};

}  // namespace replay
