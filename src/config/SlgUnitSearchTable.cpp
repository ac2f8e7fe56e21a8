/*
 * Finds the first row of a tag, then picks a level list by the player's addition and an entry by
 * the season stage.
 */
#include "config/SlgUnitSearchTable.h"

#include <algorithm>

#include "config/TableServices.h"
#include "net/messages/enums.pb.h"

namespace config {

const SlgUnitSearch* SlgUnitSearchTable::FirstByTag(std::int32_t tag) const {
  for (const SlgUnitSearch& row : _data) {
    if (row.Tag == tag) return &row;
  }
  return nullptr;
}

std::int32_t SlgUnitSearchTable::GetMaxChallengeLevelByMonsterTag(std::int32_t tag) const {
  const SlgUnitSearch* row = FirstByTag(tag);
  if (row == nullptr) return 1;
  const TableServices& services = TableServices::Get();
  const bool unlimited =
      services.AdditionValue(static_cast<std::int32_t>(pbproto::AdditionType::AdditionSlgSearchMonsterUnlimited)) >= 1;
  const std::vector<std::int32_t>& levels = unlimited ? row->SeasonCardMaxLv : row->MaxLv;
  // Stages count from 1 and list entries from 0, so stage 3 reads entry 2. Stage 0 would give -1
  // and is raised to entry 0, the same as stage 1.
  const std::int64_t pos = std::max<std::int64_t>(0, std::int64_t{services.SlgCurrentStage()} - 1);
  return pos < static_cast<std::int64_t>(levels.size()) ? levels[static_cast<std::size_t>(pos)] : 0;
}

std::string SlgUnitSearchTable::GetMonsterNameByTag(std::int32_t tag) const {
  const SlgUnitSearch* row = FirstByTag(tag);
  return row == nullptr ? std::string() : row->Name;
}

}  // namespace config
