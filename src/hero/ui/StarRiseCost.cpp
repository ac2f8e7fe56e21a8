/*
 * Fills the two cost cells of a star-rise screen from a list of item costs; the map overload
 * copies its entries, ordered by id, into a vector and leaves the work to the other overload.
 */
#include "hero/ui/StarRiseCost.h"

#include "hero/data/HeroServices.h"
#include "item/ItemHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace hero {

int ShowStarRiseCost(widget::UnitConsumeAsset* first, widget::UnitConsumeAsset* second,
                     const std::map<std::int32_t, std::int64_t>& needItems) {
  return ShowStarRiseCost(first, second, std::vector<std::pair<std::int32_t, std::int64_t>>(needItems.begin(), needItems.end()));
}

int ShowStarRiseCost(widget::UnitConsumeAsset* first, widget::UnitConsumeAsset* second,
                     const std::vector<std::pair<std::int32_t, std::int64_t>>& needItems) {
  int shown = 0;
  for (const auto& [itemId, count] : needItems) {
    if (count < 1) continue;
    // `shown` counts entries, not cells: three costs return 3 although the third overwrites the
    // second cell, and an entry whose cell is null still counts.
    widget::UnitConsumeAsset* cell = shown == 0 ? first : second;
    const std::int64_t owned = HeroServices::MoneyNum(itemId);
    if (cell) cell->SetItem(item::ItemHelper::GetIcon(itemId).value_or(""), count, owned, false, false);
    ++shown;
  }
  return shown;
}

}  // namespace hero
