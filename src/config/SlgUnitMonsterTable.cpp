/*
 * Answers by scanning the rows in table order, without an index to keep in step.
 */
#include "config/SlgUnitMonsterTable.h"

#include <algorithm>
#include <optional>

namespace config {

const SlgUnitMonster* SlgUnitMonsterTable::Get(std::int32_t tag, std::int32_t level) const {
  for (const SlgUnitMonster& row : _data) {
    if (row.Tag == tag && row.Level == level) return &row;
  }
  return nullptr;
}

std::int32_t SlgUnitMonsterTable::GetMaxMonsterLvByTag(std::int32_t tag) const {
  std::optional<std::int32_t> top;
  for (const SlgUnitMonster& row : _data) {
    // The first match seeds the maximum with its own Level, so 1 comes back only when no row
    // matches.
    if (row.Tag == tag) top = std::max(top.value_or(row.Level), row.Level);
  }
  return top.value_or(1);
}

}  // namespace config
