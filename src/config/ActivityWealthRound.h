// A round of the wealth board (ActivityWealthRound rows, several per Day; nested in each
// ActivitySeason row), shown as a reward-track step: its value is the Unix time of today's
// RoundTime o'clock in the server's time zone.
//
//   std::int32_t at = round->RewardCampValue();
#pragma once

#include "config/IRewardCampData.h"
#include "config/gen/ActivityWealthRoundGen.h"

namespace config {

class ActivityWealthRound : public ActivityWealthRoundGen, public IRewardCampData {
 public:
  std::int32_t Id() const override { return Round; }
  std::int32_t RewardCampValue() const override;
  std::vector<ItemEntity> RewardItems() const override { return ParseItemEntityArray(Award); }
};

}  // namespace config
