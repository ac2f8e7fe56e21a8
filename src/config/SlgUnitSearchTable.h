// The unit search of a world-map version (SlgUnitSearch rows by ID, nested in SlgVersion): how
// high a monster tag may be searched at the current season stage, and the tag's name. The
// search reads SeasonCardMaxLv instead of MaxLv when the player's addition
// AdditionSlgSearchMonsterUnlimited is at least 1 (TableServices.h).
//
//   std::int32_t lv = version.SlgUnitSearchTable()->GetMaxChallengeLevelByMonsterTag(tag);
#pragma once

#include <cstdint>
#include <string>

#include "config/gen/SlgUnitSearchTableGen.h"

namespace config {

class SlgUnitSearchTable : public SlgUnitSearchTableGen {
 public:
  // 1 without a row of that tag; 0 when the list has no entry for the current stage.
  std::int32_t GetMaxChallengeLevelByMonsterTag(std::int32_t tag) const;
  // The Name of the first row with that Tag; empty when none.
  std::string GetMonsterNameByTag(std::int32_t tag) const;

 private:
  const SlgUnitSearch* FirstByTag(std::int32_t tag) const;
};

}  // namespace config
