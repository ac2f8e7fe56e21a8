// One reward step of a clan boss season (ClanBossAward rows, several per SeasonId): reached when
// the clan's damage is at least Value; its Award pairs are read once.
//
//   for (const config::ItemEntity& item : step->GetAwards()) { ... }
#pragma once

#include <vector>

#include "config/CachedItemPairs.h"
#include "config/gen/ClanBossAwardGen.h"

namespace config {

class ClanBossAward : public ClanBossAwardGen {
 public:
  const std::vector<ItemEntity>& GetAwards() const { return awards_.Get(Award); }

 private:
  CachedItemPairs awards_;
};

}  // namespace config
