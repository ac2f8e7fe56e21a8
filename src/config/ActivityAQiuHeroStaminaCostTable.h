// The stamina costs of the node-path adventure's heroes (ActivityAQiuHeroStaminaCost rows by
// ID; nested in each ActivitySeason row), with the number of free uses found on load.
//
//   std::int32_t free = season.ActivityAQiuHeroStaminaCostTable()->FreeTimes;
#pragma once

#include <cstdint>

#include "config/gen/ActivityAQiuHeroStaminaCostTableGen.h"

namespace config {

class ActivityAQiuHeroStaminaCostTable : public ActivityAQiuHeroStaminaCostTableGen {
 public:
  // The second CostTimes entry of the first row in table order that costs nothing (an empty
  // Cost, or a count below 1); 0 when every row costs.
  std::int32_t FreeTimes = 0;

 protected:
  void OnLoaded() override;
};

}  // namespace config
