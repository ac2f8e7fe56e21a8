// A liveness reward of the season-target screen shown on a reward track: its camp value and
// items, fixed when made; its id is always 0.
//
//   config::SeasonRewardCampData step(300, {{2, 50}});
//   if (progress >= step.RewardCampValue()) ...
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "config/IRewardCampData.h"

namespace config {

class SeasonRewardCampData : public IRewardCampData {
 public:
  SeasonRewardCampData(std::int32_t rewardCampValue, std::vector<ItemEntity> rewardItems)
      : rewardCampValue_(rewardCampValue), rewardItems_(std::move(rewardItems)) {}

  std::int32_t Id() const override { return 0; }
  std::int32_t RewardCampValue() const override { return rewardCampValue_; }
  std::vector<ItemEntity> RewardItems() const override { return rewardItems_; }

 private:
  std::int32_t rewardCampValue_;
  std::vector<ItemEntity> rewardItems_;
};

}  // namespace config
