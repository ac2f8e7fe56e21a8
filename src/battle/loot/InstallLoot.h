// Puts the drop and loot rules into the battle's registries: the two drop
// systems, the map-drop set-up step and the kill and hop services.
//
//   battle::InstallLootSystems(registry);
#pragma once

namespace battle {

class BattleSystemRegistry;
struct BattleHooks;
struct UnitServices;

void InstallLootSystems(BattleSystemRegistry& registry);
void InstallLootHooks(BattleHooks& hooks);
void InstallLootServices(UnitServices& services);

}  // namespace battle
