/*
 * Runs the skills that have behaviour of their own: a dashing unit that removes itself when its
 * work is over, hits that answer the end of certain buffs, and a link between the owner and
 * another hero. They keep their state in the skill's general bbValue fields, whose meaning differs
 * per skill. In Skill5000, bbValue1 is the state, bbValue2 the time left in the dash or fade and
 * bbValue3 the age; Skill5001 changes only its targeting, hiding and hit. Skill24004 stores the
 * linked hero's id in bbValue1, and Skill24008 reads it from there, so the link has to exist
 * before Skill24008 has an effect.
 */
#include "battle/skill/process/SkillNumberedProcesses.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/core/Actor.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleDisplay.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/SkillData.h"
#include "battle/skill/SkillServices.h"
#include "battle/skill/process/GlobalProcessHelper.h"
#include "battle/skill/process/ProcessServices.h"
#include "battle/skill/process/SkillProcessUtils.h"
#include "battle/units/HeroHelper.h"
#include "battle/units/ModelHelper.h"
#include "core/Log.h"

namespace battle {

namespace detail_SkillNumberedProcesses {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kNoLimit = std::numeric_limits<float>::max();

void PlayAnim(BattleWorld& world, Actor& owner, const std::string& anim) {
  if (!anim.empty() && SkillServices::Installed().PlayAnim) {
    SkillServices::Installed().PlayAnim(world, owner, anim, false, SkillAnimMode::Force);
  }
}

void Sync(BattleWorld& world, Actor& owner) {
  if (SkillServices::Installed().Sync) SkillServices::Installed().Sync(world, owner);
}

// One actor with a half height is enough to switch from circles to boxes. Circles compare squares
// and count the rim: radii 0.5 and 1 at dx 1 and dy 1 give 2 against 2.25, a touch. z plays no
// part.
bool Touch(const Actor& a, const Actor& b) {
  const float dx = a.body.pos.x - b.body.pos.x;
  const float dy = a.body.pos.y - b.body.pos.y;
  if (a.body.halfHeight != 0 || b.body.halfHeight != 0) {
    return std::fabs(dx) <= a.body.radius + b.body.radius && std::fabs(dy) <= a.body.GetHalfHeight() + b.body.GetHalfHeight();
  }
  const float r = a.body.radius + b.body.radius;
  return dx * dx + dy * dy <= r * r;
}

// The link effect of 24004 and 24008: at the owner, turned toward the hero and stretched to the
// distance; it ends after `lifetime` seconds when that is above 0, else it stays.
void ShowLink(BattleWorld& world, const SkillData& skill, const Actor& owner, platform::Vector3 heroPos, float lifetime = 0) {
  const platform::Vector3 toHero = heroPos - owner.body.pos;
  const float d = toHero.Magnitude();
  // Written as a negation so that a NaN distance is refused along with 0; neither gives a
  // direction to turn to.
  if (!(d > 0) || skill.vfx.empty()) return;
  std::shared_ptr<IModelObject> obj = ModelHelper::Create(world, skill.vfx, false, 0);
  if (!obj) return;
  const BuffServices& s = BuffServices::Installed();
  if (s.SetPosition) s.SetPosition(*obj, owner.body.pos);
  if (auto* view = dynamic_cast<IUnitModelView*>(obj.get())) view->SetRotationZ(SkillProcessUtils::SignedAngle(toHero));
  // Only x is stretched, by the full distance, which fits an effect one unit long at scale 1.
  if (s.SetScale) s.SetScale(*obj, {d, 1, 1});
  if (lifetime > 0 && obj->Factory()) obj->Factory()->SetAsOneShot(obj, lifetime);
}

// n instant hits of the skill's first row on the target, each with `step` more attack.
void RepeatHits(BattleWorld& world, SkillData& skill, Actor& owner, Actor& target, double step) {
  using U = SkillProcessUtils;
  // One bullet serves all the repeats, so the raises add up: attack 100 with step 10 hits at 110,
  // 120 and 130.
  const std::int32_t uid = U::InstantBullet(world, skill, owner);
  if (!U::FindInstant(world, uid)) return;
  const std::int32_t targetUid = target.uid.value;
  const std::int32_t n = SkillProcessUtils::HitRepeats(skill);
  for (std::int32_t k = 0; k < n; ++k) {
    // Bullet and target are looked up again by uid each round, because a hit may remove either
    // one. GetActor answers with a reference in any case, so the uid is compared before the actor
    // is used.
    BulletEntity* b = U::FindInstant(world, uid);
    Actor& unit = world.GetActor(targetUid);
    if (!b || unit.uid.value != targetUid) break;
    if (b->actor.attribute) (*b->actor.attribute)[AttributeType::Attack] += step;
    U::InstantHit(world, uid, unit);
  }
  // Runs after an early break too, so the instant bullet is closed on each path that found it.
  U::InstantEnd(world, uid);
}
}  // namespace detail_SkillNumberedProcesses

// ---- Skill5000 -----------------------------------------------------------------------

std::int32_t Skill5000::FindTarget(SkillData& skill, Actor& owner, float range) {
  return SkillProcessUtils::Find(GetWorld(), skill.aim, owner.body.pos, range, SkillProcessUtils::Air(skill));
}

// Aims at a random point on the rim of the found enemy and extends the line from the owner through
// it. Returns the position in enemyList, or -1 with targetPos at the owner and a zero dir. The
// first call yields a starting place beyond the enemy; later calls yield the end of a dash.
std::int32_t Skill5000::NextEnemy(SkillData& skill, Actor& owner, platform::Vector3& targetPos, platform::Vector3& dir,
                                  bool first) {
  using namespace detail_SkillNumberedProcesses;
  BattleWorld& world = GetWorld();
  targetPos = owner.body.pos;
  dir = platform::Vector3::Zero();
  const float range = SkillProcessUtils::Range(skill, owner);
  const std::int32_t index = FindTarget(skill, owner, range);
  if (index < 0 || index >= world.enemyList.Count()) return -1;
  const Actor& enemy = world.enemyList.Ref(index).actor;
  // Angle 0 points to +y because x takes the sine and y the cosine, so 110 to 250 degrees is the
  // lower side of the enemy. Without a random source the top of the rim is used.
  const std::int32_t degrees = !world.random ? 0 : (first ? world.random->Next(110, 250) : world.random->Next(0, 360));
  const float a = static_cast<float>(degrees) * kDeg2Rad;
  const platform::Vector3 p = enemy.body.pos + platform::Vector3(std::sin(a), std::cos(a), 0) * enemy.body.radius;
  const platform::Vector3 toP = p - owner.body.pos;
  const float len = toP.Magnitude();
  // An owner already on the point has no direction; dividing by that length would give huge or NaN
  // values.
  dir = len < 1e-5f ? platform::Vector3::Zero() : toP / len;
  // A dash ends parallelRate away from the owner wherever the rim point lies: with parallelRate 8
  // and len 3 it goes 5 past the point.
  const float length = first ? range - 2 * enemy.body.radius : skill.parallelRate - len;
  targetPos = p + dir * length;
  if (first) {
    const platform::Vector2 size = world.map.mapSize;
    // std::clamp needs its lower bound not above the upper one, which a negative size would break.
    if (size.x >= 0) targetPos.x = std::clamp(targetPos.x, -size.x / 2, size.x / 2);
    if (size.y >= 0) targetPos.y = std::clamp(targetPos.y, -size.y / 2, size.y / 2);
  }
  return index;
}

void Skill5000::OnStart(SkillData& skill, Actor& owner) {
  platform::Vector3 targetPos;
  platform::Vector3 dir;
  const std::int32_t index = NextEnemy(skill, owner, targetPos, dir, true);
  if (index < 0) return;
  // Placed directly, without a dash; with no enemy found the unit stays where it was created.
  owner.body.pos = targetPos;
  owner.body.facing = GetWorld().enemyList.Ref(index).actor.body.pos.x - targetPos.x;
  detail_SkillNumberedProcesses::Sync(GetWorld(), owner);
}

bool Skill5000::HideWithoutHeroSkill(SkillData& skill, Actor& owner) {
  // extraParam carries the id of the hero skill this unit depends on. True tells DoShoot that the
  // unit is now hiding and must not dash.
  if (SkillHelper::HasSkillInHero(GetWorld(), static_cast<std::int32_t>(skill.extraParam))) return false;
  SetHide(skill, owner, true);
  return true;
}

bool Skill5000::DoShoot(SkillData& skill, Actor& owner, std::int32_t) {
  using namespace detail_SkillNumberedProcesses;
  BattleWorld& world = GetWorld();
  // A unit that is hiding starts no new dash, and one younger than precast has to wait; OnUpdate
  // advances that age.
  if (skill.bbValue1 != 0 || skill.bbValue3 < skill.precast) return false;
  if (HideWithoutHeroSkill(skill, owner)) return false;
  platform::Vector3 targetPos;
  platform::Vector3 dir;
  const std::int32_t index = NextEnemy(skill, owner, targetPos, dir, false);
  if (index < 0) {
    SetHide(skill, owner, true);
    return false;
  }
  // parallel counts hundredths of a second taken off the interval: interval 0.5 with parallel 10
  // leaves 0.4 s, and a distance of 8 is then covered at speed 20.
  const float t = skill.interval - 0.01f * static_cast<float>(skill.parallel);
  const float distance = (targetPos - owner.body.pos).Magnitude();
  if (t > 0) {
    owner.move.speed = distance / t;
  } else {
    // A dash without time would move at infinite speed: it stands still instead.
    core::Log::Warn("[Skill5000] skill " + std::to_string(skill.id) + " has no dash time (interval " +
                    std::to_string(skill.interval) + ", parallel " + std::to_string(skill.parallel) + ")");
    owner.move.speed = 0;
  }
  owner.move.dir = dir;
  // The dash is ended by its time in bbValue2, not by a distance.
  owner.move.distLimit = kNoLimit;
  skill.bbValue2 = t;
  // Below 1 the chosen enemy is hit once, at the start of the dash. Otherwise CheckHit strikes
  // whatever the unit touches on its way, and the emptied list lets earlier victims be hit again.
  if (skill.parallelMax < 1) {
    DoHit(skill, owner, world.enemyList.Ref(index).actor);
  } else {
    skill.bbList.clear();
  }
  if (!skill.action.empty()) {
    // Several names may be given, as in "a;b;c", and one is drawn per dash. An empty part is kept,
    // and PlayAnim does nothing when it is drawn.
    if (skill.action.find(';') != std::string::npos) {
      std::vector<std::string> parts;
      std::size_t from = 0;
      while (true) {
        const std::size_t at = skill.action.find(';', from);
        parts.push_back(skill.action.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
      }
      const std::int32_t pick = world.random ? world.random->Next(static_cast<std::int32_t>(parts.size())) : 0;
      // The loop above adds a part before it can end, so size - 1 is at least 0 and the clamp has
      // valid bounds.
      PlayAnim(world, owner, parts[static_cast<std::size_t>(std::clamp<std::int32_t>(pick, 0, parts.size() - 1))]);
    } else {
      PlayAnim(world, owner, skill.action);
    }
  }
  CastBuff(skill, owner);
  owner.body.facing = targetPos.x - owner.body.pos.x;
  Sync(world, owner);
  if (!skill.weaponModel.empty()) {
    IModelObjectFactory* display = world.Display();
    // hitObjID remembers a single model, so the weapon of the previous dash has to be destroyed
    // before the id is overwritten. 0 stands for no weapon.
    if (display && owner.model.hitObjID != 0) {
      std::shared_ptr<IModelObject> old = display->GetOneShotObject(owner.model.hitObjID);
      if (old) ModelHelper::Destroy(world, old);
    }
    const auto& attach = BuffServices::Installed().SetAttachModel;
    std::shared_ptr<IModelObject> weapon = attach ? attach(world, owner, skill.weaponModel, true) : nullptr;
    owner.model.hitObjID = weapon ? weapon->ID() : 0;
  }
  PlayCastFX(skill, owner, 1);
  return true;
}

// Reuses bbValue2, which ends a running dash, as the countdown to removal: 0 without a fade, 0.2 s
// with one, or the configured time when action2 has an animation to play. OnUpdate marks the owner
// Dead when it has run out, so State::Hide has to differ from 0.
void Skill5000::SetHide(SkillData& skill, Actor& owner, bool playFadeAction) {
  skill.bbValue1 = static_cast<std::int32_t>(State::Hide);
  skill.bbValue2 = playFadeAction ? 0.2f : 0.0f;
  if (playFadeAction && !skill.action2.empty()) {
    detail_SkillNumberedProcesses::PlayAnim(GetWorld(), owner, skill.action2);
    skill.bbValue2 = GetWorld().Params().BattleSkill_5000_Die_Time;
  }
}

// Ratio and damage go through the unit's own attributes, so the ratio is set again for each hit.
void Skill5000::DoHit(SkillData& skill, Actor& actor, Actor& target) {
  if (!actor.attribute) return;
  (*actor.attribute)[AttributeType::DamageRatio] = skill.chargeRate;
  const auto& damage = ProcessServices::Installed().DoDamage;
  if (damage) damage(GetWorld(), actor, *actor.attribute, target, skill.atkType, skill.id);
}

void Skill5000::CheckHit(SkillData& skill, Actor& owner) {
  BattleWorld& world = GetWorld();
  for (int i = 0; i < world.enemyList.Count(); ++i) {
    Actor& enemy = world.enemyList.Ref(i).actor;
    if (enemy.status.Get(config::StatusTag::Dead) > 0 || enemy.hp.val <= 0) continue;
    // bbList holds positions in enemyList, not uids, and limits each enemy to one hit per dash.
    if (std::find(skill.bbList.begin(), skill.bbList.end(), i) != skill.bbList.end()) continue;
    if (!detail_SkillNumberedProcesses::Touch(owner, enemy)) continue;
    DoHit(skill, owner, enemy);
    skill.bbList.push_back(i);
  }
}

void Skill5000::OnUpdate(SkillData& skill, Actor& owner, float deltaTime) {
  skill.bbValue3 += deltaTime;
  // Read before the subtraction, so the end is noticed one call later: a fade of 0.2 s at 0.1 s
  // frames sees 0.2, 0.1 and 0, and the owner dies on the third call.
  const float left = skill.bbValue2;
  if (skill.bbValue2 > 0) skill.bbValue2 -= deltaTime;
  if (skill.bbValue1 != 0) {
    if (left <= 0) owner.status.Add(config::StatusTag::Dead, 1);
    return;
  }
  // May call DoShoot, which sets a full bbValue2, so a new dash already moves in this same frame.
  // With 0.5 s and frames of 0.25 s it moves twice and covers the whole distance.
  SkillShootBase::OnUpdate(skill, owner, deltaTime);
  if (skill.bbValue2 > 0) {
    Move& move = owner.move;
    if (move.speed != 0 && (move.dir.x != 0 || move.dir.y != 0)) {
      owner.body.pos += move.dir * std::min(move.speed * deltaTime, move.distLimit);
    }
    if (owner.body.rotation != 0) {
      // A rotation this low is a marker, not an angle: it is replaced by the direction of the
      // dash. Other values shrink toward 0, for example from 90 to 81 in a frame of 0.1 s.
      if (owner.body.rotation < -9998.999f) {
        owner.body.rotation = SkillProcessUtils::SignedAngle(move.dir);
      } else {
        owner.body.rotation -= owner.body.rotation * deltaTime;
      }
    }
    if (skill.parallelMax > 0) CheckHit(skill, owner);
  } else if (skill.cdRemain > skill.interval) {
    SetHide(skill, owner, true);
  }
}

// ---- Skill5001 -----------------------------------------------------------------------

bool Skill5001::HideWithoutHeroSkill(SkillData& skill, Actor& owner) {
  // Only the whole part of extraParam is the skill id; FindTarget rounds down the same way, and
  // the two have to agree.
  if (SkillHelper::HasSkillInHero(GetWorld(), static_cast<std::int32_t>(std::floor(skill.extraParam)))) return false;
  // No fade: bbValue2 becomes 0, so the next OnUpdate marks the owner Dead.
  SetHide(skill, owner, false);
  return true;
}

std::int32_t Skill5001::FindTarget(SkillData& skill, Actor& owner, float range) {
  BattleWorld& world = GetWorld();
  const std::int32_t heroSkillId = static_cast<std::int32_t>(std::floor(skill.extraParam));
  const config::Skill* row = SkillHelper::GetCachedConfig(world, heroSkillId);
  if (!row) {
    // The dash serves a hero skill that extraParam names; without its row there is nothing to aim near.
    core::Log::Error("[Skill5001] skill " + std::to_string(skill.id) + ": extraParam " + std::to_string(skill.extraParam) +
                     " names no Skill row");
    return -1;
  }
  const platform::Vector2 hero2 = HeroHelper::GetHeroPosByID(world, row->HeroID);
  const platform::Vector3 heroPos{hero2.x, hero2.y, 0};
  // The hero's own record of that skill carries the row's range (the working copy's AtkRange).
  const float heroRange = SkillHelper::GetSkill(world, row->HeroID, heroSkillId).atkRange;
  const bool air = SkillProcessUtils::Air(skill);
  std::int32_t best = -1;
  double bestHp = -1;
  for (int i = 0; i < world.enemyList.Count(); ++i) {
    const Actor& a = world.enemyList.Ref(i).actor;
    const Status& st = a.status;
    if (st.Get(config::StatusTag::Dead) > 0 || a.hp.val <= 0 || st.Get(config::StatusTag::NoAimed) > 0 ||
        st.Get(config::StatusTag::NoAimed2) > 0 || st.Get(config::StatusTag::NpcOnly) > 0) {
      continue;
    }
    if (!air && HasFlag(a.tags, config::UnitTag::Air)) continue;
    if ((a.body.pos - owner.body.pos).SqrMagnitude() > range * range) continue;
    if ((a.body.pos - heroPos).SqrMagnitude() > heroRange * heroRange) continue;
    const double hp = a.hp.max;  // the unit's maximum HP (HPMaxPct counted)
    if (hp > bestHp) {
      bestHp = hp;
      best = i;
    }
  }
  return best;
}

void Skill5001::DoHit(SkillData& skill, Actor& actor, Actor& target) {
  BattleWorld& world = GetWorld();
  if (!actor.attribute) return;
  Attribute& attr = *actor.attribute;
  attr[AttributeType::DamageRatio] = skill.chargeRate;
  const auto& damage = ProcessServices::Installed().DoDamage;
  const BuffData& mark = BuffHelper::GetBuff(target, 3005);
  // GetBuff answers with a reference even when the buff is absent, so the id tells whether it was
  // found.
  const bool marked = mark.id == 3005;
  if (SkillHelper::HasCachedConfig(world, 5105) && marked && mark.delay <= 0) {
    const double hpMax = target.hp.max;  // the unit's maximum HP (HPMaxPct counted)
    const double saved = attr[AttributeType::Attack];
    // The bonus is 2% of the target's maximum HP but at most the attack itself. With attack 500, a
    // maximum of 10000 adds 200, while 100000 would add 2000 and is held to 500.
    attr[AttributeType::Attack] += std::min(0.02 * hpMax, saved);
    if (damage) damage(world, actor, attr, target, skill.atkType, skill.id);
    // The attributes belong to the unit, so without this the bonus would carry over into its next
    // hits.
    attr[AttributeType::Attack] = saved;
  } else if (damage) {
    damage(world, actor, attr, target, skill.atkType, skill.id);
  }
  if (!SkillHelper::HasCachedConfig(world, 5101)) return;
  // Fetched again because the damage in between may have changed the target's buffs.
  BuffData& buff = BuffHelper::GetBuff(target, 3005);
  if (buff.id != 3005) return;
  buff.duration += 5;
  // Roughly one hit in five ends the mark through EndUp, after it was prolonged; without a random
  // source this does not happen.
  if (world.random && world.random->NextDouble() <= 0.2) GlobalProcessHelper::EndUp(target, 3005);
}

// ---- Skill12004 ----------------------------------------------------------------------

void Skill12004::OnBuffDestroy(SkillData& skill, Actor& owner, Actor& target, BuffData& buff) {
  BattleWorld& world = GetWorld();
  // An extraParam of 0 or less switches the reaction off, and dead targets get no more hits.
  if (skill.extraParam <= 0 || target.status.Get(config::StatusTag::Dead) >= 1) return;
  // The first two buffs react by themselves; 12007 does so only when skill 12108 is present.
  const bool reacts = buff.id == 12000 || buff.id == 12106 || (buff.id == 12007 && SkillHelper::HasCachedConfig(world, 12108));
  // The ending buff's bbValue2 becomes the attack added per hit. It is passed by value, so the
  // hits no longer need the buff.
  if (reacts) detail_SkillNumberedProcesses::RepeatHits(world, skill, owner, target, buff.bbValue2);
}

// ---- Skill24004 and Skill24008 -------------------------------------------------------

void Skill24004::ConnectHeroWithMaxAttack(SkillData& skill, Actor& owner) {
  BattleWorld& world = GetWorld();
  int best = -1;
  double bestAttack = 0;
  for (int i = 0; i < world.heroList.Count(); ++i) {
    const HeroEntity& hero = world.heroList.Ref(i);
    // The owner is a hero too and must not be linked to itself.
    if (hero.heroId == owner.configId) continue;
    const double attack = hero.actor.attribute ? (*hero.actor.attribute)[AttributeType::Attack] : 0.0;
    // Testing best first lets a hero with an attack of 0 be chosen when there is no better one;
    // equal attacks keep the earlier hero.
    if (best < 0 || attack > bestAttack) {
      best = i;
      bestAttack = attack;
    }
  }
  if (best < 0) return;
  const HeroEntity& hero = world.heroList.Ref(best);
  // Ends the search in OnUpdate: the link then stays with this hero even if another one becomes
  // stronger.
  skill.bbValue1 = hero.heroId;
  detail_SkillNumberedProcesses::ShowLink(world, skill, owner, hero.actor.body.pos);
}

void Skill24004::OnUpdate(SkillData& skill, Actor& owner, float deltaTime) {
  // Tried again each frame until another hero is there to link to.
  if (skill.bbValue1 < 1) ConnectHeroWithMaxAttack(skill, owner);
  // The result is ignored because the skill does not fire by itself; OnHit does that once cdRemain
  // has run down.
  SkillShootRules::ProcessCD(skill, owner, deltaTime);
}

void Skill24004::OnHit(SkillData& skill, Actor& owner, BulletEntity& bullet, Actor& target) {
  // A bullet's skill id divided by 1000 gives its hero: 12004 belongs to hero 12. Only hits of the
  // linked hero count.
  if (skill.cdRemain > 0 || skill.bbValue1 != bullet.skillId / 1000) return;
  BattleWorld& world = GetWorld();
  SkillProcessUtils::FireRows(world, skill, owner, target.body.pos, platform::Vector3::Up(), target.uid.value, false);
  skill.aimDir = target.body.pos - owner.body.pos;
  CastBuff(skill, owner);
  SetFacing(skill, owner);
  // Restarts the cooldown, so the following hits get no answer until it has run down again.
  SkillShootRules::ProcessPostFire(skill, owner, 1);
}

bool Skill24008::DoShoot(SkillData& skill, Actor& owner, std::int32_t) {
  BattleWorld& world = GetWorld();
  const SkillData& link = SkillHelper::GetSkill(owner.skilList.get(), 24004);
  // Without a link there is nobody to strengthen, yet the cast still counts as done.
  if (link.id != 24004 || link.bbValue1 < 1) return true;
  const std::int32_t heroId = link.bbValue1;
  for (int i = 0; i < world.heroList.Count(); ++i) {
    if (world.heroList.Ref(i).heroId != heroId) continue;
    const std::vector<std::int32_t> buffs = skill.buffList;
    // The whole buff list is applied parallel times, with interval as its duration. The hero is
    // taken from the list by position on each round, so no reference is held across AddBuff.
    for (std::int32_t n = 0; n < skill.parallel; ++n) {
      BuffHelper::AddBuff(world, world.heroList.Ref(i).actor, &buffs, owner.uid, owner.attribute, skill.interval);
    }
    HeroEntity& hero = world.heroList.Ref(i);
    if (SkillHelper::HasCachedConfig(world, 24102) && hero.actor.skilList) {
      for (int k = 0; k < hero.actor.skilList->Count(); ++k) {
        // Gives each of the linked hero's skills half a second of cooldown progress in one step;
        // whether one becomes ready is left to the skill's own update.
        SkillShootRules::ProcessCD(hero.actor.skilList->Ref(k), hero.actor, 0.5f);
      }
    }
    if (hero.actor.body.pos != owner.body.pos) {
      // The effect is shown for as long as the buffs last, unlike the lasting link of Skill24004.
      detail_SkillNumberedProcesses::ShowLink(world, skill, owner, hero.actor.body.pos, skill.interval);
    }
    break;
  }
  return true;
}

}  // namespace battle
