// The battle systems built so far. Each part of the battle that builds a
// system registers it here under its class name, one line per system; the
// running order is BattleSystems::RunningOrder, not the order of these lines.
#include "battle/core/BattleSystemRegistry.h"
#include "battle/core/TimeSystem.h"
#include "battle/graph/FSMManager.h"
#include "battle/loot/InstallLoot.h"
#include "battle/modes/IdleSystems.h"
#include "battle/modes/SnakeSystems.h"
#include "battle/result/InstallResult.h"
#include "battle/skill/BuiltInSkillRules.h"
#include "battle/units/InstallUnits.h"

namespace battle {

void InstallBuiltInBattleSystems(BattleSystemRegistry& registry) {
  registry.Register<TimeSystem>("TimeSystem");
  InstallUnitSystems(registry);
  registry.Register<FSMSystem>("FSMSystem");
  InstallLootSystems(registry);
  InstallResultSystems(registry);
  registry.Register<IdleMapSystem>("IdleMapSystem");
  registry.Register<IdleResSystem>("IdleResSystem");
  registry.Register<ClanBossIncreaseExpSystem>("ClanBossIncreaseExpSystem");
  registry.Register<SnakeSpawnSystem>("SnakeSpawnSystem");
  registry.Register<SnakeSyncStatusSystem>("SnakeSyncStatusSystem");
  registry.Register<SnakeMoveSystem>("SnakeMoveSystem");
  InstallSkillSystems(registry);
}

}  // namespace battle
