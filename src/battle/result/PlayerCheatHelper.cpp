#include "battle/result/PlayerCheatHelper.h"

#include "battle/core/BattleManager.h"
#include "battle/core/BattleWorld.h"

namespace battle {

namespace detail_PlayerCheatHelper {
BattleWorld* WorldOf(BattleManager* manager) { return manager ? manager->World() : nullptr; }
}  // namespace detail_PlayerCheatHelper

void PlayerCheatHelper::SetVictory(BattleManager* battleManager) {
  BattleWorld* world = detail_PlayerCheatHelper::WorldOf(battleManager);
  if (!world) return;
  world->result = 1;
  world->Pause();
}

void PlayerCheatHelper::Suicide(BattleManager* battleManager) {
  BattleWorld* world = detail_PlayerCheatHelper::WorldOf(battleManager);
  if (!world) return;
  world->player().actor.hp.change -= 999999999;
}

void PlayerCheatHelper::Upgrade(BattleManager* battleManager) {
  BattleWorld* world = detail_PlayerCheatHelper::WorldOf(battleManager);
  if (!world) return;
  PlayerEntity& wall = world->player();
  wall.exp = static_cast<float>(wall.upgradeExp);
}

void PlayerCheatHelper::ClearCD(BattleManager* battleManager, float cd) {
  if (BattleWorld* world = detail_PlayerCheatHelper::WorldOf(battleManager)) ClearUltimateCD(*world, cd);
}

void PlayerCheatHelper::ClearUltimateCD(BattleWorld& world, float cd) {
  for (int i = 0; i < world.heroList.Count(); ++i) {
    const auto& skills = world.heroList.Ref(i).actor.skilList;
    if (!skills) continue;
    for (int s = 0; s < skills->Count(); ++s) {
      SkillData& skill = skills->Ref(s);
      if (!HasFlag(skill.tags, SkillTag::Active) || !HasFlag(skill.tags, SkillTag::Ultimate)) continue;
      skill.cdRemain = 0;
      skill.cdRunTime = 0;
      skill.cd = cd;
      skill.cdPct = 0;
      skill.cdFinal = 0;
    }
  }
}

void PlayerCheatHelper::EnableSkillModel(BattleWorld& world, bool enable) {
  if (enable) {
    world.ModelInitFlag = ModelInitFlag::None;
  } else {
    world.ModelInitFlag = static_cast<ModelInitFlag>(static_cast<std::int32_t>(world.ModelInitFlag) |
                                                     static_cast<std::int32_t>(ModelInitFlag::DryRun));
  }
}

}  // namespace battle
