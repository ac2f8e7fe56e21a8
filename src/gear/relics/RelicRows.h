// The relic tables' row lists the relic rules and screens read: the rows of a key, none while the
// table is not loaded.
//
//   for (const config::RelicStar* row : gear::RelicStarRows(relicId)) ...
#pragma once

#include <cstdint>
#include <type_traits>

#include "config/RelicLevelTable.h"
#include "config/RelicStarTable.h"

namespace gear {

template <class Table>
const auto& RelicRowsOf(const Table& table, std::int32_t key) {
  static const std::remove_cvref_t<decltype(table.Get(key))> none;
  return table.IsLoaded() ? table.Get(key) : none;
}
// A relic's star rows in star order.
inline const auto& RelicStarRows(std::int32_t relicId) { return RelicRowsOf(config::RelicStarTable::Instance(), relicId); }
// A quality's level rows in level order.
inline const auto& RelicLevelRows(std::int32_t quality) { return RelicRowsOf(config::RelicLevelTable::Instance(), quality); }

}  // namespace gear
