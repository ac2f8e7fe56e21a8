/*
 * Gathers the box ids by linear search, since several rows may share one ID.
 */
#include "config/SlgBoxTable.h"

#include <algorithm>

namespace config {

std::vector<std::int32_t> SlgBoxTable::IDList() const {
  std::vector<std::int32_t> ids;
  for (const SlgBox& row : _data) {
    if (std::ranges::find(ids, row.ID) == ids.end()) ids.push_back(row.ID);
  }
  return ids;
}

}  // namespace config
