// A monster unit of the world map (SlgUnitMonster rows by ID, nested in SlgVersion): its HUD
// title and its shown rewards, each made once.
//
//   const std::string& title = monster->HudTitle();
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/CachedItemPairs.h"
#include "config/gen/SlgUnitMonsterGen.h"

namespace config {

class SlgUnitMonster : public SlgUnitMonsterGen {
 public:
  const std::string& HudTitle() const;
  const std::vector<ItemEntity>& GetShowFinishRewards() const { return _rewards.Get(ShowFinishRewards); }
  const std::vector<ItemEntity>& GetShowFirstRewards() const { return _firstRewards.Get(ShowFirstRewards); }

 private:
  mutable std::optional<std::string> _hudTitle;
  CachedItemPairs _rewards;
  CachedItemPairs _firstRewards;
};

}  // namespace config
