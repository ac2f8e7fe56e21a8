#include "battle/core/BattleHooks.h"

#include "battle/buff/BuiltInBuffProcesses.h"
#include "battle/graph/FSMManager.h"
#include "battle/units/InstallUnits.h"

namespace battle {

BattleHooks& BattleHooks::Installed() {
  static BattleHooks installed = [] {
    BattleHooks hooks;
    InstallBuffHooks(hooks);
    InstallUnitHooks(hooks);
    InstallGraphHooks(hooks);
    return hooks;
  }();
  return installed;
}

}  // namespace battle
