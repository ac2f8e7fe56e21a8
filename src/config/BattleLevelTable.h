// The battle levels of the mode against the computer (BattleLevel rows by Level; registered as
// Tables::BattleLevel).
//
//   std::int32_t need = config::BattleLevelTable::Instance().GetUpgradeExp(3);   // -1 without a row
#pragma once

#include <cstdint>

#include "config/BattleLevel.h"
#include "config/gen/BattleLevelTableGen.h"

namespace config {

class BattleLevelTable : public BattleLevelTableGen {
 public:
  std::int32_t GetUpgradeExp(std::int32_t level) const {
    const BattleLevel* row = Get(level);
    return row == nullptr ? -1 : row->UpgradeExp;
  }
};

}  // namespace config
