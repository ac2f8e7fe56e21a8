// One clan boss season (ClanBossSeason rows by ID): its challenge cost and its drops as item
// pairs, each read once.
//
//   const std::vector<config::ItemEntity>& cost = season->GetCost();
#pragma once

#include <vector>

#include "config/CachedItemPairs.h"
#include "config/gen/ClanBossSeasonGen.h"

namespace config {

class ClanBossSeason : public ClanBossSeasonGen {
 public:
  // The pairs of ChallengeTimes.
  const std::vector<ItemEntity>& GetCost() const { return cost_.Get(ChallengeTimes); }
  // The pairs of Award.
  const std::vector<ItemEntity>& GetDropAwards() const { return drops_.Get(Award); }

 private:
  CachedItemPairs cost_;
  CachedItemPairs drops_;
};

}  // namespace config
