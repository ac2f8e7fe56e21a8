/*
 * Implements the hit, death and start hooks of bullets that belong to single skills, and the
 * processes that replace a bullet with pets. The bonus hits raise one number on the bullet for the
 * length of a DoHit call and then put it back. The split and summon hooks add records to the
 * world's lists, so they copy what they need out of the bullet first and look records up again by
 * uid afterwards. The summoning processes finish by marking the bullet Dead.
 */
#include "battle/bullet/process/BulletNumberedProcesses.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletHelper.h"
#include "battle/bullet/BulletProcessHelper.h"
#include "battle/bullet/BulletServices.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/skill/SkillHelper.h"
#include "battle/skill/process/ProcessServices.h"
#include "battle/units/NpcHelper.h"

namespace battle {

namespace detail_BulletNumberedProcesses {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;
// AttackType True.
constexpr std::int32_t kAttackTypeTrue = 128;

// Degrees from +x, signed by y: (0, -1, 0) has an arc cosine of 90 and gives -90. A vector of
// almost no length counts as heading 0.
float HeadingOf(platform::Vector3 d) {
  const float len = d.Magnitude();
  if (len < 1e-15f) return 0;
  const float a = std::acos(std::clamp(d.x / len, -1.0f, 1.0f)) * kRad2Deg;
  return d.y < 0 ? -a : a;
}

// damageFinal raised by `bonus` for one hit, then restored.
void HitWithBonus(BattleWorld& world, BulletEntity& bullet, Actor& target, float bonus) {
  // Without the restore the bonus would pile up over several hits. From 1.0 with a bonus of 0.5
  // the hit runs at 1.5, and the next one starts at 1.0 again.
  const float saved = bullet.damageFinal;
  bullet.damageFinal += bonus;
  BulletProcessHelper::DoHit(world, bullet, target, DoHitFlag::None);
  bullet.damageFinal = saved;
}
}  // namespace detail_BulletNumberedProcesses

void Bullet15102::HitControlled(BulletEntity& bullet, Actor& target, float bonus) {
  // Both tags must be held at least once. With only one of them the bonus is 0, and the hit is
  // still dealt.
  const bool controlled =
      target.status.Get(config::StatusTag::ForbidSkill) >= 1 && target.status.Get(config::StatusTag::ForbidMove) >= 1;
  detail_BulletNumberedProcesses::HitWithBonus(GetWorld(), bullet, target, controlled ? bonus : 0.0f);
}

void Bullet15102::OnHit(BulletEntity& bullet, Actor& target) { HitControlled(bullet, target, 0.5f); }

void Bullet15135::OnHit(BulletEntity& bullet, Actor& target) { HitControlled(bullet, target, 1.0f); }

void Bullet2102::OnHit(BulletEntity& bullet, Actor& target) {
  // GetBuff returns a reference, so comparing the id tells whether buff 3005 was found at all. A
  // delay above 0 keeps the bonus off.
  const BuffData& buff = BuffHelper::GetBuff(target, 3005);
  const bool marked = buff.id == 3005 && buff.delay <= 0;
  detail_BulletNumberedProcesses::HitWithBonus(GetWorld(), bullet, target, marked ? 0.6f : 0.0f);
}

void Bullet15107::OnHit(BulletEntity& bullet, Actor& target) {
  BulletProcessHelper::SplitChild(GetWorld(), bullet, target, aim_mode::ControlNearest);
}

void Bullet15108::OnHit(BulletEntity& bullet, Actor& target) {
  using namespace detail_BulletNumberedProcesses;
  BattleWorld& world = GetWorld();
  // The cap below needs the attack value, so a bullet without attributes takes nothing.
  if (!bullet.actor.attribute) return;
  const Attribute& attr = *bullet.actor.attribute;
  const double hpMax = target.hp.max;  // the unit's maximum HP (HPMaxPct counted), not the base attribute
  double a = hpMax * static_cast<double>(0.02f);
  // The negated comparison turns away NaN as well as zero and negative amounts.
  if (!(a > 0)) return;
  // A maximum of 10000 HP gives 200; with an attack of 80 the cap lowers it to 160.
  a = std::min(a, 2 * attr[AttributeType::Attack]);
  ActorHelper::AddHPChange(target, -a, (bullet.atkType & kAttackTypeTrue) != 0);
  // Damage whose attributes name no source skill is booked under 15108.
  const std::int32_t key = attr.SrcSkillID != 0 ? attr.SrcSkillID : 15108;
  // The accounts skip a Miss display; the number is shown either way, as Shield on a shielded target.
  const auto& add = BuffServices::Installed().AddDamage;
  if (add) add(world, key, a, false, target, bullet.damageDisplay);
}

// ---- Bullet3006 ------------------------------------------------------------------------

void Bullet3006::OnDead(BulletEntity& bullet) {
  // No unit is hit on death, so the bullet's own actor stands in as the target in both branches.
  if (SkillHelper::HasCachedConfig(GetWorld(), 3105)) {
    SplitChild3006(bullet, bullet.actor, 0.2f, aim_mode::Nearest);
  } else {
    BulletProcessHelper::SplitChild(GetWorld(), bullet, bullet.actor, aim_mode::Nearest);
  }
}

// Creates a child for each usable id of extraBullets. The first is aimed at an enemy if the search
// finds one; the others, and the first when it finds none, leave at the heading plus the split
// angle of their own index. A heading of 90 with an entry of -30 gives 60 degrees, about (0.5,
// 0.87).
void Bullet3006::SplitChild3006(BulletEntity& bullet, Actor& target, float hitDebuffRate, std::int32_t aim) {
  using namespace detail_BulletNumberedProcesses;
  BattleWorld& world = GetWorld();
  if (bullet.extraBullets.empty()) return;
  const BattleClientParameters& params = world.Params();
  // This and the following values are taken before the loop because new children go into
  // heroBulletList and can move the bullet's record. The loop therefore does not read the bullet.
  const std::vector<std::int32_t> ids = bullet.extraBullets;
  const platform::Vector3 start = bullet.actor.body.pos;
  // A bullet that is practically without direction splits as if it flew up, at heading 90.
  const float heading =
      HeadingOf(bullet.actor.move.dir.SqrMagnitude() < 9.9999994e-11f ? platform::Vector3::Up() : bullet.actor.move.dir);
  const float lift = bullet.actor.body.halfHeight > 0 ? bullet.actor.body.halfHeight : bullet.actor.body.radius;
  // A start at 3 with a lift of 0.5 and a minimum distance of 1 hands 4.5 to the search.
  const float minY = start.y + lift + params.SkillBulletSplitMinDistance;
  const std::int32_t parentUid = bullet.uid.value;
  // Holding the pointer here keeps the attributes alive while the loop passes the raw pointer on.
  const auto attribute = bullet.actor.attribute;
  const std::int32_t skillId = bullet.skillId;
  const std::int32_t targetUid = target.uid.value;
  const bool mark = !HasFlag(target.tags, config::UnitTag::Bullet);
  // The tag is held for the whole loop and taken off by the same count after it. An early return
  // in between would leave the unit tagged.
  if (mark) target.status.Add(config::StatusTag::NoAimed, 1);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // A skipped id still uses up its index, so the other children keep their angles. If the first
    // id is skipped, no child is aimed.
    if (ids[i] < 1) continue;
    const config::Bullet* row = BulletHelper::GetCachedConfig(world, ids[i]);
    if (!row) continue;
    platform::Vector3 dir;
    std::int32_t childTarget = 0;
    bool aimed = false;
    if (i == 0) {
      const auto& find = ProcessServices::Installed().FindEnemy;
      const bool air = HasFlag(row->Tags(), config::BulletTag::Air);
      // Without an installed search the index is -1 and the first child falls back to its split
      // angle.
      const std::int32_t index = find ? find(world, aim, start, params.SkillBulletSplitRange, air, minY) : -1;
      if (index >= 0 && index < world.enemyList.Count()) {
        const Actor& enemy = world.enemyList.Ref(index).actor;
        const platform::Vector3 d = enemy.body.pos - start;
        const float len = d.Magnitude();
        // An enemy exactly at the start gives no direction to divide out, so the child goes up.
        dir = len > 0 ? d / len : platform::Vector3::Up();
        childTarget = enemy.uid.value;
        aimed = true;
      }
    }
    if (!aimed) {
      // An unaimed child whose index has no angle is not created.
      if (i >= params.SkillBulletSplitAngles.size()) continue;
      const float a = (heading + params.SkillBulletSplitAngles[i]) * kDeg2Rad;
      dir = {std::cos(a), std::sin(a), 0};
    }
    const std::int32_t child = BulletHelper::CreateBulletF(world.heroBulletList, world, IDType::HeroBullet, true, row, parentUid,
                                                           attribute.get(), skillId, start, dir, childTarget, 0);
    const int index = UID(child).Index();
    // Creation can fail with -1, so the index is checked before the new record is touched.
    if (child == -1 || index < 0 || index >= world.heroBulletList.Count()) continue;
    BulletEntity& c = world.heroBulletList.Ref(index);
    // With an interval of 0.1 and a minimum of 0.2, timeIntv is raised to 0.2; a larger timeIntv
    // stays.
    const float w = std::max({c.interval, 0.0f, params.SkillBulletMinInterval});
    if (c.timeIntv < w) c.timeIntv = w;
    if (c.interval <= 0) c.interval = params.SkillBulletMinInterval;
    AddHitDebuffRate(index, hitDebuffRate);
  }
  if (mark) {
    // The children went to the bullet list: look the target up again in case it was a moved record.
    Actor& again = world.GetActor(targetUid);
    (again.uid.value == targetUid && targetUid != 0 ? again : target).status.Remove(config::StatusTag::NoAimed, 1);
  }
}

