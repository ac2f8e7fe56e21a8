/*
 * Sorts the rows before the base hook runs, so it sees the final order.
 */
#include "config/TimeGiftTable.h"

#include "config/SortedRows.h"

namespace config {

void TimeGiftTable::OnLoaded() {
  SortRows(_data, [](const TimeGift& a, const TimeGift& b) { return a.ID != b.ID ? a.ID < b.ID : a.Day < b.Day; });
  TimeGiftTableGen::OnLoaded();
}

}  // namespace config
