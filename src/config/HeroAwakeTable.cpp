/*
 * Derives MaxAwake from a season, at load only when the player's season is already known.
 */
#include "config/HeroAwakeTable.h"

#include "config/TableServices.h"

namespace config {

void HeroAwakeTable::SetMaxAwake(std::int32_t curSeasonId) {
  if (_data.empty()) return;
  MaxAwake = 0;
  for (const HeroAwake& row : _data) {
    // There is no break: a later matching row replaces an earlier one.
    if (row.Season <= curSeasonId) MaxAwake = row.Level;
  }
}

void HeroAwakeTable::OnLoaded() {
  HeroAwakeTableGen::OnLoaded();
  if (const auto season = TableServices::Get().PlayerSeasonId()) SetMaxAwake(*season);
}

}  // namespace config
