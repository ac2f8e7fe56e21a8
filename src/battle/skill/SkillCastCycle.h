// The phases of a graph-driven shooting skill with a channel: wind-up,
// the first shot, channelling for the effective cast time, the recovery that
// keeps the owner's other skills disabled, and its own after-shot step that
// holds the cooldown while a channel runs. The graph-driven shooter calls
// these around its search and shot events.
//
//   battle::SkillCastCycle::BeginWindUp(owner.skilList.get(), skill, owner);
//   battle::SkillCastCycle::AfterFirstShot(skill, owner);
//   battle::SkillCastCycle::Step(world, owner.skilList.get(), skill, owner, dt);   // every frame
#pragma once

#include <cstdint>

#include "battle/skill/SkillHelper.h"

namespace battle {

class SkillCastCycle {
 public:
  // 0 without a cast time; the cast time itself for a ConstCasting skill; else
  // (castTime + owner Casting) x (1 + owner CastingPct).
  static float EffectiveCastTime(const SkillData& skill, const Actor& owner);
  // charge 0, the full cooldown, cdStop cleared, a manual flag above None back to Wait.
  static void RestartCooldown(SkillData& skill, const Actor& owner);
  // None -> Rocking; an Ultimate with a channel disables the owner's other skills.
  static void BeginWindUp(SkillHelper::SkillList* list, SkillData& skill, Actor& owner);
  // Finish -> Casting (cdRunTime 0) when the skill channels.
  static void AfterFirstShot(SkillData& skill, const Actor& owner);
  // The shooter's after-shot step: the series goes on (cdStop cleared, + interval), or is complete:
  // the cooldown restarts, or waits (cdStop) while the skill channels.
  static void PostFire(SkillData& skill, Actor& owner, std::int32_t count);
  // One frame: cdRunTime grows outside None, then Rocking -> Finish, Casting -> Uncasting (cooldown
  // restarted, PostShoot), Uncasting -> None after BattleUncastingGlobalCD (the other skills enabled).
  static void Step(BattleWorld& world, SkillHelper::SkillList* list, SkillData& skill, Actor& owner,
                   float deltaTime);
  // `disable` on every other record; each other record channelling without a manual flag restarts
  // its cooldown and hears PostShoot.
  static void DisableOthers(SkillHelper::SkillList* list, const SkillData& skill, Actor& owner);
  // `disable` cleared and charge 0 on every other record that is ready.
  static void EnableOthers(SkillHelper::SkillList* list, const SkillData& skill);
};

}  // namespace battle