void Bullet3006::AddHitDebuffRate(std::int32_t index, float value) {
  BattleWorld& world = GetWorld();
  if (index < 0 || index >= world.heroBulletList.Count()) return;
  BulletEntity& b = world.heroBulletList.Ref(index);
  // Only a rate that is already positive is raised: 0.3 plus 0.2 gives 0.5, while 0 stays 0, so a
  // child without a debuff chance does not gain one.
  if (b.hitDebuffRate > 0) b.hitDebuffRate += value;
}

// ---- summoning -------------------------------------------------------------------------

std::int32_t BulletSummonPet::Summon(BulletEntity& bullet, std::int32_t npcId) {
  BattleWorld& world = GetWorld();
  // Caster, attributes and debuff ids are copied up front, so nothing after CreateNpc reads the
  // bullet.
  const std::int32_t caster = bullet.caster;
  const auto attribute = bullet.actor.attribute;
  const std::vector<std::int32_t> buffs = bullet.hitDebuffList;
  const UID pet = NpcHelper::CreateNpc(world.petList, world, IDType::Pet, npcId, bullet.duration, bullet.actor.body.pos,
                                       platform::Vector3::Zero(), caster, true, 0);
  if (pet.value <= 0) return 0;
  Actor& actor = world.GetActor(pet);
  // GetActor returns a reference and cannot report a miss as null; the uid confirms that this is
  // the new pet.
  if (actor.uid.value != pet.value) return 0;
  // The ids a hit would cast as debuffs are given to the pet itself as buffs.
  BuffHelper::AddBuff(world, actor, &buffs, caster, attribute, -1);
  return pet.value;
}

