#include "battle/core/BattleHooks.h"

namespace battle {

BattleHooks& BattleHooks::Installed() {
  static BattleHooks installed;
  return installed;
}

}  // namespace battle
