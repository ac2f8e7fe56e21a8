#include "battle/core/BattleHooks.h"

#include "battle/buff/BuiltInBuffProcesses.h"
#include "battle/bullet/BuiltInBulletServices.h"

namespace battle {

BattleHooks& BattleHooks::Installed() {
  static BattleHooks installed = [] {
    BattleHooks hooks;
    InstallBuffHooks(hooks);
    InstallBulletServices();
    return hooks;
  }();
  return installed;
}

}  // namespace battle
