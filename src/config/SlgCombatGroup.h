// A monster team of the world map (SlgCombatGroup rows by ID, block form, nested in SlgVersion):
// its Team's SlgMonster rows, looked up once in the current version (TableServices.h).
//
//   for (const config::SlgMonster* m : group->GetMonsters()) if (m) { ... }
#pragma once

#include <optional>
#include <vector>

#include "config/gen/SlgCombatGroupGen.h"

namespace config {

class SlgMonster;

class SlgCombatGroup : public SlgCombatGroupGen {
 public:
  // As long as Team: entry i is the row of Team[i], or null when no version is current or the
  // row is missing. Made on first use and kept as made, nulls included.
  const std::vector<const SlgMonster*>& GetMonsters() const;

 private:
  mutable std::optional<std::vector<const SlgMonster*>> _monsters;
};

}  // namespace config
