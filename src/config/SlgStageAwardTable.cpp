/*
 * Indexes the rows by one combined int key and gathers the distinct ids while loading. Pointers go
 * into _data, so Unload clears the lookup before the base unloads.
 */
#include "config/SlgStageAwardTable.h"

#include <algorithm>

#include "config/RepeatedKeyError.h"

namespace config {

const SlgStageAward* SlgStageAwardTable::Get(std::int32_t id, std::int32_t grade) const {
  auto it = _lookup2.find(CombineKey2(id, grade));
  return it == _lookup2.end() ? nullptr : it->second;
}

void SlgStageAwardTable::Unload() {
  _lookup2.clear();
  SlgStageAwardTableGen::Unload();
}

void SlgStageAwardTable::OnLoaded() {
  SlgStageAwardTableGen::OnLoaded();
  _lookup2.clear();
  allAwardIds.clear();
  for (const SlgStageAward& row : _data) {
    const std::int32_t key = CombineKey2(row.ID, row.Grade);
    // emplace reports false when the key is taken, which stops the load at the second row of a
    // pair.
    if (!_lookup2.emplace(key, &row).second) ThrowRepeatedKey("SlgStageAwardTable", "ID * 1000 + Grade", key);
    if (std::ranges::find(allAwardIds, row.ID) == allAwardIds.end()) allAwardIds.push_back(row.ID);
  }
  std::ranges::sort(allAwardIds);
}

}  // namespace config
