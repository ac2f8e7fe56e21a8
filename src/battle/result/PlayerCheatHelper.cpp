/*
 * Changes a running battle directly to force a state: a win, a dying wall, a full experience bar,
 * ready skills. The overloads that take a manager do nothing when it or its world is null, then
 * work on the world as the others do. Mostly they only write values and leave the consequences to
 * the battle's systems.
 */
#include "battle/result/PlayerCheatHelper.h"

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleManager.h"
#include "battle/core/BattleWorld.h"
#include "battle/units/HeroHelper.h"

namespace battle {

namespace detail_PlayerCheatHelper {
BattleWorld* WorldOf(BattleManager* manager) { return manager ? manager->World() : nullptr; }

// The record of skill `skillId` in the hero's list, or none.
SkillData* FindSkill(HeroEntity& hero, std::int32_t skillId) {
  if (!hero.actor.skilList) return nullptr;
  for (int i = 0; i < hero.actor.skilList->Count(); ++i) {
    if (hero.actor.skilList->Ref(i).id == skillId) return &hero.actor.skilList->Ref(i);
  }
  return nullptr;
}

bool AnyHeroHas(BattleWorld& world, std::int32_t skillId) {
  for (int i = 0; i < world.heroList.Count(); ++i) {
    if (FindSkill(world.heroList.Ref(i), skillId)) return true;
  }
  return false;
}
}  // namespace detail_PlayerCheatHelper

void PlayerCheatHelper::SetVictory(BattleManager* battleManager) {
  BattleWorld* world = detail_PlayerCheatHelper::WorldOf(battleManager);
  if (!world) return;
  // Sends nothing itself: CheckGameResultSystem sends the end request when it next gets past its
  // gates with a non-zero result.
  world->result = 1;
  world->Pause();
}

void PlayerCheatHelper::Suicide(BattleManager* battleManager) {
  BattleWorld* world = detail_PlayerCheatHelper::WorldOf(battleManager);
  if (!world) return;
  // Only adds to the pending change; the Dead status that decides a loss is not set here.
  world->player().actor.hp.change -= 999999999;
}

void PlayerCheatHelper::Upgrade(BattleManager* battleManager) {
  BattleWorld* world = detail_PlayerCheatHelper::WorldOf(battleManager);
  if (!world) return;
  PlayerEntity& wall = world->player();
  // Fills the bar exactly to the threshold; the level itself is not raised here.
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
      // Both tags are required, so an active skill that is not an ultimate keeps its cooldown.
      if (!HasFlag(skill.tags, config::SkillTag::Active) || !HasFlag(skill.tags, config::SkillTag::Ultimate)) continue;
      skill.cdRemain = 0;
      skill.cdRunTime = 0;
      // Unlike the running values, which go to 0, the cooldown length becomes the caller's cd and
      // stays so for later casts until something else writes it.
      skill.cd = cd;
      skill.cdPct = 0;
      skill.cdFinal = 0;
    }
  }
}

void PlayerCheatHelper::SpecialCheat(BattleManager* battleManager) {
  if (BattleWorld* world = detail_PlayerCheatHelper::WorldOf(battleManager)) SpecialCheat(*world);
}

void PlayerCheatHelper::SpecialCheat(BattleWorld& battle) {
  using detail_PlayerCheatHelper::AnyHeroHas;
  using detail_PlayerCheatHelper::FindSkill;
  BattleWorld* world = &battle;
  const auto& add = world->Hooks().AddOrUpgradeSkill;
  HeroEntity& hero81 = HeroHelper::GetHeroEntityByID(*world, 81);
  // The lookup returns a reference, not a pointer, so comparing the id is how an absent hero is
  // noticed.
  if (hero81.heroId == 81) {
    // The search covers all heroes, but the reset looks only in hero 81's own list; if another
    // hero holds the skill, nothing is added or reset.
    if (!AnyHeroHas(*world, 81014)) {
      if (add) add(*world, hero81.actor, 81014, 1, true);
    } else if (SkillData* skill = FindSkill(hero81, 81014)) {
      skill->cdRemain = 0;
    }
  }
  HeroEntity& hero92 = HeroHelper::GetHeroEntityByID(*world, 92);
  if (hero92.heroId == 92) {
    if (!AnyHeroHas(*world, 92060) && add) add(*world, hero92.actor, 92060, 1, false);
    // Written on each call, whether or not the skill was added; 950 of 1000 leaves the bar 50
    // short of full.
    hero92.actor.energy.val = 950;
    hero92.actor.energy.max = 1000;
    hero92.actor.energy.speed = 10;
  }
}

void PlayerCheatHelper::EnableSkillModel(BattleWorld& world, bool enable) {
  if (enable) {
    // Enabling clears all flags, while disabling adds DryRun and keeps the rest, so disabling and
    // then enabling does not bring back flags set earlier.
    world.ModelInitFlag = ModelInitFlag::None;
  } else {
    world.ModelInitFlag = static_cast<ModelInitFlag>(static_cast<std::int32_t>(world.ModelInitFlag) |
                                                     static_cast<std::int32_t>(ModelInitFlag::DryRun));
  }
}

}  // namespace battle
