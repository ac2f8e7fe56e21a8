// A resource unit of the world map (SlgUnitResource rows by ID, block form, nested in
// SlgVersion): its HUD title, the item it holds (Capacity[0] in the count Capacity[1]) and its
// collect speed.
//
//   config::ItemEntity item = resource->ResItem();
//   std::int32_t speed = resource->GetCollectSpeed(/*occupied=*/true);
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/ItemEntity.h"
#include "config/gen/SlgUnitResourceGen.h"

namespace config {

class SlgUnitResource : public SlgUnitResourceGen {
 public:
  const std::string& HudTitle() const;
  // Entries that Capacity leaves out read as 0.
  ItemEntity ResItem() const;
  // CollectSpeed + CollectSpeedAdd when occupied, else CollectSpeed (wrapping like the table's ints).
  std::int32_t GetCollectSpeed(bool occupied) const;

 private:
  mutable std::optional<std::string> _hudTitle;
  mutable std::optional<ItemEntity> _resItem;
};

}  // namespace config
