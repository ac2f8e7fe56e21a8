/*
 * Finds entry rows by scanning them in table order, answering null when none matches.
 */
#include "config/ActivitySystemUnlockTable.h"

namespace config {

const ActivitySystemUnlock* ActivitySystemUnlockTable::GetBySysTag(ActivitySysTag tag) const {
  const auto want = static_cast<std::int32_t>(tag);
  for (const ActivitySystemUnlock& row : _data) {
    // The bits wanted but absent from the row must come to 0: wanting 6, a row with 4 lacks 2 and
    // is passed over.
    if ((want & ~static_cast<std::int32_t>(row.Tags())) == 0) return &row;
  }
  return nullptr;
}

const ActivitySystemUnlock* ActivitySystemUnlockTable::GetByUnlockID(SystemUnlockID id, std::int32_t subID) const {
  for (const ActivitySystemUnlock& row : _data) {
    if (subID >= 1 && row.SubID != subID) continue;
    if (row.Unlock().ID() == id) return &row;
  }
  return nullptr;
}

}  // namespace config
