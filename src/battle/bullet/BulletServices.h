// What the bullet hit rules ask of the parts that come after them (the damage
// rules, aiming, the hit effects, the world-wide and skill hooks), as slots
// filled at start-up. An empty slot gives the neutral result: no damage, no
// enemy found, no effect, no hook.
//
//   battle::BulletServices::Installed().DoDamage = &DamageHelper::DoDamage;
//   battle::ScopedBulletServices scoped(myServices);   // tests
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "battle/core/Attribute.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;
struct Actor;
struct BulletEntity;

struct BulletServices {
  // DamageHelper.DoDamage: rolls, applies and counts one damage; writes LastDamage::Last().
  std::function<void(BattleWorld&, Attribute& casterAttribute, Actor& target, std::int32_t atkType, std::int32_t skillId,
                     std::int32_t damageFlag, std::int32_t damageDisplay)>
      DoDamage;
  // AimHelper.FindEnemy over the world's enemy list: the index, or -1.
  std::function<std::int32_t(BattleWorld&, std::int32_t aim, platform::Vector3 pos, float range, bool air, float minY)> FindEnemy;
  // ModelHelper.PlayBulletHitVFX.
  std::function<void(BattleWorld&, BulletEntity&, const std::string& vfx, platform::Vector3 pos, float scale)> PlayBulletHitVFX;
  // GlobalProcessHelper.ProcessOnBulletCalcDamage / ProcessOnBulletHit.
  std::function<void(BattleWorld&, BulletEntity&, Actor& target, Attribute& casterAttribute)> OnBulletCalcDamage;
  std::function<void(BattleWorld&, BulletEntity&, Actor& target)> OnGlobalBulletHit;
  // SkillHelper.ProcessOnBulletHit on every hero's skills, in hero list order.
  std::function<void(BattleWorld&, BulletEntity&, Actor& target)> OnHeroSkillsBulletHit;

  static BulletServices& Installed();
};

class ScopedBulletServices {
 public:
  explicit ScopedBulletServices(BulletServices services) : saved_(BulletServices::Installed()) {
    BulletServices::Installed() = std::move(services);
  }
  ~ScopedBulletServices() { BulletServices::Installed() = std::move(saved_); }
  ScopedBulletServices(const ScopedBulletServices&) = delete;
  ScopedBulletServices& operator=(const ScopedBulletServices&) = delete;

 private:
  BulletServices saved_;
};

}  // namespace battle
