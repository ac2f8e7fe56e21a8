// What the buff rules ask of the parts of the battle that come after them
// (damage, skills, bullets, models, the graph runtime's value store), as
// slots each part fills at start-up. An empty slot gives the neutral result:
// no damage, no skill, no bullet, no effect change. Tests fill the slots they
// need on a copy and install it for the test's scope.
//
//   battle::BuffServices& s = battle::BuffServices::Installed();
//   s.CalcDamage = &DamageHelper::CalcDamage;
//   battle::ScopedBuffServices scoped(myServices);   // tests
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "battle/core/Attribute.h"
#include "battle/core/UID.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;
class IModelObject;
struct Actor;
struct BuffData;
struct SkillData;

// One bullet a buff drops or sends on: a hero-side bullet of the old style.
struct BuffBulletLaunch {
  std::int32_t bulletId = 0;
  std::int32_t casterUID = 0;
  std::shared_ptr<Attribute> casterAttribute;
  std::int32_t skillId = 0;
  platform::Vector3 pos;
  platform::Vector3 dir;
  std::int32_t targetUid = 0;
  float delay = 0;
};

// The figures of a bullet row that the launching buffs read.
struct BuffBulletRowInfo {
  float Duration = 0;
  float Speed = 0;
};

struct BuffServices {
  // ---- damage ----------------------------------------------------------------
  // DamageHelper.CalcDamage: the amount, with resultType 0 miss, 1 hit, 2 critical.
  std::function<double(BattleWorld&, Attribute& attacker, Actor& target, std::int32_t atkType, std::int32_t& resultType,
                       bool hitAlways)>
      CalcDamage;
  // DamageHelper.AddDamage: statistics, totals and the HUD number of a damage.
  std::function<void(BattleWorld&, std::int32_t skillId, double value, bool crit, Actor& target, std::int32_t display)> AddDamage;

  // ---- skills ----------------------------------------------------------------
  // SkillHelper.HasSkillX: the skill is in force for that unit.
  std::function<bool(BattleWorld&, UID uid, std::int32_t skillId, std::int32_t level)> HasSkillX;
  // SkillHelper.ProcessCD: steps a skill's cooldown; answers whether it is ready.
  std::function<bool(SkillData&, Actor& owner, float deltaTime)> ProcessCD;
  // One more shot of a skill whose process is a SkillShootBase (DoShoot with
  // one bullet); nothing for other processes.
  std::function<void(BattleWorld&, SkillData&, Actor& owner)> ShootOnce;

  // ---- bullets ---------------------------------------------------------------
  // BulletHelper.GetCachedConfig: false for an id without a row.
  std::function<bool(BattleWorld&, std::int32_t bulletId, BuffBulletRowInfo& info)> GetBulletConfig;
  // BulletHelper.CreateBulletF into the hero bullet list; the new bullet's uid, or -1.
  std::function<std::int32_t(BattleWorld&, const BuffBulletLaunch&)> CreateBulletF;
  // A bubble bullet sent on: its hitCount, its time when above 0, then
  // BulletHelper.SetSkipInterval by the magnitude of its interval.
  std::function<void(BattleWorld&, UID bullet, std::int32_t hitCount, float time)> ResumeBullet;

  // ---- display ---------------------------------------------------------------
  // ModelHelper.SetAttachModel; when empty, the display factory makes the
  // effect for a unit that has a display object.
  std::function<std::shared_ptr<IModelObject>(BattleWorld&, Actor& owner, const std::string& res, bool follow)> SetAttachModel;
  std::function<void(IModelObject&, bool active)> SetActive;
  std::function<void(IModelObject&, platform::Vector3 localPos)> SetLocalPosition;
  std::function<void(IModelObject&, platform::Vector3 pos)> SetPosition;
  std::function<void(IModelObject&, platform::Vector3 scale)> SetScale;

  // ---- the buff's graph value store (BatFSMMapping) ---------------------------
  // When both are empty the buffs that keep named values use the record's
  // spare values instead (see docs/battle-buffs.md).
  std::function<float(BuffData&, std::string_view name)> GetMappingFloat;
  std::function<void(BuffData&, std::string_view name, float value)> SetMappingFloat;

  // The process-wide slots.
  static BuffServices& Installed();
};

// Installs `services` for its lifetime and puts the former slots back after.
class ScopedBuffServices {
 public:
  explicit ScopedBuffServices(BuffServices services);
  ~ScopedBuffServices();
  ScopedBuffServices(const ScopedBuffServices&) = delete;
  ScopedBuffServices& operator=(const ScopedBuffServices&) = delete;

 private:
  BuffServices saved_;
};

}  // namespace battle
