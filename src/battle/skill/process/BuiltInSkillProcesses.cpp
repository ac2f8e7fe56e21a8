/*
 * Ties process classes to the names they are looked up by, and connects the service slots to the
 * aiming, damage and world-wide rules. InstallSkillProcesses gives the registry one factory per
 * name. InstallProcessServices fills slots with small adapters that hand the world's enemy list to
 * the static helpers; a process such as Global4107 then searches through the slot and not through
 * AimHelper directly.
 */
#include "battle/skill/process/BuiltInSkillProcesses.h"

#include "battle/bullet/BulletServices.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/skill/AimHelper.h"
#include "battle/skill/DamageHelper.h"
#include "battle/skill/SkillServices.h"
#include "battle/skill/process/GlobalProcessHelper.h"
#include "battle/skill/process/GlobalProcesses.h"
#include "battle/skill/process/ProcessServices.h"
#include "battle/skill/process/SkillCastProcesses.h"
#include "battle/skill/process/SkillMeleeProcesses.h"
#include "battle/skill/process/SkillNumberedProcesses.h"
#include "battle/skill/process/SkillShootProcesses.h"
#include "battle/skill/process/SkillWallProcesses.h"

namespace battle {

// The string is the lookup key, so it must match the name by which a process is requested, not
// merely the C++ class. A listed class without a line here would have no factory, which the
// install test checks for.
void InstallSkillProcesses(ProcessRegistry& registry) {
  registry.Set<SkillShootProcess>("SkillShootProcess");
  registry.Set<SkillShootAtProcess>("SkillShootAtProcess");
  registry.Set<SkillShootAt2>("SkillShootAt2");
  registry.Set<SkillShootAtWithLimitCount>("SkillShootAtWithLimitCount");
  registry.Set<SkillShootAround>("SkillShootAround");
  registry.Set<SkillShootAirDrop>("SkillShootAirDrop");
  registry.Set<SkillShootBottomUpProcess>("SkillShootBottomUpProcess");
  registry.Set<SkillShootBottomUp6008>("SkillShootBottomUp6008");
  registry.Set<SkillShootDirectionProcess>("SkillShootDirectionProcess");
  registry.Set<SkillShootHorizontal>("SkillShootHorizontal");
  registry.Set<SkillCastChannel>("SkillCastChannel");
  registry.Set<SkillCastChannel6000>("SkillCastChannel6000");
  registry.Set<SkillCastInstant>("SkillCastInstant");
  registry.Set<SkillCastInstantOnBuffDestroy>("SkillCastInstantOnBuffDestroy");
  registry.Set<SkillTopDownMeleeEnemyProcess>("SkillTopDownMeleeEnemyProcess");
  registry.Set<SkillCollisionProcess>("SkillCollisionProcess");
  registry.Set<SkillPercentageDamageCollisionProcess>("SkillPercentageDamageCollisionProcess");
  registry.Set<SkillCollisionHasRockProcess>("SkillCollisionHasRockProcess");
  registry.Set<SkillPassiveProcess>("SkillPassiveProcess");
  registry.Set<SkillSummonNpcProcess>("SkillSummonNpcProcess");
  registry.Set<SkillAddGoldProcess>("SkillAddGoldProcess");
  registry.Set<SkillAddHpPctProcess>("SkillAddHpPctProcess");
  registry.Set<Skill5000>("Skill5000");
  registry.Set<Skill5001>("Skill5001");
  registry.Set<Skill12004>("Skill12004");
  registry.Set<Skill24004>("Skill24004");
  registry.Set<Skill24008>("Skill24008");

  // These are fetched by name in GlobalProcessHelper::Apply. Registering one does not make it
  // active: it hears events only once it is in a world's globalProcessList.
  registry.Set<Global14013>("Global14013");
  registry.Set<Global14103>("Global14103");
  registry.Set<Global16013>("Global16013");
  registry.Set<Global22014>("Global22014");
  registry.Set<Global22103>("Global22103");
  registry.Set<Global22107>("Global22107");
  registry.Set<Global22125>("Global22125");
  registry.Set<Global3012>("Global3012");
  registry.Set<Global3013>("Global3013");
  registry.Set<Global3015>("Global3015");
  registry.Set<Global4107>("Global4107");
  registry.Set<Global4108>("Global4108");
}

// Writes into the service sets installed at the time of the call. Slots not assigned here keep
// their contents, and a second call only assigns the same functions again. A test that wants its
// own sets must open its scopes first.
void InstallProcessServices() {
  // The target searches and points of the aiming rules, and the damage rules' hit.
  ProcessServices& p = ProcessServices::Installed();
  // The world's own random source is preferred, with the global one as fallback, so the search has
  // a source either way. The result is an index into enemyList, and callers treat a negative one
  // as no target.
  p.FindEnemy = [](BattleWorld& world, std::int32_t aim, platform::Vector3 pos, float range, bool air, float minY) {
    IRandomSource& random = world.random ? *world.random : world.GlobalRandom();
    return AimHelper::FindEnemy(aim, world.enemyList, pos, range, air, random, minY);
  };
  p.FindNearestEnemy = [](BattleWorld& world, platform::Vector3 pos, float range, bool air, float minY) {
    return AimHelper::FindNearestEnemy(world.enemyList, pos, range, air, minY);
  };
  p.FindMinYEnemy = [](BattleWorld& world, bool air, float maxY, float minY) {
    return AimHelper::FindMinYEnemy(world.enemyList, air, maxY, minY);
  };
  // The helper takes the result list by pointer, the slot by reference; both mean the caller's own
  // vector.
  p.FindAllEnemy = [](BattleWorld& world, std::vector<std::int32_t>& result, bool air, float maxY, float minY) {
    return AimHelper::FindAllEnemy(&result, world.enemyList, air, maxY, minY);
  };
  // These two need nothing from the world, so the helpers are assigned directly without an
  // adapter.
  p.GetRandomPosYAxis = &AimHelper::GetRandomPosYAxis;
  p.GetRandomX = &AimHelper::GetRandomX;
  p.GetMaxDensityPos = [](BattleWorld& world, bool air, float effectRange, float maxY, float minY) {
    return AimHelper::GetMaxDensityPos(world, world.enemyList, air, effectRange, maxY, minY);
  };
  // Only the attack type and the skill id are passed on; every other field of HitParam keeps its
  // default.
  p.DoDamage = [](BattleWorld& world, Actor& caster, Attribute& casterAttribute, Actor& target, std::int32_t atkType,
                  std::int32_t skillId) {
    HitParam param;
    param.atkType = atkType;
    param.skillId = skillId;
    DamageHelper::DoDamage(world, caster, casterAttribute, target, param);
  };
  BulletServices& bullets = BulletServices::Installed();
  // Through these two slots the bullet rules reach the listed processes. Without them Global14013,
  // for example, could be listed and still never change a bullet's damage.
  bullets.OnBulletCalcDamage = &GlobalProcessHelper::ProcessOnBulletCalcDamage;
  bullets.OnGlobalBulletHit = &GlobalProcessHelper::ProcessOnBulletHit;
  // Apply is overloaded for one name and for a list, so the lambda picks the single-name form. A
  // name with a leading "-" therefore removes a process through this slot too.
  SkillServices::Installed().ApplyGlobalProcess = [](BattleWorld& world, const std::string& name) {
    GlobalProcessHelper::Apply(world, name);
  };
}

}  // namespace battle
