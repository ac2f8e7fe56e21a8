// A step of the diamond-doubling event (ActivityDiamondDoubling rows by ID; nested in each
// ActivitySeason row): its cost pairs (diamonds first, then the key item) and its reward range.
//
//   std::int32_t least = row->GetMinReward();   // ceil(Min * diamonds), in single precision
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/ItemEntity.h"
#include "config/gen/ActivityDiamondDoublingGen.h"

namespace config {

class ActivityDiamondDoubling : public ActivityDiamondDoublingGen {
 public:
  // The pairs of Need, made once.
  const std::vector<ItemEntity>& GetCostList() const;
  // The first and the second pair; (0, 0) when missing.
  ItemEntity GetCostDiamond() const;
  ItemEntity GetCostKey() const;
  std::int32_t GetMinReward() const;
  std::int32_t GetMaxReward() const;

 private:
  mutable std::shared_ptr<const std::vector<ItemEntity>> cost_;
};

}  // namespace config
