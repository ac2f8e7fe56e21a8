// The player levels (Level rows by ID = level; registered as Tables::Level).
//
//   std::int32_t exp = config::LevelTable::Instance().Get(12);   // 0 without a row
#pragma once

#include <cstdint>

#include "config/Level.h"
#include "config/gen/LevelTableGen.h"

namespace config {

class LevelTable : public LevelTableGen {
 public:
  // The Exp of that level; the row itself stays reachable through GetRecord.
  std::int32_t Get(std::int32_t level) const {
    const Level* row = GetRecord(level);
    return row == nullptr ? 0 : row->Exp;
  }
};

}  // namespace config
