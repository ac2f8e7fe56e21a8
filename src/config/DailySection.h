// One level of a daily dungeon (DailySection rows, several per dungeon ID): its sweep, first-pass
// and shown rewards as item pairs, each read once.
//
//   for (const config::ItemEntity& item : level->GetPassedAwards()) { ... }
#pragma once

#include <vector>

#include "config/CachedItemPairs.h"
#include "config/gen/DailySectionGen.h"

namespace config {

class DailySection : public DailySectionGen {
 public:
  // The pairs of Award.
  const std::vector<ItemEntity>& GetSweepAwards() const { return sweep_.Get(Award); }
  // The pairs of PassAward.
  const std::vector<ItemEntity>& GetPassedAwards() const { return passed_.Get(PassAward); }
  // The pairs of ShowAward.
  const std::vector<ItemEntity>& GetShowRewards() const { return shown_.Get(ShowAward); }

 private:
  CachedItemPairs sweep_;
  CachedItemPairs passed_;
  CachedItemPairs shown_;
};

}  // namespace config
