/*
 * Keeps one process-wide hook table, built on first use by passing a single local table through
 * the installers of the battle's parts.
 */
#include "battle/core/BattleHooks.h"

#include "battle/buff/BuiltInBuffProcesses.h"
#include "battle/bullet/BuiltInBulletServices.h"
#include "battle/graph/FSMManager.h"
#include "battle/loot/InstallLoot.h"
#include "battle/result/InstallResult.h"
#include "battle/skill/BuiltInSkillRules.h"
#include "battle/skill/process/BuiltInSkillProcesses.h"
#include "battle/units/InstallUnits.h"

namespace battle {

BattleHooks& BattleHooks::Installed() {
  // C++ runs this initializer once, even when several threads make the first call; later calls
  // return the same table by reference.
  static BattleHooks installed = [] {
    BattleHooks hooks;
    InstallBuffHooks(hooks);
    InstallUnitHooks(hooks);
    InstallGraphHooks(hooks);
    InstallLootHooks(hooks);
    InstallResultHooks(hooks);
    InstallBulletServices();
    InstallSkillHooks(hooks);
    InstallProcessServices();
    return hooks;
  }();
  return installed;
}

}  // namespace battle
