/*
 * Moves a season's nested tables from local to global ids in two passes, a check and then the
 * change.
 */
#include "config/ActivitySeason.h"

#include <string>

#include "config/IResetKey.h"
#include "core/Log.h"
#include "data/Table.h"

namespace config {

void ActivitySeason::Finish() {
  std::vector<IResetKey*> tables;
  for (const auto& table : _nestTables) {
    if (auto* t = dynamic_cast<IResetKey*>(table.get())) tables.push_back(t);
  }
  // Every table is checked before one is changed, so a late misfit cannot leave some tables with
  // global ids and others with local ones.
  for (const IResetKey* t : tables) {
    if (!t->ResetKeyFits(ActivityID, Turn)) {
      core::Log::Error("[Tables] ActivitySeason " + std::to_string(ID) + ": the ids of " + GetNestPath() + " with activity " +
                       std::to_string(ActivityID) + " and turn " + std::to_string(Turn) +
                       " leave the 32-bit range; its tables keep their local ids");
      return;
    }
  }
  for (IResetKey* t : tables) t->ResetKey(ActivityID, Turn);
}

}  // namespace config
