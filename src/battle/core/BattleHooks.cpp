#include "battle/core/BattleHooks.h"

#include "battle/buff/BuiltInBuffProcesses.h"

namespace battle {

BattleHooks& BattleHooks::Installed() {
  static BattleHooks installed = [] {
    BattleHooks hooks;
    InstallBuffHooks(hooks);
    return hooks;
  }();
  return installed;
}

}  // namespace battle
