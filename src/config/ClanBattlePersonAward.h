// A personal reward of a clan battle day (ClanBattlePersonAward rows, several per Day;
// registered as Tables::ClanBattlePersonAward), shown as a reward-track step reached at its
// Contribution (truncated toward zero).
//
//   for (const config::ClanBattlePersonAward* a : config::ClanBattlePersonAwardTable::Instance().Get(day)) { ... }
#pragma once

#include "config/IRewardCampData.h"
#include "config/gen/ClanBattlePersonAwardGen.h"

namespace config {

class ClanBattlePersonAward : public ClanBattlePersonAwardGen, public IRewardCampData {
 public:
  std::int32_t Id() const override { return ID; }
  // Contributions beyond the int32 range are held at its ends.
  std::int32_t RewardCampValue() const override;
  std::vector<ItemEntity> RewardItems() const override { return ParseItemEntityArray(Award); }
};

}  // namespace config
