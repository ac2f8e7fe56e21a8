// The numbered world-wide processes of particular skill families: damage
// bonuses against controlled or healthy enemies, debuffs spread by bullet
// hits, the settling of buff 3005, and the rules around its stacks. Each is
// stateless; it acts once listed by GlobalProcessHelper.
//
//   battle::GlobalProcessHelper::Apply(world, "Global16013");   // a skill taken names it
#pragma once

#include <cstdint>

#include "battle/buff/BuffProcessInterfaces.h"
#include "battle/core/ProcessBase.h"
#include "battle/skill/process/GlobalProcessHelper.h"

namespace battle {

class GlobalBulletProcessBase : public ProcessBase, public IGlobalBulletProcess {
 public:
  using ProcessBase::ProcessBase;
  void OnHit(BulletEntity&, Actor&) override {}
  void OnCalcDamage(BulletEntity&, Actor&, Attribute&) override {}
};

class GlobalBuffProcessBase : public ProcessBase, public IGlobalBuffProcess {
 public:
  using ProcessBase::ProcessBase;
  void OnBuffStart(BuffData&, Actor&) override {}
  void OnBuffAddCount(BuffData&, Actor&, std::int32_t) override {}
  void OnBuffDestroy(BuffData&, Actor&) override {}
};

// DamageFinal + 0.5 against an enemy under control.
class Global14013 : public GlobalBulletProcessBase {
 public:
  using GlobalBulletProcessBase::GlobalBulletProcessBase;
  void OnCalcDamage(BulletEntity& bullet, Actor& target, Attribute& casterAttribute) override;
};

// DamageFinal + 1.0 against an enemy under control.
class Global14103 : public GlobalBulletProcessBase {
 public:
  using GlobalBulletProcessBase::GlobalBulletProcessBase;
  void OnCalcDamage(BulletEntity& bullet, Actor& target, Attribute& casterAttribute) override;
};

// A non-magic bonus that grows with the enemy's health (and with skills 16103, 16107).
class Global16013 : public GlobalBulletProcessBase {
 public:
  using GlobalBulletProcessBase::GlobalBulletProcessBase;
  void OnCalcDamage(BulletEntity& bullet, Actor& target, Attribute& casterAttribute) override;
};

// Non-magic hits of other families' bullets may add buff 22004, each class with its own chance.
class Global22014 : public GlobalBulletProcessBase {
 public:
  using GlobalBulletProcessBase::GlobalBulletProcessBase;
  void OnHit(BulletEntity& bullet, Actor& target) override;

 protected:
  virtual double Chance() const { return 0.25; }
};

class Global22103 : public Global22014 {
 public:
  using Global22014::Global22014;

 protected:
  double Chance() const override { return 0.3; }
};

class Global22107 : public Global22014 {
 public:
  using Global22014::Global22014;

 protected:
  double Chance() const override { return 0.35; }
};

class Global22125 : public Global22014 {
 public:
  using Global22014::Global22014;

 protected:
  double Chance() const override { return 0.5; }
};

// Bullet 3010 hits may add buff 3013.
class Global3013 : public GlobalBulletProcessBase {
 public:
  using GlobalBulletProcessBase::GlobalBulletProcessBase;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

// Bullet 3010 hits may settle buffs 3005 and 3015 at once (and, lethal with 3110, fire bullet 3110).
class Global3012 : public GlobalBulletProcessBase {
 public:
  using GlobalBulletProcessBase::GlobalBulletProcessBase;
  void OnHit(BulletEntity& bullet, Actor& target) override;
};

// Buff 3005 at its stack limit gives up a stack for buff 3015.
class Global3015 : public GlobalBuffProcessBase {
 public:
  using GlobalBuffProcessBase::GlobalBuffProcessBase;
  void OnBuffStart(BuffData& buff, Actor& owner) override;
  void OnBuffAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) override;
  void CheckAddNewBuff(BuffData& buff, Actor& owner);
};

// An ending buff 3005 passes on to a random enemy close above.
class Global4107 : public GlobalBuffProcessBase {
 public:
  using GlobalBuffProcessBase::GlobalBuffProcessBase;
  void OnBuffDestroy(BuffData& buff, Actor& owner) override;
};

// Buff 102 lasts a second longer on a unit holding buff 3005 at its stack limit.
class Global4108 : public GlobalBuffProcessBase {
 public:
  using GlobalBuffProcessBase::GlobalBuffProcessBase;
  void OnBuffStart(BuffData& buff, Actor& owner) override;
};

}  // namespace battle
