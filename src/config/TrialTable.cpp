/*
 * Picks the highest open floor at load if the season is known; otherwise MaxTrial keeps its value
 * until SetMaxTrail is called.
 */
#include "config/TrialTable.h"

#include "config/TableServices.h"

namespace config {

void TrialTable::SetMaxTrail(std::int32_t curSeasonId) {
  if (_data.empty()) return;
  MaxTrial = _data.back().ID;
  for (const Trial& row : _data) {
    if (row.Season <= curSeasonId) MaxTrial = row.ID;
  }
}

void TrialTable::OnLoaded() {
  TrialTableGen::OnLoaded();
  if (const auto season = TableServices::Get().PlayerSeasonId()) SetMaxTrail(*season);
}

}  // namespace config
