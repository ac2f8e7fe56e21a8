// Puts the result and report rules into the battle's registries: the result
// and report systems, the verifier's creation and its report services.
//
//   battle::InstallResultSystems(registry);
#pragma once

namespace battle {

class BattleSystemRegistry;
struct BattleHooks;
struct UnitServices;

void InstallResultSystems(BattleSystemRegistry& registry);
void InstallResultHooks(BattleHooks& hooks);
void InstallResultServices(UnitServices& services);

}  // namespace battle
