/*
 * Computes hits, applies them and keeps the battle's damage accounts. A hit runs from the hit roll
 * through the formula and the HP change to the open damage context, the buff hooks and last the
 * accounts. Totals, the queue of submitted hits and the numbers to show share one DamageData on
 * the world, made on first use. The show lists have a fixed size: their counts grow during a step,
 * FrameOf exposes them, and DamageSystem sets them back to 0 in its late update.
 */
#include "battle/skill/DamageHelper.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "battle/buff/BuffHelper.h"
#include "battle/bullet/BulletProcessHelper.h"
#include "battle/bullet/LastDamage.h"
#include "battle/core/Actor.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillStats.h"
#include "battle/core/StatsData.h"
#include "battle/result/BattleVerifier.h"
#include "battle/skill/DamageSystem.h"
#include "core/Log.h"

namespace battle {

namespace detail_DamageHelper {
using T = AttributeType;

double At(const Attribute& a, T t) { return a[t]; }

// The element columns from Fire (0) to Dark (4); other element values have none.
double ElementDamage(const Attribute& a, std::int32_t e) {
  // The element columns sit side by side, so e is an offset from the Fire column: e = 2 reads the
  // third one. The range check keeps values 5 to 15, which the four-bit mask can yield, from
  // reading unrelated attributes.
  return e >= 0 && e <= 4 ? a.values[static_cast<std::size_t>(T::DamageFire) + e] : 0.0;
}
double ElementDefense(const Attribute& a, std::int32_t e) {
  return e >= 0 && e <= 4 ? a.values[static_cast<std::size_t>(T::DefenseFire) + e] : 0.0;
}

// Bits of atkType above the four element bits. 34 is magic (32) with element 2; 32 alone is magic
// with element 0, which reads the Fire columns.
constexpr std::int32_t kMagic = 32;
constexpr std::int32_t kTrue = 128;

bool HitRoll(BattleWorld& world, const Attribute& c, const Attribute& d) {
  const BattleClientParameters& p = world.Params();
  // HitLimit is a floor for the plain part only; the final terms come after it and can still push
  // the chance lower. With Hit 0.1, Dodge 0.3 and a lower limit, the chance is 0.8 before the
  // final terms.
  const double chance = std::max(At(c, T::Hit) + 1 - At(d, T::Dodge), p.HitLimit) + At(c, T::HitFinal) - At(d, T::DogeFinal);
  // Drawn even when the chance is 1 or more, so each roll uses up one number. world.random must be
  // set; there is no fallback here.
  const double r = world.random->NextDouble();
  return !(r > chance);
}

// Steps 3 to 5 of a hit that landed with a positive damage ratio.
double Formula(BattleWorld& world, const Attribute& c, Actor& target, std::int32_t atkType, std::int32_t& result) {
  const BattleClientParameters& p = world.Params();
  // Stands in for a target without attributes, so the defence terms need no null checks.
  static const Attribute kNoDefence;
  const Attribute& d = target.attribute ? *target.attribute : kNoDefence;
  const bool magic = (atkType & kMagic) != 0;
  const std::int32_t e = atkType & 15;
  // The ordinary bonuses and defences add up in one factor instead of multiplying. Damage 0.2,
  // DamagePhysic 0.1, element 0.05 and Defense 0.15, the rest 0, give 1.35 - 0.15 = 1.2.
  const double bonus = At(c, T::Damage) + At(c, magic ? T::DamageMagic : T::DamagePhysic) + ElementDamage(c, e) +
                       DamageHelper::GetUnitTagDamagePct(target.tags, c) + 1 -
                       (At(d, T::Defense) + At(d, magic ? T::DefenseMagic : T::DefensePhysic) + ElementDefense(d, e));
  const double fin = At(c, T::DamageFinal) + 1 - At(d, T::DefenseFinal);
  // The final factor multiplies separately, and both factors are held at DamagePctLimit or above,
  // so heavy defence cannot turn them negative when that limit is positive. Attack 100, AttackPct
  // 0.5, ratio 2, bonus 1.2 and final 1 give 100 * 1.5 * 2 * 1.2 = 360.
  double damage = At(c, T::Attack) * (1 + At(c, T::AttackPct)) * At(c, T::DamageRatio) * std::max(bonus, p.DamagePctLimit) *
                  std::max(fin, p.DamagePctLimit);

  // Here the limit is a ceiling, unlike in the hit roll, and the final terms can lift the chance
  // above it.
  const double critChance =
      std::min(At(c, T::Crit) - At(d, T::AntiCrit), p.CritLimit) + At(c, T::CritFinal) - At(d, T::AntiCritFinal);
  const double r = world.random->NextDouble();
  if (r <= critChance) {
    result = 2;
    // Base 1.5, CritEffect 0.5 and AntiCritEffect 0.2 make a factor of 1.8, unless CritEffectLimit
    // is higher.
    damage *= std::max(p.CritEffectBase + At(c, T::CritEffect) - At(d, T::AntiCritEffect), p.CritEffectLimit);
  } else {
    result = 1;
  }

  // The caps follow the critical factor, so a critical hit cannot exceed them. A cap of 0 or less
  // is off; with several set, the smallest decides.
  if (At(c, T::DamageLimitValue) > 0) damage = std::min(damage, At(c, T::DamageLimitValue));
  if (At(c, T::DamageLimitCasterHPPct) > 0 && c.SrcCasterUID != 0) {
    Actor& caster = world.GetActor(UID(c.SrcCasterUID));
    // The source id is tried as a uid and then as an instance id; uid 0 marks an actor that was
    // not found. Without a caster this cap is skipped.
    Actor& found = caster.uid != 0 ? caster : world.GetActorByIns(UID(c.SrcCasterUID));
    if (found.uid != 0) damage = std::min(damage, found.hp.max * At(c, T::DamageLimitCasterHPPct));
  }
  if (At(c, T::DamageLimitTargetHPPct) > 0) damage = std::min(damage, target.hp.max * At(c, T::DamageLimitTargetHPPct));
  if (At(d, T::HurtLimitSelfHPPct) > 0) damage = std::min(damage, target.hp.max * At(d, T::HurtLimitSelfHPPct));
  // The minimum comes after the caps and wins over them: a cap of 0.4 floors to 0 and is then
  // raised to DamageMinimum. The argument order matters too: std::max returns its first argument
  // when that is NaN, so a broken value reaches the check below instead of passing as the minimum.
  damage = std::max(std::floor(damage), p.DamageMinimum);
  if (!std::isfinite(damage)) {
    // A broken attribute (NaN or infinite) would poison the target's HP and the battle's totals.
    core::Log::Error("[DamageHelper] non-finite damage on target " + std::to_string(target.uid.value) + " from caster " +
                     std::to_string(c.SrcCasterUID) + "; the hit deals 0");
    return 0;
  }
  return damage;
}

bool HasShield(const Actor& target) { return !target.hp.shields.empty(); }

void Show(BattleWorld& world, Actor& target, double value, DamageDisplay display) {
  DamageData& data = DamageHelper::Data(world);
  DamageHelper::AddShow(&data.showDamageList, data.showDamageCount, value, false, target, display);
}

// Step 10 of a hit: the accounts and the number.
void Account(BattleWorld& world, std::int32_t key, double damage, bool crit, Actor& target, DamageDisplay display) {
  // Books an amount that has already been decided; the target's HP is not touched here.
  DamageData& data = DamageHelper::Data(world);
  if (damage <= 0) {
    // A zero amount leaves no trace in the accounts, and a number appears for it only when the
    // display is Miss.
    if (display == DamageDisplay::Miss) Show(world, target, 0, DamageDisplay::Miss);
    return;
  }
  if (display != DamageDisplay::Miss) {
    // The battle total counts enemies alone, while the entry per skill below also takes damage to
    // other targets.
    if (target.IsEnemy()) data.totalDamage += damage;
    SkillDamageItem& item = data.skillDamages[key];
    item.skillId = key;
    item.damage += damage;
    // Overwritten by each booking, so the entry holds the tags of the target booked last.
    item.TargetTag = target.tags;
    if (world.verifier) {
      // The server reads whole numbers; a runaway value is pinned rather than converted out of range.
      const std::int64_t whole = damage < 9.2e18 ? static_cast<std::int64_t>(damage) : INT64_MAX;
      world.verifier->CollectDamage(world, key, whole, crit, target.uid.RealUid(), target.tags);
    }
  }
  // Shield outranks Critical, which outranks the requested display. In a full hit the shields are
  // read after the HP change and the hooks.
  DamageDisplay shown = crit ? DamageDisplay::Critical : display;
  if (HasShield(target)) shown = DamageDisplay::Shield;
  if (target.IsPlayer()) {
    // The player's losses are negative and appear even with showDamageHud off; for other targets
    // that switch decides.
    Show(world, target, -damage, shown);
  } else if (world.showDamageHud) {
    Show(world, target, damage, shown);
  }
}

}  // namespace detail_DamageHelper

DamageData& DamageHelper::Data(BattleWorld& world) {
  if (!world.damage) {
    world.damage = std::make_shared<DamageData>();
    const BattleClientParameters& p = world.Params();
    // The size is the capacity for one step. A negative parameter is raised to 0 first, since cast
    // to size_t it would ask for a gigantic list.
    world.damage->showDamageList.resize(static_cast<std::size_t>(std::max(p.DamageCountMax, 0)));
    world.damage->showHealList.resize(static_cast<std::size_t>(std::max(p.DamageHealCountMax, 0)));
  }
  return *world.damage;
}

// Boss is tested first, so a unit tagged both Boss and Elite gets the Boss bonus alone; a unit
// with neither tag gets DamageLitMonster.
double DamageHelper::GetUnitTagDamagePct(std::int32_t unitTag, const Attribute& a) {
  if (HasFlag(unitTag, config::UnitTag::Boss)) return a[AttributeType::DamageBoss];
  if (HasFlag(unitTag, config::UnitTag::Elite)) return a[AttributeType::DamageElite];
  return a[AttributeType::DamageLitMonster];
}

// Rolls and computes without applying anything. resultType becomes 0 for a miss, 1 for a hit and 2
// for a critical hit. hitAlways skips the hit roll and its draw, which shifts the random numbers
// that follow. A ratio of 0 or less is a hit for 0 with no critical roll.
double DamageHelper::CalcDamage(BattleWorld& world, const Attribute& a, Actor& target, std::int32_t damageType,
                                std::int32_t& resultType, bool hitAlways) {
  static const Attribute kNoDefence;
  const Attribute& d = target.attribute ? *target.attribute : kNoDefence;
  if (!hitAlways && !detail_DamageHelper::HitRoll(world, a, d)) {
    resultType = 0;
    return 0;
  }
  resultType = 1;
  if (a[AttributeType::DamageRatio] <= 0) return 0;
  return detail_DamageHelper::Formula(world, a, target, damageType, resultType);
}

// The actor argument is ignored: the hit finds its caster through the ids stored in the attribute.
void DamageHelper::DoDamage(BattleWorld& world, Actor&, Attribute& casterAttribute, Actor& target, const HitParam& param) {
  DoDamage(world, casterAttribute, target, param.atkType, param.skillId, param.flag,
           static_cast<DamageDisplay>(param.damageDisplay));
}

// Deals one complete hit. The steps depend on their order: the HP change precedes the statistics
// and hooks, and the context is filled before hooks can read it. Damage dealt by a hook finishes
// its own steps before this hit reaches its accounts.
void DamageHelper::DoDamage(BattleWorld& world, Attribute& c, Actor& target, std::int32_t atkType, std::int32_t skillId,
                            DamageFlag flag, DamageDisplay damageDisplay) {
  static const Attribute kNoDefence;
  const Attribute& d = target.attribute ? *target.attribute : kNoDefence;
  // 1. The hit roll; a miss shows "Miss" and does nothing else.
  if (!detail_DamageHelper::HitRoll(world, c, d)) {
    detail_DamageHelper::Show(world, target, 0, DamageDisplay::Miss);
    return;
  }
  // 2.-5. The amount; a ratio of 0 or less lands for 0 without rolls.
  std::int32_t result = 1;
  double damage = 0;
  if (c[AttributeType::DamageRatio] > 0) damage = detail_DamageHelper::Formula(world, c, target, atkType, result);
  const bool crit = result == 2;
  // Hits that land for 0 count here as well; misses have already returned.
  if (target.IsEnemy() && world.stats) {
    ++world.stats->hits;
    world.stats->damageDealt += damage;
  }

  // 6. The HP change and the kill statistics.
  const bool killed = ActorHelper::AddHPChange(target, -damage, (atkType & detail_DamageHelper::kTrue) != 0);
  // A kill is credited to the source caster in any case; with this flag the bullet entry under
  // MidCasterUID gets the kill and the damage too.
  const bool statMid = (static_cast<std::int32_t>(flag) & static_cast<std::int32_t>(DamageFlag::StatMidCaster)) != 0;
  if (killed) {
    SkillStatsHelper::AddValue(world, UID(c.SrcCasterUID), SkillStats::Kill, 0, 1);
    if (statMid) SkillStatsHelper::AddBulletValue(world, UID(c.MidCasterUID), SkillStats::Kill, 0, 1);
  }
  if (statMid) SkillStatsHelper::AddBulletValue(world, UID(c.MidCasterUID), SkillStats::Damage, 0, damage);

  // 7. The open damage context.
  LastDamage& last = LastDamage::Last();
  // These fields describe the latest hit, but totalDamage adds up, so several hits in one open
  // context give their sum.
  last.crit = crit;
  last.damage = damage;
  last.totalDamage += damage;
  last.target = target.uid.value;

  // Copied: the hooks below may deal nested hits that change `c` (a shared scratch attribute).
  const std::int32_t srcCaster = c.SrcCasterUID;
  // The skill stored in the attribute goes first; the argument counts only when that is 0.
  const std::int32_t key = c.SrcSkillID != 0 ? c.SrcSkillID : skillId;
  // 8. The caster's attack hooks (not for the dealer the context bans).
  if (last.banMidUID != last.midCaster) BuffHelper::ProcessBuffOnCasterAtk(world, UID(srcCaster), target);
  // 9. The target's hurt hooks.
  BuffHelper::ProcessBuffHurt(target, atkType, static_cast<float>(damage));
  // 10. Accounts and numbers.
  detail_DamageHelper::Account(world, key, damage, crit, target, damageDisplay);
}

// The two effects multiply: 100 with HealEffect 0.2 and BeHealedEffect 0.5 gives 1.2 * 100 * 1.5 =
// 180. A null attribute on either side counts as 0, and nothing is rounded.
double DamageHelper::CalcHeal(BattleWorld&, const Attribute* a, Actor& target, double value) {
  const double healEffect = a ? (*a)[AttributeType::HealEffect] : 0.0;
  const double beHealed = target.attribute ? (*target.attribute)[AttributeType::BeHealedEffect] : 0.0;
  return (1 + healEffect) * value * (1 + beHealed);
}

void DamageHelper::AddDamage(BattleWorld& world, std::int32_t skillId, double value, bool crit, Actor& target,
                             DamageDisplay display) {
  // Accounting adds to running sums, where a single NaN would stay for good.
  if (!std::isfinite(value)) {
    core::Log::Error("[DamageHelper] AddDamage with a non-finite value for skill " + std::to_string(skillId) + "; not counted");
    return;
  }
  detail_DamageHelper::Account(world, skillId, value, crit, target, display);
}

void DamageHelper::AddHeal(DamageData& data, double value, Actor& target) {
  // Written as a negated comparison so that NaN is turned away along with 0 and negative values.
  if (!(value > 0) || !std::isfinite(value)) return;
  // A full list drops further numbers until the count is reset; the heal itself is not affected.
  if (data.showHealCount >= static_cast<std::int32_t>(data.showHealList.size())) return;
  ShowDamageInfo& info = data.showHealList[static_cast<std::size_t>(data.showHealCount++)];
  info.tags = target.tags;
  info.value = value < 9.2e18 ? static_cast<std::int64_t>(value) : INT64_MAX;
  info.display = DamageDisplay::Heal;
  info.worldPos = target.body.pos;
}

void DamageHelper::AddShow(std::vector<ShowDamageInfo>* list, std::int32_t& count, double value, bool, Actor& target,
                           DamageDisplay display) {
  // count is both the number of used entries and the next free slot. A full list, a null list or a
  // negative count leaves everything as it was.
  if (!list || count < 0 || count >= static_cast<std::int32_t>(list->size())) return;
  ShowDamageInfo& info = (*list)[static_cast<std::size_t>(count++)];
  info.tags = target.tags;
  // Values beyond int64 (a runaway attack) are pinned rather than converted out of range.
  info.value = std::fabs(value) < 9.2e18 ? static_cast<std::int64_t>(value) : (value < 0 ? INT64_MIN : INT64_MAX);
  info.display = display;
  info.worldPos = target.body.pos;
}

// Returns copies, so the caller may keep or sort them; a world without damage data gives an empty
// list and none is created.
std::vector<SkillDamageItem> DamageHelper::SkillDamages(BattleWorld& world) {
  std::vector<SkillDamageItem> items;
  if (!world.damage) return items;
  for (const auto& [id, item] : world.damage->skillDamages) items.push_back(item);
  return items;
}

void DamageHelper::AddOverflowDamage(BattleWorld& world, double value) {
  if (!std::isfinite(value)) return;
  Data(world).overflowDamage += value;
}

// The frame points into the world's lists instead of copying them. Read it before OnLateUpdate
// clears the counts, and do not keep it across OnStart, which refills the lists.
HudFrame DamageHelper::FrameOf(BattleWorld& world) {
  HudFrame frame;
  if (!world.damage) return frame;
  const DamageData& d = *world.damage;
  frame.damage = d.showDamageList.data();
  frame.damageCount = std::min<int>(d.showDamageCount, static_cast<int>(d.showDamageList.size()));
  frame.heal = d.showHealList.data();
  frame.healCount = std::min<int>(d.showHealCount, static_cast<int>(d.showHealList.size()));
  return frame;
}

// Sums the damage of the last `time` seconds and drops what is older. It walks from the newest
// entry back and relies on ascending times. With a window of 5 at time 12, entries at 10 and 8
// count; the one at 3 is 9 old, so it and everything before it are erased.
double DamageCollection::Eval(float gameTime) {
  double sum = 0;
  for (int i = static_cast<int>(datas.size()) - 1; i >= 0; --i) {
    if (gameTime - datas[static_cast<std::size_t>(i)].time <= time) {
      sum += datas[static_cast<std::size_t>(i)].damage;
      continue;
    }
    datas.erase(datas.begin(), datas.begin() + i + 1);
    // The erase has shifted the indices, and all that lay before i is gone.
    break;
  }
  return sum;
}

// ---- the system ------------------------------------------------------------------

void DamageSystem::OnStart() {
  DamageData& data = DamageHelper::Data(*world_);
  const BattleClientParameters& p = world_->Params();
  // Refills even lists that Data has just made, so data created before the start also takes its
  // sizes from the current parameters.
  data.showDamageList.assign(static_cast<std::size_t>(std::max(p.DamageCountMax, 0)), ShowDamageInfo());
  data.showHealList.assign(static_cast<std::size_t>(std::max(p.DamageHealCountMax, 0)), ShowDamageInfo());
  data.showDamageCount = 0;
  data.showHealCount = 0;
  data.skillDamages.clear();
}

void DamageSystem::OnUpdate(float) {
  DamageData& data = DamageHelper::Data(*world_);
  // Only the records queued before this step: a hook inside one of these
  // damages that queues another (a reflected hit) waits for the next step, so
  // two such hooks cannot keep the step settling forever.
  for (std::size_t waiting = data.submitDamages.size(); waiting > 0 && !data.submitDamages.empty(); --waiting) {
    // Copied because pop_front destroys the entry. Popping before the hit also lets hooks add to
    // the queue without disturbing this record.
    const SubmitDamage entry = data.submitDamages.front();
    data.submitDamages.pop_front();
    Actor& caster = world_->GetActor(UID(entry.inAttrUID));
    // The record is already off the queue, so a hit whose caster or target is gone is dropped, not
    // retried. Both checks come before the context is opened, so there is nothing to dispose of.
    if (ActorHelper::IsNull(caster)) continue;
    Actor& target = world_->GetActor(UID(entry.inTarget));
    if (ActorHelper::IsNull(target)) continue;
    // Must precede DoDamage, which writes its result into the open context. Dispose below ends
    // that context before the next record opens one.
    LastDamage& ctx = BulletProcessHelper::PrepareDamage(caster, entry.inDamageRatio, entry.inAttackType, entry.inAttack);
    DamageHelper::DoDamage(*world_, BulletProcessHelper::CacheAttribute(), target, entry.inAttackType, entry.inBelongSkillID,
                           DamageFlag::None, entry.inDamageDisplay);
    LastDamage::Dispose(ctx);
  }
}

// Resets the counts alone; the old entries stay in place and are overwritten in the next step.
// Numbers have to be read before this runs.
void DamageSystem::OnLateUpdate(float) {
  if (!world_->damage) return;
  world_->damage->showDamageCount = 0;
  world_->damage->showHealCount = 0;
}

}  // namespace battle
