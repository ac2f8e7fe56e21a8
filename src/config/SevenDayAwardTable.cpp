/*
 * Sorts the rows by ID before the base load step, which therefore sees the final order.
 */
#include "config/SevenDayAwardTable.h"

#include "config/SortedRows.h"

namespace config {

void SevenDayAwardTable::OnLoaded() {
  SortRows(_data, [](const SevenDayAward& a, const SevenDayAward& b) { return a.ID < b.ID; });
  SevenDayAwardTableGen::OnLoaded();
}

}  // namespace config
