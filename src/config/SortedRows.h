// Sorting a loaded table's rows in place (stable), for tables whose screens walk them in an
// order of their own; the caller's base load step then runs again so that the key index points
// at the moved rows.
//
//   SortRows(_data, [](const TimeGift& a, const TimeGift& b) { return a.ID < b.ID; });
//   TimeGiftTableGen::OnLoaded();
#pragma once

#include <algorithm>
#include <vector>

namespace config {

template <class Row, class Less>
void SortRows(std::vector<Row>& rows, Less less) {
  std::stable_sort(rows.begin(), rows.end(), less);
}

}  // namespace config
