// Start-up wiring of the unit rules: their battle systems by class name and
// their steps of world set-up (the wall, heroes, models, the wave plan, map NPCs).
//
//   battle::InstallUnitSystems(registry);   // BuiltInBattleSystems does this
//   battle::InstallUnitHooks(hooks);        // BattleHooks::Installed does this; tests may too
#pragma once

namespace battle {

class BattleSystemRegistry;
struct BattleHooks;

void InstallUnitSystems(BattleSystemRegistry& registry);
void InstallUnitHooks(BattleHooks& hooks);

}  // namespace battle
