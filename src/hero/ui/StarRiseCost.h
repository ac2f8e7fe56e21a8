// The cost display of the star-rise screens: up to two cost cells, the first entry in the
// first cell and every further one in the second (the last wins), entries below 1 skipped.
//
//   const int shown = hero::ShowStarRiseCost(_asset1.get(), _asset2.get(), needItems);
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace widget {
class UnitConsumeAsset;
}

namespace hero {

// Each cell shows the item's icon, the needed count and whether it is owned; the entries shown.
int ShowStarRiseCost(widget::UnitConsumeAsset* first, widget::UnitConsumeAsset* second,
                     const std::map<std::int32_t, std::int64_t>& needItems);
// The same for a cost kept in the order its rows name the items.
int ShowStarRiseCost(widget::UnitConsumeAsset* first, widget::UnitConsumeAsset* second,
                     const std::vector<std::pair<std::int32_t, std::int64_t>>& needItems);

}  // namespace hero
