/*
 * Makes one pass over the loaded emoji rows to fill three indexes, which the lookups then read
 * without touching the rows.
 */
#include "config/EmojisTable.h"

#include <algorithm>

namespace config {

const std::vector<std::uint32_t>* EmojisTable::GetEmojisByType(std::int32_t type) const {
  auto it = _type2Emojis.find(type);
  return it == _type2Emojis.end() ? nullptr : &it->second;
}

void EmojisTable::OnLoaded() {
  EmojisTableGen::OnLoaded();
  _emojis.clear();
  _emojisTypes.clear();
  _type2Emojis.clear();
  for (const config::Emojis& row : _data) {
    EmojiImage image{row.Icon, std::nullopt, std::nullopt};
    // Both sizes are set together or not at all: a Size with one entry leaves width and height
    // empty.
    if (row.Size.size() >= 2) {
      image.width = row.Size[0];
      image.height = row.Size[1];
    }
    _emojis.emplace(row.ID, std::move(image));
    if (std::ranges::find(_emojisTypes, row.Type) == _emojisTypes.end()) _emojisTypes.push_back(row.Type);
    _type2Emojis[row.Type].push_back(row.ID);
  }
}

}  // namespace config