void BulletSummonPet::OnStart(BulletEntity& bullet) {
  const std::vector<std::int32_t> ids = bullet.extraBullets;
  const UID self = bullet.uid;
  for (std::int32_t id : ids) {
    if (id > 0) Summon(bullet, id);
  }
  // The bullet is looked up by uid because summoning may have moved its record. It is marked Dead
  // even if no pet could be made.
  BulletEntity& b = GetWorld().GetBullet(self);
  (b.uid == self ? b : bullet).actor.status.Add(config::StatusTag::Dead, 1);
}

void BulletSummonPetRandom::OnStart(BulletEntity& bullet) {
  BattleWorld& world = GetWorld();
  const std::vector<std::int32_t> ids = bullet.extraBullets;
  const UID self = bullet.uid;
  if (!ids.empty() && world.random) {
    const std::int32_t pick = world.random->Next(static_cast<std::int32_t>(ids.size()));
    // A drawn id of 0 or less makes no pet, and there is no second draw.
    if (pick >= 0 && pick < static_cast<std::int32_t>(ids.size()) && ids[static_cast<std::size_t>(pick)] > 0) {
      Summon(bullet, ids[static_cast<std::size_t>(pick)]);
    }
  }
  BulletEntity& b = world.GetBullet(self);
  (b.uid == self ? b : bullet).actor.status.Add(config::StatusTag::Dead, 1);
}

// The result points to the hero's live list, not to a copy, so callers must copy entries before
// changing them.
core::RefStructList<SkillData>* BulletSummonPetWithSkills::FindHeroSkillList(std::int32_t skillId) {
  if (skillId <= 0) return nullptr;
  BattleWorld& world = GetWorld();
  for (int i = 0; i < world.heroList.Count(); ++i) {
    auto* list = world.heroList.Ref(i).actor.skilList.get();
    if (!list) continue;
    for (int k = 0; k < list->Count(); ++k) {
      if (list->Ref(k).id == skillId) return list;
    }
  }
  return nullptr;
}

void BulletSummonPetWithSkills::OnStart(BulletEntity& bullet) {
  BattleWorld& world = GetWorld();
  const std::vector<std::int32_t> ids = bullet.extraBullets;
  const UID self = bullet.uid;
  const std::int32_t skillId = bullet.skillId;
  for (std::int32_t id : ids) {
    if (id <= 0) continue;
    // Looked up afresh for each id, since the previous Summon may have moved the bullet.
    const std::int32_t pet = Summon(world.GetBullet(self).uid == self ? world.GetBullet(self) : bullet, id);
    if (pet <= 0) continue;
    core::RefStructList<SkillData>* skills = FindHeroSkillList(skillId);
    // A pet for which no hero list is found stays in the world, just without the extra skills.
    if (!skills) continue;
    Actor& actor = world.GetActor(pet);
    if (!actor.skilList) {
      actor.skilList = std::make_shared<core::RefStructList<SkillData>>(4, &SkillData::Reset, &SkillData::Reindex);
    }
    for (int k = 0; k < skills->Count(); ++k) {
      const SkillData& source = skills->Ref(k);
      // Passive and Ultimate skills are left out; the rest are appended after whatever the pet
      // already has.
      if (HasFlag(source.tags, config::SkillTag::Passive) || HasFlag(source.tags, config::SkillTag::Ultimate)) continue;
      // A value copy: the lists are the pet's own.
      SkillData copy = source;
      actor.skilList->AddRef() = std::move(copy);
    }
  }
  BulletEntity& b = world.GetBullet(self);
  (b.uid == self ? b : bullet).actor.status.Add(config::StatusTag::Dead, 1);
}

}  // namespace battle
