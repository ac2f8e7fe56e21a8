// A fight event of the glacier expedition (GlacierEventBattle rows by ID), with its FarmAward
// pairs read once.
//
//   for (const config::ItemEntity& item : fight->GetAwards()) { ... }
#pragma once

#include <vector>

#include "config/CachedItemPairs.h"
#include "config/gen/GlacierEventBattleGen.h"

namespace config {

class GlacierEventBattle : public GlacierEventBattleGen {
 public:
  const std::vector<ItemEntity>& GetAwards() const { return awards_.Get(FarmAward); }

 private:
  CachedItemPairs awards_;
};

}  // namespace config
