/*
 * Picks one tag by id and position, counted from 0.
 */
#include "config/SlgMarkTagTable.h"

namespace config {

const SlgMarkTag* SlgMarkTagTable::Get(std::int32_t id, std::int32_t subId) const {
  const RecordList& rows = Get(id);
  // With two rows, 0 and 1 find a tag, while -1 and 2 give null.
  if (subId < 0 || static_cast<std::size_t>(subId) >= rows.size()) return nullptr;
  return rows[static_cast<std::size_t>(subId)];
}

}  // namespace config
