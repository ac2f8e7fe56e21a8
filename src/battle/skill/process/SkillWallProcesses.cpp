/*
 * Each start hook turns the skill's extraParam into an amount, logs and leaves on a non-finite one
 * before any state changes, then applies it and plays the cast effects last. Gold goes straight
 * onto the world's player, while the heal passes through ActorHelper.
 */
#include "battle/skill/process/SkillWallProcesses.h"

#include <cmath>
#include <string>

#include "battle/core/Actor.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/skill/DamageHelper.h"
#include "core/Log.h"

namespace battle {

namespace detail_SkillWallProcesses {
constexpr std::int32_t kAttackTypeTrue = 128;
constexpr std::int32_t kCastFXAll = 0;
}  // namespace detail_SkillWallProcesses

void SkillAddGoldProcess::OnStart(SkillData& skill, Actor& owner) {
  if (!HasFlag(owner.tags, config::UnitTag::Player)) return;
  // A NaN or infinite sum would stick: later additions could not bring the gold back to a usable
  // number.
  if (!std::isfinite(skill.extraParam)) {
    core::Log::Error("[SkillAddGoldProcess] skill " + std::to_string(skill.id) + ": extraParam is not a number");
    return;
  }
  GetWorld().player().gold += skill.extraParam;
  PlayCastFX(skill, owner, detail_SkillWallProcesses::kCastFXAll);
}

void SkillAddHpPctProcess::OnStart(SkillData& skill, Actor& owner) {
  BattleWorld& world = GetWorld();
  const double heal = owner.hp.max * static_cast<double>(skill.extraParam);
  if (!std::isfinite(heal)) {
    core::Log::Error("[SkillAddHpPctProcess] skill " + std::to_string(skill.id) + ": heal of HP maximum " +
                     std::to_string(owner.hp.max) + " x " + std::to_string(skill.extraParam) + " is not a number");
    return;
  }
  // This condition governs the shown number alone; the HP change below also runs for other owners,
  // under ForbidHeal and for negative shares.
  if (HasFlag(owner.tags, config::UnitTag::Player) && !owner.status.ForbidHeal() && heal > 0) {
    DamageHelper::AddHeal(DamageHelper::Data(world), heal, owner);
  }
  ActorHelper::AddHPChange(owner, heal, (skill.atkType & detail_SkillWallProcesses::kAttackTypeTrue) != 0);
  PlayCastFX(skill, owner, detail_SkillWallProcesses::kCastFXAll);
}

}  // namespace battle
