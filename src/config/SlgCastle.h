// A castle of a world-map version (SlgCastle rows by ID, block form, nested in SlgVersion): its
// occupation and participation rewards and its combat groups as pairs, each read once.
//
//   for (const config::ItemEntity& item : castle->GetOccupyRewards()) { ... }
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "config/CachedItemPairs.h"
#include "config/gen/SlgCastleGen.h"

namespace config {

class SlgCastle : public SlgCastleGen {
 public:
  const std::vector<ItemEntity>& GetOccupyRewards() const { return occupy_.Get(OccupyRewards); }
  const std::vector<ItemEntity>& GetParticipateRewards() const { return participate_.Get(ParticipateRewards); }
  // CombatGroupIds read as pairs; a last entry without partner pairs with 0.
  const std::vector<std::pair<std::int32_t, std::int32_t>>& GetCombatGroupAry() const;

 private:
  CachedItemPairs occupy_;
  CachedItemPairs participate_;
  mutable std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> _combatGroupAry;
};

}  // namespace config
