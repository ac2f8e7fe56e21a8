/*
 * Connects the skill code to the function slots through which hooks, units, bullets, skills and
 * buffs call it. InstallSkillHooks fills the hook slots and then the services; InstallSkillSystems
 * separately registers the system that settles queued damage. The installed functions capture
 * nothing and work on the world passed to them, so one installation serves any number of worlds.
 * Enums cross most service slots as plain integers and are cast back here without a range check.
 */
#include "battle/skill/BuiltInSkillRules.h"

#include <limits>

#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletServices.h"
#include "battle/core/Actor.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleSystemRegistry.h"
#include "battle/core/BattleWorld.h"
#include "battle/skill/AimHelper.h"
#include "battle/skill/DamageHelper.h"
#include "battle/skill/DamageSystem.h"
#include "battle/skill/SkillBuildData.h"
#include "battle/skill/SkillBuildHelper.h"
#include "battle/skill/SkillHelper.h"
#include "battle/skill/SkillLuckyHelper.h"
#include "battle/skill/SkillServices.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/UnitServices.h"

namespace battle {

namespace detail_BuiltInSkillRules {
// Falls back to the global generator when the world has none of its own, so aiming works with a
// null world.random.
IRandomSource& AimRandom(BattleWorld& world) { return world.random ? *world.random : world.GlobalRandom(); }

// Plain assignments through the installed service objects: whatever a slot held before is
// replaced.
void InstallServices() {
  UnitServices& units = UnitServices::Installed();
  units.SkillDamages = &DamageHelper::SkillDamages;
  units.AddOverflowDamage = &DamageHelper::AddOverflowDamage;
  units.HudFrameOf = &DamageHelper::FrameOf;
  units.BuildSkillCards = [](BattleWorld& world, bool isAd) { SkillBuildHelper::BuildSkillCards(world, isAd); };

  BulletServices& bullets = BulletServices::Installed();
  bullets.DoDamage = [](BattleWorld& world, Attribute& casterAttribute, Actor& target, std::int32_t atkType, std::int32_t skillId,
                        std::int32_t damageFlag, std::int32_t damageDisplay) {
    DamageHelper::DoDamage(world, casterAttribute, target, atkType, skillId, static_cast<DamageFlag>(damageFlag),
                           static_cast<DamageDisplay>(damageDisplay));
  };
  // Bullets pass their own position and lower bound. No filter goes along, so the mode that needs
  // one answers -1.
  bullets.FindEnemy = [](BattleWorld& world, std::int32_t aim, platform::Vector3 pos, float range, bool air, float minY) {
    return AimHelper::FindEnemy(aim, world.enemyList, pos, range, air, AimRandom(world), minY);
  };

  SkillServices& skills = SkillServices::Installed();
  // Unlike the bullet slot, this searches from the owner's body position and without a lower
  // height bound.
  skills.FindEnemy = [](BattleWorld& world, std::int32_t aim, float range, bool air, Actor& owner) {
    return AimHelper::FindEnemy(aim, world.enemyList, owner.body.pos, range, air, AimRandom(world), AimHelper::kNoMinY);
  };
  skills.HasEnemyInRange = [](BattleWorld& world, std::int32_t aim, float range, bool air, Actor& owner) {
    return AimHelper::HasEnemyInRange(aim, world.enemyList, owner.body.pos, range, air);
  };
  skills.Sync = [](BattleWorld& world, Actor& owner) { ModelHelper::Sync(world, owner, false); };
  skills.PlayAnim = [](BattleWorld&, Actor& owner, const std::string& anim, bool loop, SkillAnimMode mode) {
    // An owner without a model, or with one of another type, gives null here and the call does
    // nothing.
    if (auto* view = dynamic_cast<IUnitModelView*>(owner.model.obj.get())) {
      // Modes other than Atomic play as Force.
      view->PlayAnim(anim, loop, mode == SkillAnimMode::Atomic ? AniMode::Atomic : AniMode::Force);
    }
  };

  BuffServices& buffs = BuffServices::Installed();
  // This slot works out an amount and the one below books and shows it; neither changes the
  // target's HP.
  buffs.CalcDamage = [](BattleWorld& world, Attribute& attacker, Actor& target, std::int32_t atkType, std::int32_t& resultType,
                        bool hitAlways) {
    return DamageHelper::CalcDamage(world, attacker, target, atkType, resultType, hitAlways);
  };
  buffs.AddDamage = [](BattleWorld& world, std::int32_t skillId, double value, bool crit, Actor& target, std::int32_t display) {
    DamageHelper::AddDamage(world, skillId, value, crit, target, static_cast<DamageDisplay>(display));
  };

  // Simulation() hands out the slot itself, hence the assignment to a call. The installed function
  // answers null for a world whose build data is absent or of another type, so callers have to
  // check.
  SkillLuckyHelper::Simulation() = [](BattleWorld& world) -> std::unique_ptr<ISkillBuildSimulation> {
    auto* data = dynamic_cast<SkillBuildData*>(world.skillBuildData.get());
    if (!data) return nullptr;
    return std::make_unique<SimulateSkillBuildData>(*data);
  };
}
}  // namespace detail_BuiltInSkillRules

void InstallSkillHooks(BattleHooks& hooks) {
  hooks.AddOrUpgradeSkill = &SkillHelper::AddOrUpgradeSkillOf;
  // The hook passes the ids by reference while the helper takes a pointer, so the pointer is good
  // for the length of this call.
  hooks.GenerateSkillBuildData = [](BattleWorld& world, const std::vector<std::int32_t>& ids) {
    return SkillBuildHelper::GenerateBuildData(world, &ids);
  };
  hooks.StartHeroSkills = &SkillHelper::StartHeroSkills;
  detail_BuiltInSkillRules::InstallServices();
}

void InstallSkillSystems(BattleSystemRegistry& registry) { registry.Register<DamageSystem>("DamageSystem"); }

}  // namespace battle
