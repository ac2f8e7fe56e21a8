// The monster units of a world-map version (SlgUnitMonster rows by ID, nested in SlgVersion),
// found by tag and level.
//
//   const config::SlgUnitMonster* m = version.SlgUnitMonsterTable()->Get(tag, level);   // null when none
//   std::int32_t top = version.SlgUnitMonsterTable()->GetMaxMonsterLvByTag(tag);        // 1 when none
#pragma once

#include <cstdint>

#include "config/SlgUnitMonster.h"
#include "config/gen/SlgUnitMonsterTableGen.h"

namespace config {

class SlgUnitMonsterTable : public SlgUnitMonsterTableGen {
 public:
  using SlgUnitMonsterTableGen::Get;
  // The first row in table order with that Tag and Level; null when none.
  const SlgUnitMonster* Get(std::int32_t tag, std::int32_t level) const;
  const SlgUnitMonster* GetMonsterConfigByTagLv(std::int32_t tag, std::int32_t lv) const { return Get(tag, lv); }
  // The highest Level of the rows with that Tag; 1 when there is none.
  std::int32_t GetMaxMonsterLvByTag(std::int32_t tag) const;
};

}  // namespace config
