/*
 * Lets a buff add other buffs, lengthen one, or run down a hero skill's cooldown when its
 * condition is met. The change buffs share one routine that optionally ends the buff, rolls its
 * chance and adds the extend list. Adding a buff to a unit may move that unit's records, so values
 * needed from the buff are copied, and its marks written, before the first add. Lookups that find
 * nothing yield a null pointer or a blank unit, which callers test before acting.
 */
#include "battle/buff/BuffChainProcesses.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/core/SkillData.h"
#include "core/Log.h"

namespace battle {

namespace detail_BuffChainProcesses {
// The chance roll of the buff's snapshot: passes without a snapshot or with a DamageRatio of 0 or less.
bool ChancePasses(BattleWorld& world, const Attribute* attribute) {
  // A draw equal to the ratio passes: with 0.3, a draw of 0.3 succeeds and 0.31 fails. A ratio of
  // 0 or less returns before any draw is taken, while a positive one without a random source
  // fails.
  if (!attribute || (*attribute)[AttributeType::DamageRatio] <= 0) return true;
  if (!world.random) return false;
  return world.random->NextDouble() <= (*attribute)[AttributeType::DamageRatio];
}

// A max of 0 or less yields share 0 instead of dividing, which lies below any positive threshold.
float HPShare(const Actor& owner) { return owner.hp.max > 0 ? static_cast<float>(owner.hp.val / owner.hp.max) : 0.0f; }

// SkillHelper.GetSkill(world, heroID, skillId): the first hero with that heroId, its first skill of that id.
SkillData* HeroSkill(BattleWorld& world, std::int32_t heroID, std::int32_t skillId) {
  for (int i = 0; i < world.heroList.Count(); ++i) {
    HeroEntity& hero = world.heroList.Ref(i);
    if (hero.heroId != heroID) continue;
    // The search stops at the first hero with this heroId, so a later hero with the same id is not
    // tried even if it has the skill.
    if (skillId <= 0 || !hero.actor.skilList) return nullptr;
    auto& skills = *hero.actor.skilList;
    for (int s = 0; s < skills.Count(); ++s) {
      if (skills.Ref(s).id == skillId) return &skills.Ref(s);
    }
    return nullptr;
  }
  return nullptr;
}
}  // namespace detail_BuffChainProcesses

void BuffChangeToExtend(BattleWorld& world, BuffData& buff, Actor& owner, bool endSelf) {
  // Set before the roll, so a failed chance still ends the buff. BuffChangeOnDead passes false
  // because its buff is already ending.
  if (endSelf) buff.SetDead();
  // Taken before any add: an add to the owner may move its records.
  const std::shared_ptr<Attribute> attribute = buff.attribute;
  const std::shared_ptr<const std::vector<std::int32_t>> extend = buff.extendId;
  const std::int32_t casterUID = buff.casterUID;
  if (!detail_BuffChainProcesses::ChancePasses(world, attribute.get())) return;
  BuffHelper::AddBuff(world, owner, extend.get(), casterUID, attribute, -1);
}

// ---- BuffChangeOnMaxCount / BuffChangeOnDead ------------------------------------

void BuffChangeOnMaxCount::OnStart(BuffData& buff, Actor& owner) {
  BuffWithAttributeProcess::OnStart(buff, owner);
  CheckMaxCount(buff, owner);
}

void BuffChangeOnMaxCount::OnAddCount(BuffData& buff, Actor& owner, std::int32_t addCount) {
  BuffWithAttributeProcess::OnAddCount(buff, owner, addCount);
  CheckMaxCount(buff, owner);
}

void BuffChangeOnMaxCount::CheckMaxCount(BuffData& buff, Actor& owner) {
  // Runs after the start and after each added layer, so maxCount 1 changes at once and maxCount 3
  // at the third layer.
  if (buff.count < buff.maxCount) return;
  BuffChangeToExtend(GetWorld(), buff, owner, true);
}

void BuffChangeOnDead::OnDestroy(BuffData& buff, Actor& owner) {
  BuffWithAttributeProcess::OnDestroy(buff, owner);
  BuffChangeToExtend(GetWorld(), buff, owner, false);
}

// ---- Buff2108 -----------------------------------------------------------------

void Buff2108::OnStart(BuffData& buff, Actor& owner) {
  BuffWithAttributeProcess::OnStart(buff, owner);
  const BuffData& stacks = BuffHelper::GetBuff(owner, 3005);
  BuffData& target = BuffHelper::GetBuff(owner, 101);
  // An id below 1 means the unit lacks that buff, so nothing is written then. Four layers of 3005
  // turn a duration of 3 into 5.
  if (stacks.id >= 1 && target.id >= 1) target.duration += 0.5f * static_cast<float>(stacks.count);
}

// ---- Buff16102 / Buff16135 ----------------------------------------------------

void BuffHPThresholdProcess::OnUpdate(BuffData& buff, Actor& owner, float) {
  const float share = detail_BuffChainProcesses::HPShare(owner);
  // Both thresholds are decided before the first add, which may move the record.
  const bool first = buff.bbValue0 == 0 && share < first_;
  if (first) buff.bbValue0 = 1;
  const bool second = buff.bbValue1 == 0 && share < second_;
  if (second) buff.bbValue1 = 1.0f;
  const std::int32_t casterUID = buff.casterUID;
  BattleWorld& world = GetWorld();
  if (first) BuffHelper::AddBuff(world, casterUID, nullptr, owner, 16009, -1);
  if (second) BuffHelper::AddBuff(world, casterUID, nullptr, owner, 16009, -1);
}

// ---- Buff16110 ----------------------------------------------------------------

void Buff16110::OnHurt(BuffData& buff, Actor&, std::int32_t, double) { buff.bbValue1 = buff.time + 1.0f; }

void Buff16110::OnUpdate(BuffData& buff, Actor& owner, float deltaTime) {
  // OnHurt moves bbValue1 to one past the current time. After a hit at 0.5, updates at 0.5 and 1.0
  // run and the one at 1.5 does not.
  if (!(buff.time < buff.bbValue1)) return;
  const auto& processCD = BuffServices::Installed().ProcessCD;
  SkillData* skill = detail_BuffChainProcesses::HeroSkill(GetWorld(), 16, 16009);
  // Without the hero's skill there is no cooldown to run (the shared empty skill is never written).
  if (!skill || !processCD) return;
  processCD(*skill, owner, 2 * deltaTime);
}

// ---- BuffXSunflower -----------------------------------------------------------

void BuffXSunflower::OnStart(BuffData& buff, Actor& owner) {
  StaticBuffProcess::OnStart(buff, owner);
  if (!owner.IsPet()) return;
  const std::vector<std::int32_t>* pets = buff.extendId.get();
  // Units that are not listed pets leave before the roll, so they use up no random draw.
  if (!pets || std::find(pets->begin(), pets->end(), owner.configId) == pets->end()) return;
  BattleWorld& world = GetWorld();
  const std::shared_ptr<Attribute> attribute = buff.attribute;
  if (!detail_BuffChainProcesses::ChancePasses(world, attribute.get())) return;
  // The buff's own id doubles as the skill id that picks the receiving hero.
  Actor& hero = FindHeroWithSkill(buff.id);
  if (hero.configId == 0) return;
  // For this buff, damageDisplay holds the id of the buff to give.
  const std::int32_t given = buff.damageDisplay;
  const std::int32_t casterUID = buff.casterUID;
  core::Log::Info("BuffXSunflower AddBuff " + std::to_string(given));
  BuffHelper::AddBuff(world, casterUID, attribute, hero, given, -1);
}

Actor& BuffXSunflower::FindHeroWithSkill(std::int32_t skillId) {
  if (skillId <= 0) return dummyActor_;
  BattleWorld& world = GetWorld();
  for (int i = 0; i < world.heroList.Count(); ++i) {
    Actor& hero = world.heroList.Ref(i).actor;
    if (!hero.skilList) continue;
    for (int s = 0; s < hero.skilList->Count(); ++s) {
      if (hero.skilList->Ref(s).id == skillId) return hero;
    }
  }
  // The blank unit is a member, so the returned reference stays valid as long as this process
  // does.
  return dummyActor_;
}

}  // namespace battle
