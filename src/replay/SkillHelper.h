// The replay's skill rules: the caster of a uid, a caster's skill records (made
// on the first event that names them), casts with their process, cast ends, and
// the progress of cooldowns and casting times.
//
//   replay::SkillData* s = replay::SkillHelper::Cast<replay::LongerSkillProcess>(world, caster, 3001, 1, 1500);
//   replay::SkillHelper::UpdateProgress(*s, dt);
#pragma once

#include <cstdint>

#include "config/CombatSkill.h"  // Cast reads the skill row's canvas
#include "replay/CombatComponents.h"
#include "replay/CombatEntities.h"
#include "replay/CombatProcesses.h"
#include "replay/CombatWorld.h"
#include "replay/ProcessFactory.h"

namespace replay {

class SkillHelper {
 public:
  static ICaster* GetCaster(ICombatWorld& world, std::int32_t uid);
  static SkillData* GetOrCreateSkill(ICombatWorld& world, Skills& skills, std::int32_t skillId);
  static void SetProgress(ICombatWorld& world, SkillData* skillData, SkillCastMode mode, SkillProgress progress);
  // Makes the skill the caster's current one; a skill keeps the process it got at its first cast.
  template <class T>
  static SkillData* Cast(ICombatWorld& world, ICaster* caster, std::int32_t skillId, int facing, float duration);
  static void CastFinish(ICombatWorld& world, std::int32_t uid, std::int32_t skillId);
  static void CastFinish(ICombatWorld& world, ICaster* caster, SkillData* skillData);
  static void UpdateProgress(SkillData& skillData, float deltaTime);
  static void ReduceCooldown(SkillData& skillData, float deltaTime);
  static void IncreaseCastingDuration(SkillData& skillData, float deltaTime);
  // The skill updated last (the earlier one on a tie); none for no skills.
  static SkillData* GetLatestSkill(const Skills& skills);

 private:
  static SkillData* BeginCast(ICombatWorld& world, ICaster* caster, std::int32_t skillId, float duration);
  static void EndCast(ICaster& caster, SkillData& skill, int facing);
};

template <class T>
SkillData* SkillHelper::Cast(ICombatWorld& world, ICaster* caster, std::int32_t skillId, int facing, float duration) {
  SkillData* skill = BeginCast(world, caster, skillId, duration);
  if (!skill) return nullptr;
  if (!skill->Process && skill->Config) skill->Process = world.ProcessFactory().Get<T>(skill->Config->Canvas);
  EndCast(*caster, *skill, facing);
  return skill;
}

}  // namespace replay
