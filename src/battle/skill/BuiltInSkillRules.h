// Puts the skill rules into the battle's slots at start-up: skill assembly,
// card state and hero-skill start in the world's set-up hooks; damage,
// aiming, card offers and the lucky-card plan in the unit, bullet, buff and
// skill services; DamageSystem in the system registry.
//
//   battle::InstallSkillHooks(hooks);            // from BattleHooks::Installed()
//   battle::InstallSkillSystems(registry);       // from InstallBuiltInBattleSystems
#pragma once

namespace battle {

struct BattleHooks;
class BattleSystemRegistry;

// Fills the hooks' skill slots and the services the skill rules serve.
void InstallSkillHooks(BattleHooks& hooks);
void InstallSkillSystems(BattleSystemRegistry& registry);

}  // namespace battle
