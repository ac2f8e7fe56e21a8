/*
 * Keeps a second index by ID beside the base lookup; its pointers aim into _data, so it is cleared
 * before the base unloads and refilled after each load.
 */
#include "config/MemeTable.h"

#include "config/RepeatedKeyError.h"

namespace config {

const Meme* MemeTable::Get(std::int32_t id) const {
  auto it = _lookup2.find(id);
  return it == _lookup2.end() ? nullptr : it->second;
}

void MemeTable::Unload() {
  _lookup2.clear();
  MemeTableGen::Unload();
}

void MemeTable::OnLoaded() {
  MemeTableGen::OnLoaded();
  _lookup2.clear();
  for (const Meme& row : _data) {
    if (!_lookup2.emplace(row.ID, &row).second) ThrowRepeatedKey("MemeTable", "ID", row.ID);
  }
}

}  // namespace config
