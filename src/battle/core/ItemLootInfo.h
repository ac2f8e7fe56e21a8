// An item drop waiting to be shown, in the world's item drop list.
//
//   world.itemDropList.Add({itemId, count, pos});
#pragma once

#include <cstdint>

#include "platform/engine/Vector.h"

namespace battle {

struct ItemLootInfo {
  std::int32_t itemId = 0;
  std::int32_t count = 0;
  platform::Vector3 worldPos;
};

}  // namespace battle
