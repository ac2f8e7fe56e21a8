#include "battle/core/BattleHooks.h"

#include "battle/units/InstallUnits.h"

namespace battle {

BattleHooks& BattleHooks::Installed() {
  static BattleHooks installed = [] {
    BattleHooks h;
    InstallUnitHooks(h);
    return h;
  }();
  return installed;
}

}  // namespace battle
