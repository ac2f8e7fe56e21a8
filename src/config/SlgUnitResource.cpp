/*
 * Derives display and collecting values from the row, keeping the title and the item after the
 * first call.
 */
#include "config/SlgUnitResource.h"

#include "config/SlgHudTitle.h"

namespace config {

const std::string& SlgUnitResource::HudTitle() const {
  if (!_hudTitle) _hudTitle = SlgHudTitle(Level);
  return *_hudTitle;
}

ItemEntity SlgUnitResource::ResItem() const {
  if (!_resItem) _resItem = ItemEntity{Capacity.size() > 0 ? Capacity[0] : 0, Capacity.size() > 1 ? Capacity[1] : 0};
  return *_resItem;
}

std::int32_t SlgUnitResource::GetCollectSpeed(bool occupied) const {
  if (!occupied) return CollectSpeed;
  // Added as unsigned because signed overflow is undefined; the sum wraps instead.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(CollectSpeed) + static_cast<std::uint32_t>(CollectSpeedAdd));
}

}  // namespace config
