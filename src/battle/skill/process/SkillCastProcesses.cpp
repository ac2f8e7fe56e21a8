/*
 * Fires skills that either keep beams attached to enemies from cast to cast or apply a bullet's
 * hits within one call. Both channels end in DoShootImpl, which renews the beams already in the
 * hero bullet list before shooting new ones; the 6000 variant first picks a count and range. The
 * instant skills create a bullet, hit through its uid and then end it. Enemies are held by list
 * index within a cast, but beams remember them by uid.
 */
#include "battle/skill/process/SkillCastProcesses.h"

#include <cmath>
#include <string>

#include "battle/bullet/BulletHelper.h"
#include "battle/core/Actor.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/SkillData.h"
#include "battle/skill/SkillHelper.h"
#include "battle/skill/process/ProcessServices.h"
#include "battle/skill/process/SkillProcessUtils.h"
#include "battle/units/NpcHelper.h"
#include "core/Log.h"

namespace battle {

bool SkillCastChannel::DoShoot(SkillData& skill, Actor& owner, std::int32_t) {
  return DoShootImpl(skill, owner, skill.atkRange, skill.parallel, false);
}

bool SkillCastChannel::DoShootImpl(SkillData& skill, Actor& owner, float range, std::int32_t count, bool aimDuplicate) {
  using U = SkillProcessUtils;
  BattleWorld& world = GetWorld();
  if (skill.aim == aim_mode::Player || skill.bulletList.empty() || !skill.bulletList.front()) return false;
  const std::int32_t beamId = skill.bulletList.front()->ID;
  const bool air = U::Air(skill);
  _targetList.clear();
  // The mark hides a taken enemy from later searches in this pass. With aimDuplicate it is left
  // out, so the same enemy can be taken again.
  const auto take = [&](std::int32_t index) {
    if (!aimDuplicate) U::MarkAimed(world.enemyList.Ref(index).actor);
    _targetList.push_back(index);
  };
  for (int i = 0; i < world.heroBulletList.Count(); ++i) {
    BulletEntity& beam = world.heroBulletList.Ref(i);
    if (beam.id != beamId || beam.actor.status.Get(config::StatusTag::Dead) > 0) continue;
    // The list index may have changed since the last cast, so it is looked up from the uid. A
    // living target is kept without a new range check.
    const std::int32_t held = NpcHelper::FindIndex(&world.enemyList, beam.target);
    if (held >= 0 && world.enemyList.Ref(held).actor.status.Get(config::StatusTag::Dead) <= 0) {
      beam.time = 0;
      beam.timeIntv = 0;
      take(held);
      continue;
    }
    const std::int32_t index = U::Find(world, skill.aim, owner.body.pos, range, air);
    if (index >= 0) {
      beam.time = 0;
      beam.timeIntv = 0;
      beam.target = world.enemyList.Ref(index).actor.uid.value;
      take(index);
    } else {
      beam.actor.status.Add(config::StatusTag::Dead, 1);
    }
  }
  // Renewed beams count first: with a count of 3 and one beam kept, at most two are shot.
  while (static_cast<std::int32_t>(_targetList.size()) < count) {
    const std::int32_t index = U::Find(world, skill.aim, owner.body.pos, range, air);
    if (index < 0) break;
    BulletHelper::Shoot(world.heroBulletList, world, IDType::HeroBullet, owner, skill, world.enemyList.Ref(index).actor);
    take(index);
  }
  const bool any = !_targetList.empty();
  // Marks left on would hide these enemies from later casts. The stored indexes must still be
  // valid here.
  if (!aimDuplicate) {
    U::UnmarkAimed(world, _targetList);
  }
  if (any) {
    CastBuff(skill, owner);
    PlayCastFX(skill, owner, 0);
  }
  _targetList.clear();
  return true;
}

bool SkillCastChannel6000::DoShoot(SkillData& skill, Actor& owner, std::int32_t) {
  BattleWorld& world = GetWorld();
  const BattleClientParameters& params = world.Params();
  const std::vector<std::int32_t>& counts = params.Skill6000ParallelList;
  const std::vector<float>& ranges = params.Skill6000RangeList;
  if (counts.empty()) return true;
  // Finds the first entry whose count is below parallel; the search starts one before it. With
  // counts 5, 3, 1 and parallel 3, e is 2 and k starts at 1.
  std::size_t e = counts.size();
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (skill.parallel > counts[i]) {
      e = i;
      break;
    }
  }
  if (e == 0) return true;
  if (ranges.size() < counts.size()) {
    // The lists are read pairwise; a short range list would read past its end.
    core::Log::Error("[SkillCastChannel6000] Skill6000RangeList has " + std::to_string(ranges.size()) + " entries for " +
                     std::to_string(counts.size()) + " beam counts");
    return true;
  }
  std::size_t k = e - 1;
  std::int32_t c = skill.parallel;
  float r = ranges[k];
  const auto& lowest = ProcessServices::Installed().FindMinYEnemy;
  // The starting entry keeps the skill's own parallel, while later ones bring their own count. If
  // no range holds an enemy, the last entry's values are used, so held beams are still renewed.
  while (true) {
    if (k > e - 1) c = counts[k];
    r = ranges[k];
    const std::int32_t found =
        lowest ? lowest(world, SkillProcessUtils::Air(skill), owner.body.pos.y + r, SkillProcessUtils::kNoMinY) : -1;
    if (found >= 0) break;
    if (k + 1 < counts.size()) {
      ++k;
    } else {
      break;
    }
  }
  DoShootImpl(skill, owner, r, c, false);
  // This pass places no marks, so it can fill the places still free with more beams on enemies
  // already held.
  if (SkillHelper::HasCachedConfig(world, 6100)) DoShootImpl(skill, owner, r, c, true);
  return true;
}

