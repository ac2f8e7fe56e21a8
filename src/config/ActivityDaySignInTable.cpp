/*
 * Splits the rows by the sign of Day into two lookups keyed by pay id, rebuilt from empty on each
 * load.
 */
#include "config/ActivityDaySignInTable.h"

namespace config {

const std::vector<std::int32_t>* ActivityDaySignInTable::GetIdsByPayId(std::string_view payId) const {
  auto it = idsByPayId_.find(std::string(payId));
  return it == idsByPayId_.end() ? nullptr : &it->second;
}

std::int32_t ActivityDaySignInTable::GetFreeIdByPayId(std::string_view payId) const {
  auto it = freeIdByPayId_.find(std::string(payId));
  return it == freeIdByPayId_.end() ? -1 : it->second;
}

void ActivityDaySignInTable::OnLoaded() {
  ActivityDaySignInTableGen::OnLoaded();
  payIds_.clear();
  idsByPayId_.clear();
  freeIdByPayId_.clear();
  for (const ActivityDaySignIn& row : _data) {
    if (row.Day < 0) {
      // Assignment lets a later free row replace an earlier one.
      freeIdByPayId_[row.PayId] = row.ID;
      continue;
    }
    auto [it, added] = idsByPayId_.try_emplace(row.PayId);
    // Runs only for a pay id's first day row, which keeps payIds_ free of duplicates.
    if (added) payIds_.push_back(row.PayId);
    it->second.push_back(row.ID);
  }
}

}  // namespace config
