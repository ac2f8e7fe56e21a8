// The trial tower's floors (Trial rows by ID; registered as Tables::Trial), with the highest
// floor open in the player's season.
//
//   config::TrialTable::Instance().SetMaxTrail(season);   // also run by the player profile
#pragma once

#include <cstdint>

#include "config/Trial.h"
#include "config/gen/TrialTableGen.h"

namespace config {

class TrialTable : public TrialTableGen {
 public:
  std::int32_t MaxTrial = 0;
  // The ID of the last row whose Season is not above `curSeasonId`, the last row's ID when none;
  // nothing for an empty table.
  void SetMaxTrail(std::int32_t curSeasonId);

 protected:
  void OnLoaded() override;
};

}  // namespace config
