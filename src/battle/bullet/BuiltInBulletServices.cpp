/*
 * Assigns bullet and skill functions to the slots of BuffServices, UnitServices and
 * BulletServices, so that the callers of those slots need not include the code behind them. The
 * lambdas capture nothing and work on their arguments alone, so running the function again just
 * writes the same functions once more.
 */
#include "battle/bullet/BuiltInBulletServices.h"

#include <cmath>

#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/bullet/BulletMoveHelper.h"
#include "battle/bullet/BulletServices.h"
#include "battle/core/BattleWorld.h"
#include "battle/skill/SkillHelper.h"
#include "battle/skill/SkillShootBase.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/UnitServices.h"

namespace battle {

void InstallBulletServices() {
  BuffServices& buffs = BuffServices::Installed();
  buffs.HasSkillX = [](BattleWorld& world, UID uid, std::int32_t skillId, std::int32_t level) {
    return SkillHelper::HasSkillX(world, uid, skillId, level);
  };
  // Reads the cached row, so Duration and Speed include the mods applied so far. On an unknown id
  // the answer is false and info stays untouched.
  buffs.GetBulletConfig = [](BattleWorld& world, std::int32_t bulletId, BuffBulletRowInfo& info) {
    const config::Bullet* row = BulletHelper::GetCachedConfig(world, bulletId);
    if (!row) return false;
    info.Duration = row->Duration;
    info.Speed = row->Speed;
    return true;
  };
  // The bullet goes into the hero list whoever the caster is. An unknown bulletId gives a null
  // row, which CreateBulletF answers with -1.
  buffs.CreateBulletF = [](BattleWorld& world, const BuffBulletLaunch& l) {
    return BulletHelper::CreateBulletF(world.heroBulletList, world, IDType::HeroBullet, true,
                                       BulletHelper::GetCachedConfig(world, l.bulletId), l.casterUID, l.casterAttribute.get(),
                                       l.skillId, l.pos, l.dir, l.targetUid, l.delay);
  };
  buffs.ResumeBullet = [](BattleWorld& world, UID uid, std::int32_t hitCount, float time) {
    BulletEntity& bullet = world.GetBullet(uid);
    // A uid of 0 means that no such bullet was found, so nothing may be written.
    if (bullet.uid == 0) return;
    bullet.hitCount = hitCount;
    // A time of zero or less keeps the bullet's present time.
    if (time > 0) bullet.time = time;
    // The magnitude counts as the wait: an interval of -0.5 makes timeIntv at least 0.5, after
    // which SetSkipInterval replaces the negative interval with the minimum.
    BulletHelper::SetSkipInterval(world, bullet, std::fabs(bullet.interval));
  };
  buffs.ProcessCD = [](SkillData& skill, Actor& owner, float deltaTime) {
    return SkillShootRules::ProcessCD(skill, owner, deltaTime);
  };
  buffs.ShootOnce = [](BattleWorld&, SkillData& skill, Actor& owner) {
    // Skills whose process is not a SkillShootBase, or that have none, are passed over.
    if (auto* shooter = dynamic_cast<SkillShootBase*>(skill.process)) shooter->DoShoot(skill, owner, 1);
  };
  // The arc step for both sides; the boomerang only for the player's side.
  UnitServices::Installed().UpdateBulletPath = [](BattleWorld& world, BulletEntity& bullet, float time, float dt) {
    BulletMoveHelper::Update(world, bullet, bullet.arc, time, dt);
    if (bullet.uid.GetIDType() != IDType::EnemyBullet) BulletMoveHelper::Update(bullet, bullet.boomerang, time);
  };
  BulletServices::Installed().OnHeroSkillsBulletHit = &SkillHelper::HeroesOnBulletHit;
  BulletServices::Installed().PlayBulletHitVFX = &ModelHelper::PlayBulletHitVFX;
}

}  // namespace battle
