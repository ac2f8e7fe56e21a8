// A weighted drop entry of battle loot (Loot rows, several per ID); rows the battle adds at run
// time also carry a display style and the id of the loot they came from.
//
//   config::LootTable::Instance().Add(lootId, produceId, weight, num, newLootId, config::LootType::Item, style);
#pragma once

#include <cstdint>

#include "config/gen/LootGen.h"

namespace config {

class Loot : public LootGen {
 public:
  // Set only on rows added at run time.
  std::int32_t Style = 0;
  std::int64_t newLootId = 0;
};

}  // namespace config
