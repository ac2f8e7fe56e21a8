/*
 * Loading packs each row's ID and level into one integer key, and the lookup packs its arguments
 * the same way.
 */
#include "config/BeautyGoodAdditionTable.h"

#include <algorithm>

#include "config/RepeatedKeyError.h"

namespace config {

double BeautyGoodAdditionTable::GetAdditionValue(std::int32_t beautyId, std::int32_t level) const {
  auto it = _lookup2.find(CombineKey2(beautyId, level));
  return it == _lookup2.end() ? 0.0 : it->second;
}

void BeautyGoodAdditionTable::Unload() {
  _lookup2.clear();
  BeautyGoodAdditionTableGen::Unload();
}

void BeautyGoodAdditionTable::OnLoaded() {
  BeautyGoodAdditionTableGen::OnLoaded();
  _lookup2.clear();
  for (const BeautyGoodAddition& row : _data) {
    const std::int32_t key = CombineKey2(row.ID, row.Level);
    // ID 12 at level 3 gives 12003. Levels must stay below 1000, or 12 at level 1003 would collide
    // with 13 at level 3.
    if (!_lookup2.emplace(key, row.AdditionValue).second) ThrowRepeatedKey("BeautyGoodAdditionTable", "ID * 1000 + Level", key);
    MaxLevel = std::max(MaxLevel, row.Level);
  }
}

}  // namespace config
