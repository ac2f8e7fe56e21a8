#include "config/ActivityAQiuHeroStaminaCostTable.h"

namespace config {

void ActivityAQiuHeroStaminaCostTable::OnLoaded() {
  ActivityAQiuHeroStaminaCostTableGen::OnLoaded();
  FreeTimes = 0;
  for (const ActivityAQiuHeroStaminaCost& row : _data) {
    // A Cost of one entry names an item without a count: it is not free.
    const bool free = row.Cost.empty() || (row.Cost.size() >= 2 && row.Cost[1] < 1);
    if (!free) continue;
    FreeTimes = row.CostTimes.size() >= 2 ? row.CostTimes[1] : 0;
    break;
  }
}

}  // namespace config
