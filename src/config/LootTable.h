// The battle loot (Loot rows, several per int64 ID; registered as Tables::Loot), to which the
// battle adds rows of its own.
//
//   if (const config::Loot* first = config::LootTable::Instance().GetFirsetLoot(id)) { ... }
//
// Add rebuilds the key index: row pointers and lists taken before it must be fetched again.
#pragma once

#include <cstdint>

#include "config/Loot.h"
#include "config/LootType.h"
#include "config/gen/LootTableGen.h"

namespace config {

class LootTable : public LootTableGen {
 public:
  // A row with ID lootID, Min num (Max 0) and the given fields, appended to the rows of its key.
  void Add(std::int64_t lootID, std::int32_t produceID, std::int32_t weight, std::int32_t num, std::int64_t newLootId,
           LootType lootType, std::int32_t style);
  bool ContainsKey(std::int64_t lootID) const { return !Get(lootID).empty(); }
  const Loot* GetFirsetLoot(std::int64_t lootID) const { return GetFirst(lootID); }
};

}  // namespace config
