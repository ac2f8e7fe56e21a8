/*
 * Rebuilds the drop lists after the generated load step has run.
 */
#include "config/ActivityButterflyTable.h"

namespace config {

void ActivityButterflyTable::SetItemQua() {
  if (_data.empty()) return;
  QuaItems.clear();
  for (const ActivityButterfly& row : _data) {
    std::vector<std::int32_t>& items = QuaItems[row.QualifyID];
    // Seven entries give i = 0 and 3, leaving the seventh out; repeated ids are kept.
    for (std::size_t i = 0; i + 2 < row.Drops.size(); i += 3) items.push_back(row.Drops[i]);
  }
}

void ActivityButterflyTable::OnLoaded() {
  ActivityButterflyTableGen::OnLoaded();
  SetItemQua();
}

}  // namespace config
