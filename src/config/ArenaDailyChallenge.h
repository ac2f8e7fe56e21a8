// A step of the arena's daily challenges (ArenaDailyChallenge rows by ChallengeNum; registered
// as Tables::ArenaDailyChallenge), shown as a reward-track step reached at that many challenges.
//
//   const config::ArenaDailyChallenge* step = config::ArenaDailyChallengeTable::Instance().Get(3);
#pragma once

#include "config/IRewardCampData.h"
#include "config/gen/ArenaDailyChallengeGen.h"

namespace config {

class ArenaDailyChallenge : public ArenaDailyChallengeGen, public IRewardCampData {
 public:
  std::int32_t Id() const override { return ChallengeNum; }
  std::int32_t RewardCampValue() const override { return ChallengeNum; }
  std::vector<ItemEntity> RewardItems() const override { return ParseItemEntityArray(Award); }
};

}  // namespace config
