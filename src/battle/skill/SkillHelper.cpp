/*
 * Carries unit events to the skills in a unit's list and answers questions about those skills. The
 * dispatchers walk the list and call each record's process, or start its graph when the process is
 * an FSMSkillShoot. The figures combine a skill's own numbers with its owner's attributes and
 * change nothing. Lookups compare record ids, while tag and star rules read config rows, partly
 * through the world's skillConfigCache, which GetCachedConfig fills on first use. List arguments
 * may be null and then count as empty.
 */
#include "battle/skill/SkillHelper.h"

#include <algorithm>
#include <string>

#include "battle/buff/BuffServices.h"
#include "battle/core/Actor.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/Processes.h"
#include "battle/core/SkillData.h"
#include "battle/graph/BattleGraphEvents.h"
#include "battle/graph/FSMBatHelper.h"
#include "battle/graph/FSMHelper.h"
#include "battle/graph/FSMProcesses.h"
#include "core/Log.h"

namespace battle {

namespace detail_SkillHelper {
// All misses share this one record, so a reference kept from an earlier miss is wiped by the next
// one. Callers can tell a miss by its id of 0.
SkillData& Dummy() {
  // Cleared at every hand-out: a caller that writes through a missed lookup
  // cannot leak its change into the next miss.
  static SkillData dummy;
  dummy = SkillData();
  return dummy;
}

// Without attributes every bonus is 0, and the formulas fall back to the skill's own numbers.
float Attr(const Actor& owner, AttributeType type) {
  return owner.attribute ? static_cast<float>((*owner.attribute)[type]) : 0.0f;
}

// First to last, re-reading the count before each step.
template <class F>
void Forward(SkillHelper::SkillList* list, F&& f) {
  if (!list) return;
  for (int i = 0; i < list->Count(); ++i) {
    // Fetched anew at each step, because the hook just called may have changed the list.
    SkillData& skill = list->GetRawBuffer()[i];
    // This check is what lets the callbacks below use s.process without testing it.
    if (skill.process) f(skill);
  }
}

SkillData* Find(SkillHelper::SkillList* list, std::int32_t skillId) {
  // Blank records have id 0, so a search for 0 must not be allowed to match one.
  if (!list || skillId <= 0) return nullptr;
  for (int i = 0; i < list->Count(); ++i) {
    SkillData& s = list->GetRawBuffer()[i];
    if (s.id == skillId) return &s;
  }
  return nullptr;
}
}  // namespace detail_SkillHelper

// ---- dispatch -------------------------------------------------------------------

void SkillHelper::ProcessUpdate(SkillList* list, Actor& owner, float deltaTime) {
  detail_SkillHelper::Forward(list, [&](SkillData& s) { s.process->OnUpdate(s, owner, deltaTime); });
}

void SkillHelper::ProcessUpdateDescend(SkillList* list, Actor& owner, float deltaTime) {
  if (!list) return;
  // Skills appended during the pass wait for the next update. If the last of 5 skills removes two,
  // the count is 3: index 3 is skipped and the walk goes on at 2.
  const int count = list->Count();
  for (int i = count - 1; i >= 0; --i) {
    // A removal below the current index has moved a record we already updated.
    if (i >= list->Count()) continue;
    SkillData& skill = list->GetRawBuffer()[i];
    if (skill.process) skill.process->OnUpdate(skill, owner, deltaTime);
  }
}

void SkillHelper::ProcessOnDead(SkillList* list, Actor& owner) {
  detail_SkillHelper::Forward(list, [&](SkillData& s) { s.process->OnDead(s, owner); });
}

void SkillHelper::ProcessOnHurt(SkillList* list, Actor& owner) {
  detail_SkillHelper::Forward(list, [&](SkillData& s) { s.process->OnHurt(s, owner); });
}

void SkillHelper::ProcessOnRevive(SkillList* list, Actor& owner) {
  detail_SkillHelper::Forward(list, [&](SkillData& s) { s.process->OnRevivie(s, owner); });
}

void SkillHelper::ProcessOnShield(SkillList* list, Actor& owner) {
  detail_SkillHelper::Forward(list, [&](SkillData& s) {
    if (HasFlag(s.tags, config::SkillTag::PostShield)) s.process->OnShield(s, owner);
  });
}

void SkillHelper::ProcessOnKill(SkillList* list, Actor& owner, Actor& target) {
  detail_SkillHelper::Forward(list, [&](SkillData& s) { s.process->OnKill(s, owner, target); });
}

void SkillHelper::ProcessOnBulletHit(SkillList* list, Actor& owner, BulletEntity& bullet, Actor& target) {
  detail_SkillHelper::Forward(list, [&](SkillData& s) {
    // Processes opt in by also implementing ISkillHandleBulletHit; the others do not hear of the
    // hit.
    if (auto* h = dynamic_cast<ISkillHandleBulletHit*>(s.process)) h->OnHit(s, owner, bullet, target);
  });
}

void SkillHelper::PostEvent(SkillList* list, Actor&, GameSkillEvent event) {
  detail_SkillHelper::Forward(list, [&](SkillData& s) { PostEvent(s, event); });
}

void SkillHelper::PostEvent(SkillData& skill, GameSkillEvent event) {
  // The cast also yields null for a record without a process, which matters because this form can
  // be called without the check in Forward.
  if (!dynamic_cast<FSMSkillShoot*>(skill.process)) return;
  FSMBatHelper::Start(skill.graphOwner.get(), GraphEventOf(event), skill);
}

void SkillHelper::PreloadBulletAndBuffBySkillGraphToPool(BattleWorld& world, const config::Skill* skillConfig) {
  if (!skillConfig) return;
  const IBattleTables& tables = world.Tables();
  for (const config::Buff* buff : tables.GetSkillLinkBuffs(skillConfig->ID)) {
    if (buff && !buff->Blueprint.empty()) FSMHelper::PreloadGraphToPool(buff->Blueprint, true);
  }
  for (const config::Bullet* bullet : tables.GetSkillLinkBullets(skillConfig->ID)) {
    if (bullet && !bullet->Blueprint.empty()) FSMHelper::PreloadGraphToPool(bullet->Blueprint, true);
  }
}

void SkillHelper::HeroesOnBulletHit(BattleWorld& world, BulletEntity& bullet, Actor& target) {
  for (int i = 0; i < world.heroList.Count(); ++i) {
    Actor& hero = world.heroList.Ref(i).actor;
    ProcessOnBulletHit(hero.skilList.get(), hero, bullet, target);
  }
}

// ---- figures --------------------------------------------------------------------

float SkillHelper::GetCDTotal(const SkillData& skill, const Actor& owner) {
  // Reductions add up, but at least a tenth of cd remains: with cd 8, cdPct -0.5 and CDPct -0.6
  // the share is 0.1 and gives 0.8. cdFinal is added afterwards, outside that floor.
  const float share = std::max((skill.cdPct + 1.0f) + detail_SkillHelper::Attr(owner, AttributeType::CDPct), 0.1f);
  return skill.cdFinal + skill.cd * share;
}

// The share of the cooldown already passed, with 1 for ready: 2 s left of 8 gives 0.75. A charge
// above 0 means a series is under way, so cdRemain holds an interval and not the cooldown, and the
// answer is 0.
float SkillHelper::GetCDTiming(const SkillData& skill, const Actor& owner) {
  if (skill.cdRemain <= 0) return 1;
  if (skill.charge > 0) return 0;
  const float t = GetCDTotal(skill, owner);
  if (t <= 0) return 0;
  const float r = 1.0f - skill.cdRemain / t;
  // The total may have shrunk since the cooldown began: 8 s left of a total of 4 would give -1.
  if (r < 0) return 0;
  return std::min(r, 1.0f);
}

float SkillHelper::GetCastingTotal(const SkillData& skill, const Actor& owner) {
  // The owner's Casting bonus cannot give a channel to a skill that has none.
  if (skill.castTime <= 0) return 0;
  if (HasFlag(skill.tags, config::SkillTag::ConstCasting)) return skill.castTime;
  return (detail_SkillHelper::Attr(owner, AttributeType::CastingPct) + 1.0f) *
         (skill.castTime + detail_SkillHelper::Attr(owner, AttributeType::Casting));
}

float SkillHelper::GetCastingTimingPct(const Actor& owner) {
  if (!owner.skilList) return 0;
  for (int i = owner.skilList->Count() - 1; i >= 0; --i) {
    const SkillData& s = owner.skilList->GetRawBuffer()[i];
    // 2 is RockState::Casting; in that phase cdRunTime counts the channel time.
    if (!HasFlag(s.tags, config::SkillTag::Ultimate) || s.rockState != 2) continue;
    const float total = GetCastingTotal(s, owner);
    // A cast without length has nothing left to run: a neutral 0, not a division by zero.
    if (total <= 0) return 0;
    // The share still to run: 1 at the start of the channel, 0.75 after 1 s of 4.
    return 1.0f - s.cdRunTime / total;
  }
  return 0;
}

float SkillHelper::GetCostEnergyTotal(const SkillData& skill, const Actor& owner) {
  // A skill without a cost stays free, whatever the owner's attributes add.
  if (skill.costEnergy <= 0) return 0;
  return (detail_SkillHelper::Attr(owner, AttributeType::CostEnergy) + 1.0f) *
         (skill.costEnergy + detail_SkillHelper::Attr(owner, AttributeType::CostEnergyPct));
}

std::int32_t SkillHelper::GetChargeTotal(const SkillData& skill) {
  // The fraction is cut off below: chargeMax 3 with chargePct 0.5 gives 4.5, so 4 shots. The range
  // test is written as a negation because NaN fails both comparisons and must end up in the error
  // branch.
  const float limit = (skill.chargePct + 1.0f) * static_cast<float>(skill.chargeMax);
  // A non-finite or out-of-range limit has no integer value: one shot per cooldown.
  if (!(limit > -2147483648.0f && limit < 2147483648.0f)) {
    core::Log::Error([&] {
      return "[SkillHelper] skill " + std::to_string(skill.id) + " has no usable charge limit (chargePct " +
             std::to_string(skill.chargePct) + ", chargeMax " + std::to_string(skill.chargeMax) + ")";
    });
    // A shot raises the charge to at least 1, which is never below 0, so the first shot completes
    // the series.
    return 0;
  }
  return static_cast<std::int32_t>(limit);
}

// The return value separates a unit without an energy bar (false) from one whose bar is empty
// (true with pct 0).
bool SkillHelper::GetEnergyPct(const Actor& owner, float& pct) {
  pct = 0;
  if (owner.energy.max <= 0) return false;
  pct = owner.energy.val / owner.energy.max;
  return true;
}

// ---- lookups --------------------------------------------------------------------

SkillData& SkillHelper::GetSkill(SkillList* list, std::int32_t skillId) {
  SkillData* s = detail_SkillHelper::Find(list, skillId);
  return s ? *s : detail_SkillHelper::Dummy();
}

SkillData& SkillHelper::GetSkill(BattleWorld& world, std::int32_t heroID, std::int32_t skillId) {
  for (int i = 0; i < world.heroList.Count(); ++i) {
    HeroEntity& hero = world.heroList.Ref(i);
    if (hero.heroId != heroID) continue;
    if (skillId > 0 && hero.actor.skilList) return GetSkill(hero.actor.skilList.get(), skillId);
    // Only the first hero with this id is looked at; without a skill list it counts as a miss.
    break;
  }
  return detail_SkillHelper::Dummy();
}

// Null means either no such hero or a hero without a list.
SkillHelper::SkillList* SkillHelper::GetSkills(BattleWorld& world, std::int32_t heroID) {
  for (int i = 0; i < world.heroList.Count(); ++i) {
    HeroEntity& hero = world.heroList.Ref(i);
    if (hero.heroId == heroID) return hero.actor.skilList.get();
  }
  return nullptr;
}

bool SkillHelper::HasSkill(SkillList* list, std::int32_t skillId, std::int32_t minLevel) {
  if (!list || skillId <= 0) return false;
  for (int i = 0; i < list->Count(); ++i) {
    const SkillData& s = list->GetRawBuffer()[i];
    // The walk goes on past a record whose level is too low, as a later one with the same id may
    // pass.
    if (s.id == skillId && s.level >= minLevel) return true;
  }
  return false;
}

std::int32_t SkillHelper::GetSkillLevel(SkillList* list, std::int32_t skillId) {
  const SkillData* s = detail_SkillHelper::Find(list, skillId);
  return s ? s->level : 0;
}

std::int32_t SkillHelper::GetSkillTags(SkillList* list, std::int32_t skillId) {
  const SkillData* s = detail_SkillHelper::Find(list, skillId);
  return s ? s->tags : 0;
}

bool SkillHelper::HasSkillInHero(BattleWorld& world, std::int32_t skillId) {
  for (int i = 0; i < world.heroList.Count(); ++i) {
    if (detail_SkillHelper::Find(world.heroList.Ref(i).actor.skilList.get(), skillId)) return true;
  }
  return false;
}

// Reads the tags of the cached row, not those of the record, so merged changes to the row count;
// the call may also create that cached copy. The search ends with false at the first record that
// has no valid id or no row.
bool SkillHelper::HasTagSkill(BattleWorld& world, Actor& actor, config::SkillTag skillTag) {
  if (!actor.skilList) return false;
  const std::int32_t want = static_cast<std::int32_t>(skillTag);
  for (int i = 0; i < actor.skilList->Count(); ++i) {
    const std::int32_t id = actor.skilList->GetRawBuffer()[i].id;
    if (id < 1) return false;
    const config::Skill* config = GetCachedConfig(world, id);
    if (!config) return false;
    // Every bit of skillTag has to be present, not just one of them.
    if ((FlagValue(config->Tags()) & want) == want) return true;
  }
  return false;
}

bool SkillHelper::HasSkillX(BattleWorld& world, UID uid, std::int32_t skillID, std::int32_t level) {
  const config::Skill* row = world.Tables().GetSkill(skillID);
  if (!row) {
    // Data without the row: logged, and the skill counts as absent instead of
    // ending the frame with an exception.
    core::Log::Error("HasSkillX config not found , skillID : " + std::to_string(skillID));
    return false;
  }
  // Skills unlocked by stars are judged by their cached row alone; uid and level play no part in
  // the answer.
  if (row->UnlockStar > 0) return HasCachedConfig(world, skillID);
  const std::int32_t tags = FlagValue(row->Tags());
  // A passive extra skill with neither a base nor a graph is judged in the same way.
  if (row->BaseID == 0 && HasFlag(tags, config::SkillTag::Passive) && HasFlag(tags, config::SkillTag::Extra) &&
      row->Blueprint.empty()) {
    return HasCachedConfig(world, skillID);
  }
  Actor& actor = world.GetActor(uid);
  if (actor.uid == 0 || !actor.skilList) return false;
  for (int i = 0; i < actor.skilList->Count(); ++i) {
    const SkillData& s = actor.skilList->GetRawBuffer()[i];
    // A negative level accepts any level.
    if (s.id == skillID && (level < 0 || s.level >= level)) return true;
  }
  return false;
}

void SkillHelper::RemoveSkill(SkillList* list, Actor& owner, std::int32_t skillId) {
  if (!list || skillId <= 0) return;
  for (int i = 0; i < list->Count(); ++i) {
    SkillData& s = list->GetRawBuffer()[i];
    if (s.id != skillId) continue;
    // Runs before the removal, so that the process can still use the record it is cleaning up.
    if (s.process) s.process->OnDestroy(s, owner);
    // The hook may have changed the list: remove the record only if it is still there.
    if (i < list->Count() && list->GetRawBuffer()[i].id == skillId) list->RemoveAt(i);
    return;
  }
}

// The table row is cloned once per battle, so modifiers merged into the copy leave the shared
// table unchanged. The pointer stays valid while the cache keeps the entry. A missing row is not
// remembered and is looked up again next time.
config::Skill* SkillHelper::GetCachedConfig(BattleWorld& world, std::int32_t skillId) {
  if (skillId <= 0) return nullptr;
  auto it = world.skillConfigCache.find(skillId);
  if (it != world.skillConfigCache.end()) return it->second.get();
  const config::Skill* row = world.Tables().GetSkill(skillId);
  if (!row) return nullptr;
  auto copy = std::make_shared<config::Skill>(row->Clone());
  // Taken before the move, which leaves `copy` empty.
  config::Skill* raw = copy.get();
  world.skillConfigCache.emplace(skillId, std::move(copy));
  return raw;
}

// Must not create the entry: HasSkillX reads its presence as the skill being in force, so a lookup
// through GetCachedConfig would turn the answer to yes for any skill with a row.
bool SkillHelper::HasCachedConfig(const BattleWorld& world, std::int32_t skillId) {
  return skillId >= 1 && world.skillConfigCache.count(skillId) > 0;
}

}  // namespace battle
