/*
 * Holds the process's one set of client parameters, built on first use.
 */
#include "battle/core/BattleRows.h"

#include "battle/core/BattleClientParameters.h"

namespace battle {

BattleClientParameters& BattleClientParameters::Current() {
  static BattleClientParameters current;
  return current;
}

}  // namespace battle
