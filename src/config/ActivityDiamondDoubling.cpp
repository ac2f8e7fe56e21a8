/*
 * Derives a row's costs and reward bounds from Need: the first parsed entry is the diamond cost,
 * the second the key cost, and Min and Max each scale the diamond count.
 */
#include "config/ActivityDiamondDoubling.h"

#include <cmath>
#include <limits>

namespace config {

namespace detail_ActivityDiamondDoubling {

// ceil(factor * count) in single precision, held inside the int32 range.
std::int32_t Reward(float factor, std::int32_t count) {
  const float v = std::ceil(factor * static_cast<float>(count));
  // NaN would fail both range checks below and reach the cast.
  if (std::isnan(v)) return 0;
  if (v <= static_cast<float>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  // The int32 maximum becomes 2147483648 as a float, one above the range, so equality must be
  // caught here too.
  if (v >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

}  // namespace detail_ActivityDiamondDoubling

const std::vector<ItemEntity>& ActivityDiamondDoubling::GetCostList() const {
  // Null means not yet parsed, so even an empty result is parsed just once.
  if (cost_ == nullptr) cost_ = std::make_shared<const std::vector<ItemEntity>>(ParseItemEntityArray(Need));
  return *cost_;
}

ItemEntity ActivityDiamondDoubling::GetCostDiamond() const {
  const auto& list = GetCostList();
  return list.empty() ? ItemEntity{} : list[0];
}

ItemEntity ActivityDiamondDoubling::GetCostKey() const {
  const auto& list = GetCostList();
  return list.size() < 2 ? ItemEntity{} : list[1];
}

std::int32_t ActivityDiamondDoubling::GetMinReward() const {
  return detail_ActivityDiamondDoubling::Reward(Min, GetCostDiamond().count);
}

std::int32_t ActivityDiamondDoubling::GetMaxReward() const {
  return detail_ActivityDiamondDoubling::Reward(Max, GetCostDiamond().count);
}

}  // namespace config
