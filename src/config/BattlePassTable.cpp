/*
 * Groups row IDs by pass type on load; lookups return references, so the empty answer is a static
 * list.
 */
#include "config/BattlePassTable.h"

namespace config {

const std::vector<std::int32_t> BattlePassTable::_empty;

const std::vector<std::int32_t>& BattlePassTable::GetListIdByType(std::int32_t type) const {
  auto it = _dic.find(static_cast<pbproto::BattlePassType>(type));
  return it == _dic.end() ? _empty : it->second;
}

void BattlePassTable::OnLoaded() {
  BattlePassTableGen::OnLoaded();
  _dic.clear();
  for (const BattlePass& row : _data) {
    // Rows may share an ID: 5, 5, 6 becomes 5, 6.
    _dic.AddUnique(row.Type, row, [](std::int32_t a, std::int32_t b) { return a == b; });
  }
}

}  // namespace config
