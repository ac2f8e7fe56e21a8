#include "config/LootTable.h"

namespace config {

void LootTable::Add(std::int64_t lootID, std::int32_t produceID, std::int32_t weight, std::int32_t num, std::int64_t newLootId,
                    LootType lootType, std::int32_t style) {
  Loot& row = _data.emplace_back();
  row.ID = lootID;
  row.ProduceID = produceID;
  row.Weight = weight;
  row.Min = num;
  row.Type = lootType;
  row.Style = style;
  row.newLootId = newLootId;
  // The rows may have moved: the key index is made again from them.
  LootTableGen::OnLoaded();
}

}  // namespace config
