#include "battle/core/BattleHooks.h"

#include "battle/graph/FSMManager.h"

namespace battle {

BattleHooks& BattleHooks::Installed() {
  static BattleHooks installed = [] {
    BattleHooks hooks;
    InstallGraphHooks(hooks);
    return hooks;
  }();
  return installed;
}

}  // namespace battle
