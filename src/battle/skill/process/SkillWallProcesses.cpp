#include "battle/skill/process/SkillWallProcesses.h"

#include "battle/core/Actor.h"
#include "battle/core/ActorHelper.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/skill/DamageHelper.h"

namespace battle {

namespace detail_SkillWallProcesses {
constexpr std::int32_t kAttackTypeTrue = 128;
constexpr std::int32_t kCastFXAll = 0;
}  // namespace detail_SkillWallProcesses

void SkillAddGoldProcess::OnStart(SkillData& skill, Actor& owner) {
  if (!HasFlag(owner.tags, UnitTag::Player)) return;
  GetWorld().player().gold += skill.extraParam;
  PlayCastFX(skill, owner, detail_SkillWallProcesses::kCastFXAll);
}

void SkillAddHpPctProcess::OnStart(SkillData& skill, Actor& owner) {
  BattleWorld& world = GetWorld();
  const double heal = owner.hp.max * static_cast<double>(skill.extraParam);
  if (HasFlag(owner.tags, UnitTag::Player) && !owner.status.ForbidHeal() && heal > 0) {
    DamageHelper::AddHeal(DamageHelper::Data(world), heal, owner);
  }
  ActorHelper::AddHPChange(owner, heal, (skill.atkType & detail_SkillWallProcesses::kAttackTypeTrue) != 0);
  PlayCastFX(skill, owner, detail_SkillWallProcesses::kCastFXAll);
}

}  // namespace battle
