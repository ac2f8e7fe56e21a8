/*
 * Turns the combat group text into id and count pairs on the first call and returns that same
 * stored list afterwards.
 */
#include "config/SlgCastle.h"

namespace config {

const std::vector<std::pair<std::int32_t, std::int32_t>>& SlgCastle::GetCombatGroupAry() const {
  if (!_combatGroupAry) {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    for (const ItemEntity& e : ParseItemEntityArray(CombatGroupIds)) pairs.emplace_back(e.id, e.count);
    _combatGroupAry = std::move(pairs);
  }
  return *_combatGroupAry;
}

}  // namespace config
