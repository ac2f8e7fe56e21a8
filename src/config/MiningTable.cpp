#include "config/MiningTable.h"

#include "config/TableServices.h"

namespace config {

const Mining* MiningTable::GetIdBySeason(std::int32_t Id) const {
  const std::int32_t season = TableServices::Get().PlayerSeasonId().value_or(1);
  for (const Mining* row : Get(Id)) {
    if (row->Season.size() >= 2 && row->Season[0] <= season && season <= row->Season[1]) return row;
  }
  return nullptr;
}

}  // namespace config
