/*
 * Relays buff events to the heroes' skills: the HeroesOn methods go through the hero list, and the
 * ProcessOn methods call the matching hook on the skills that handle it. In these calls owner is
 * the actor with the skill and target is the actor with the buff. Both loops are shared templates,
 * so the methods differ only in the hook they pass.
 */
#include "battle/buff/SkillBuffDispatch.h"

#include "battle/buff/BuffProcessInterfaces.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/Processes.h"
#include "battle/core/SkillData.h"

namespace battle {

namespace detail_SkillBuffDispatch {
// A null list is skipped, and so is a skill without a process, because dynamic_cast of a null
// pointer gives null. A skill that a hook appends during the walk is reached by the same event.
template <class Hook>
void Walk(SkillBuffDispatch::SkillList* list, Hook hook) {
  if (!list) return;
  for (int i = 0; i < list->Count(); ++i) {
    SkillData& skill = list->Ref(i);
    if (auto* handler = dynamic_cast<ISkillHandleBuffChange*>(skill.process)) hook(*handler, skill);
  }
}

// A hero without a skill list passes null on, which Walk accepts.
template <class Hook>
void Heroes(BattleWorld& world, Hook hook) {
  for (int i = 0; i < world.heroList.Count(); ++i) {
    Actor& hero = world.heroList.Ref(i).actor;
    hook(hero.skilList.get(), hero);
  }
}
}  // namespace detail_SkillBuffDispatch

void SkillBuffDispatch::ProcessOnBuffStart(SkillList* list, Actor& owner, Actor& target, BuffData& buff) {
  detail_SkillBuffDispatch::Walk(list, [&](ISkillHandleBuffChange& h, SkillData& s) { h.OnBuffStart(s, owner, target, buff); });
}

void SkillBuffDispatch::ProcessOnBuffAddCount(SkillList* list, Actor& owner, Actor& target, BuffData& buff, std::int32_t count) {
  detail_SkillBuffDispatch::Walk(
      list, [&](ISkillHandleBuffChange& h, SkillData& s) { h.OnBuffAddCount(s, owner, target, buff, count); });
}

void SkillBuffDispatch::ProcessOnBuffDestroy(SkillList* list, Actor& owner, Actor& target, BuffData& buff) {
  detail_SkillBuffDispatch::Walk(list, [&](ISkillHandleBuffChange& h, SkillData& s) { h.OnBuffDestroy(s, owner, target, buff); });
}

void SkillBuffDispatch::HeroesOnBuffStart(BattleWorld& world, Actor& target, BuffData& buff) {
  detail_SkillBuffDispatch::Heroes(world, [&](SkillList* l, Actor& hero) { ProcessOnBuffStart(l, hero, target, buff); });
}

void SkillBuffDispatch::HeroesOnBuffAddCount(BattleWorld& world, Actor& target, BuffData& buff, std::int32_t count) {
  detail_SkillBuffDispatch::Heroes(world,
                                   [&](SkillList* l, Actor& hero) { ProcessOnBuffAddCount(l, hero, target, buff, count); });
}

// When BuffWithAttributeProcess sends this, TakeBack has already run, so the buff's appliedCount
// is 0 by then.
void SkillBuffDispatch::HeroesOnBuffDestroy(BattleWorld& world, Actor& target, BuffData& buff) {
  detail_SkillBuffDispatch::Heroes(world, [&](SkillList* l, Actor& hero) { ProcessOnBuffDestroy(l, hero, target, buff); });
}

}  // namespace battle
