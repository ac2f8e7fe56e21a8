// One step of a reward track (the reward-track widgets of the arena, the wealth rounds and
// the clan battle): its id, the value the widget compares the player's progress with, and
// its reward items. Implemented by the table rows that such tracks show.
//
//   for (const config::IRewardCampData* step : steps) if (progress >= step->RewardCampValue()) ...
#pragma once

#include <cstdint>
#include <vector>

#include "config/ItemEntity.h"

namespace config {

class IRewardCampData {
 public:
  virtual ~IRewardCampData() = default;
  virtual std::int32_t Id() const = 0;
  virtual std::int32_t RewardCampValue() const = 0;
  virtual std::vector<ItemEntity> RewardItems() const = 0;
};

}  // namespace config