bool SkillCastInstant::DoShoot(SkillData& skill, Actor& owner, std::int32_t) {
  using U = SkillProcessUtils;
  BattleWorld& world = GetWorld();
  if (skill.aim == aim_mode::Player) return false;
  if (skill.aim == aim_mode::All) {
    const std::int32_t uid = U::InstantBullet(world, skill, owner);
    if (U::FindInstant(world, uid)) {
      const auto& all = ProcessServices::Installed().FindAllEnemy;
      const float maxY = owner.body.pos.y + U::Range(skill, owner);
      if (all && all(world, _cacheList, U::Air(skill), maxY, U::kNoMinY)) {
        // Looping over a copy keeps the hits unaffected if _cacheList is refilled meanwhile.
        const std::vector<std::int32_t> listed = _cacheList;
        for (std::int32_t index : listed) {
          if (index >= 0 && index < world.enemyList.Count()) U::InstantHit(world, uid, world.enemyList.Ref(index).actor);
        }
      }
      U::InstantEnd(world, uid);
    }
  }
  CastBuff(skill, owner);
  SetFacing(skill, owner);
  PlayCastFX(skill, owner, 0);
  return true;
}

void SkillCastInstantOnBuffDestroy::OnBuffDestroy(SkillData& skill, Actor& owner, Actor& target, BuffData& buff) {
  using U = SkillProcessUtils;
  BattleWorld& world = GetWorld();
  if (skill.extraParam <= 0 || target.status.Get(config::StatusTag::Dead) > 0) return;
  // The small addition absorbs float error: 1233.9995 still selects buff 1234.
  if (buff.id != static_cast<std::int32_t>(std::floor(skill.extraParam + 0.001f))) return;
  const std::int32_t uid = U::InstantBullet(world, skill, owner);
  if (!U::FindInstant(world, uid)) return;
  const double step = buff.bbValue2;
  const std::int32_t targetUid = target.uid.value;
  const std::int32_t n = SkillProcessUtils::HitRepeats(skill);
  // Bullet and unit are looked up for each hit, as a hit may remove either. The bonus accumulates:
  // with bbValue2 = 10, attack has gained 10 before the first hit and 20 before the second.
  for (std::int32_t k = 0; k < n; ++k) {
    BulletEntity* b = U::FindInstant(world, uid);
    Actor& unit = world.GetActor(targetUid);
    if (!b || unit.uid.value != targetUid) break;
    if (b->actor.attribute) (*b->actor.attribute)[AttributeType::Attack] += step;
    U::InstantHit(world, uid, unit);
  }
  U::InstantEnd(world, uid);
}

}  // namespace battle
