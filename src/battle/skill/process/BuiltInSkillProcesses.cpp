#include "battle/skill/process/BuiltInSkillProcesses.h"

#include "battle/bullet/BulletServices.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/skill/SkillServices.h"
#include "battle/skill/process/GlobalProcessHelper.h"
#include "battle/skill/process/ProcessServices.h"
#include "battle/skill/process/SkillCastProcesses.h"
#include "battle/skill/process/SkillMeleeProcesses.h"
#include "battle/skill/process/SkillNumberedProcesses.h"
#include "battle/skill/process/GlobalProcesses.h"
#include "battle/skill/process/SkillShootProcesses.h"

namespace battle {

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
  registry.Set<Skill5000>("Skill5000");
  registry.Set<Skill5001>("Skill5001");
  registry.Set<Skill12004>("Skill12004");
  registry.Set<Skill24004>("Skill24004");
  registry.Set<Skill24008>("Skill24008");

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

void InstallProcessServices() {
  // Searches and damage go through the bullet rules' slots, which the aiming and damage rules fill.
  ProcessServices& p = ProcessServices::Installed();
  if (!p.FindEnemy) {
    p.FindEnemy = [](BattleWorld& world, std::int32_t aim, platform::Vector3 pos, float range, bool air, float minY) {
      const auto& find = BulletServices::Installed().FindEnemy;
      return find ? find(world, aim, pos, range, air, minY) : -1;
    };
  }
  if (!p.FindNearestEnemy) {
    p.FindNearestEnemy = [](BattleWorld& world, platform::Vector3 pos, float range, bool air, float minY) {
      const auto& find = BulletServices::Installed().FindEnemy;
      return find ? find(world, aim_mode::Nearest, pos, range, air, minY) : -1;
    };
  }
  if (!p.FindMinYEnemy) {
    // The lowest search by mode bounds y by pos.y + range: a point at maxY with no range.
    p.FindMinYEnemy = [](BattleWorld& world, bool air, float maxY, float minY) {
      const auto& find = BulletServices::Installed().FindEnemy;
      return find ? find(world, aim_mode::MinY, {0, maxY, 0}, 0, air, minY) : -1;
    };
  }
  if (!p.DoDamage) {
    p.DoDamage = [](BattleWorld& world, Actor&, Attribute& casterAttribute, Actor& target, std::int32_t atkType,
                    std::int32_t skillId) {
      const auto& damage = BulletServices::Installed().DoDamage;
      if (damage) damage(world, casterAttribute, target, atkType, skillId, 0, 0);
    };
  }
  BulletServices& bullets = BulletServices::Installed();
  bullets.OnBulletCalcDamage = &GlobalProcessHelper::ProcessOnBulletCalcDamage;
  bullets.OnGlobalBulletHit = &GlobalProcessHelper::ProcessOnBulletHit;
  SkillServices::Installed().ApplyGlobalProcess = [](BattleWorld& world, const std::string& name) {
    GlobalProcessHelper::Apply(world, name);
  };
}

}  // namespace battle
